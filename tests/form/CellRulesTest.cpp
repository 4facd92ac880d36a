// The grid cell rules: codes accepted and refused per beam family, mirroring on the form and in the
// working grid, the debond group and draped-strand counters with their boxes, the strand count,
// and what a refused code leaves behind (nothing).
#include "support/FormFixture.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kInvalidCode =
    "Invalid Strand Type \n\n Valid Strand types are: \n S = Straight Strand \n D = Depressed Strand (only "
    "available for Web strands) \n 0 - 9 Debonded Strand Group";
const std::string kDrapedOrder = "Depressed Strands cannot appear below Straight or Debonded strands";
const std::string kDebondLocation = "Warning n: \nUsing debonded strands at this location is not allowed";

// A beam 3.0 high (ft or m), US units unless said.
HandOver ShallowBeam(int beamType, const std::string& units = "e") { return Beam(beamType, units, 3.0); }

// A custom grid (99) of the given size, laid out by the refresh as at start-up.
void LayOutCustom(FormFixture& f, int rows, int columns)
{
    f.doc->m_rows = rows;
    f.doc->m_columns = columns;
    f.doc->UpdateAllViews(nullptr);
    f.ui.Clear();
}

void ExpectDrapeBoxes(const FormFixture& f, bool enabled)
{
    for (int id : kDrapeBoxes)
        EXPECT_EQ(f.Enabled(id), enabled) << id;
    EXPECT_EQ(f.view->Form().m_drapeEnabled, enabled);
}

void ExpectRefused(const FormFixture& f, int row, int column, const std::string& message)
{
    ASSERT_EQ(f.ui.messages, std::vector<std::string>{message});
    EXPECT_EQ(f.CellText(row, column), "");
    EXPECT_EQ(f.view->Form().Cell(row, column), "");
    ASSERT_FALSE(f.ui.focus.empty());
    EXPECT_EQ(f.ui.focus.back(), ids::GridCellId(row, column));
}

} // namespace

TEST(CellRules, TypeIIPairedDebondCodeIsMirroredCountedAndMarksModified)
{
    FormFixture f(ShallowBeam(0));
    ASSERT_FALSE(f.Enabled(1046));
    f.Type(1, 0, "2");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.CellText(1, 0), "2");
    EXPECT_EQ(f.CellText(1, 6), "2");
    EXPECT_FALSE(f.Enabled(ids::GridCellId(1, 6)));  // the mirror cell stays read-only
    EXPECT_TRUE(f.Enabled(1046));
    EXPECT_EQ(f.view->Form().m_debondGroupCount[2], 1);  // the pair counts once
    EXPECT_EQ(f.view->Form().m_strandCount, 2);
    EXPECT_EQ(f.Text(ids::kStrandCount), "2");
    EXPECT_EQ(f.view->Form().m_filledCount, 2);
    EXPECT_TRUE(f.doc->IsModified());
    // The paired rule leaves the document grid to the transfer.
    EXPECT_EQ(f.doc->m_grid[0][0], "");
}

TEST(CellRules, BlankIsEmptyAndLowerCaseStaysAsTyped)
{
    FormFixture f(ShallowBeam(0));
    f.Type(1, 1, " ");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.CellText(1, 1), "");
    EXPECT_EQ(f.view->Form().m_strandCount, 0);

    f.Type(1, 1, "s");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.CellText(1, 1), "s");
    EXPECT_EQ(f.CellText(1, 5), "s");
    EXPECT_EQ(f.view->Form().m_strandCount, 2);

    // In the web column the order check reads the form again: the blank must stay away.
    f.Type(2, 3, " ");
    EXPECT_EQ(f.CellText(2, 3), "");
    EXPECT_EQ(f.view->Form().Cell(2, 3), "");
    EXPECT_EQ(f.view->Form().m_strandCount, 2);
    f.view->TransferFormToDocument();
    EXPECT_EQ(f.doc->FormCell(3 * 9 + 1), "");
}

TEST(CellRules, DrapedCodeOutsideTheWebIsRefusedWithoutSideEffects)
{
    FormFixture f(ShallowBeam(0));
    f.Type(1, 0, "D");
    ExpectRefused(f, 1, 0, kInvalidCode);
    EXPECT_EQ(f.CellText(1, 6), "");
    EXPECT_EQ(f.view->Form().m_strandCount, 0);
    // Nothing was there, so nothing changed: the layout is not marked modified.
    EXPECT_FALSE(f.doc->IsModified());

    // Characters that are no cell code are refused the same way.
    for (const char* code : {"Q", "-", "x"}) {
        f.ui.Clear();
        f.Type(2, 1, code);
        ExpectRefused(f, 2, 1, kInvalidCode);
    }
}

// A refused code empties its cell, and the emptied cell leaves nothing behind: its mirror and its
// debond group are cleared as if the engineer had deleted the code.
TEST(CellRules, RefusedCodeOverAPairedCodeClearsTheMirrorAndReleasesTheGroup)
{
    FormFixture f(ShallowBeam(0));
    f.Type(1, 0, "3");
    f.TypeInto(1048, "12");
    f.Type(1, 2, "3");  // a second cell of group 3 keeps the group in use
    ASSERT_EQ(f.view->Form().m_debondGroupCount[3], 2);
    f.ui.Clear();

    f.Type(1, 0, "D");
    ExpectRefused(f, 1, 0, kInvalidCode);
    EXPECT_EQ(f.CellText(1, 6), "");
    EXPECT_EQ(f.view->Form().Cell(1, 6), "");
    EXPECT_EQ(f.view->Form().m_debondGroupCount[3], 1);
    EXPECT_TRUE(f.Enabled(1048));
    EXPECT_EQ(f.view->Form().m_strandCount, 2);

    f.ui.Clear();
    f.Type(1, 2, "Z");
    ExpectRefused(f, 1, 2, kInvalidCode);
    EXPECT_EQ(f.CellText(1, 4), "");
    EXPECT_EQ(f.view->Form().m_debondGroupCount[3], 0);
    EXPECT_FALSE(f.Enabled(1048));
    EXPECT_EQ(f.view->Form().m_debondLength[3], 0.0);
    EXPECT_EQ(f.view->Form().m_strandCount, 0);
}

TEST(CellRules, WebColumnTakesDrapedStrandsOnlyAboveTheOthers)
{
    FormFixture f(ShallowBeam(0));  // web column 3, rows 1 to 6
    ExpectDrapeBoxes(f, false);
    f.Type(1, 3, "S");
    f.Type(2, 3, "D");
    EXPECT_TRUE(f.ui.messages.empty());
    ExpectDrapeBoxes(f, true);
    EXPECT_EQ(f.view->Form().m_drapedCount, 0);  // kept by the free rule only
    EXPECT_EQ(f.view->Form().m_strandCount, 2);

    // A blank row may lie between draped strands.
    f.Type(4, 3, "d");
    EXPECT_TRUE(f.ui.messages.empty());

    f.Type(3, 3, "S");
    ExpectRefused(f, 3, 3, kDrapedOrder);
    ExpectDrapeBoxes(f, true);
    EXPECT_EQ(f.view->Form().m_strandCount, 3);

    // The other direction: a draped strand below a straight one.
    FormFixture g(ShallowBeam(0));
    g.Type(2, 3, "S");
    g.Type(1, 3, "D");
    ExpectRefused(g, 1, 3, kDrapedOrder);
    ExpectDrapeBoxes(g, false);
    EXPECT_EQ(g.view->Form().m_strandCount, 1);
}

TEST(CellRules, KibOrderCheckReachesRowNineOfTheWebColumn)
{
    // Row 9 of the KIB web column is no entry cell, but a restored layout may hold a code there.
    FormFixture f(ShallowBeam(10));
    f.doc->FormCell(8 * 9 + 8) = "S";
    f.doc->UpdateAllViews(nullptr);
    f.ui.Clear();
    f.Type(1, 8, "D");
    ExpectRefused(f, 1, 8, kDrapedOrder);
}

TEST(CellRules, OrderRefusalDoesNotCountTheTypedDebondCode)
{
    FormFixture f(ShallowBeam(0));
    f.Type(2, 3, "D");
    f.Type(3, 3, "4");
    ExpectRefused(f, 3, 3, kDrapedOrder);
    EXPECT_EQ(f.view->Form().m_debondGroupCount[4], 0);
    EXPECT_FALSE(f.Enabled(1050));
    ExpectDrapeBoxes(f, true);
}

TEST(CellRules, TypeVAndVICopyTheWebCodeAndAnOrderRefusalClearsTheCopy)
{
    for (int beamType : {3, 4}) {
        SCOPED_TRACE(beamType);
        FormFixture f(ShallowBeam(beamType));
        f.Type(1, 5, "S");
        f.Type(2, 5, "D");
        f.Type(3, 5, "D");
        EXPECT_EQ(f.CellText(1, 6), "S");
        EXPECT_EQ(f.CellText(2, 6), "D");
        EXPECT_EQ(f.CellText(3, 6), "D");
        // Paired cells mirror about 5.5: column 0 to column 11.
        f.Type(1, 0, "7");
        EXPECT_EQ(f.CellText(1, 11), "7");
        EXPECT_EQ(f.view->Form().m_strandCount, 8);
        f.ui.Clear();

        f.Type(3, 5, "S");
        ExpectRefused(f, 3, 5, kDrapedOrder);
        EXPECT_EQ(f.CellText(3, 6), "");
        EXPECT_EQ(f.CellText(2, 6), "D");
        EXPECT_EQ(f.view->Form().m_strandCount, 6);
    }
}

TEST(CellRules, RemovingTheLastDrapedStrandDisablesAndZeroesTheDrapeBoxes)
{
    FormFixture f(ShallowBeam(10));  // KIB: web column 8
    f.Type(1, 8, "D");
    f.Type(2, 8, "D");
    ExpectDrapeBoxes(f, true);
    f.TypeInto(1009, "20");
    f.TypeInto(1011, "4");
    f.TypeInto(1007, "12");

    f.Type(1, 8, "");
    ExpectDrapeBoxes(f, true);
    EXPECT_EQ(f.Text(1009), "20");

    f.Type(2, 8, "");
    ExpectDrapeBoxes(f, false);
    EXPECT_EQ(f.view->Form().m_drapeEndDepth, 0.0);
    EXPECT_EQ(f.view->Form().m_drapeEndSpacing, 0.0);
    EXPECT_EQ(f.view->Form().m_holdDownDistance, 0.0);
    EXPECT_EQ(f.Text(1009), "0");
    EXPECT_EQ(f.Text(1011), "0");
    EXPECT_EQ(f.Text(1007), "0");
}

TEST(CellRules, SlabBeamsRefuseDrapedStrandsEverywhere)
{
    // One code per width family; centre column 7, 8, 9, 10.
    struct Slab { int code; int centre; };
    for (const Slab slab : {Slab{60, 7}, Slab{63, 8}, Slab{75, 9}, Slab{87, 10}}) {
        SCOPED_TRACE(slab.code);
        FormFixture f(ShallowBeam(slab.code));
        for (int row = 1; row <= 2; ++row) {
            for (int column = 0; column <= slab.centre; ++column) {
                f.ui.Clear();
                f.Type(row, column, "D");
                ExpectRefused(f, row, column, kInvalidCode);
            }
        }
        // The centre cells take straight and debonded strands, without a mirror.
        f.ui.Clear();
        f.Type(2, slab.centre, "S");
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_EQ(f.view->Form().m_strandCount, 1);
        ExpectDrapeBoxes(f, false);
    }
}

TEST(CellRules, SlabBottomRowColumn6WarnsAboutDebondingButKeepsTheCode)
{
    for (int code : {60, 74, 98}) {
        SCOPED_TRACE(code);
        FormFixture f(ShallowBeam(code));
        const int mirror = 2 * (7 + (code >= 63) + (code >= 75) + (code >= 87)) - 6;
        f.Type(1, 6, "4");
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{kDebondLocation});
        EXPECT_TRUE(f.ui.focus.empty());
        EXPECT_EQ(f.CellText(1, 6), "4");
        EXPECT_EQ(f.CellText(1, mirror), "4");
        EXPECT_EQ(f.view->Form().m_debondGroupCount[4], 1);
        EXPECT_TRUE(f.Enabled(1050));
        EXPECT_EQ(f.view->Form().m_strandCount, 2);

        // Straight strands there, and debonded ones elsewhere, give no warning.
        f.ui.Clear();
        f.Type(1, 6, "S");
        f.Type(2, 6, "4");
        f.Type(1, 5, "4");
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

TEST(CellRules, BlockedCodeOnlyInCustomStyleGrids)
{
    // Refused in every beam type with a template, in a paired and in a web or centre cell.
    struct Refusing { int code; int webOrCentreColumn; };
    for (const Refusing beam : {Refusing{0, 3}, Refusing{1, 4}, Refusing{2, 5}, Refusing{4, 5}, Refusing{6, 6},
                                Refusing{8, 5}, Refusing{18, 8}, Refusing{61, 7}}) {
        SCOPED_TRACE(beam.code);
        FormFixture f(ShallowBeam(beam.code));
        for (int column : {0, beam.webOrCentreColumn}) {
            f.ui.Clear();
            f.Type(1, column, "X");
            ExpectRefused(f, 1, column, kInvalidCode);
        }
    }
    // Accepted, and the cell's box is disabled, in the custom grid, the U-beam and the double tees.
    for (int code : {99, 30, 50, 51, 52}) {
        SCOPED_TRACE(code);
        FormFixture f(ShallowBeam(code));
        f.Type(1, 0, "x");
        EXPECT_TRUE(f.ui.messages.empty());
        EXPECT_EQ(f.CellText(1, 0), "x");
        EXPECT_EQ(f.view->Form().m_grid[0][0], "x");
        EXPECT_FALSE(f.Enabled(ids::GridCellId(1, 0)));
        EXPECT_EQ(f.view->Form().m_strandCount, 0);  // a blocked position is no strand
        EXPECT_TRUE(f.doc->IsModified());
    }
}

TEST(CellRules, CustomGridOfFiveColumnsMirrorsIntoTheWorkingGridAndWeighsTheCentre)
{
    FormFixture f(ShallowBeam(99));
    LayOutCustom(f, 2, 5);
    ASSERT_EQ(f.view->Form().m_centreLine, 3.0);

    f.Type(1, 0, "D");
    EXPECT_EQ(f.view->Form().m_grid[0][0], "D");
    EXPECT_EQ(f.view->Form().m_grid[4][0], "D");
    EXPECT_EQ(f.view->Form().m_drapedCount, 2);
    ExpectDrapeBoxes(f, true);

    f.Type(1, 2, "D");  // the centre column: no mirror, weight 1
    EXPECT_EQ(f.view->Form().m_grid[2][0], "D");
    EXPECT_EQ(f.view->Form().m_drapedCount, 3);
    EXPECT_EQ(f.view->Form().m_strandCount, 3);
    for (int column : {1, 3, 5})
        EXPECT_EQ(f.view->Form().m_grid[column][0], "") << column;

    f.Type(2, 1, "6");
    EXPECT_EQ(f.view->Form().m_grid[1][1], "6");
    EXPECT_EQ(f.view->Form().m_grid[3][1], "6");
    EXPECT_EQ(f.view->Form().m_debondGroupCount[6], 1);  // the mirror position is not counted
    EXPECT_EQ(f.view->Form().m_strandCount, 5);

    f.Type(1, 0, "S");
    f.Type(1, 2, "");
    EXPECT_EQ(f.view->Form().m_drapedCount, 0);
    ExpectDrapeBoxes(f, false);
    EXPECT_EQ(f.view->Form().m_grid[4][0], "S");
    EXPECT_EQ(f.view->Form().m_grid[2][0], "");
}

TEST(CellRules, CustomGridOfFourColumnsMirrorsAboutAHalfColumn)
{
    FormFixture f(ShallowBeam(99, "m"));
    LayOutCustom(f, 1, 4);
    ASSERT_EQ(f.view->Form().m_centreLine, 2.5);
    f.Type(1, 1, "S");
    EXPECT_EQ(f.view->Form().m_grid[1][0], "S");
    EXPECT_EQ(f.view->Form().m_grid[2][0], "S");
    f.Type(1, 0, "D");
    EXPECT_EQ(f.view->Form().m_grid[3][0], "D");
    EXPECT_EQ(f.view->Form().m_drapedCount, 2);
    EXPECT_EQ(f.view->Form().m_strandCount, 4);
}

TEST(CellRules, RefusedCodeInAFreeCellClearsBothGridPositionsAndTheDrapedCount)
{
    FormFixture f(ShallowBeam(30));  // U-beam: mirror axis 13.5
    f.Type(2, 0, "D");
    f.Type(3, 1, "5");
    ASSERT_EQ(f.view->Form().m_grid[25][1], "D");  // 2 x 13.5 - 1 - 1
    ASSERT_EQ(f.view->Form().m_grid[24][2], "5");
    ASSERT_EQ(f.view->Form().m_drapedCount, 2);
    f.ui.Clear();

    f.Type(2, 0, "#");
    ExpectRefused(f, 2, 0, kInvalidCode);
    EXPECT_EQ(f.view->Form().m_grid[0][1], "");
    EXPECT_EQ(f.view->Form().m_grid[25][1], "");
    EXPECT_EQ(f.view->Form().m_drapedCount, 0);
    ExpectDrapeBoxes(f, false);

    f.ui.Clear();
    f.Type(3, 1, "?");
    ExpectRefused(f, 3, 1, kInvalidCode);
    EXPECT_EQ(f.view->Form().m_grid[1][2], "");
    EXPECT_EQ(f.view->Form().m_grid[24][2], "");
    EXPECT_EQ(f.view->Form().m_debondGroupCount[5], 0);
    EXPECT_FALSE(f.Enabled(1052));
    EXPECT_EQ(f.view->Form().m_strandCount, 0);
}

TEST(CellRules, ReplacingTheLastCodeOfAGroupSwitchesItsBoxOff)
{
    for (int group = 0; group <= 9; ++group) {
        SCOPED_TRACE(group);
        FormFixture f(ShallowBeam(2));
        const std::string digit(1, static_cast<char>('0' + group));
        f.Type(1, 0, digit);   // a paired cell
        f.Type(1, 5, digit);   // the web column
        f.TypeInto(kDebondBox[group], "15");
        EXPECT_TRUE(f.Enabled(kDebondBox[group]));

        f.Type(1, 0, "S");
        EXPECT_TRUE(f.Enabled(kDebondBox[group]));
        EXPECT_EQ(f.Text(kDebondBox[group]), "15");

        f.Type(1, 5, "S");
        EXPECT_FALSE(f.Enabled(kDebondBox[group]));
        EXPECT_EQ(f.view->Form().m_debondLength[group], 0.0);
        EXPECT_EQ(f.Text(kDebondBox[group]), "0");
        EXPECT_EQ(f.view->Form().m_debondGroupCount[group], 0);
    }
}

TEST(CellRules, StrandCountTakesBothHalvesFromTheFormOrTheWholeGrid)
{
    FormFixture girder(ShallowBeam(1));  // Type III: centre column 4
    girder.Type(1, 0, "S");
    girder.Type(2, 3, "1");
    girder.Type(1, 4, "S");  // the web column has no mirror
    EXPECT_EQ(girder.view->Form().m_strandCount, 5);
    EXPECT_EQ(girder.CellText(1, 8), "S");
    EXPECT_EQ(girder.CellText(2, 5), "1");

    FormFixture tee(ShallowBeam(51));  // DblT 24: mirror axis 13.5, no mirror cells on the form
    tee.Type(1, 0, "S");
    tee.Type(2, 1, "D");
    tee.Type(3, 1, "X");
    EXPECT_EQ(tee.view->Form().m_grid[25][0], "S");
    EXPECT_EQ(tee.view->Form().m_grid[24][1], "D");
    EXPECT_EQ(tee.view->Form().m_grid[24][2], "X");
    EXPECT_EQ(tee.view->Form().m_strandCount, 4);
    EXPECT_EQ(tee.Text(ids::kStrandCount), "4");

    // The last KIB and the last slab beam count their form cells like the other girders.
    for (int beamType : {18, 98}) {
        FormFixture f(ShallowBeam(beamType));
        f.Type(1, 0, "S");
        EXPECT_EQ(f.view->Form().m_strandCount, 2) << beamType;
    }
}

TEST(CellRules, MirrorCellOpenedByEnableAllStrandsFollowsTheFreeRule)
{
    FormFixture f(ShallowBeam(0));
    f.Type(1, 0, "S");
    f.view->OnCommand(ids::kEnableAllStrands);
    ASSERT_TRUE(f.Enabled(ids::GridCellId(1, 6)));
    FormProbe::Of(*f.view).m_centreLine = 0.0;  // a girder template leaves the axis as it was
    f.Type(1, 6, "D");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.CellText(1, 0), "S");  // nothing is copied back
    EXPECT_EQ(f.view->Form().m_grid[6][0], "D");
    EXPECT_EQ(f.view->Form().m_drapedCount, 2);
    EXPECT_EQ(f.view->Form().m_strandCount, 2);
}

TEST(CellRules, FreeRuleNeverWritesAMirrorOutsideTheGrid)
{
    FormFixture f(ShallowBeam(0));
    f.view->OnCommand(ids::kEnableAllStrands);
    for (double axis : {30.0, 20.5, 1.0e9}) {
        FormProbe::Of(*f.view).m_centreLine = axis;
        f.Type(2, 6, "S");
        EXPECT_EQ(f.view->Form().m_grid[6][1], "S");
        f.Type(2, 6, "");
    }
    // 20.5 mirrors column 6 (k = 7) to column 33, still inside the grid.
    FormProbe::Of(*f.view).m_centreLine = 20.5;
    f.Type(2, 6, "S");
    EXPECT_EQ(f.view->Form().m_grid[33][1], "S");
}

// The rules on a bare layout, without a form or a screen: what they change and what they ask for.
TEST(CellRules, RulesAreAFunctionOfTheLayoutThatReturnTheirEffects)
{
    Layout layout;
    layout.m_beamType = 0;  // Type II: paired cells, web column 3
    layout.m_debondLength.fill(6.0);
    layout.m_debondGroupCount[9] = -1;  // zero or below counts as unused

    form::CellRuleEffects effects = form::ApplyCellEdit(layout, 4.0, {1, 0, "7"});
    EXPECT_EQ(layout.Cell(1, 0), "7");
    EXPECT_EQ(layout.Cell(1, 6), "7");  // the mirror
    EXPECT_EQ(layout.m_debondGroupCount[7], 1);
    EXPECT_EQ(layout.m_debondLength[7], 6.0);
    EXPECT_EQ(layout.m_debondLength[9], 0.0);
    EXPECT_EQ(layout.m_strandCount, 2);
    EXPECT_TRUE(effects.modified);
    EXPECT_TRUE(effects.messages.empty());
    EXPECT_EQ(effects.focus, 0);
    auto lastSwitch = [&](int id) {
        std::optional<bool> state;
        for (const form::BoxSwitch& box : effects.boxes)
            if (box.id == id)
                state = box.enabled;
        return state;
    };
    EXPECT_EQ(lastSwitch(ids::kDebondLengthBoxes[7]), true);
    EXPECT_EQ(lastSwitch(ids::kDebondLengthBoxes[9]), false);

    // A draped strand below a straight one in the web column: refused, and the typed code leaves
    // nothing behind; the refused cell takes the focus.
    layout.m_drapeEndDepth = 20.0;
    form::ApplyCellEdit(layout, 4.0, {2, 3, "S"});
    const Layout before = layout;
    effects = form::ApplyCellEdit(layout, 4.0, {1, 3, "D"});
    ASSERT_EQ(effects.messages.size(), 1u);
    EXPECT_TRUE(effects.Refused());
    EXPECT_EQ(effects.messages[0].text, kDrapedOrder);
    EXPECT_EQ(effects.focus, ids::GridCellId(1, 3));
    EXPECT_EQ(layout.Cell(1, 3), "");
    EXPECT_EQ(layout.m_drapedCount, before.m_drapedCount);
    EXPECT_EQ(layout.m_grid, before.m_grid);
    EXPECT_EQ(effects.drapeEnabled, false);
    EXPECT_EQ(layout.m_drapeEndDepth, 0.0);

    // A warning keeps the code and comes as a warning, not a refusal.
    Layout slab;
    slab.m_beamType = 60;
    effects = form::ApplyCellEdit(slab, 8.0, {1, 6, "3"});
    ASSERT_EQ(effects.messages.size(), 1u);
    EXPECT_FALSE(effects.Refused());
    EXPECT_EQ(effects.messages[0].text, kDebondLocation);
    EXPECT_EQ(slab.Cell(1, 6), "3");
}

// The rules read the form once per edit: a box that cannot be read is reported once, also when
// the web column's order check runs on a code typed into an empty cell.
// A cell edit reads its own cell only: a box that cannot be read is the business of the box and
// of Continue, and keeps the text the engineer typed.
TEST(CellRules, ACellEditLeavesAnUnreadableBoxAlone)
{
    FormFixture f(ShallowBeam(0));
    f.TypeInto(ids::kSideCover, "2.50");
    f.TypeInto(ids::kBottomCover, "2x");
    f.ui.Clear();
    f.Type(1, 3, "S");
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.view->Form().Cell(1, 3), "S");
    EXPECT_EQ(f.Text(ids::kBottomCover), "2x");
    EXPECT_EQ(f.Text(ids::kSideCover), "2.50");  // not rewritten by the edit
    EXPECT_EQ(f.view->Form().m_sideCover, 2.5);

    EXPECT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::Refused);
    EXPECT_EQ(f.ui.messages, std::vector<std::string>{"Enter a number."});
    EXPECT_EQ(f.ui.focus, std::vector<int>{ids::kBottomCover});
}

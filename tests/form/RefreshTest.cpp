// The refresh and the initial update: the document shown on the form in its unit system, the
// unit-dependent texts, the draped-strand depth in inches, the debond boxes, blocked cells, the
// hidden combo and the custom-grid controls.
#include "support/FormFixture.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A beam 4.25 high with stations up to 60 (ft or m).
HandOver ShortBeam(int beamType, const std::string& units)
{
    HandOver handOver = Beam(beamType, units, 4.25);
    handOver.locations = {0.0, 1.5, 30.0, 60.0};
    return handOver;
}

struct Texts {
    int id;
    const char* us;
    const char* metric;
};

const std::vector<Texts> kLabelTexts = {
    {1262, "Beam Length (ft)", "Beam Length (m)"},
    {1264, "Bearing Distance (in)", "Bearing Distance (m)"},
    {1260, "Debonding Length (ft) by Group", "Debonding Length (m) by Group"},
    {1066, "Top of Beam to Bottom Draped Strand at Beam End (in)", "Top of Beam to Bottom Draped Strand at Beam End (m)"},
    {1068, "Vertical Spacing Between Strands (in)", "Vertical Spacing Between Strands (mm)"},
    {1074, "Distance from Hold-down to End of Beam (ft)", "Distance from Hold-down to End of Beam (m)"},
    {1149, "Beam Height (ft)", "Beam Height (m)"},
    {1151, "Center of Lowest Strand to Bottom of Beam (in)", "Center of Lowest Strand to Bottom of Beam (mm)"},
    {1174, "Center of Left Strand to Side of Beam (in)", "Center of Left Strand to Side of Beam (mm)"},
    {1257, "Vert. Strand Spacing (in)", "Vert. Strand Spacing (mm)"},
    {1368, "Horz. Strand Spacing (in)", "Horz. Strand Spacing (mm)"},
};

const std::vector<Texts> kCaptions = {
    {1118, "1/2\"  Low-Lax", "12.70mm Low-Lax"},
    {1120, "1/2\"  Low-Lax Special", "12.70mm Low-Lax Special"},
    {1123, "1/2\"  Stress Relieved", "12.70mm Stress Relieved"},
    {1125, "9/16\" Low-Lax", "14.29mm Low-Lax"},
    {1127, "9/16\" Low-Lax Special", "14.29mm Low-Lax Special"},
    {1129, "9/16\" Stress Relieved", "14.29mm Stress Relieved"},
    {1131, "0.6\"  Low-Lax", "15.24mm Low-Lax"},
    {1133, "0.6\"  Stress Relieved", "15.24mm Stress Relieved"},
};

} // namespace

TEST(Refresh, LabelsAndStrandTypeCaptionsFollowTheUnitCode)
{
    struct Case { const char* units; bool metric; };
    for (const Case c : {Case{"e", false}, Case{"E", false}, Case{"m", true}, Case{"", true}, Case{"x", true}}) {
        SCOPED_TRACE(std::string("units '") + c.units + "'");
        FormFixture f(ShortBeam(2, c.units));
        EXPECT_EQ(f.view->Form().m_metric, c.metric);
        for (const Texts& label : kLabelTexts)
            EXPECT_EQ(f.Text(label.id), c.metric ? label.metric : label.us) << label.id;
        for (const Texts& caption : kCaptions)
            EXPECT_EQ(f.Text(caption.id), c.metric ? caption.metric : caption.us) << caption.id;
        // The radio buttons are relabelled but stay hidden.
        EXPECT_FALSE(f.Shown(1118));
    }
}

TEST(Refresh, DrapeEndDepthIsShownInInchesForUsUnits)
{
    FormFixture us(ShortBeam(2, "e"));
    us.doc->m_drapeEndDepth = 2.5;
    us.doc->m_drapeEndSpacing = 3.0;
    us.doc->m_holdDownDistance = 20.0;
    us.doc->UpdateAllViews(nullptr);
    EXPECT_EQ(us.view->Form().m_drapeEndDepth, 30.0);
    EXPECT_EQ(us.Text(1009), "30");
    EXPECT_EQ(us.Text(1011), "3");
    EXPECT_EQ(us.Text(1007), "20");
    for (int id : kDrapeBoxes)
        EXPECT_TRUE(us.Enabled(id)) << id;
    EXPECT_TRUE(us.view->Form().m_drapeEnabled);
    EXPECT_EQ(us.doc->m_drapeEndDepth, 2.5);  // the document keeps feet

    FormFixture metric(ShortBeam(2, "m"));
    metric.doc->m_drapeEndDepth = 0.75;
    metric.doc->UpdateAllViews(nullptr);
    EXPECT_EQ(metric.Text(1009), "0.75");
    EXPECT_TRUE(metric.Enabled(1009));
}

TEST(Refresh, ZeroDrapeEndDepthLeavesTheDrapeBoxesAsTheyWere)
{
    // The double tees do not reset the grid, so the boxes keep what the cell rules left.
    FormFixture f(ShortBeam(50, "e"));
    f.Type(1, 0, "D");
    ASSERT_TRUE(f.Enabled(1009));
    f.doc->UpdateAllViews(nullptr);
    for (int id : kDrapeBoxes)
        EXPECT_TRUE(f.Enabled(id)) << id;

    FormFixture g(ShortBeam(50, "e"));
    g.doc->UpdateAllViews(nullptr);
    for (int id : kDrapeBoxes)
        EXPECT_FALSE(g.Enabled(id)) << id;
}

TEST(Refresh, DebondBoxesFollowTheGroupCountsAndTheInitialUpdateTheGrid)
{
    FormFixture f(ShortBeam(2, "e"));
    f.doc->m_debondLength[3] = 7.0;  // a length, but no cell uses group 3
    f.doc->m_debondLength[5] = 9.0;
    f.doc->m_debondGroupCount[5] = 2;
    f.doc->FormCell(9 * 1 + 0) = "3";  // column 1, row 1
    f.doc->UpdateAllViews(nullptr);
    EXPECT_FALSE(f.Enabled(kDebondBox[3]));
    EXPECT_EQ(f.view->Form().m_debondLength[3], 0.0);
    EXPECT_EQ(f.Text(kDebondBox[3]), "0");
    EXPECT_TRUE(f.Enabled(kDebondBox[5]));
    EXPECT_EQ(f.Text(kDebondBox[5]), "9");

    // The initial update enables the box again because the digit occurs in the grid.
    f.view->OnInitialUpdate();
    EXPECT_TRUE(f.Enabled(kDebondBox[3]));
    EXPECT_EQ(f.view->Form().m_debondLength[3], 0.0);
    EXPECT_FALSE(f.Enabled(kDebondBox[4]));
}

TEST(Refresh, BlockedCellsAreDisabledByTheInitialUpdateOnly)
{
    FormFixture f(ShortBeam(99, "m"));
    f.doc->m_rows = 9;
    f.doc->m_columns = 9;
    f.doc->FormCell(9 * 2 + 1) = "x";  // column 2, row 2
    f.doc->FormCell(9 * 0 + 0) = "X";  // column 0, row 1
    f.doc->FormCell(9 * 1 + 8) = "X";  // column 1, row 9: the top row
    f.doc->UpdateAllViews(nullptr);
    EXPECT_EQ(f.CellText(2, 2), "x");
    EXPECT_EQ(f.CellText(9, 1), "X");
    EXPECT_TRUE(f.Enabled(ids::GridCellId(2, 2)));

    f.view->OnInitialUpdate();
    EXPECT_FALSE(f.Enabled(ids::GridCellId(2, 2)));
    EXPECT_FALSE(f.Enabled(ids::GridCellId(1, 0)));
    EXPECT_FALSE(f.Enabled(ids::GridCellId(9, 1)));
    EXPECT_TRUE(f.Enabled(ids::GridCellId(1, 1)));
}

TEST(Refresh, HiddenComboSelectsTheBeamTypeBelowNine)
{
    struct Case { int code; int selection; };
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{8, 8}, Case{9, -1}, Case{60, -1}, Case{99, -1}}) {
        SCOPED_TRACE(c.code);
        FormFixture f(ShortBeam(c.code, "e"));
        EXPECT_EQ(f.view->Form().m_beamType, c.code);
        EXPECT_EQ(f.view->Controls().GetCurSel(1002), c.selection);
    }
}

TEST(Refresh, CopiesTheStoredLayoutIntoTheWorkingOneWholeGridIncluded)
{
    FormFixture f(ShortBeam(99, "m"));
    CTendraDoc& doc = *f.doc;
    doc.m_rows = 2;
    doc.m_columns = 3;
    doc.m_beamHeight = 0.8;
    doc.m_beamTypeName = "My beam";
    doc.FormCell(0) = "D";
    doc.FormCell(9 * 20 + 8) = "4";  // column 20, row 9
    doc.m_grid[30][5] = "S";   // outside the form's columns: kept
    doc.m_grid[2][12] = "7";   // outside the form's rows: kept
    doc.m_bottomCover = 41;
    doc.m_sideCover = 42;
    doc.m_vertSpacing = 43;
    doc.m_horzSpacing = 44;
    doc.m_strandCount = 5;
    doc.m_holdDownDistance = 6.5;
    doc.m_drapeEndSpacing = 47;
    doc.m_strandType = 6;
    doc.m_filledCount = 5;
    doc.m_drapedCount = 2;
    doc.m_archiveSpare = 17;
    doc.m_debondGroupCount[4] = 1;
    doc.UpdateAllViews(nullptr);

    const CTendraView& v = *f.view;
    EXPECT_TRUE(v.Form().m_grid == doc.m_grid);
    EXPECT_EQ(f.CellText(1, 0), "D");
    EXPECT_EQ(f.CellText(9, 20), "4");
    EXPECT_EQ(f.Text(ids::kBeamTypeName), "My beam");
    EXPECT_EQ(f.Text(ids::kBeamHeight), "0.8");
    EXPECT_EQ(f.Text(ids::kBottomCover), "41");
    EXPECT_EQ(f.Text(ids::kSideCover), "42");
    EXPECT_EQ(f.Text(ids::kVertSpacing), "43");
    EXPECT_EQ(f.Text(ids::kHorzSpacing), "44");
    EXPECT_EQ(f.Text(ids::kStrandCount), "5");
    EXPECT_EQ(f.Text(ids::kHoldDownDistance), "6.5");
    EXPECT_EQ(f.Text(ids::kDrapeEndSpacing), "47");
    EXPECT_EQ(f.Text(ids::kBeamLength), "60");
    EXPECT_EQ(f.Text(ids::kBearingDistance), "1.5");  // metric: not converted
    EXPECT_TRUE(f.view->Controls().IsChecked(1131));
    EXPECT_EQ(f.Text(ids::kRows), "2");
    EXPECT_EQ(f.Text(ids::kColumns), "3");
    EXPECT_EQ(v.Form().m_filledCount, 5);
    EXPECT_EQ(v.Form().m_drapedCount, 2);
    EXPECT_EQ(v.Form().m_archiveSpare, 17);
    EXPECT_EQ(v.Form().m_debondGroupCount[4], 1);
    EXPECT_EQ(v.Form().m_centreLine, 2.0);
}

TEST(Refresh, UsBearingDistanceIsShownInInches)
{
    FormFixture f(ShortBeam(2, "e"));
    EXPECT_EQ(f.Text(ids::kBearingDistance), "18");
    EXPECT_EQ(f.Text(ids::kBeamLength), "60");
    EXPECT_EQ(f.Text(ids::kBeamTypeName), "TypeIV");
    EXPECT_EQ(f.Text(ids::kBeamHeight), "4.5");
}

TEST(Refresh, CustomGridControlsStayShownAfterALayoutOfAnotherType)
{
    FormFixture f(ShortBeam(99, "e"));
    for (int id : {1364, 1030, 1032, 1310, 1350, 1362, 1366})
        EXPECT_TRUE(f.Shown(id)) << id;
    for (int id : {1060, 1062, 1028, 1056, 1370})
        EXPECT_TRUE(f.Enabled(id)) << id;

    f.doc->m_beamType = 2;
    f.doc->UpdateAllViews(nullptr);
    EXPECT_FALSE(f.Shown(1364));
    for (int id : {1030, 1032, 1310, 1350, 1362, 1366})
        EXPECT_TRUE(f.Shown(id)) << id;
    for (int id : {1060, 1062, 1028, 1056, 1370})
        EXPECT_TRUE(f.Enabled(id)) << id;
    EXPECT_EQ(f.Text(ids::kBeamTypeName), "TypeIV");
}

TEST(Refresh, ABeamTypeWithoutTemplateKeepsNameAndHeightButTakesTheRest)
{
    FormFixture f(ShortBeam(2, "e"));
    f.doc->m_beamType = 9;
    f.doc->m_bottomCover = 2.25;
    f.doc->FormCell(0) = "S";
    f.doc->UpdateAllViews(nullptr);
    EXPECT_EQ(f.view->Form().m_beamType, 9);
    EXPECT_EQ(f.Text(ids::kBeamTypeName), "TypeIV");
    EXPECT_EQ(f.Text(ids::kBeamHeight), "4.5");
    EXPECT_EQ(f.Text(ids::kBottomCover), "2.25");
    EXPECT_EQ(f.CellText(1, 0), "S");
    EXPECT_TRUE(f.ui.messages.empty());
}

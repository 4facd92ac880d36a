#include "document/TendraDoc.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"
#include "support/FormProbe.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the form's refresh: takes the beam type and the grid size back from the document,
// as the refresh does, and counts its runs.
class RefreshingView : public CTendraView {
public:
    using CTendraView::CTendraView;
    void OnUpdate(fw::View*, long, void*) override
    {
        ++refreshes;
        ::FormState& form = FormProbe::Of(*this);
        form.m_beamType = GetDocument().m_beamType;
        form.m_rows = GetDocument().m_rows;
        form.m_columns = GetDocument().m_columns;
    }
    int refreshes = 0;
};

// A custom grid form (code 99), 3 rows by 5 columns, without a pattern yet.
struct CustomForm {
    CustomForm()
    {
        doc = std::make_unique<CTendraDoc>(ui, folder.Path());
        doc->m_beamType = 99;
        doc->m_units = "e";
        view = std::make_unique<RefreshingView>(*doc);
        FormProbe::Of(*view).m_beamType = 99;
        FormProbe::Of(*view).m_rows = 3;
        FormProbe::Of(*view).m_columns = 5;
        view->UpdateData(false);
        view->LayOutCustomGrid(3, 5);
        ui.Clear();
    }

    // A pattern with a straight strand, a debonded one (group 3) and draped-strand data.
    void FillPattern()
    {
        FormProbe::Of(*view).Cell(1, 0) = "S";
        FormProbe::Of(*view).Cell(2, 1) = "3";
        FormProbe::Of(*view).m_grid[0][0] = "S";
        FormProbe::Of(*view).m_grid[1][1] = "3";
        FormProbe::Of(*view).m_grid[3][1] = "3";
        FormProbe::Of(*view).m_debondGroupCount[3] = 2;
        FormProbe::Of(*view).m_debondLength[3] = 5.0;
        view->RefreshDebondBoxes();
        view->SetDrapeEnabled(true);
        FormProbe::Of(*view).m_drapeEndDepth = 20.0;
        FormProbe::Of(*view).m_filledCount = 4;
        view->UpdateData(false);
    }
    bool PatternIntact() const
    {
        return view->Form().Cell(1, 0) == "S" && view->Form().Cell(2, 1) == "3" && view->Form().m_grid[1][1] == "3" &&
               view->Form().m_drapeEndDepth == 20.0 && view->Form().m_debondLength[3] == 5.0 && Enabled(1048);
    }

    void Type(int id, const std::string& text) { view->Controls().UserEditText(id, text); }
    void Finish(int id) { view->Controls().UserFinishEdit(id); }
    // Typed, then the box is left.
    void Enter(int id, const std::string& text)
    {
        Type(id, text);
        Finish(id);
    }
    void TypeCell(int row, int column, const std::string& code) { Enter(ids::GridCellId(row, column), code); }
    const std::string& Text(int id) const { return view->Controls().GetText(id); }
    bool Shown(int id) const { return view->Controls().IsShown(id); }
    bool Enabled(int id) const { return view->Controls().IsEnabled(id); }
    bool CellShown(int row, int column) const { return Shown(ids::GridCellId(row, column)); }
    bool CellEnabled(int row, int column) const { return Enabled(ids::GridCellId(row, column)); }

    // Whether exactly rows 1..rows and columns 0..entryColumns-1 of the custom grid are offered.
    void ExpectOffered(int rows, int entryColumns) const
    {
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column <= 20; ++column) {
                const bool offered = row <= rows && column < entryColumns;
                EXPECT_EQ(CellShown(row, column), offered) << row << "," << column;
                if (offered) {
                    EXPECT_TRUE(CellEnabled(row, column)) << row << "," << column;
                }
            }
    }

    RecordingUi ui;
    TempFolder folder;
    std::unique_ptr<CTendraDoc> doc;
    std::unique_ptr<RefreshingView> view;
};

} // namespace

TEST(CustomGrid, CentreLineAndEntryColumnsFollowTheColumnCount)
{
    struct Case { int columns; double centreLine; int entryColumns; };
    const Case cases[] = {{1, 1.0, 1}, {2, 1.5, 1}, {3, 2.0, 2}, {5, 3.0, 3}, {27, 14.0, 14}, {28, 14.5, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns);
        CustomForm form;
        form.view->LayOutCustomGrid(2, c.columns);
        EXPECT_EQ(form.view->Form().m_centreLine, c.centreLine);
        form.ExpectOffered(2, c.entryColumns);
    }

    CustomForm full;
    full.view->LayOutCustomGrid(9, 28);
    full.ExpectOffered(9, 14);  // all 126 cells of columns 0 to 13, none beyond
    full.view->LayOutCustomGrid(2, 5);
    full.ExpectOffered(2, 3);  // the rows above, up to row 9, hidden again
}

TEST(CustomGrid, InvalidSizeEmptiesTheGridAndKeepsTheCentreLine)
{
    const std::pair<int, int> sizes[] = {{0, 5}, {10, 5}, {3, 0}, {3, 29}, {-1, -1}};
    for (const auto& [rows, columns] : sizes) {
        SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(columns));
        CustomForm form;
        form.view->LayOutCustomGrid(rows, columns);
        form.ExpectOffered(0, 0);
        EXPECT_EQ(form.view->Form().m_centreLine, 3.0);
    }
}

TEST(CustomGrid, DebondDigitsInTheWorkingGridEnableTheirBoxes)
{
    CustomForm form;
    FormProbe::Of(*form.view).m_grid[0][0] = "0";
    FormProbe::Of(*form.view).m_grid[38][18] = "9";
    FormProbe::Of(*form.view).m_grid[10][2] = "S";
    form.view->Controls().Enable(1050, true);  // group 4: no box is disabled here

    form.view->LayOutCustomGrid(0, 0);  // even when the size is invalid
    for (int group = 0; group < 10; ++group)
        EXPECT_EQ(form.Enabled(ids::kDebondLengthBoxes[group]), group == 0 || group == 4 || group == 9) << group;
}

TEST(CustomGrid, ASizeIsAppliedWhenItsBoxIsLeftAndKeepsTheCodesThatFit)
{
    CustomForm form;  // 3 rows, 5 columns: entry columns 0 to 2, column 2 the centre
    form.TypeCell(1, 0, "S");
    form.TypeCell(2, 1, "3");
    form.TypeCell(3, 2, "D");
    form.Enter(1048, "5");  // group 3's length
    form.Enter(ids::kDrapeEndDepth, "20");
    ASSERT_EQ(form.view->Form().m_strandCount, 5);
    form.ui.Clear();

    // Key by key: the box keeps what is typed and the layout stays as it is.
    form.Type(ids::kColumns, "1");
    form.Type(ids::kColumns, "12");
    EXPECT_EQ(form.Text(ids::kColumns), "12");
    EXPECT_EQ(form.view->Form().m_centreLine, 3.0);
    form.ExpectOffered(3, 3);
    EXPECT_EQ(form.view->Form().m_grid[4][0], "S");

    form.Finish(ids::kColumns);
    EXPECT_TRUE(form.ui.questions.empty());
    EXPECT_TRUE(form.ui.messages.empty());
    EXPECT_EQ(form.view->Form().m_columns, 12);
    EXPECT_EQ(form.view->Form().m_centreLine, 6.5);
    form.ExpectOffered(3, 6);
    // Each code stays in its entry cell, mirrored about the new centre.
    EXPECT_EQ(form.view->Form().m_grid[0][0], "S");
    EXPECT_EQ(form.view->Form().m_grid[11][0], "S");
    EXPECT_EQ(form.view->Form().m_grid[4][0], "");
    EXPECT_EQ(form.view->Form().m_grid[10][1], "3");
    EXPECT_EQ(form.view->Form().m_grid[9][2], "D");  // no longer the centre column: twice in the section
    EXPECT_EQ(form.view->Form().m_strandCount, 6);
    EXPECT_EQ(form.Text(ids::kStrandCount), "6");
    EXPECT_EQ(form.view->Form().m_drapedCount, 2);
    EXPECT_EQ(form.view->Form().m_drapeEndDepth, 20.0);
    EXPECT_TRUE(form.Enabled(ids::kDrapeEndDepth));
    EXPECT_EQ(form.view->Form().m_debondLength[3], 5.0);
    EXPECT_TRUE(form.Enabled(1048));

    // A size typed but never left is applied before the layout is stored.
    form.Type(ids::kRows, "4");
    form.ui.savePaths.push_back(form.folder.File("grown.lay"));
    form.view->OnFileSaveAs();
    EXPECT_EQ(form.doc->m_rows, 4);
    form.ExpectOffered(4, 6);
}

TEST(CustomGrid, ASizeThatRemovesStrandsIsAskedAboutFirst)
{
    const std::string question = "The new grid size removes strands from the layout.\nChange the grid size anyway?";
    // On 3 rows and 6 columns (entry columns 0 to 2): strands in row 1, columns 0 and 2, and a
    // blocked position in row 2.
    // A case may add a strand in the top row, row 3.
    struct Case { int box; std::string size; bool asks; bool topStrand = false; };
    const Case cases[] = {
        {ids::kColumns, "7", false},  // grows
        {ids::kRows, "1", false},     // a blocked position is no strand
        {ids::kColumns, "5", true},   // column 2 becomes the centre: its two strands become one
        {ids::kColumns, "4", true},   // column 2 goes
        {ids::kRows, "2", true, true},  // exactly the row holding a strand goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        CustomForm form;
        form.Enter(ids::kColumns, "6");
        form.TypeCell(1, 0, "S");
        form.TypeCell(1, 2, "S");
        form.TypeCell(2, 1, "X");
        if (c.topStrand)
            form.TypeCell(3, 0, "S");
        const Layout before = form.view->Working();
        form.ui.Clear();

        form.Enter(c.box, c.size);  // answered No
        EXPECT_EQ(form.ui.questions, c.asks ? std::vector<std::string>{question} : std::vector<std::string>{});
        if (c.asks) {
            EXPECT_TRUE(form.view->Working() == before);
            EXPECT_EQ(form.Text(c.box), c.box == ids::kRows ? "3" : "6");
            EXPECT_EQ(form.view->Form().m_centreLine, 3.5);
            EXPECT_FALSE(form.CellEnabled(2, 1)) << "still blocked";
        }
    }

    // Yes: the strands outside the new size go, and the counters and boxes follow the grid.
    CustomForm form;
    form.TypeCell(1, 0, "S");
    form.TypeCell(2, 1, "3");
    form.TypeCell(3, 2, "D");
    form.Enter(1048, "5");
    form.ui.yesNoAnswers.push_back(true);
    form.Enter(ids::kRows, "1");
    EXPECT_EQ(form.ui.questions.size(), 1u);
    form.ExpectOffered(1, 3);
    EXPECT_EQ(form.view->Form().m_grid[1][1], "");
    EXPECT_EQ(form.view->Form().m_grid[3][1], "");
    EXPECT_EQ(form.view->Form().m_strandCount, 2);
    EXPECT_EQ(form.view->Form().m_debondGroupCount[3], 0);
    EXPECT_EQ(form.view->Form().m_debondLength[3], 0.0);
    EXPECT_FALSE(form.Enabled(1048));
    EXPECT_EQ(form.view->Form().m_drapedCount, 0);
    EXPECT_FALSE(form.Enabled(ids::kDrapeEndDepth));

    // Grown back, a cell the smaller size emptied shows empty, up to row 9.
    CustomForm tall;
    tall.Enter(ids::kRows, "9");
    tall.TypeCell(9, 0, "S");
    tall.ui.yesNoAnswers.push_back(true);
    tall.Enter(ids::kRows, "8");
    tall.Enter(ids::kRows, "9");
    EXPECT_EQ(tall.ui.questions.size(), 1u);
    EXPECT_EQ(tall.view->Form().Cell(9, 0), "");
    EXPECT_EQ(tall.Text(ids::GridCellId(9, 0)), "");
}

TEST(CustomGrid, TheSameSizeTypedAgainChangesNothing)
{
    CustomForm form;
    form.FillPattern();
    form.Enter(ids::kRows, " 03");
    form.Enter(ids::kColumns, "5 ");
    EXPECT_TRUE(form.PatternIntact());
    EXPECT_TRUE(form.ui.messages.empty());
    form.ExpectOffered(3, 3);
}

TEST(CustomGrid, AnOutOfRangeSizeIsRefusedAndTheGridKept)
{
    CustomForm form;
    form.FillPattern();

    form.Enter(ids::kRows, "10");
    EXPECT_EQ(form.ui.messages, std::vector<std::string>{"Enter an integer between 1 and 9."});
    EXPECT_EQ(form.ui.focus, std::vector<int>{ids::kRows});
    EXPECT_EQ(form.Text(ids::kRows), "3");  // the size laid out, back in its box
    EXPECT_EQ(form.view->Form().m_rows, 3);
    EXPECT_TRUE(form.PatternIntact());
    form.ExpectOffered(3, 3);

    form.Enter(ids::kRows, "2");
    form.ExpectOffered(2, 3);

    form.ui.Clear();
    form.Enter(ids::kColumns, "29");
    EXPECT_EQ(form.ui.messages, std::vector<std::string>{"Enter an integer between 1 and 28."});
    EXPECT_EQ(form.view->Form().m_columns, 5);
    EXPECT_EQ(form.Text(ids::kColumns), "5");
    form.ExpectOffered(2, 3);
}

TEST(CustomGrid, AnUnreadableSizeLeavesTheLayoutAlone)
{
    struct Case { int boxToSpoil; std::string spoiled; int boxTyped; std::string typed; std::string message; int focus; };
    const Case cases[] = {
        {ids::kRows, "3", ids::kRows, "", "Enter an integer.", ids::kRows},
        {ids::kRows, "", ids::kRows, "two", "Enter an integer.", ids::kRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CustomForm form;
        form.FillPattern();
        {
            fw::ControlModel::ScopedSuppression quiet(form.view->Controls());
            form.view->Controls().SetText(c.boxToSpoil, c.spoiled);
        }
        form.Enter(c.boxTyped, c.typed);
        EXPECT_EQ(form.ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(form.ui.focus, std::vector<int>{c.focus});
        EXPECT_EQ(std::make_pair(form.view->Form().m_rows, form.view->Form().m_columns), std::make_pair(3, 5));
        EXPECT_TRUE(form.PatternIntact());
        form.ExpectOffered(3, 3);
    }
}

// The size box is read alone: another box that cannot be read stops no grid size, and keeps its text.
TEST(CustomGrid, AnUnreadableBoxElsewhereLetsTheSizeApply)
{
    for (int box : {ids::kRows, ids::kColumns}) {
        SCOPED_TRACE(box);
        CustomForm form;
        form.FillPattern();
        form.Enter(ids::kBottomCover, "abc");
        form.Enter(box, box == ids::kRows ? "4" : "7");
        EXPECT_TRUE(form.ui.messages.empty());
        EXPECT_EQ(std::make_pair(form.view->Form().m_rows, form.view->Form().m_columns),
                  box == ids::kRows ? std::make_pair(4, 5) : std::make_pair(3, 7));
        EXPECT_EQ(form.Text(ids::GridCellId(1, 0)), "S");
        EXPECT_EQ(form.Text(ids::GridCellId(2, 1)), "3");
        EXPECT_EQ(form.Text(ids::kBottomCover), "abc");
    }
}

TEST(CustomGrid, FileNewOnACustomLayoutLaysOutTheResetSize)
{
    CustomForm form;
    form.FillPattern();
    form.doc->m_rows = 3;
    form.doc->m_columns = 5;
    form.doc->m_sideCover = 9.0;
    form.doc->SetModifiedFlag(true);

    form.view->OnFileNew();

    EXPECT_EQ(form.view->refreshes, 1);
    EXPECT_EQ(form.doc->m_sideCover, 3.0);
    EXPECT_FALSE(form.doc->IsModified());
    EXPECT_EQ(form.view->Form().Cell(1, 0), "");
    EXPECT_EQ(form.view->Form().m_drapeEndDepth, 0.0);
    form.ExpectOffered(1, 1);  // the reset document's 1 row by 1 column
}

TEST(CustomGrid, FileNewTestsTheFormsBeamTypeBeforeTheReset)
{
    // The form still shows a custom grid while the document names a girder: the custom path runs.
    CustomForm custom;
    custom.FillPattern();
    custom.doc->m_beamType = 2;
    custom.view->OnFileNew();
    EXPECT_EQ(custom.view->Form().Cell(1, 0), "");
    custom.ExpectOffered(1, 1);

    // A girder on the form: only the document is reset; the form keeps its cells and layout.
    CustomForm girder;
    girder.FillPattern();
    FormProbe::Of(*girder.view).m_beamType = 2;
    girder.doc->m_beamType = 99;
    girder.view->OnFileNew();
    EXPECT_EQ(girder.view->refreshes, 1);
    EXPECT_EQ(girder.doc->m_grid[1][1], "");
    EXPECT_EQ(girder.view->Form().Cell(1, 0), "S");
    girder.ExpectOffered(3, 3);
}

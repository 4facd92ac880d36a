// Continue and the other commands that read the form first: what is written, what is left alone
// when the check refuses or input.inp cannot be stored, the outline form of the drawing data, and
// Enable All Strands, Save and Save As.
#include "support/FormFixture.h"

#include "framework/Errors.h"
#include "resources/ControlIds.h"
#include "support/RunFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// Leaves an earlier run's files in the folder so that a test can see whether they were touched.
void LeaveOldFiles(const FormFixture& f)
{
    for (const std::string& name : kRunFiles)
        f.folder.Write(name, "old " + name);
}

} // namespace

TEST(Continue, RefusedInputLeavesEverythingAsItWas)
{
    FormFixture f;
    f.Type(1, 0, "S");
    LeaveOldFiles(f);
    f.TypeInto(ids::kBottomCover, "9");
    f.ui.Clear();

    EXPECT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::Refused);
    EXPECT_EQ(f.ui.messages, std::vector<std::string>{"Bottom Cover must be between .5in and 8in"});
    EXPECT_EQ(f.ui.focus, std::vector<int>{ids::kBottomCover});
    for (const std::string& name : kRunFiles)
        EXPECT_EQ(f.folder.Read(name), "old " + name);
    EXPECT_EQ(f.doc->m_bottomCover, 3.0);  // nothing stored
    EXPECT_TRUE(f.doc->IsModified());
    EXPECT_EQ(f.ui.closeRequests, 0);
}

TEST(Continue, WritesEveryFileClearsTheModifiedFlagAndCloses)
{
    FormFixture f;
    f.Type(1, 0, "S");
    f.TypeInto(ids::kBottomCover, "2.5");  // read from the form, not yet in the document
    LeaveOldFiles(f);
    f.ui.Clear();

    EXPECT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::Completed);
    EXPECT_TRUE(f.ui.messages.empty());
    for (const std::string& name : kRunFiles)
        EXPECT_NE(f.folder.Read(name), "old " + name) << name;
    EXPECT_EQ(f.doc->m_bottomCover, 2.5);
    EXPECT_NE(f.folder.Read("strand.dat").find("    2.500000 \r\n"), std::string::npos);
    // Without an outline the grid form of the drawing data stays.
    EXPECT_EQ(f.folder.Read("dgn.dat").rfind("e\r\n   2\r\n", 0), 0u);
    EXPECT_FALSE(f.doc->IsModified());
    EXPECT_EQ(f.ui.closeRequests, 1);
}

TEST(Continue, OutlineFormOfTheDrawingDataReplacesTheGridForm)
{
    HandOver handOver;
    handOver.coord = "0 0\r\n20 0\r\n20 54\r\n0 54\r\n0 0\r\n";
    FormFixture f(handOver);
    ASSERT_EQ(f.doc->m_hasOutline, 1);
    f.Type(1, 0, "S");

    EXPECT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::Completed);
    EXPECT_EQ(f.folder.Read("dgn.dat").rfind("shapecoords\r\n", 0), 0u);
    EXPECT_EQ(f.ui.closeRequests, 1);
}

TEST(Continue, AResultFileThatCannotBeCreatedIsReportedAndTheRunGoesOn)
{
    HandOver handOver;
    handOver.coord = "0 0\r\n20 0\r\n20 54\r\n0 54\r\n0 0\r\n";
    FormFixture f(handOver);
    std::filesystem::create_directory(f.folder.File("strand.dat"));  // cannot be created
    std::filesystem::create_directory(f.folder.File("dgn.dat"));
    f.Type(1, 0, "S");
    f.ui.Clear();

    EXPECT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::CompletedWithFailures);
    EXPECT_EQ(f.ui.messages.size(), 3u);  // strand.dat and both forms of dgn.dat
    EXPECT_TRUE(f.folder.Exists("input.inp"));
    EXPECT_FALSE(f.folder.Read("distance.dat").empty());
    EXPECT_FALSE(f.doc->IsModified());
    EXPECT_EQ(f.ui.closeRequests, 1);
}

TEST(Continue, StopsAtABoxThatCannotBeRead)
{
    // A decimal comma is no number to the form, whatever the locale.
    const std::pair<int, std::string> boxes[] = {{kDebondBox[3], "12x"}, {ids::kSideCover, "4,5"}};
    for (const auto& [box, text] : boxes) {
        SCOPED_TRACE(text);
        FormFixture f;
        f.Type(1, 0, "S");
        LeaveOldFiles(f);
        f.TypeInto(box, text);
        f.ui.Clear();

        EXPECT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::Refused);
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{"Enter a number."});
        EXPECT_EQ(f.ui.focus, std::vector<int>{box});
        for (const std::string& name : kRunFiles)
            EXPECT_EQ(f.folder.Read(name), "old " + name);
        EXPECT_EQ(f.doc->FormCell(0), "");  // nothing stored
        EXPECT_TRUE(f.doc->IsModified());
        EXPECT_EQ(f.ui.closeRequests, 0);
    }
}

TEST(Continue, LayoutThatCannotBeStoredStopsBeforeAnyResultFile)
{
    FormFixture f;
    f.Type(2, 1, "5");
    LeaveOldFiles(f);
    std::filesystem::remove(f.folder.File("input.inp"));
    std::filesystem::create_directory(f.folder.File("input.inp"));  // input.inp cannot be replaced
    f.ui.Clear();

    EXPECT_EQ(f.view->OnContinue(), CTendraView::ContinueResult::StoreFailed);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_FALSE(f.ui.messages[0].empty());
    for (const std::string& name : kRunFiles) {
        if (name != "input.inp") {
            EXPECT_EQ(f.folder.Read(name), "old " + name) << name;
        }
    }
    EXPECT_TRUE(f.doc->IsModified());
    EXPECT_EQ(f.ui.closeRequests, 0);

    // Through the command routing the same: reported once, the program goes on.
    f.ui.Clear();
    EXPECT_TRUE(f.view->OnCommand(ids::kContinue));
    EXPECT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.closeRequests, 0);
}

TEST(Continue, EnableAllStrandsReadsTheFormFirst)
{
    HandOver handOver;
    handOver.beamType = 30;
    handOver.units = "m";
    FormFixture f(handOver);
    f.Type(1, 0, "X");
    ASSERT_FALSE(f.Enabled(ids::GridCellId(1, 0)));
    f.TypeInto(ids::kBottomCover, "70");

    EXPECT_TRUE(f.view->OnCommand(ids::kEnableAllStrands));
    EXPECT_EQ(f.view->Form().m_bottomCover, 70.0);
    EXPECT_TRUE(f.Enabled(ids::GridCellId(1, 0)));
    EXPECT_EQ(f.CellText(1, 0), "");
    EXPECT_EQ(f.view->Form().m_grid[0][0], "");
    EXPECT_EQ(f.view->Form().m_grid[25][0], "");
}

TEST(Continue, SaveAsStoresTheFormsCurrentContents)
{
    FormFixture f;
    f.Type(1, 1, "S");
    f.TypeInto(ids::kVertSpacing, "2.75");
    const std::string path = f.folder.File("layout.lay");
    f.ui.savePaths.push_back(path);

    // Save without a path name behaves as Save As.
    EXPECT_TRUE(f.view->OnCommand(ids::kFileSave));
    EXPECT_EQ(f.ui.saveDialogs, 1);
    EXPECT_TRUE(f.folder.Exists("layout.lay"));
    EXPECT_EQ(f.doc->m_vertSpacing, 2.75);
    EXPECT_EQ(f.doc->FormCell(9), "S");
    EXPECT_EQ(f.doc->FormCell(9 * 9), "S");  // the mirror cell (column 9)
    EXPECT_FALSE(f.doc->IsModified());
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(Continue, SaveErrorsLeaveTheCommandAndAreReportedByTheRouting)
{
    FormFixture f;
    f.Type(1, 1, "S");
    const std::string unreachable = f.folder.File("no such folder/layout.lay");

    f.ui.savePaths.push_back(unreachable);
    EXPECT_THROW(f.view->OnFileSaveAs(), fw::FileError);

    f.ui.Clear();
    f.ui.savePaths.push_back(unreachable);
    EXPECT_TRUE(f.view->OnCommand(ids::kFileSaveAs));
    EXPECT_EQ(f.ui.messages.size(), 1u);
    EXPECT_TRUE(f.doc->IsModified());
}

TEST(SaveQuestion, YesStoresWhatTheFormShows)
{
    FormFixture f;
    f.Type(1, 0, "S");
    f.TypeInto(ids::kBottomCover, "3.5");  // typed, never read by a rule
    const std::string path = f.folder.File("asked.lay");
    f.ui.saveAnswers.push_back(fw::SaveChangesAnswer::Yes);
    f.ui.savePaths.push_back(path);

    f.view->OnCommand(ids::kFileNew);

    ASSERT_EQ(f.ui.saveQuestions.size(), 1u);
    RecordingUi ui;
    CTendraDoc stored(ui, f.folder.Path());
    ASSERT_TRUE(stored.OnOpenDocument(path));
    EXPECT_EQ(stored.FormCell(0), "S");
    EXPECT_EQ(stored.FormCell(9 * 10), "S");  // its mirror (column 10)
    EXPECT_EQ(stored.m_bottomCover, 3.5);
    EXPECT_EQ(f.view->Form().Cell(1, 0), "") << "then New";
}

TEST(SaveQuestion, AnEditOfAnyBoxCountsAsAChange)
{
    for (int box : {ids::kBottomCover, kDebondBox[3], kDrapeBoxes[1], ids::kBeamLength}) {
        SCOPED_TRACE(box);
        FormFixture f;
        f.TypeInto(box, "7");
        EXPECT_TRUE(f.doc->IsModified());
        f.view->OnCommand(ids::kFileNew);  // answered No
        EXPECT_EQ(f.ui.saveQuestions.size(), 1u);
        EXPECT_FALSE(f.doc->IsModified());
    }
    // A refused code is no change.
    FormFixture f;
    f.Type(1, 0, "Q");
    EXPECT_FALSE(f.doc->IsModified());
}

// Save, Save As and the save question stop at an unreadable box as Continue does: storing the
// members read so far would lose what the engineer typed after "Enter a number.".
TEST(SaveQuestion, EverySaveStopsAtABoxThatCannotBeRead)
{
    const struct {
        const char* name;
        int command;
    } kSaves[] = {{"Save", ids::kFileSave}, {"Save As", ids::kFileSaveAs}, {"New (the save question)", ids::kFileNew}};
    for (const auto& save : kSaves) {
        SCOPED_TRACE(save.name);
        FormFixture f;
        const std::string path = f.folder.File("kept.lay");
        f.ui.savePaths.push_back(path);
        ASSERT_TRUE(f.view->OnCommand(ids::kFileSaveAs));
        const std::string stored = f.folder.Read("kept.lay");
        f.Type(1, 0, "S");
        f.TypeInto(ids::kBottomCover, "3.5");
        f.TypeInto(kDebondBox[3], "12x");
        f.ui.Clear();
        f.ui.savePaths.push_back(path);
        f.ui.saveAnswers.push_back(fw::SaveChangesAnswer::Yes);

        EXPECT_TRUE(f.view->OnCommand(save.command));
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{"Enter a number."});
        EXPECT_EQ(f.ui.focus, std::vector<int>{kDebondBox[3]});
        EXPECT_EQ(f.ui.saveQuestions.size(), 0u);
        EXPECT_EQ(f.ui.saveDialogs, 0);
        EXPECT_EQ(f.folder.Read("kept.lay"), stored);
        EXPECT_EQ(f.doc->FormCell(0), "");  // nothing taken into the document
        EXPECT_TRUE(f.doc->IsModified());
        EXPECT_EQ(f.view->Form().Cell(1, 0), "S") << "the form stays as it was";
        EXPECT_EQ(f.Text(kDebondBox[3]), "12x");
    }
}

TEST(Continue, AnInputInpThatCouldNotBeRestoredIsKeptBeforeItIsReplaced)
{
    FormFixture f;  // writes the hand-over files; its own layout is stored below in three spoilt forms
    f.Type(1, 0, "S");
    f.view->TransferFormToDocument();
    const std::string whole = f.doc->StoredBytes();
    f.doc->FormCell(4) = "SS";  // no cell holds two characters
    const std::string damaged = f.doc->StoredBytes();
    f.doc->FormCell(4).clear();
    f.doc->m_beamType = 3;
    const std::string otherType = f.doc->StoredBytes();
    const std::pair<const char*, std::string> layouts[] = {
        {"damaged", damaged}, {"cut short", whole.substr(0, 200)}, {"other beam type", otherType}};

    for (const auto& [name, layout] : layouts) {
        SCOPED_TRACE(name);
        f.folder.Write("input.inp", layout);
        f.folder.Write("input.inp.kept", "an older kept copy");
        f.folder.Remove("input.inp.kept2");
        RecordingUi ui;
        CTendraDoc doc(ui, f.folder.Path());
        CTendraView view(doc);
        view.OnInitialUpdate();
        EXPECT_TRUE(doc.HasUnrestoredLayout());
        EXPECT_EQ(view.Form().Cell(1, 0), "");  // the defaults, with the start-up messages as before
        ui.Clear();

        EXPECT_EQ(view.OnContinue(), CTendraView::ContinueResult::Completed);
        EXPECT_EQ(ui.messages, std::vector<std::string>{"The layout input.inp that could not be restored at the start "
                                                        "has been kept as\n" +
                                                        f.folder.File("input.inp.kept2")});
        EXPECT_EQ(f.folder.Read("input.inp.kept"), "an older kept copy");
        EXPECT_EQ(f.folder.Read("input.inp.kept2"), layout);
        EXPECT_NE(f.folder.Read("input.inp"), layout);
    }

    // A save onto input.inp keeps it too, once.
    f.folder.Write("input.inp", damaged);
    f.folder.Remove("input.inp.kept");
    RecordingUi ui;
    CTendraDoc doc(ui, f.folder.Path());
    CTendraView view(doc);
    view.OnInitialUpdate();
    ui.Clear();
    ui.savePaths.push_back(f.folder.File("input.inp"));
    EXPECT_TRUE(view.OnCommand(ids::kFileSaveAs));
    EXPECT_EQ(f.folder.Read("input.inp.kept"), damaged);
    EXPECT_EQ(view.OnContinue(), CTendraView::ContinueResult::Completed);
    EXPECT_EQ(f.folder.Read("input.inp.kept"), damaged);
    EXPECT_FALSE(f.folder.Exists("input.inp.kept3"));
    EXPECT_EQ(ui.messages.size(), 1u);  // where the file went
}

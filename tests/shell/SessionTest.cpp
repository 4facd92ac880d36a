// Start-up, Open, the recent files and the save question of one run, without a window.
#include "shell/Session.h"

#include "shell/LayoutIntent.h"

#include "framework/Errors.h"
#include "framework/Files.h"
#include "resources/ControlIds.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <new>
#include <string_view>

namespace {

using OpenResult = shell::Session::OpenResult;

constexpr const char* kMismatchMessage =
    "Beam type in new file does not match beam type specified in Mathcad Document\n"
    " A new empty document will be created";

void WriteHandOver(const TempFolder& folder, int beamType)
{
    folder.Write("beam.dat", std::to_string(beamType) + " \"e\" 4.5\r\n");
    folder.Write("location.dat", "0\r\n0.75\r\n50\r\n100\r\n");
    folder.Write("coord.dat", "0 0\r\n26 0\r\n26 54\r\n");
}

const int kCell = ids::GridCellId(1, 0);

// Whether `text` is well-formed UTF-8: no stray continuation byte, no cut or overlong sequence,
// no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
        const unsigned lead = byte(0);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length == 0)
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((byte(k) & 0xC0u) != 0x80u)
                return false;
        const unsigned second = byte(1);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F))
            return false;
        i += length;
    }
    return true;
}

// A started session on a hand-over folder of `beamType`; the start's messages are cleared.
struct StartedRun {
    explicit StartedRun(int beamType = 2)
    {
        WriteHandOver(folder, beamType);
        session = std::make_unique<shell::Session>(ui, folder.Path());
        EXPECT_TRUE(session->Start(std::nullopt));
        ui.Clear();
    }
    void Type(int id, const std::string& text) { session->View().Controls().UserEditText(id, text); }
    const std::string& Text(int id) const { return session->View().Controls().GetText(id); }
    // Saves the form as it stands to `path` with Save As.
    void SaveAs(const std::string& path)
    {
        ui.savePaths.push_back(path);
        EXPECT_TRUE(session->OnCommand(ids::kFileSaveAs));
    }

    TempFolder folder;
    RecordingUi ui;
    std::unique_ptr<shell::Session> session;
};

} // namespace

TEST(Session, StartsAsANewUntitledDocumentShowingTheHandOver)
{
    StartedRun run;
    EXPECT_EQ(run.session->FrameTitle(), "Untitled - Tendra Pattern Generator");
    EXPECT_EQ(run.Text(ids::kBeamHeight), "4.5");  // the initial update has run
    EXPECT_FALSE(run.session->Document().IsModified());
    EXPECT_TRUE(run.session->RecentFiles().Entries().empty());
}

TEST(Session, StartsOnALayoutFileAfterTheHandOverReads)
{
    StartedRun saved;
    saved.Type(kCell, "S");
    saved.SaveAs(saved.folder.File("girder.inp"));

    TempFolder folder;
    WriteHandOver(folder, 2);
    RecordingUi ui;
    shell::Session session(ui, folder.Path());
    ASSERT_TRUE(session.Start(saved.folder.File("girder.inp")));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(session.View().Controls().GetText(kCell), "S");
    EXPECT_EQ(session.Document().GetPathName(), saved.folder.File("girder.inp"));
    EXPECT_EQ(session.FrameTitle(), "girder.inp - Tendra Pattern Generator");
    EXPECT_EQ(session.RecentFiles().Entries(), std::vector<std::string>{saved.folder.File("girder.inp")});
}

TEST(Session, ALayoutOfAnotherBeamTypeGivesTheDefaultsOfTheHandOverType)
{
    StartedRun saved(2);
    saved.Type(kCell, "S");
    saved.SaveAs(saved.folder.File("girder.inp"));

    TempFolder folder;
    WriteHandOver(folder, 3);
    RecordingUi ui;
    shell::Session session(ui, folder.Path());
    ui.Clear();
    ASSERT_TRUE(session.Start(saved.folder.File("girder.inp")));
    EXPECT_EQ(ui.messages, std::vector<std::string>{kMismatchMessage});
    EXPECT_EQ(session.Document().m_beamType, 3);
    EXPECT_EQ(session.View().Controls().GetText(kCell), "");
    // Not restored, the file never becomes the document's: no name, no recent entry.
    EXPECT_EQ(session.FrameTitle(), "Untitled - Tendra Pattern Generator");
    EXPECT_TRUE(session.RecentFiles().Entries().empty());
}

TEST(Session, OpeningALayoutOfAnotherBeamTypeKeepsTheDocumentsNameAndNeverWritesThatFile)
{
    StartedRun saved(2);
    saved.Type(kCell, "S");
    saved.SaveAs(saved.folder.File("girder.inp"));
    const std::optional<std::string> girder = fw::ReadWholeFile(saved.folder.File("girder.inp"));

    StartedRun run(3);
    EXPECT_EQ(run.session->OpenDocumentFile(saved.folder.File("girder.inp")), OpenResult::Failed);
    EXPECT_EQ(run.ui.messages, std::vector<std::string>{kMismatchMessage});
    EXPECT_EQ(run.session->FrameTitle(), "Untitled - Tendra Pattern Generator");
    EXPECT_TRUE(run.session->RecentFiles().Entries().empty());
    EXPECT_EQ(run.session->RecentFiles().LastFolder(), "");  // nothing was opened there

    // Save then asks where to (cancelled here): the other type's file stays as it was.
    run.Type(kCell, "S");
    run.session->OnCommand(ids::kFileSave);
    EXPECT_EQ(run.ui.saveDialogs, 1);
    EXPECT_EQ(fw::ReadWholeFile(saved.folder.File("girder.inp")), girder);
}

TEST(Session, StartFailsWhenTheLayoutFileCannotBeOpened)
{
    TempFolder folder;
    WriteHandOver(folder, 2);
    RecordingUi ui;
    shell::Session session(ui, folder.Path());
    EXPECT_FALSE(session.Start(folder.File("missing.inp")));
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Failed to open document."});
}

TEST(Session, OpenAsksTheSaveQuestionForAModifiedLayoutBeforeLoading)
{
    StartedRun run;
    run.SaveAs(run.folder.File("empty.inp"));
    run.Type(kCell, "S");
    ASSERT_TRUE(run.session->Document().IsModified());

    run.ui.openPaths.push_back(run.folder.File("empty.inp"));
    run.ui.saveAnswers.push_back(fw::SaveChangesAnswer::Cancel);
    EXPECT_EQ(run.session->OnFileOpen(), OpenResult::Cancelled);
    EXPECT_EQ(run.ui.saveQuestions, std::vector<std::string>{run.folder.File("empty.inp")});
    EXPECT_EQ(run.Text(kCell), "S");  // nothing loaded

    run.ui.openPaths.push_back(run.folder.File("empty.inp"));
    run.ui.saveAnswers.push_back(fw::SaveChangesAnswer::No);
    EXPECT_EQ(run.session->OnFileOpen(), OpenResult::Opened);
    EXPECT_EQ(run.Text(kCell), "");
    EXPECT_FALSE(run.session->Document().IsModified());
    EXPECT_EQ(run.session->FrameTitle(), "empty.inp - Tendra Pattern Generator");

    // A cancelled open dialog changes nothing.
    EXPECT_EQ(run.session->OnFileOpen(), OpenResult::Cancelled);
    EXPECT_EQ(run.ui.openDialogs, 3);
}

TEST(Session, AnIncompleteLayoutFileLeavesTheDefaultsOnDocumentAndForm)
{
    StartedRun run;
    run.SaveAs(run.folder.File("whole.inp"));
    const std::string whole = run.folder.Read("whole.inp");
    run.folder.Write("cut.inp", whole.substr(0, whole.size() / 2));
    run.Type(kCell, "S");
    run.Type(ids::kBottomCover, "5");
    run.ui.Clear();

    run.ui.saveAnswers.push_back(fw::SaveChangesAnswer::No);
    EXPECT_EQ(run.session->OpenDocumentFile(run.folder.File("cut.inp")), OpenResult::Failed);
    EXPECT_EQ(run.ui.messages, std::vector<std::string>{"Unexpected file format."});
    EXPECT_EQ(run.Text(kCell), "");
    EXPECT_EQ(run.Text(ids::kBottomCover), "3");
    EXPECT_EQ(run.session->Document().FormCell(0), "");
    EXPECT_EQ(run.session->FrameTitle(), "Untitled - Tendra Pattern Generator");
    EXPECT_EQ(run.session->RecentFiles().Entries(), std::vector<std::string>{run.folder.File("whole.inp")});
}

TEST(Session, AFileThatCannotBeReadLeavesTheLayoutAsItWas)
{
    StartedRun run;
    run.Type(kCell, "S");
    run.ui.saveAnswers.push_back(fw::SaveChangesAnswer::No);
    EXPECT_EQ(run.session->OpenDocumentFile(run.folder.File("missing.inp")), OpenResult::Failed);
    EXPECT_EQ(run.ui.messages, std::vector<std::string>{"Failed to open document."});
    EXPECT_EQ(run.Text(kCell), "S");
    EXPECT_TRUE(run.session->Document().IsModified());
}

TEST(Session, RecentFilesOpenThroughTheirCommandsAndAFailingEntryIsDropped)
{
    StartedRun run;
    run.SaveAs(run.folder.File("a.inp"));
    run.SaveAs(run.folder.File("b.inp"));
    EXPECT_EQ(run.session->RecentFiles().Entries(),
              (std::vector<std::string>{run.folder.File("b.inp"), run.folder.File("a.inp")}));

    EXPECT_TRUE(run.session->OnCommand(ids::kFileMru1 + 1));
    EXPECT_EQ(run.session->Document().GetPathName(), run.folder.File("a.inp"));
    EXPECT_EQ(run.session->RecentFiles().Entries().front(), run.folder.File("a.inp"));

    std::filesystem::remove(run.folder.File("b.inp"));
    EXPECT_TRUE(run.session->OnCommand(ids::kFileMru1 + 1));
    EXPECT_EQ(run.ui.messages, std::vector<std::string>{"Failed to open document."});
    EXPECT_EQ(run.session->RecentFiles().Entries(), std::vector<std::string>{run.folder.File("a.inp")});

    // A command past the list does nothing.
    EXPECT_TRUE(run.session->OnCommand(ids::kFileMru1 + 3));
    EXPECT_EQ(run.session->Document().GetPathName(), run.folder.File("a.inp"));
}

TEST(Session, TheDialogsStartInAFolderOnlyOnceAFileWasSavedThere)
{
    StartedRun run;
    TempFolder jobs;
    run.SaveAs(jobs.File("gone/girder.inp"));  // no such folder: the save fails
    ASSERT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.session->RecentFiles().DialogFolder(run.folder.Path()), run.folder.Path());
    run.SaveAs(jobs.File("girder.inp"));
    EXPECT_EQ(run.session->RecentFiles().DialogFolder(run.folder.Path()), jobs.Path());
}

TEST(Session, SaveAsKeepsNoPathNameSoSaveAsksAgain)
{
    StartedRun run;
    run.SaveAs(run.folder.File("first.inp"));
    EXPECT_EQ(run.session->FrameTitle(), run.folder.File("first.inp") + " - Tendra Pattern Generator");
    run.ui.savePaths.push_back(run.folder.File("second.inp"));
    EXPECT_TRUE(run.session->OnCommand(ids::kFileSave));
    EXPECT_EQ(run.ui.saveDialogs, 2);
    EXPECT_TRUE(run.folder.Exists("second.inp"));
}

TEST(Session, MessagesAreUtf8NamingAFolderBeyondAsciiAndQuotingATypedLatin1Text)
{
    StartedRun run;
    // A folder that is not there, so the save fails and says where; then a fill box's text as
    // the form holds it (Latin-1) that is no count.
    const std::string folder = run.folder.File("Br\xc3\xbc" "cke \xce\xa9");
    run.SaveAs(folder + "/Tr\xc3\xa4ger \xce\xa9.inp");
    EXPECT_FALSE(shell::FillFromText(run.session->View(), "St\xfc" "ck"));
    ASSERT_EQ(run.ui.messages.size(), 2u);
    EXPECT_EQ(run.ui.messages[0].rfind("Unable to write " + folder + "/Tr\xc3\xa4ger \xce\xa9.inp: ", 0), 0u)
        << run.ui.messages[0];
    EXPECT_NE(run.ui.messages[1].find("('St\xc3\xbc" "ck')"), std::string::npos) << run.ui.messages[1];
    for (const std::string& message : run.ui.messages)
        EXPECT_TRUE(IsUtf8(message)) << message;
    EXPECT_FALSE(IsUtf8("St\xfc" "ck"));  // the check itself tells Latin-1 from UTF-8
}

TEST(Session, ClosingAsksAfterAnEditOfABoxOrAnAcceptedCellCode)
{
    StartedRun run;
    run.Type(kCell, "Q");  // refused: no change
    EXPECT_TRUE(run.session->CanCloseFrame());
    EXPECT_TRUE(run.ui.saveQuestions.empty());

    run.Type(ids::kBottomCover, "5");
    run.ui.saveAnswers.push_back(fw::SaveChangesAnswer::Cancel);
    EXPECT_FALSE(run.session->CanCloseFrame());
    EXPECT_EQ(run.ui.saveQuestions, std::vector<std::string>{"Untitled"});

    // Yes stores what the form shows, to a path from the save dialog.
    run.ui.saveAnswers.push_back(fw::SaveChangesAnswer::Yes);
    run.ui.savePaths.push_back(run.folder.File("closing.inp"));
    EXPECT_TRUE(run.session->CanCloseFrame());
    EXPECT_TRUE(run.folder.Exists("closing.inp"));
}

TEST(Session, CommandsTheSessionDoesNotHandleAreLeftToTheScreen)
{
    StartedRun run;
    EXPECT_FALSE(run.session->OnCommand(ids::kAppAbout));
    EXPECT_FALSE(run.session->OnCommand(ids::kEditCopy));
    EXPECT_TRUE(run.session->OnCommand(ids::kFileOpen));
    EXPECT_EQ(run.ui.openDialogs, 1);
}

// Memory that runs out in the middle of a command ends that command with a message; the
// program and the engineer's layout go on. A save dialog that cannot allocate stands in for any
// allocation on the way.
TEST(Session, MemoryRunningOutInACommandIsReportedAndTheLayoutKept)
{
    class OutOfMemoryUi : public RecordingUi {
    public:
        std::optional<std::string> AskSavePath() override { throw std::bad_alloc(); }
    };
    TempFolder folder;
    WriteHandOver(folder, 2);
    OutOfMemoryUi ui;
    shell::Session session(ui, folder.Path());
    ASSERT_TRUE(session.Start(std::nullopt));
    session.View().Controls().UserEditText(kCell, "S");
    ui.Clear();

    EXPECT_TRUE(session.OnCommand(ids::kFileSaveAs));
    EXPECT_EQ(ui.messages, std::vector<std::string>{fw::kOutOfMemoryMessage});
    EXPECT_EQ(session.View().Controls().GetText(kCell), "S");
    EXPECT_TRUE(session.Document().IsModified());
}

// File Save and File Save As: what they write, what they change in the document, and that a
// failed save changes nothing, the previous file included.
#include "DocumentTestSupport.h"

#include "framework/Errors.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

int EntriesIn(const std::string& folder)
{
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++entries;
    return entries;
}

} // namespace

TEST(SaveLayout, SaveAsWritesTheRecordAndALaterSaveAsksAgain)
{
    TempFolder folder;
    RecordingUi ui;
    auto doc = MakeDoc(folder, ui, 8, "e");
    doc->FormCell(0) = "S";
    doc->SetModifiedFlag(true);
    const std::string first = folder.File("first.lay");
    const std::string second = folder.File("second.lay");
    ui.savePaths = {first, second};

    doc->SaveLayoutAs();
    EXPECT_EQ(folder.Read("first.lay"), StoreRecord(*doc));
    EXPECT_EQ(folder.Read("first.lay").size(), 390u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), first);
    EXPECT_EQ(ui.recentFiles, std::vector<std::string>{first});
    EXPECT_EQ(doc->GetPathName(), "") << "a save never sets the path name";

    doc->FormCell(1) = "D";
    doc->SetModifiedFlag(true);
    doc->SaveLayout();
    EXPECT_EQ(ui.saveDialogs, 2) << "Save after Save As asks for a path again";
    EXPECT_EQ(folder.Read("second.lay"), StoreRecord(*doc));
    EXPECT_EQ(doc->GetTitle(), second);
    EXPECT_EQ(ui.recentFiles, (std::vector<std::string>{first, second}));
    EXPECT_FALSE(doc->IsModified());
}

TEST(SaveLayout, CancelledSaveAsChangesNothing)
{
    TempFolder folder;
    RecordingUi ui;
    auto doc = MakeDoc(folder, ui, 99, "m");
    doc->SetModifiedFlag(true);
    const std::string title = doc->GetTitle();
    doc->SaveLayout();  // no path name: the dialog, which the empty queue cancels
    EXPECT_EQ(ui.saveDialogs, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), title);
    EXPECT_TRUE(ui.recentFiles.empty());
    EXPECT_EQ(EntriesIn(folder.Path()), 2) << "beam.dat and location.dat only";
}

TEST(SaveLayout, SaveWritesBackToTheOpenedFileWholly)
{
    TempFolder folder;
    RecordingUi ui;
    auto doc = MakeDoc(folder, ui, 99, "e");
    const std::string path = folder.File("opened.lay");
    folder.Write("opened.lay", std::string(5000, 'z'));  // longer than the new record
    doc->SetPathName(path);
    doc->m_grid[0][0] = "S";
    doc->SetModifiedFlag(true);

    doc->SaveLayout();
    EXPECT_EQ(ui.saveDialogs, 0);
    EXPECT_EQ(folder.Read("opened.lay"), StoreRecord(*doc)) << "no bytes of the old file remain";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), path) << "the full path, not the file name";
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_TRUE(ui.recentFiles.empty());
}

TEST(SaveLayout, FailedSavesChangeNothing)
{
    TempFolder folder;
    fs::create_directory(folder.File("taken"));
    folder.Write("readonly.lay", "old layout");
    fs::permissions(folder.File("readonly.lay"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const bool filesStayWritable = !ReadOnlyFilesStopWrites();

    struct Case {
        const char* name;
        std::string path;
        bool oldFile;
    };
    const Case cases[] = {
        {"missing folder", folder.File("no-such-folder/layout.lay"), false},
        {"a folder named like the target", folder.File("taken"), false},
        {"read-only file", folder.File("readonly.lay"), true},
    };
    for (const Case& c : cases) {
        if (filesStayWritable && c.path == folder.File("readonly.lay"))
            continue;  // root (or wine) may write any file
        for (bool saveAs : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (saveAs ? ", Save As" : ", Save"));
            RecordingUi ui;
            TempFolder docFolder;
            auto doc = MakeDoc(docFolder, ui, 8, "e");
            if (saveAs)
                ui.savePaths = {c.path};
            else
                doc->SetPathName(c.path);
            doc->SetTitle("before");
            doc->SetModifiedFlag(true);
            const int entries = EntriesIn(folder.Path());

            EXPECT_THROW(saveAs ? doc->SaveLayoutAs() : doc->SaveLayout(), fw::FileError);
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(doc->GetTitle(), "before");
            EXPECT_TRUE(ui.recentFiles.empty());
            if (c.oldFile) {
                EXPECT_EQ(folder.Read(c.path.substr(folder.Path().size())), "old layout");
            }
            EXPECT_EQ(EntriesIn(folder.Path()), entries) << "nothing left behind";
            EXPECT_TRUE(fs::is_directory(folder.File("taken")));
        }
    }
}

// The temporary file beside the target has a short name of its own, so a target name that fits
// the limit saves however long it is.
TEST(SaveLayout, ANameAtTheLimitSaves)
{
    TempFolder folder;
    const std::string longName(255, 'n');
    folder.Write(longName, "old layout");
    RecordingUi ui;
    TempFolder docFolder;
    auto doc = MakeDoc(docFolder, ui, 8, "e");
    doc->SetPathName(folder.File(longName));
    doc->SaveLayout();
    EXPECT_EQ(folder.Read(longName), StoreRecord(*doc));
    EXPECT_EQ(EntriesIn(folder.Path()), 1);
}

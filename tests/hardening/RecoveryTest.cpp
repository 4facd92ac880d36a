// The next start after a run that was cut short: whatever was planted in the folder beside the
// temporary files (a commit note naming paths, devices or streams, links, folders, a note of any
// size), nothing outside the folder changes, nothing inside is lost, and a run of the program's
// own that was cut short amid its renames is still finished.
#include "hardening/HardeningSupport.h"

#include "framework/Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;
using Result = CTendraView::ContinueResult;

fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// Every entry under `folder`, with a file's bytes ("<folder>" or "<link>" for the others).
Files Snapshot(const std::string& folder)
{
    Files entries;
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder))) {
        const std::u8string relative = entry.path().lexically_relative(PathOf(folder)).generic_u8string();
        const std::string name(relative.begin(), relative.end());
        if (entry.is_symlink())
            entries[name] = "<link>";
        else if (entry.is_directory())
            entries[name] = "<folder>";
        else
            entries[name] = (std::ostringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str();
    }
    return entries;
}

Files RunOnce(const TempFolder& folder, void (*type)(Program&))
{
    Program program(folder.Path());
    type(program);
    EXPECT_EQ(program.view->OnContinue(), Result::Completed) << ::testing::PrintToString(program.ui.messages);
    return ReadRunFiles(folder);
}

void TypeOneStrand(Program& program) { Type(program, 1, 0, "S"); }

bool Shown(const Program& program, const std::string& text)
{
    return std::find(program.ui.messages.begin(), program.ui.messages.end(), text) != program.ui.messages.end();
}

constexpr const char* kNote = "~tpg$.t";

} // namespace

TEST(Recovery, APlantedCommitNoteMovesNothingAndIsDiscarded)
{
    TempFolder outside;
    outside.Write("keep.txt", "outside\n");
    outside.Write("empty", "");
    const std::string outsideName = PathOf(outside.Path()).parent_path().filename().string();
    const std::string outsidePath = outside.Path();  // ends in a separator
    const std::string bound(5000, 'x');

    struct Case {
        std::string what;
        std::string note;  // bytes of ~tpg$.t, beside ~tpg1.t and ~tpg2.t holding planted bytes
        void (*plant)(const TempFolder& folder, const TempFolder& outside) = nullptr;
    };
    const std::vector<Case> cases = {
        {"a relative path", "~tpg1.t\t../" + outsideName + "/planted.sh\n~tpg2.t\t../planted.sh\nend\n"},
        {"an absolute path over a file", "~tpg1.t\t" + outsidePath + "keep.txt\nend\n"},
        {"Windows separators", "~tpg1.t\t..\\" + outsideName + "\\planted.sh\n~tpg2.t\t\\planted.sh\nend\n"},
        {"a drive letter", "~tpg1.t\tC:planted.sh\n~tpg2.t\tC:\\planted.sh\nend\n"},
        {"an extended path", "~tpg1.t\t\\\\?\\" + outsidePath + "planted.sh\nend\n"},
        {"a stream", "~tpg1.t\tdgn.dat:planted\n~tpg2.t\tinput.inp::$DATA\nend\n"},
        {"devices", "~tpg1.t\tCON\n~tpg2.t\tNUL.dat\nend\n"},
        {"empty and overlong names", "~tpg1.t\t\n~tpg2.t\t" + std::string(300, 'a') + "\nend\n"},
        {"the program's own names", "~tpg1.t\ttendsect.dat\n~tpg2.t\tdgn.dat\nend\n"},
        {"a name twice", "~tpg1.t\tdgn.dat\n~tpg2.t\tdgn.dat\nend\n"},
        {"a note over its bound", bound + "\n~tpg1.t\tdgn.dat\nend\n"},
        {"a staged file that is a folder", "",
         [](const TempFolder& f, const TempFolder&) {
             f.Remove("~tpg1.t");
             fs::create_directory(PathOf(f.File("~tpg1.t")));
             f.Write("~tpg1.t/inside", "inside\n");
         }},
        {"a result file that is a folder", "",
         [](const TempFolder& f, const TempFolder&) {
             f.Remove("tendsect.dat");
             fs::create_directory(PathOf(f.File("tendsect.dat")));
         }},
        {"a note that is a folder", "",
         [](const TempFolder& f, const TempFolder&) {
             f.Remove(kNote);
             fs::create_directory(PathOf(f.File(kNote)));
         }},
#ifndef _WIN32
        {"a staged file that is a link outside", "",
         [](const TempFolder& f, const TempFolder& o) {
             f.Remove("~tpg1.t");
             fs::create_symlink(PathOf(o.File("keep.txt")), PathOf(f.File("~tpg1.t")));
         }},
        {"a note that is a link to an empty file outside", "",
         [](const TempFolder& f, const TempFolder& o) {
             f.Remove(kNote);
             fs::create_symlink(PathOf(o.File("empty")), PathOf(f.File(kNote)));
         }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        const Files previous = RunOnce(folder, TypeOneStrand);
        folder.Write(kNote, c.note);
        folder.Write("~tpg1.t", "planted 1\n");
        folder.Write("~tpg2.t", "planted 2\n");
        if (c.plant)
            c.plant(folder, outside);
        const Files outsideBefore = Snapshot(outside.Path());
        Files inside = Snapshot(folder.Path());

        Program program(folder.Path());

        EXPECT_TRUE(Shown(program, CTendraDoc::DiscardedRunMessage(folder.Path())))
            << ::testing::PrintToString(program.ui.messages);
        EXPECT_EQ(Snapshot(outside.Path()), outsideBefore);
        // Only the planted files of the program's temporary names went; a folder under such a
        // name is not the program's to remove.
        std::erase_if(inside, [](const auto& entry) {
            return entry.first.starts_with("~tpg") && entry.second != "<folder>" && entry.first.find('/') == std::string::npos;
        });
        EXPECT_EQ(Snapshot(folder.Path()), inside);
        for (const auto& [name, bytes] : ReadRunFiles(folder)) {
            if (inside.at(name) != "<folder>") {
                EXPECT_EQ(bytes, previous.at(name)) << name;
            }
        }
    }
}

// The program's own commit cut short amid its renames is finished at the next start, silently;
// a set staged but never committed is undone, silently too.
TEST(Recovery, TheProgramsOwnInterruptedRunIsStillFinishedOrUndone)
{
    for (const std::string stopAt : {"rename ~tpg1.t to tendsect.dat", "sync ~tpg6.t"}) {
        SCOPED_TRACE("stopped after " + stopAt);
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        const Files previous = RunOnce(folder, TypeOneStrand);
        Files next;
        {
            TempFolder reference;
            reference.CopyFrom(folder.Path());
            next = RunOnce(reference, TypeTypeIvLayout);
        }
        {
            Program program(folder.Path());
            TypeTypeIvLayout(program);
            program.doc->ProgramFolder().SetStopHook([&](std::string_view operation) { return operation == stopAt; });
            EXPECT_THROW(program.view->OnContinue(), fw::RunStopped);
        }
        const bool committed = stopAt.starts_with("rename");
        EXPECT_EQ(fs::exists(PathOf(folder.File(kNote))), committed);

        Program restarted(folder.Path());
        EXPECT_TRUE(restarted.ui.messages.empty()) << ::testing::PrintToString(restarted.ui.messages);
        EXPECT_EQ(ReadRunFiles(folder), committed ? next : previous);
        for (const auto& [name, bytes] : Snapshot(folder.Path()))
            EXPECT_FALSE(name.starts_with("~tpg")) << name;
    }
}

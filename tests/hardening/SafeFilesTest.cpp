// The program folder under attack or bad luck: a run cut short at any file operation, links,
// pipes and devices in place of the program's files, files of any size, a folder renamed or
// replaced mid-run, two runs at once, a folder name with a backslash, a very long folder path.
// Whatever happens, the folder must hold the previous set of files or the new one, nothing
// outside it may change, and nothing may block or take memory in proportion to a file's size.
#include "hardening/HardeningSupport.h"

#include "framework/Errors.h"
#include "framework/Folder.h"
#include "resources/ControlIds.h"
#include "shell/BatchRun.h"
#include "shell/CommandLine.h"
#include "shell/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;
using Result = CTendraView::ContinueResult;

bool IsTemporary(const std::string& name) { return name.starts_with("~tpg"); }

std::vector<std::string> TemporariesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (IsTemporary(entry.path().filename().string()))
            names.push_back(entry.path().filename().string());
    return names;
}

// The Type IV hand-over copied into `folder` (a path ending in a separator).
void CopyTypeIvHandOverTo(const std::string& folder)
{
    TempFolder handOver;
    WriteTypeIvHandOver(handOver);
    for (const char* name : {"beam.dat", "location.dat", "coord.dat"})
        fs::copy_file(handOver.File(name), folder + name);
}

// A previous run's set (the Type IV layout with one strand) or the new one typed over it.
void TypePreviousLayout(Program& program) { Type(program, 1, 0, "S"); }

Files RunOnce(const TempFolder& folder, void (*type)(Program&))
{
    Program program(folder.Path());
    type(program);
    EXPECT_EQ(program.view->OnContinue(), Result::Completed) << ::testing::PrintToString(program.ui.messages);
    return ReadRunFiles(folder);
}

// A Type IV hand-over (with or without its outline) holding a previous run's set.
void PrepareFolder(const TempFolder& folder, bool withOutline)
{
    WriteTypeIvHandOver(folder);
    if (!withOutline)
        folder.Remove("coord.dat");
    RunOnce(folder, TypePreviousLayout);
}

struct Sets {
    Files previous;
    Files next;
};

// The previous set written by a complete run, and the set a complete run of the Type IV layout
// writes over it.
Sets ReferenceSets(bool withOutline)
{
    TempFolder folder;
    WriteTypeIvHandOver(folder);
    if (!withOutline)
        folder.Remove("coord.dat");
    Sets sets;
    sets.previous = RunOnce(folder, TypePreviousLayout);
    sets.next = RunOnce(folder, TypeTypeIvLayout);
    EXPECT_NE(sets.previous.at("input.inp"), sets.next.at("input.inp"));
    EXPECT_NE(sets.previous.at("dgn.dat"), sets.next.at("dgn.dat"));
    return sets;
}

} // namespace

// The run is stopped after each of its file operations in turn, as if the process were killed
// there. Right after the stop a new input.inp may only stand beside the complete new set; after
// the next start the folder holds the previous set or the new one, and no temporary file.
TEST(SafeFiles, ARunStoppedAfterAnyFileOperationLeavesOneWholeSet)
{
    for (bool withOutline : {true, false}) {
        SCOPED_TRACE(withOutline ? "with coord.dat" : "without coord.dat");
        const Sets sets = ReferenceSets(withOutline);

        int operations = 0;
        {
            TempFolder folder;
            PrepareFolder(folder, withOutline);
            Program program(folder.Path());
            TypeTypeIvLayout(program);
            program.doc->ProgramFolder().SetStopHook([&](std::string_view) {
                ++operations;
                return false;
            });
            ASSERT_EQ(program.view->OnContinue(), Result::Completed);
        }
        ASSERT_GT(operations, 20);

        int mixedAtStop = 0;
        int partlyRenamedAtStop = 0;  // some new files beside the old input.inp, until the next start
        int mixedAfterRestart = 0;
        int finishedByRestart = 0;
        for (int stopAfter = 1; stopAfter <= operations; ++stopAfter) {
            SCOPED_TRACE("stopped after operation " + std::to_string(stopAfter));
            TempFolder folder(TempFolder::Storage::Memory);  // every run syncs its files
            PrepareFolder(folder, withOutline);
            {
                Program program(folder.Path());
                TypeTypeIvLayout(program);
                int seen = 0;
                program.doc->ProgramFolder().SetStopHook([&](std::string_view) { return ++seen == stopAfter; });
                EXPECT_THROW(program.view->OnContinue(), fw::RunStopped);
            }
            const Files atStop = ReadRunFiles(folder);
            if (atStop.at("input.inp") == sets.next.at("input.inp") && atStop != sets.next)
                ++mixedAtStop;
            if (atStop != sets.previous && atStop != sets.next)
                ++partlyRenamedAtStop;

            Program restarted(folder.Path());  // the next start
            EXPECT_TRUE(TemporariesIn(folder.Path()).empty()) << ::testing::PrintToString(TemporariesIn(folder.Path()));
            const Files afterRestart = ReadRunFiles(folder);
            if (afterRestart != sets.previous && afterRestart != sets.next)
                ++mixedAfterRestart;
            if (atStop != sets.next && afterRestart == sets.next)
                ++finishedByRestart;
        }
        std::cout << "[ figures  ] " << (withOutline ? "with" : "without") << " coord.dat: " << operations
                  << " stops, mixed sets " << mixedAfterRestart << " after the next start (" << mixedAtStop
                  << " with a new input.inp at the stop, " << partlyRenamedAtStop
                  << " stopped amid the renames), " << finishedByRestart << " finished by the next start\n";
        EXPECT_EQ(mixedAtStop, 0);
        EXPECT_EQ(mixedAfterRestart, 0);
    }
}

// Continue's file operations in order: each of the seven files is staged, then all are synced
// to the disk (once each) before the commit note, the note before the first rename, input.inp
// renamed last, and the folder synced after the renames.
TEST(SafeFiles, EveryFileReachesTheDiskBeforeTheFirstRename)
{
    TempFolder folder;
    PrepareFolder(folder, true);
    Program program(folder.Path());
    TypeTypeIvLayout(program);
    std::vector<std::string> operations;
    program.doc->ProgramFolder().SetStopHook([&](std::string_view operation) {
        operations.emplace_back(operation);
        return false;
    });
    ASSERT_EQ(program.view->OnContinue(), Result::Completed);

    const auto first = [&](std::string_view prefix) {
        return std::find_if(operations.begin(), operations.end(), [&](const std::string& op) { return op.starts_with(prefix); });
    };
    const auto last = [&](std::string_view prefix) {
        return std::find_if(operations.rbegin(), operations.rend(), [&](const std::string& op) { return op.starts_with(prefix); })
                   .base() -
               1;
    };
    const auto note = first("write the commit note");
    ASSERT_NE(note, operations.end());
    ASSERT_NE(first("rename "), operations.end());
    EXPECT_LT(last("sync ~tpg"), note);
    EXPECT_LT(last("close ~tpg"), note);
    EXPECT_LT(note, first("rename "));
    EXPECT_EQ(*last("rename "), "rename ~tpg0.t to input.inp");
    EXPECT_EQ(operations.back(), "remove the commit note");
    EXPECT_LT(last("rename "), last("sync the folder"));
    for (int slot = 0; slot < 7; ++slot) {
        const std::string temporary = "~tpg" + std::to_string(slot) + ".t";
        EXPECT_EQ(std::count(operations.begin(), operations.end(), "sync " + temporary), 1) << temporary;
        EXPECT_EQ(std::count_if(operations.begin(), operations.end(),
                                [&](const std::string& op) { return op.starts_with("rename " + temporary + " to "); }),
                  1)
            << temporary;
    }
}

#ifndef _WIN32
// Links, pipes and devices in place of the files Continue writes: each name ends as a regular
// file with the new bytes, and nothing outside the folder is created or changed; nothing blocks.
TEST(SafeFiles, WhatStandsInAResultFilesPlaceIsReplacedNeverWrittenThrough)
{
    TempFolder outside;
    outside.Write("target.dat", "outside\n");
    outside.Write("shared.dat", "other name\n");
    const Sets sets = ReferenceSets(true);
    struct Case {
        const char* what;
        std::string name;
        void (*place)(const TempFolder& folder, const TempFolder& outside, const std::string& name);
    };
    const Case cases[] = {
        {"a link to a file outside", "tendsect.dat",
         [](const TempFolder& f, const TempFolder& o, const std::string& n) { fs::create_symlink(o.File("target.dat"), f.File(n)); }},
        {"a dangling link to outside", "strand.dat",
         [](const TempFolder& f, const TempFolder& o, const std::string& n) { fs::create_symlink(o.File("new.dat"), f.File(n)); }},
        {"a hard link", "shield.dat",
         [](const TempFolder& f, const TempFolder& o, const std::string& n) { fs::create_hard_link(o.File("shared.dat"), f.File(n)); }},
        {"a link to /dev/null", "distance.dat",
         [](const TempFolder& f, const TempFolder&, const std::string& n) { fs::create_symlink("/dev/null", f.File(n)); }},
        {"a FIFO", "tendsect.dat",
         [](const TempFolder& f, const TempFolder&, const std::string& n) { ASSERT_EQ(::mkfifo(f.File(n).c_str(), 0644), 0); }},
        {"a link to input.inp outside", "input.inp",
         [](const TempFolder& f, const TempFolder& o, const std::string& n) { fs::create_symlink(o.File("target.dat"), f.File(n)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " as " + c.name);
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        RunOnce(folder, TypePreviousLayout);
        folder.Remove(c.name);
        c.place(folder, outside, c.name);
        if (c.name == "input.inp")
            outside.Write("target.dat", sets.previous.at("input.inp"));

        Program program(folder.Path());
        TypeTypeIvLayout(program);
        EXPECT_EQ(program.view->OnContinue(), Result::Completed) << ::testing::PrintToString(program.ui.messages);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.File(c.name))));
        EXPECT_EQ(ReadRunFiles(folder), sets.next);
        EXPECT_EQ(outside.Read("target.dat"), c.name == "input.inp" ? sets.previous.at("input.inp") : "outside\n");
        EXPECT_EQ(outside.Read("shared.dat"), "other name\n");
        EXPECT_FALSE(outside.Exists("new.dat"));
        outside.Write("target.dat", "outside\n");
    }
}

// An input.inp planted as a link to another file of the engineer's cannot be restored; before
// Continue replaces it, the link itself is kept, so the file's bytes never land in the folder.
TEST(SafeFiles, AnUnrestoredLinkIsKeptAsTheLinkNotCopied)
{
    TempFolder outside;
    outside.Write("private.key", "not a layout\n");
    TempFolder folder;
    WriteTypeIvHandOver(folder);
    fs::create_symlink(outside.File("private.key"), folder.File("input.inp"));
    Program program(folder.Path());
    ASSERT_TRUE(program.doc->HasUnrestoredLayout());
    EXPECT_EQ(program.view->OnContinue(), Result::Completed) << ::testing::PrintToString(program.ui.messages);
    EXPECT_TRUE(fs::is_symlink(folder.File("input.inp.kept")));
    EXPECT_EQ(fs::read_symlink(folder.File("input.inp.kept")), outside.File("private.key"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.File("input.inp"))));
    EXPECT_EQ(outside.Read("private.key"), "not a layout\n");
}

// A pipe, a device or a folder in place of a file the program reads gives that file's message
// at once; nothing waits for a writer or reads an endless device.
TEST(SafeFiles, OnlyRegularFilesAreRead)
{
    const std::string kNoBeam = "Unable to Open Beam Data File! (beam.dat)";
    const std::string kNoLocation = "Unable to Open Location Array File! (location.dat)";
    const std::string kNoCoord = "Unable to Open Coord.dat File!\rMicroStation output will not be created.";
    struct Case {
        std::string name;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"beam.dat", {kNoBeam}},
        {"location.dat", {kNoLocation}},
        {"coord.dat", {kNoCoord}},
        {"input.inp", {CTendraDoc::kDamagedInputMessage}},
    };
    using Make = void (*)(const std::string& path);
    const std::pair<const char*, Make> kinds[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"/dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"/dev/urandom", [](const std::string& p) { fs::create_symlink("/dev/urandom", p); }},
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const auto& [kind, make] : kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " as " + c.name);
            TempFolder folder;
            WriteTypeIvHandOver(folder);
            folder.Remove(c.name);
            make(folder.File(c.name));
            Program program(folder.Path());
            EXPECT_EQ(program.ui.messages, c.messages);
        }
    }

    // A layout to open.
    TempFolder folder;
    WriteTypeIvHandOver(folder);
    ASSERT_EQ(::mkfifo(folder.File("pipe.inp").c_str(), 0644), 0);
    RecordingUi ui;
    shell::Session session(ui, folder.Path());
    session.Start(std::nullopt);
    EXPECT_EQ(session.OpenDocumentFile(folder.File("pipe.inp")), shell::Session::OpenResult::Failed);
    EXPECT_EQ(ui.messages, std::vector<std::string>{fw::NotAFileMessage(folder.File("pipe.inp"))});
}
#endif

// Inputs of any size cost bounded memory: a 512 MiB layout to open, a 3 GiB sparse file as each
// hand-over file and as input.inp, an outline of one point more than the program takes.
TEST(SafeFiles, HugeInputsAreRefusedOrReadInBoundedMemory)
{
    const auto sparse = [](const std::string& path, std::uintmax_t bytes) {
        { std::ofstream create(path, std::ios::binary); }
        fs::resize_file(path, bytes);
    };
    {
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        sparse(folder.File("big.inp"), 512ull << 20);
        RecordingUi ui;
        shell::Session session(ui, folder.Path());
        session.Start(std::nullopt);
        session.View().Controls().UserEditText(ids::GridCellId(1, 0), "S");
        const std::string typed = session.View().Controls().GetText(ids::GridCellId(1, 0));
        const double before = PeakMemoryMb();
        ui.saveAnswers.push_back(fw::SaveChangesAnswer::No);
        EXPECT_EQ(session.OpenDocumentFile(folder.File("big.inp")), shell::Session::OpenResult::Failed);
        const double growth = PeakMemoryMb() - before;
        std::cout << "[ figures  ] opening a 512 MiB layout file: peak memory +" << growth << " MB\n";
        EXPECT_EQ(ui.messages, std::vector<std::string>{fw::kUnexpectedFileFormat});
        EXPECT_LT(growth, 16.0 * kMemoryAllowance);
        EXPECT_EQ(session.View().Controls().GetText(ids::GridCellId(1, 0)), typed) << "the layout is kept";
    }
    const std::string kTooLarge = CTendraDoc::kTooLargeOutlineMessage;
    struct Case {
        const char* name;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"beam.dat", {}},  // no quoted line: the defaults of type 0
        {"location.dat", {}},
        {"coord.dat", {kTooLarge}},
        {"input.inp", {CTendraDoc::kDamagedInputMessage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("3 GiB sparse ") + c.name);
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        sparse(folder.File(c.name), 3ull << 30);
        const double before = PeakMemoryMb();
        Program program(folder.Path());
        EXPECT_LT(PeakMemoryMb() - before, 16.0 * kMemoryAllowance);
        EXPECT_EQ(program.ui.messages, c.messages);
    }
    {
        SCOPED_TRACE("one point more than the most");
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        {
            std::ofstream out(folder.File("coord.dat"), std::ios::binary);
            for (int i = 0; i <= CTendraDoc::kMaxOutlinePoints; ++i)
                out << "0 0\n";
        }
        Program program(folder.Path());
        EXPECT_EQ(program.ui.messages, std::vector<std::string>{kTooLarge});
        EXPECT_EQ(program.doc->m_hasOutline, 0);
        EXPECT_TRUE(program.doc->m_outline.empty());
    }
}

#ifndef _WIN32
// A replaced file keeps its permission bits and group, so the next engineer of a shared folder
// can still replace it.
TEST(SafeFiles, ReplacedFilesKeepTheirModeAndGroup)
{
    TempFolder folder;
    WriteTypeIvHandOver(folder);
    RunOnce(folder, TypePreviousLayout);
    struct Case {
        std::string name;
        fs::perms mode;
    };
    const Case cases[] = {{"input.inp", fs::perms(0600)}, {"distance.dat", fs::perms(0640)}, {"dgn.dat", fs::perms(0664)}};
    // A group this process may give its files: its own, or (for root) any.
    const gid_t group = ::geteuid() == 0 ? 4242 : ::getegid();
    for (const Case& c : cases) {
        fs::permissions(folder.File(c.name), c.mode);
        ASSERT_EQ(::chown(folder.File(c.name).c_str(), static_cast<uid_t>(-1), group), 0);
    }
    Program program(folder.Path());
    TypeTypeIvLayout(program);
    EXPECT_EQ(program.view->OnContinue(), Result::Completed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct stat status {};
        ASSERT_EQ(::stat(folder.File(c.name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, static_cast<unsigned>(c.mode));
        EXPECT_EQ(status.st_gid, group);
    }
}
#endif

// While one run holds the folder a second waits, then gives up having read and written nothing;
// once the first lets go in time, the second runs.
TEST(SafeFiles, ASecondRunOnTheFolderWaitsThenRefuses)
{
    TempFolder folder;
    WriteTypeIvHandOver(folder);
    fw::Folder first(folder.Path());
    ASSERT_TRUE(first.Lock(std::chrono::milliseconds(0)));

    RecordingUi ui;
    EXPECT_EQ(shell::RunBatch(folder.Path(), ui, std::chrono::milliseconds(200)), shell::kExitFolderBusy);
    EXPECT_EQ(ui.messages, std::vector<std::string>{fw::FolderBusyMessage(folder.Path())});
    EXPECT_FALSE(folder.Exists("input.inp"));

    ui.Clear();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        first.Unlock();
    });
    EXPECT_EQ(shell::RunBatch(folder.Path(), ui, std::chrono::seconds(10)), shell::kExitCompleted)
        << ::testing::PrintToString(ui.messages);
    release.join();
    EXPECT_TRUE(folder.Exists("input.inp"));
    EXPECT_NE(shell::HelpText().find("5 another"), std::string::npos) << "the exit code is documented";
}

// The folder is opened once: replaced by another folder of the same name before Continue, the
// run writes into neither, and says so.
TEST(SafeFiles, AFolderReplacedMidRunGetsNoFilesAtAll)
{
    TempFolder parent;
    const std::string path = parent.File("program/");
    fs::create_directory(path);
    CopyTypeIvHandOverTo(path);
    Program program(path);
    TypeTypeIvLayout(program);
    program.ui.Clear();
    fs::rename(parent.File("program"), parent.File("away"));
    fs::create_directory(path);

    EXPECT_EQ(program.view->OnContinue(), Result::StoreFailed);
    ASSERT_EQ(program.ui.messages.size(), 1u);
    EXPECT_NE(program.ui.messages[0].find(path + "input.inp"), std::string::npos) << program.ui.messages[0];
    EXPECT_TRUE(fs::is_empty(path));
    EXPECT_FALSE(fs::exists(parent.File("away/input.inp")));
}

#ifndef _WIN32
// On Linux a backslash is part of a folder's name: --folder 'x\' is the folder named x\, never
// files named x\beam.dat beside it.
TEST(SafeFiles, AFolderPathIsTakenLiterally)
{
    TempFolder parent;
    const std::string literal = parent.File("x\\");
    fs::create_directory(literal);
    CopyTypeIvHandOverTo(literal + "/");
    for (const char* name : {"beam.dat", "location.dat", "coord.dat"})
        parent.Write(std::string("x\\") + name, "decoy\n");
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments = {"--batch", "--folder", literal};
    EXPECT_EQ(shell::RunWithoutWindow(shell::ParseCommandLine(arguments), out, err), shell::kExitCompleted) << err.str();
    EXPECT_TRUE(fs::exists(literal + "/input.inp"));
    EXPECT_FALSE(parent.Exists("x\\input.inp"));
}

// The temporary names are short: a folder path close to the limit takes every file whose own
// name fits.
TEST(SafeFiles, AFolderPathNearTheLimitTakesEveryFile)
{
    TempFolder parent;
    std::string path = parent.Path();
    while (path.size() + 200 < 4076)
        path += std::string(199, 'd') + "/";
    path += std::string(4076 - path.size() - 1, 'e') + "/";
    ASSERT_EQ(path.size(), 4076u);
    fs::create_directories(path);
    CopyTypeIvHandOverTo(path);
    Program program(path);
    EXPECT_TRUE(program.ui.messages.empty()) << ::testing::PrintToString(program.ui.messages);
    TypeTypeIvLayout(program);
    EXPECT_EQ(program.view->OnContinue(), Result::Completed) << ::testing::PrintToString(program.ui.messages);
    for (const std::string& name : kRunFiles)
        EXPECT_TRUE(fs::exists(path + name)) << name;
}
#endif

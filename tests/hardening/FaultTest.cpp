// Faults of the disk and the folder while Continue or a save runs: a file that cannot be created,
// a program folder that is missing or read-only, a disk that fills up part-way through a write,
// a save folder that vanished. Each must be reported, the run must go on where it should, and the
// previous input.inp and any saved layout must stay byte for byte as they were.
#include "hardening/HardeningSupport.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Messages = std::vector<std::string>;
using Result = CTendraView::ContinueResult;

const std::string kTendsectFailed =
    "Error Creating a Needed Output File:tendsect.dat Check Directory Access Permissions";
const std::string kShieldOrAreaFailed =
    "Error Creating a Needed Output File:shield.dat or area.dat Check Directory Access Permissions";
const std::string kDistanceFailed =
    "Error Creating a Needed Output File:distance.dat  Check Directory Access Permissions";
const std::string kStrandFailed = "Error Creating a Needed Output File! Check File Permissions";
const std::string kDrawingGridFailed = "Error Creating a DGN.dat Output File! Check File/Directory Permissions";
const std::string kDrawingShapeFailed =
    "Unable to create dgn.dat file for MicroStation output!\rCheck directory permissions.";

// The messages that may report a result file.
const std::map<std::string, std::set<std::string>> kReports = {
    {"tendsect.dat", {kTendsectFailed}},
    {"shield.dat", {kShieldOrAreaFailed}},
    {"area.dat", {kShieldOrAreaFailed}},
    {"distance.dat", {kDistanceFailed}},
    {"strand.dat", {kStrandFailed}},
    {"dgn.dat", {kDrawingGridFailed, kDrawingShapeFailed}},
};

bool Shown(const Messages& messages, const std::string& text)
{
    return std::find(messages.begin(), messages.end(), text) != messages.end();
}

// The framework's report of a file it could not write names the file.
bool ReportsFile(const Messages& messages, const std::string& path)
{
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find(path) != std::string::npos; });
}

// The previous run's files: a layout record and marked result files.
std::map<std::string, std::string> LeavePreviousRun(const TempFolder& folder)
{
    std::map<std::string, std::string> previous;
    for (const std::string& name : kRunFiles)
        previous[name] = name == "input.inp" ? FixedGridRecord(2, {"S", "S"}) : "previous " + name + "\r\n";
    for (const auto& [name, bytes] : previous)
        folder.Write(name, bytes);
    return previous;
}

// The files a complete run writes for the Type IV layout typed over the previous run's layout
// (with the outline form of dgn.dat).
const std::map<std::string, std::string>& ReferenceRun()
{
    static const std::map<std::string, std::string> files = [] {
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        LeavePreviousRun(folder);
        Program program(folder.Path());
        TypeTypeIvLayout(program);
        program.ui.Clear();
        EXPECT_EQ(program.view->OnContinue(), Result::Completed) << ::testing::PrintToString(program.ui.messages);
        EXPECT_TRUE(program.ui.messages.empty());
        return ReadRunFiles(folder);
    }();
    return files;
}

// No temporary file of a replaced layout is left behind.
void ExpectOnlyRunFiles(const TempFolder& folder)
{
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        EXPECT_FALSE(name.starts_with("~tpg")) << name;
    }
}

} // namespace

TEST(Faults, EachFileOfTheRunMadeUncreatableInTurn)
{
    const auto& reference = ReferenceRun();
    // When shield.dat and area.dat are not written the strand area is not set either, so the
    // outline form of dgn.dat shows 0 for it.
    std::string drawingWithoutArea = reference.at("dgn.dat");
    const std::string areaLine = "strandarea\r\n    0.153000\r\n";
    ASSERT_NE(drawingWithoutArea.find(areaLine), std::string::npos);
    drawingWithoutArea.replace(drawingWithoutArea.find(areaLine), areaLine.size(), "strandarea\r\n    0.000000\r\n");

    struct Case {
        std::string blocked;
        Messages messages;  // empty for input.inp: the framework's report, checked apart
        Result result;
        std::map<std::string, std::string> unlikeReference;  // files that differ from a complete run
    };
    const Case cases[] = {
        {"input.inp", {}, Result::StoreFailed, {}},
        {"tendsect.dat", {kTendsectFailed}, Result::CompletedWithFailures,
         {{"shield.dat", ""}, {"area.dat", ""}, {"distance.dat", ""}, {"dgn.dat", drawingWithoutArea}}},
        {"shield.dat", {kShieldOrAreaFailed}, Result::CompletedWithFailures,
         {{"area.dat", "previous area.dat\r\n"}, {"distance.dat", ""}, {"dgn.dat", drawingWithoutArea}}},
        {"area.dat", {kShieldOrAreaFailed}, Result::CompletedWithFailures,
         {{"shield.dat", ""}, {"distance.dat", ""}, {"dgn.dat", drawingWithoutArea}}},
        {"distance.dat", {kDistanceFailed}, Result::CompletedWithFailures, {}},
        {"strand.dat", {kStrandFailed}, Result::CompletedWithFailures, {}},
        {"dgn.dat", {kDrawingGridFailed, kDrawingShapeFailed}, Result::CompletedWithFailures, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocked + " is a folder");
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        auto previous = LeavePreviousRun(folder);
        fs::remove(folder.File(c.blocked));
        fs::create_directory(folder.File(c.blocked));
        Program program(folder.Path());
        TypeTypeIvLayout(program);
        program.ui.Clear();

        EXPECT_EQ(program.view->OnContinue(), c.result);
        EXPECT_TRUE(fs::is_directory(folder.File(c.blocked)));
        if (c.blocked == "input.inp") {
            ASSERT_EQ(program.ui.messages.size(), 1u);
            EXPECT_TRUE(ReportsFile(program.ui.messages, folder.File("input.inp"))) << program.ui.messages[0];
            for (const std::string& name : kRunFiles) {
                if (name != "input.inp") {
                    EXPECT_EQ(folder.Read(name), previous[name]) << name << " is left as it was";
                }
            }
            EXPECT_TRUE(program.doc->IsModified());
            EXPECT_EQ(program.ui.closeRequests, 0) << "the form stays open";
            continue;
        }
        EXPECT_EQ(program.ui.messages, c.messages);
        EXPECT_EQ(program.ui.closeRequests, 1) << "the run went on to the end";
        for (const std::string& name : kRunFiles) {
            if (name == c.blocked)
                continue;
            const auto unlike = c.unlikeReference.find(name);
            const std::string& expected = unlike != c.unlikeReference.end() ? unlike->second : reference.at(name);
            EXPECT_EQ(folder.Read(name), expected) << name;
        }
    }
}

TEST(Faults, ProgramFolderMissingAtStartOrGoneBeforeContinue)
{
    {
        SCOPED_TRACE("missing at start");
        TempFolder parent;
        const std::string missing = parent.File("not-there/");
        Program program(missing);
        EXPECT_EQ(program.ui.messages, (Messages{"Unable to Open Beam Data File! (beam.dat)",
                                                 "Unable to Open Coord.dat File!\rMicroStation output will not be created."}));
        program.ui.Clear();
        const Result result = program.view->OnContinue();
        EXPECT_NE(result, Result::Completed);
        EXPECT_NE(result, Result::CompletedWithFailures);
        EXPECT_FALSE(fs::exists(missing)) << "nothing is created";
    }
    {
        SCOPED_TRACE("gone before Continue");
        TempFolder parent;
        const std::string folder = parent.File("program/");
        fs::create_directory(folder);
        TempFolder handOver;
        WriteTypeIvHandOver(handOver);
        for (const char* name : {"beam.dat", "location.dat", "coord.dat"})
            fs::copy_file(handOver.File(name), folder + name);
        Program program(folder);
        TypeTypeIvLayout(program);
        program.ui.Clear();
        fs::rename(parent.File("program"), parent.File("away"));  // the share drops out

        EXPECT_EQ(program.view->OnContinue(), Result::StoreFailed);
        EXPECT_TRUE(ReportsFile(program.ui.messages, folder + "input.inp"));
        EXPECT_FALSE(fs::exists(folder));
        EXPECT_TRUE(program.doc->IsModified());
        fs::rename(parent.File("away"), parent.File("program"));
        EXPECT_FALSE(fs::exists(folder + "input.inp"));
    }
}

TEST(Faults, ReadOnlyProgramFolder)
{
    if (!ReadOnlyFoldersStopWrites())
        GTEST_SKIP() << "folder permissions do not stop this user's writes (root, or Windows's read-only "
                        "folders; the cases with a folder in place of each file cover files that cannot "
                        "be created)";
    TempFolder folder;
    WriteTypeIvHandOver(folder);
    const auto previous = LeavePreviousRun(folder);
    Program program(folder.Path());
    TypeTypeIvLayout(program);
    program.ui.Clear();
    fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const Result result = program.view->OnContinue();
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(result, Result::StoreFailed);
    EXPECT_TRUE(ReportsFile(program.ui.messages, folder.File("input.inp")));
    EXPECT_EQ(ReadRunFiles(folder), previous);
}

// The disk fills up after `limit` bytes of any one file, for every limit from nothing to more
// than the largest file. A file that did not get all its bytes must be reported; input.inp is
// either the whole new layout or the previous one, untouched.
TEST(Faults, DiskFullPartWayThroughEveryFile)
{
    if (!FileSizeLimit::kAvailable)
        GTEST_SKIP() << "Windows has no per-file size limit to fill the disk with";
    const auto& reference = ReferenceRun();
    std::size_t largest = 0;
    for (const auto& [name, bytes] : reference)
        largest = std::max(largest, bytes.size());

    for (std::size_t limit = 0; limit <= largest + 64; limit += limit < 16 ? 1 : 61) {
        SCOPED_TRACE("files end after " + std::to_string(limit) + " bytes");
        TempFolder folder;
        WriteTypeIvHandOver(folder);
        const auto previous = LeavePreviousRun(folder);
        Program program(folder.Path());
        TypeTypeIvLayout(program);
        program.ui.Clear();
        Result result;
        {
            FileSizeLimit diskFull(limit);
            result = program.view->OnContinue();
        }
        const auto files = ReadRunFiles(folder);
        const Messages& messages = program.ui.messages;
        ExpectOnlyRunFiles(folder);

        if (reference.at("input.inp").size() > limit) {
            EXPECT_EQ(result, Result::StoreFailed);
            EXPECT_TRUE(ReportsFile(messages, folder.File("input.inp"))) << ::testing::PrintToString(messages);
            EXPECT_EQ(files, previous) << "nothing is written when the layout cannot be stored";
            continue;
        }
        EXPECT_EQ(files.at("input.inp"), reference.at("input.inp"));
        bool anyDamaged = false;
        for (const auto& [name, reports] : kReports) {
            if (files.at(name) == reference.at(name))
                continue;
            anyDamaged = true;
            const bool reported = std::any_of(reports.begin(), reports.end(),
                                              [&](const std::string& m) { return Shown(messages, m); });
            EXPECT_TRUE(reported) << name << " is short (" << files.at(name).size() << " of "
                                  << reference.at(name).size() << " bytes) and nobody was told";
        }
        EXPECT_EQ(result, anyDamaged ? Result::CompletedWithFailures : Result::Completed);
    }
}

TEST(Faults, SavesThatFailKeepTheSavedLayoutAndTheDocument)
{
    TempFolder folder;
    WriteTypeIvHandOver(folder);
    Program program(folder.Path());
    TypeTypeIvLayout(program);

    // A layout saved earlier and opened: File Save writes back to it.
    fs::create_directory(folder.File("layouts"));
    const std::string saved = folder.File("layouts/") + "girder.layout";
    const std::string savedBytes = FixedGridRecord(2, {"S", "", "", "", "", "", "", "", "", "S"});
    folder.Write("layouts/girder.layout", savedBytes);
    ASSERT_TRUE(program.doc->OnOpenDocument(saved));
    TypeTypeIvLayout(program);
    ASSERT_TRUE(program.doc->IsModified());
    const std::string title = program.doc->GetTitle();

    const auto expectUnchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(program.ui.messages.size(), 1u);
        EXPECT_NE(program.ui.messages[0].find("girder.layout"), std::string::npos) << program.ui.messages[0];
        EXPECT_TRUE(program.doc->IsModified());
        EXPECT_EQ(program.doc->GetTitle(), title);
        EXPECT_TRUE(program.ui.recentFiles.empty());
        program.ui.Clear();
    };

    program.ui.Clear();
    if (FileSizeLimit::kAvailable) {
        {
            FileSizeLimit diskFull(100);
            program.view->OnCommand(ids::kFileSave);
        }
        expectUnchanged("disk full part-way through the save");
        EXPECT_EQ(folder.Read("layouts/girder.layout"), savedBytes);
    }

    fs::rename(folder.File("layouts"), folder.File("moved"));
    program.view->OnCommand(ids::kFileSave);
    expectUnchanged("the folder of the opened file vanished");
    fs::rename(folder.File("moved"), folder.File("layouts"));
    EXPECT_EQ(folder.Read("layouts/girder.layout"), savedBytes);

    program.ui.savePaths.push_back(folder.File("gone/") + "girder.layout");
    program.view->OnCommand(ids::kFileSaveAs);
    expectUnchanged("Save As into a folder that does not exist");

    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

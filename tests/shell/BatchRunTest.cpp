// The run without a window, through the command line as the program runs it.
#include "shell/CommandLine.h"

#include "document/TendraDoc.h"
#include "support/RecordingUi.h"
#include "support/RunFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>

namespace {

// A hand-over folder of an AASHTO Type IV girder in US units, with a section outline.
void WriteHandOver(const TempFolder& folder, bool withOutline = true)
{
    folder.Write("beam.dat", "2 \"e\" 4.5\r\n");
    folder.Write("location.dat", "0\r\n0.75\r\n10\r\n50\r\n90\r\n99.25\r\n100\r\n");
    if (withOutline)
        folder.Write("coord.dat", "0 0\r\n26 0\r\n26 54\r\n0 54\r\n");
}

struct BatchOutcome {
    int exitCode;
    std::string messages;
};

BatchOutcome RunBatch(const TempFolder& folder)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments = {"--batch", "--folder", folder.Path()};
    const std::optional<int> exitCode = shell::RunWithoutWindow(shell::ParseCommandLine(arguments), out, err);
    EXPECT_TRUE(out.str().empty());
    return {exitCode.value_or(-1), err.str()};
}

void MakeFolderNamed(const TempFolder& folder, const std::string& name)
{
    std::filesystem::create_directory(folder.File(name));
}

// Stores input.inp as a run would have left it, after `change` to the hand-over's default layout.
void StoreLayout(const TempFolder& folder, const std::function<void(CTendraDoc&)>& change)
{
    RecordingUi ui;
    CTendraDoc doc(ui, folder.Path());
    change(doc);
    folder.Write("input.inp", doc.StoredBytes());
}

} // namespace

TEST(BatchRun, WritesEveryFileAndExitsZero)
{
    TempFolder folder;
    WriteHandOver(folder);
    const BatchOutcome outcome = RunBatch(folder);
    EXPECT_EQ(outcome.exitCode, shell::kExitCompleted);
    EXPECT_EQ(outcome.messages, "");
    for (const std::string& file : kRunFiles)
        EXPECT_TRUE(folder.Exists(file)) << file;
    EXPECT_FALSE(folder.Read("tendsect.dat").empty());
    EXPECT_FALSE(folder.Read("dgn.dat").empty());
}

TEST(BatchRun, StartsOnThePreviousLayoutAsTheWindowWould)
{
    TempFolder folder;
    WriteHandOver(folder);
    ASSERT_EQ(RunBatch(folder).exitCode, shell::kExitCompleted);
    const std::string first = folder.Read("input.inp");
    const std::string sections = folder.Read("tendsect.dat");

    // The second run restores input.inp and hands the same layout on.
    ASSERT_EQ(RunBatch(folder).exitCode, shell::kExitCompleted);
    EXPECT_EQ(folder.Read("input.inp"), first);
    EXPECT_EQ(folder.Read("tendsect.dat"), sections);
}

TEST(BatchRun, PrintsEachMessageAsOneLineAndRefusesAnEmptyFolder)
{
    TempFolder folder;
    const BatchOutcome outcome = RunBatch(folder);
    EXPECT_EQ(outcome.exitCode, shell::kExitRefused);
    // The start-up messages in their order (the outline message has a line break inside), then
    // the input check's refusal.
    EXPECT_EQ(outcome.messages.rfind("Unable to Open Beam Data File! (beam.dat)\n"
                                     "Unable to Open Coord.dat File! MicroStation output will not be created.\n",
                                     0),
              0u)
        << outcome.messages;
    EXPECT_EQ(std::count(outcome.messages.begin(), outcome.messages.end(), '\n'), 3) << outcome.messages;
    for (const std::string& file : kRunFiles)
        EXPECT_FALSE(folder.Exists(file)) << file;
}

TEST(BatchRun, RefusedInputWritesNothing)
{
    TempFolder folder;
    WriteHandOver(folder);
    folder.Write("beam.dat", "99 \"e\" 0\r\n");  // a custom beam of no height fails the check
    const BatchOutcome outcome = RunBatch(folder);
    EXPECT_EQ(outcome.exitCode, shell::kExitRefused);
    EXPECT_EQ(outcome.messages, "Beam Height must be greater than 0\n");
    for (const std::string& file : kRunFiles)
        EXPECT_FALSE(folder.Exists(file)) << file;
}

TEST(BatchRun, ALayoutThatCannotBeStoredStopsBeforeAnyResultFile)
{
    TempFolder folder;
    WriteHandOver(folder);
    MakeFolderNamed(folder, "input.inp");
    const BatchOutcome outcome = RunBatch(folder);
    EXPECT_EQ(outcome.exitCode, shell::kExitWriteFailed);
    EXPECT_NE(outcome.messages.find("input.inp"), std::string::npos) << outcome.messages;
    for (std::size_t i = 1; i < kRunFiles.size(); ++i)
        EXPECT_FALSE(folder.Exists(kRunFiles[i])) << kRunFiles[i];
}

TEST(BatchRun, AResultFileThatCannotBeWrittenIsReportedAndTheOthersAreWritten)
{
    for (const std::string& blocked : {std::string("strand.dat"), std::string("dgn.dat")}) {
        TempFolder folder;
        WriteHandOver(folder);
        MakeFolderNamed(folder, blocked);
        const BatchOutcome outcome = RunBatch(folder);
        EXPECT_EQ(outcome.exitCode, shell::kExitWriteFailed) << blocked;
        EXPECT_FALSE(outcome.messages.empty()) << blocked;
        for (const std::string& file : kRunFiles)
            EXPECT_TRUE(folder.Exists(file)) << file << " with " << blocked << " blocked";  // the blocked one as a folder
    }
}

TEST(BatchRun, ExitCodesOfARunThatStopsWithoutWriting)
{
    const std::string kDamagedLine =
        "The layout file input.inp could not be read (it is damaged or incomplete). The defaults of the beam type are "
        "used.\n";
    struct Case {
        const char* name;
        std::function<void(const TempFolder&)> prepare;
        int exitCode;
        std::string messages;
    };
    const Case cases[] = {
        // A stored number the form shows but cannot read back.
        {"unreadable box",
         [](const TempFolder& folder) {
             StoreLayout(folder, [](CTendraDoc& doc) { doc.m_drapeEndSpacing = std::numeric_limits<double>::quiet_NaN(); });
         },
         shell::kExitRefused, "Enter a number.\n"},
        // An input.inp that cannot be restored is left as it is, not replaced by the defaults.
        {"damaged",
         [](const TempFolder& folder) { StoreLayout(folder, [](CTendraDoc& doc) { doc.FormCell(4) = "SS"; }); },
         shell::kExitLayoutNotRestored, kDamagedLine},
        {"cut short",
         [](const TempFolder& folder) {
             StoreLayout(folder, [](CTendraDoc& doc) { doc.FormCell(0) = "S"; });
             folder.Write("input.inp", folder.Read("input.inp").substr(0, 200));
         },
         shell::kExitLayoutNotRestored, kDamagedLine},
        {"other beam type",
         [](const TempFolder& folder) { StoreLayout(folder, [](CTendraDoc& doc) { doc.m_beamType = 3; }); },
         shell::kExitLayoutNotRestored,
         "Beam type in new file does not match beam type specified in Mathcad Document  A new empty document will be "
         "created\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteHandOver(folder);
        c.prepare(folder);
        const std::string layout = folder.Read("input.inp");
        const BatchOutcome outcome = RunBatch(folder);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_EQ(outcome.messages, c.messages);
        EXPECT_EQ(folder.Read("input.inp"), layout);
        for (std::size_t i = 1; i < kRunFiles.size(); ++i)
            EXPECT_FALSE(folder.Exists(kRunFiles[i])) << kRunFiles[i];
        EXPECT_FALSE(folder.Exists("input.inp.kept"));
    }
}

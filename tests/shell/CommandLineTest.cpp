#include "shell/CommandLine.h"

#include "support/CurrentFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

using shell::CommandLine;
using Action = CommandLine::Action;

namespace {

CommandLine Parse(std::vector<std::string> arguments) { return shell::ParseCommandLine(arguments); }

struct ParseCase {
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::string> folder;
    std::optional<std::string> layout;
};

} // namespace

TEST(CommandLine, ParsesEveryForm)
{
    const std::vector<ParseCase> cases = {
        {{}, Action::Window, std::nullopt, std::nullopt},
        {{"beam.inp"}, Action::Window, std::nullopt, "beam.inp"},
        {{"--folder", "/w", "beam.inp"}, Action::Window, "/w", "beam.inp"},
        {{"beam.inp", "--folder=/w"}, Action::Window, "/w", "beam.inp"},
        {{"--batch"}, Action::Batch, std::nullopt, std::nullopt},
        {{"--folder", "/w", "--batch"}, Action::Batch, "/w", std::nullopt},
        {{"--checks", "--folder=/w"}, Action::Checks, "/w", std::nullopt},
        {{"--", "--odd-name"}, Action::Window, std::nullopt, "--odd-name"},
        {{"-"}, Action::Window, std::nullopt, "-"},
        {{"--help"}, Action::Help, std::nullopt, std::nullopt},
        {{"-h"}, Action::Help, std::nullopt, std::nullopt},
        {{"--batch", "--version"}, Action::Version, std::nullopt, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        const CommandLine line = Parse(c.arguments);
        const std::string where = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(line.action, c.action) << where << " " << line.error;
        EXPECT_EQ(line.folder, c.folder) << where;
        EXPECT_EQ(line.layout, c.layout) << where;
    }
}

TEST(CommandLine, RejectsWrongArgumentsWithAReason)
{
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x", "beam.inp"}, "unknown option '-x'"},
        {{"--folder"}, "--folder needs a folder"},
        {{"--folder="}, "--folder needs a folder"},
        {{"--folder", "/a", "--folder", "/b"}, "--folder given twice"},
        {{"one.inp", "two.inp"}, "more than one layout file: 'two.inp'"},
        {{"--batch", "one.inp"}, "--batch opens no layout file ('one.inp')"},
        {{"--checks", "one.inp"}, "--checks opens no layout file ('one.inp')"},
        {{"--checks", "--batch"}, "--batch and --checks are two runs; give one"},
    };
    for (const auto& [arguments, error] : cases) {
        const CommandLine line = Parse(arguments);
        EXPECT_EQ(line.action, Action::UsageError) << ::testing::PrintToString(arguments);
        EXPECT_EQ(line.error, error);
    }
}

TEST(CommandLine, UsageErrorsPrintOneLineWithAHintAndExitTwo)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(shell::RunWithoutWindow(Parse({"--bogus"}), out, err), shell::kExitUsage);
    EXPECT_EQ(err.str(), "tendra: unknown option '--bogus' (try 'tendra --help')\n");
    EXPECT_TRUE(out.str().empty());
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(shell::RunWithoutWindow(Parse({"--help"}), out, err), shell::kExitCompleted);
    EXPECT_NE(out.str().find("--batch"), std::string::npos);
    EXPECT_NE(out.str().find("line breaks inside a message are\n                shown as spaces"), std::string::npos);
    out.str("");
    EXPECT_EQ(shell::RunWithoutWindow(Parse({"--version"}), out, err), shell::kExitCompleted);
    EXPECT_EQ(out.str().rfind("tendra (Tendra Pattern Generator) ", 0), 0u);
    EXPECT_TRUE(err.str().empty());
}

TEST(CommandLine, TheWindowIsLeftToTheShell)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(shell::RunWithoutWindow(Parse({"beam.inp"}), out, err), std::nullopt);
}

TEST(CommandLine, ProgramFolderIsTheGivenFolderMadeAbsoluteOrTheExecutables)
{
    TempFolder folder;
    std::string error;
    CommandLine line;
    EXPECT_FALSE(shell::ProgramFolderOf(line, error)->empty());  // the test executable's folder

    line.folder = folder.Path() + "sub/..";
    EXPECT_EQ(shell::ProgramFolderOf(line, error), folder.Path());

    // A relative folder is taken from the current directory, once, at start.
    std::filesystem::create_directory(folder.File("sub"));
    const CurrentFolder inside(folder.Path());
    line.folder = "sub";
    EXPECT_EQ(shell::ProgramFolderOf(line, error), (std::filesystem::path(folder.File("sub")) / "").string());

    // A name outside any one code page: the folder is UTF-8 in and out.
    const std::string unicode = "Most přes Brücke 橋";
    std::filesystem::create_directory(std::filesystem::path(std::u8string(unicode.begin(), unicode.end())));
    line.folder = unicode;
    EXPECT_EQ(shell::ProgramFolderOf(line, error), folder.File(unicode) + folder.Path().back()) << error;
}

#ifdef _WIN32
// argv would come in the ANSI code page; the wide command line keeps every character, and the
// network, long and device path forms as given.
TEST(CommandLine, WindowsArgumentsAreTheWideCommandLineInUtf8)
{
    const std::wstring longName(300, L'x');
    struct Case {
        std::wstring commandLine;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {L"tendra.exe --folder Br\u00fccke", {"--folder", "Brücke"}},
        {L"tendra.exe --batch --folder \"Most p\u0159es\"", {"--batch", "--folder", "Most přes"}},
        {L"tendra.exe \"C:\\Mosty\\\u6a4b \U0001F309.inp\"", {"C:\\Mosty\\橋 🌉.inp"}},
        {L"tendra.exe --folder \\\\server\\share\\job", {"--folder", "\\\\server\\share\\job"}},
        {L"tendra.exe \\\\?\\C:\\Jobs\\girder.inp", {"\\\\?\\C:\\Jobs\\girder.inp"}},
        {L"tendra.exe --folder=C:\\" + longName, {"--folder=C:\\" + std::string(300, 'x')}},
        {L"tendra.exe", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::ArgumentsOf(c.commandLine.c_str()), c.arguments) << ::testing::PrintToString(c.arguments);
}
#endif

TEST(CommandLine, AFolderThatDoesNotExistIsAUsageError)
{
    TempFolder folder;
    folder.Write("beam.dat", "2 \"e\" 4.5\n");
    for (const std::string& missing : {folder.Path() + "missing", folder.File("beam.dat")}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(shell::RunWithoutWindow(Parse({"--batch", "--folder", missing}), out, err), shell::kExitUsage);
        EXPECT_EQ(err.str(), "tendra: no such folder '" + missing + "' (try 'tendra --help')\n");
    }
    EXPECT_FALSE(folder.Exists("input.inp"));
}

// The report of a bundled example: the folder read as the window reads it (its input.inp
// included), a verdict at the head of every rule's line, nothing written.
TEST(CommandLine, ChecksPrintsTheSummaryAndOneVerdictLinePerRule)
{
    TempFolder folder;
    folder.CopyFrom(ExamplePath("type-vi-debonded"));
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(shell::RunWithoutWindow(Parse({"--checks", "--folder", folder.Path()}), out, err), shell::kExitCompleted);
    EXPECT_EQ(err.str(), "");
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> verdicts;
    bool restored = false;
    while (std::getline(lines, line)) {
        restored = restored || line == "  Strands: 46";
        for (const char* word : {"OK ", "BREACH ", "NOT CHECKED "})
            if (line.starts_with(word))
                verdicts.push_back(line.substr(0, line.find(':')));
    }
    EXPECT_TRUE(restored) << out.str();
    EXPECT_NE(out.str().find("\nChecks: 6 breached, 1 not checked, of 14 rules\n"), std::string::npos) << out.str();
    ASSERT_EQ(verdicts.size(), 14u) << out.str();
    // Breaches first, and the rules the example breaks on purpose among them.
    EXPECT_EQ(verdicts.front(), "BREACH Debonded strands in a row");
    EXPECT_EQ(verdicts[6], "NOT CHECKED Clear distance between strands at each end at least 1.33 times the maximum "
                           "aggregate size");
    EXPECT_FALSE(folder.Exists("tendsect.dat"));
    EXPECT_FALSE(folder.Exists("dgn.dat"));
}

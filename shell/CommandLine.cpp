#include "shell/CommandLine.h"

#include "framework/Files.h"
#include "shell/BatchRun.h"
#include "shell/ChecksReport.h"
#include "shell/StreamUi.h"

#include <filesystem>
#include <functional>
#include <ostream>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#ifndef TENDRA_VERSION
#define TENDRA_VERSION "unknown"
#endif

namespace shell {
namespace {

constexpr std::string_view kFolderOption = "--folder";

CommandLine UsageError(std::string error)
{
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = std::move(error);
    return line;
}

// --fill and --debond, as "--fill VALUE" or "--fill=VALUE".
std::optional<std::string_view> IntentOption(const std::string& argument)
{
    for (std::string_view name : {std::string_view("--fill"), std::string_view("--debond")})
        if (argument == name || (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '='))
            return name;
    return std::nullopt;
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments)
{
    CommandLine line;
    bool batch = false;
    bool checks = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            if (line.layout)
                return UsageError("more than one layout file: '" + argument + "'");
            line.layout = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            CommandLine help;
            help.action = CommandLine::Action::Help;
            return help;
        } else if (argument == "--version") {
            CommandLine version;
            version.action = CommandLine::Action::Version;
            return version;
        } else if (argument == "--batch") {
            batch = true;
        } else if (argument == "--checks") {
            checks = true;
        } else if (argument == kFolderOption || argument.starts_with("--folder=")) {
            std::string folder;
            if (argument == kFolderOption) {
                if (i + 1 >= arguments.size())
                    return UsageError("--folder needs a folder");
                folder = arguments[++i];
            } else {
                folder = argument.substr(kFolderOption.size() + 1);
            }
            if (folder.empty())
                return UsageError("--folder needs a folder");
            if (line.folder)
                return UsageError("--folder given twice");
            line.folder = folder;
        } else if (const std::optional<std::string_view> name = IntentOption(argument)) {
            std::string value;
            if (argument.size() > name->size()) {
                value = argument.substr(name->size() + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            }
            std::string error;
            if (*name == "--fill") {
                if (line.intent.fill)
                    return UsageError("--fill given twice");
                line.intent.fill = ParseFillCount(value, error);
            } else {
                if (line.intent.debond)
                    return UsageError("--debond given twice");
                line.intent.debond = section::ParseDebondRequest(value, section::DebondEdition::Ninth2020, error);
            }
            if (!error.empty())
                return UsageError(error);
        } else {
            return UsageError("unknown option '" + argument + "'");
        }
    }
    if (line.intent.Any() && !batch)
        return UsageError("--fill and --debond lay out the batch run's layout: they need --batch");
    if (batch && checks)
        return UsageError("--batch and --checks are two runs; give one");
    if (checks) {
        if (line.layout)
            return UsageError("--checks opens no layout file ('" + *line.layout + "')");
        line.action = CommandLine::Action::Checks;
    }
    if (batch) {
        if (line.layout)
            return UsageError("--batch opens no layout file ('" + *line.layout + "')");
        line.action = CommandLine::Action::Batch;
    }
    return line;
}

#ifdef _WIN32
// argv holds the arguments in the ANSI code page, which loses every character outside it; the
// wide command line has them all.
std::vector<std::string> ArgumentsOf(int, char*[])
{
    return ArgumentsOf(GetCommandLineW());
}

std::vector<std::string> ArgumentsOf(const wchar_t* commandLine)
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(commandLine, &count);
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i) {
        const std::u8string utf8 = std::filesystem::path(wide[i]).u8string();
        arguments.emplace_back(utf8.begin(), utf8.end());
    }
    LocalFree(wide);
    return arguments;
}
#else
// The arguments stay the bytes the user gave.
std::vector<std::string> ArgumentsOf(int argc, char* argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}
#endif

std::string HelpText()
{
    return "Usage: tendra [--folder DIR] [LAYOUT]\n"
           "       tendra --batch [--folder DIR] [--fill N[:D]] [--debond REQUEST]\n"
           "       tendra --checks [--folder DIR]\n"
           "\n"
           "Lays out the prestressing strands of a precast beam. The design worksheet leaves\n"
           "beam.dat, location.dat and (optionally) coord.dat in the program folder; the layout\n"
           "of the previous run is restored from input.inp there. \"Continue >>\" writes input.inp,\n"
           "tendsect.dat, shield.dat, area.dat, distance.dat, strand.dat and dgn.dat into that\n"
           "folder and ends the program.\n"
           "\n"
           "  --folder DIR  use DIR as the program folder (default: the folder of the program)\n"
           "  LAYOUT        open this layout file after start-up\n"
           "  --batch       no window: start up as the window would, then Continue at once;\n"
           "                every message that would appear in a message box is printed to\n"
           "                standard error as one line (line breaks inside a message are\n"
           "                shown as spaces)\n"
           "  --fill N[:D]  (with --batch) before Continue, fill the strand grid with N\n"
           "                strands, D of them draped, in the beam type's fill order: rows\n"
           "                from the bottom, each from the centre outward in mirrored pairs,\n"
           "                draped strands in the web from the top down\n"
           "  --debond REQUEST\n"
           "                (with --batch) before Continue (after --fill), debond strands of\n"
           "                the layout so that it keeps every debonding rule: REQUEST is\n"
           "                COUNT@LENGTH,... (4@6,4@12: four strands at 6, four at 12) or\n"
           "                TOTAL@LENGTH+LENGTH... (8@6+12), lengths in ft or m, with 8th: or\n"
           "                9th: before it for the edition of the rules (default 9th)\n"
           "  --checks      no window: read the folder as the window would (input.inp\n"
           "                included), print the summary and the advisory checks with the\n"
           "                default check settings to standard output, one line per rule\n"
           "                beginning OK, BREACH or NOT CHECKED; nothing is written\n"
           "  --help        show this text\n"
           "  --version     show the version\n"
           "\n"
           "Exit status of --batch: 0 every file written, 1 the input check refused the form,\n"
           "the --fill count did not fit or no --debond debonding keeps the rules (nothing\n"
           "written), 2 wrong command line, 3 a file could not be written, 4 input.inp\n"
           "could not be restored (damaged, cut short or of another beam type; nothing written,\n"
           "input.inp left as it is), 5 another run of the program kept the folder busy for\n"
           "5 seconds (nothing read or written).\n"
           "Exit status of --checks: 0 printed, 2 wrong command line, 4 input.inp could not be\n"
           "restored (nothing printed), 5 the folder was busy.\n";
}

std::string VersionText() { return std::string("tendra (Tendra Pattern Generator) ") + TENDRA_VERSION + "\n"; }

std::string UsageErrorLine(const std::string& error)
{
    return "tendra: " + error + " (try 'tendra --help')";
}

std::optional<std::string> ProgramFolderOf(const CommandLine& line, std::string& error)
{
    if (!line.folder)
        return fw::ExecutableFolder();
    namespace fs = std::filesystem;
    // The folder is UTF-8; a narrow fs::path would read it in the ANSI code page on Windows.
    const std::u8string given(line.folder->begin(), line.folder->end());
    std::error_code ec;
    const fs::path folder = fs::absolute(fs::path(given), ec).lexically_normal();
    if (ec || !fs::is_directory(folder, ec)) {
        error = "no such folder '" + *line.folder + "'";
        return std::nullopt;
    }
    const std::u8string absolute = folder.u8string();
    return fw::WithTrailingSeparator(std::string(absolute.begin(), absolute.end()));
}

namespace {

using Stream = std::function<std::ostream&()>;

std::optional<int> Run(const CommandLine& line, const Stream& out, const Stream& err)
{
    switch (line.action) {
    case CommandLine::Action::Help:
        out() << HelpText();
        return kExitCompleted;
    case CommandLine::Action::Version:
        out() << VersionText();
        return kExitCompleted;
    case CommandLine::Action::UsageError:
        err() << UsageErrorLine(line.error) << '\n';
        return kExitUsage;
    case CommandLine::Action::Batch:
    case CommandLine::Action::Checks: {
        std::string error;
        const std::optional<std::string> folder = ProgramFolderOf(line, error);
        if (!folder) {
            err() << UsageErrorLine(error) << '\n';
            return kExitUsage;
        }
        StreamUi ui(err);
        return line.action == CommandLine::Action::Batch ? RunBatch(*folder, ui, fw::kRunLockWait, line.intent)
                                                         : RunChecksReport(*folder, ui, out());
    }
    case CommandLine::Action::Window:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<int> RunWithoutWindow(const CommandLine& line, std::ostream& out, std::ostream& err)
{
    return Run(line, [&out]() -> std::ostream& { return out; }, [&err]() -> std::ostream& { return err; });
}

std::optional<int> RunWithoutWindow(const CommandLine& line, StreamSource out, StreamSource err)
{
    return Run(line, out, err);
}

} // namespace shell

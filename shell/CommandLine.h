#pragma once
// The program's command line, parsed without any window toolkit:
//   tendra [--folder DIR] [LAYOUT]     the window, on the hand-over files of DIR, opening LAYOUT
//   tendra --batch [--folder DIR] [--fill N[:D]] [--debond REQUEST]
//                                      no window: start up, lay out as asked, press Continue
//   tendra --checks [--folder DIR]     no window: print the summary and the advisory checks
//   tendra --help | --version
// DIR defaults to the folder of the executable.
#include "shell/LayoutIntent.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shell {

// Exit codes of the program.
enum ExitCode : int {
    kExitCompleted = 0,    // the window closed, the batch run wrote every file, or the checks
                           // were printed
    kExitRefused = 1,      // the batch run could not read a box of the form, or its input check
                           // refused the form (nothing written);
                           // the window could not open the layout file it was given
    kExitUsage = 2,        // the command line was wrong
    kExitWriteFailed = 3,  // the batch run could not write a file (or ran out of memory)
    kExitLayoutNotRestored = 4,  // the batch run found an input.inp it could not restore (damaged,
                                 // cut short, another beam type): nothing written, the file kept
    kExitFolderBusy = 5,   // another run of the program kept the program folder past the wait
};

struct CommandLine {
    enum class Action { Window, Batch, Checks, Help, Version, UsageError };
    Action action = Action::Window;
    std::optional<std::string> folder;  // --folder DIR, as given
    std::optional<std::string> layout;  // LAYOUT, as given
    LayoutIntent intent;                // --fill, --debond (batch only)
    std::string error;                  // UsageError: what was wrong, in a few words
};

// `arguments` without the program name.
CommandLine ParseCommandLine(std::span<const std::string> arguments);
// The arguments after the program name, in UTF-8: on Windows taken from the wide command line
// (argv is ignored), elsewhere argv's bytes as given.
std::vector<std::string> ArgumentsOf(int argc, char* argv[]);
#ifdef _WIN32
std::vector<std::string> ArgumentsOf(const wchar_t* commandLine);
#endif

std::string HelpText();
std::string VersionText();
// One line: what was wrong and where to look.
std::string UsageErrorLine(const std::string& error);

// The program folder the command line names: DIR made absolute (with a trailing separator), or
// the executable's folder when no DIR was given. Nothing, and `error` set, when DIR is not an
// existing folder.
std::optional<std::string> ProgramFolderOf(const CommandLine& line, std::string& error);

// Carries out what needs no window: help, version, usage errors and the batch run, writing
// normal output to `out` and messages to `err`. Nothing when the window has to open.
std::optional<int> RunWithoutWindow(const CommandLine& line, std::ostream& out, std::ostream& err);
// The same with streams asked for when first written to: a batch run with nothing to say never
// makes the standard streams (StandardOutput, StandardError), nor sets up their locale.
using StreamSource = std::ostream& (*)();
std::optional<int> RunWithoutWindow(const CommandLine& line, StreamSource out, StreamSource err);

} // namespace shell

// tendra.exe: the Tendra Pattern Generator on Windows. A window program (no console window
// flashes up when Explorer or the worksheet starts it); help, version, usage errors and the batch
// run print to the console it was started from, or to where its output was redirected.
#include "shell/CommandLine.h"
#include "winapp/Console.h"
#include "winapp/WindowApp.h"

int main(int argc, char* argv[])
{
    const shell::CommandLine line = shell::ParseCommandLine(shell::ArgumentsOf(argc, argv));
    if (line.action != shell::CommandLine::Action::Window) {
        winapp::AttachToParentConsole();
        return shell::RunWithoutWindow(line, winapp::ConsoleOutput, winapp::ConsoleError).value_or(shell::kExitUsage);
    }
    return winapp::RunWindow(line);
}

// tendra: the Tendra Pattern Generator. Help, version, usage errors and the batch run need no
// window and never load the window toolkit; everything else hands over to the window module.
#include "app/WindowModule.h"
#include "shell/CommandLine.h"
#include "shell/StandardStreams.h"

int main(int argc, char* argv[])
{
    const shell::CommandLine line = shell::ParseCommandLine(shell::ArgumentsOf(argc, argv));
    if (line.action != shell::CommandLine::Action::Window)
        return shell::RunWithoutWindow(line, shell::StandardOutput, shell::StandardError).value_or(shell::kExitUsage);
    return RunWindowModule(argc, argv);
}

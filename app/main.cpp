// tendra: the Tendra Pattern Generator. Help, version, usage errors and the batch run need no
// window; everything else opens it.
#include "app/QuitAfterFirstPaint.h"
#include "app/TendraApp.h"
#include "shell/CommandLine.h"
#include "shell/StandardStreams.h"

Q_COREAPP_STARTUP_FUNCTION(QuitAfterFirstPaintWhenAsked)

int main(int argc, char* argv[])
{
    const shell::CommandLine line = shell::ParseCommandLine(shell::ArgumentsOf(argc, argv));
    if (line.action != shell::CommandLine::Action::Window)
        return shell::RunWithoutWindow(line, shell::StandardOutput(), shell::StandardError()).value_or(shell::kExitUsage);
    return CTendraApp::Run(argc, argv, line);
}

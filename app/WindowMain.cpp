// The entry of the window module: `tendra` calls it, with its own argc and argv, when a window is
// to open. The quit-after-first-paint switch for start-up timing is installed here, with the
// window toolkit.
#include "app/QuitAfterFirstPaint.h"
#include "app/TendraApp.h"
#include "app/WindowModule.h"
#include "shell/CommandLine.h"

#include <type_traits>

Q_COREAPP_STARTUP_FUNCTION(QuitAfterFirstPaintWhenAsked)

TENDRA_WINDOW_ENTRY int tendra_window_main(int argc, char* argv[])
{
    return CTendraApp::Run(argc, argv, shell::ParseCommandLine(shell::ArgumentsOf(argc, argv)));
}

static_assert(std::is_same_v<decltype(&tendra_window_main), WindowEntry>, "the loader calls the entry through WindowEntry");

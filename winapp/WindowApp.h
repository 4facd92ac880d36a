#pragma once
// The Windows window around one session: the main frame, the form, the Ui, the settings kept per
// user, and the message loop. Every command goes to the session; what is shown follows the view's
// one change notice.
#include "shell/CommandLine.h"

namespace winapp {

// Runs the window for `line` until it closes; the program's exit code.
int RunWindow(const shell::CommandLine& line);

} // namespace winapp

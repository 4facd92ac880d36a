#pragma once
// The run without a window: the program starts on a folder exactly as the window would, then
// Continue is pressed at once.
#include "framework/Folder.h"
#include "framework/Ui.h"
#include "shell/LayoutIntent.h"

#include <chrono>
#include <functional>
#include <string>

namespace shell {

class Session;

// Starts on `programFolder` as the window would, holding the folder's lock from start to end, and
// runs `then` on the started session. kExitFolderBusy when another run kept the lock past
// `lockWait`, kExitLayoutNotRestored when input.inp is there but could not be restored (`then`
// does not run: the defaults must not stand in for it unseen), kExitWriteFailed when a file error
// or the lack of memory escapes `then` (reported through `ui`); otherwise what `then` returns.
int RunOnStartedSession(const std::string& programFolder, fw::Ui& ui, std::chrono::milliseconds lockWait,
                        const std::function<int(Session&)>& then);

// Starts on the hand-over files of `programFolder`, shows every message through `ui` and
// presses Continue. The exit code: kExitCompleted when every file was written, kExitRefused when
// a box could not be read or the input check refused the form, kExitWriteFailed when a file could
// not be written, kExitLayoutNotRestored (before Continue, nothing written) when input.inp is
// there but could not be restored: the defaults must not replace it unseen.
// The folder's lock is held from start to end: while another run holds it, this one waits up to
// `lockWait` and then gives up with kExitFolderBusy, having read and written nothing.
// Before Continue, `intent` lays out the layout (a fill, then a debonding); when it cannot, its
// message is shown and the run ends with kExitRefused, nothing written.
int RunBatch(const std::string& programFolder, fw::Ui& ui, std::chrono::milliseconds lockWait = fw::kRunLockWait,
             const LayoutIntent& intent = {});

} // namespace shell

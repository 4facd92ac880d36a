#pragma once
// A window program has no console of its own. What it prints without a window (help, version,
// usage errors, the batch run) goes to the console it was started from, or to the file or pipe
// its output was redirected to.
namespace winapp {

// Called before anything is printed, only when no window will open.
void AttachToParentConsole();

} // namespace winapp

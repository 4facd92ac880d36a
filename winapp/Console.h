#pragma once
// A window program has no console of its own. What it prints without a window (help, version,
// usage errors, the batch run) goes to the console it was started from, or to the file or pipe
// its output was redirected to.
//
// What is printed is UTF-8 (paths, messages). A file or pipe gets those bytes, the same as on
// Linux; a console is written in UTF-16, so that it shows every character whatever its code page.
#include <iosfwd>

namespace winapp {

// Called before anything is printed, only when no window will open.
void AttachToParentConsole();

// Standard output and standard error, made at first use (after AttachToParentConsole).
std::ostream& ConsoleOutput();
std::ostream& ConsoleError();

} // namespace winapp

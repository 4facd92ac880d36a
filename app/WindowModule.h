#pragma once
// The window lives in a module of its own (tendra-window), loaded only when a window is to open:
// help, version, usage errors and the batch run never load the window toolkit, and `tendra`
// stays the one command. The module sits next to the executable in the build tree and in
// ../lib/tendra beside bin/ when installed. Its one entry takes the program's own argc and argv.
//
// This header is shared by the loader (in the toolkit-free `tendra`) and the module's entry.

#if defined(_WIN32)
#define TENDRA_WINDOW_ENTRY extern "C" __declspec(dllexport)
#else
#define TENDRA_WINDOW_ENTRY extern "C" __attribute__((visibility("default")))
#endif

// The entry's name and type; its result is the program's exit code.
inline constexpr const char* kWindowEntryName = "tendra_window_main";
using WindowEntry = int (*)(int argc, char* argv[]);

// Loads the window module and runs its entry. When the module is missing or does not load, says
// so on standard error and returns the usage exit code (2).
int RunWindowModule(int argc, char* argv[]);

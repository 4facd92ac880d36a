#pragma once
// Which names may stand for a file inside a folder.
//
// The program names the files it writes itself. A name that comes from anywhere else (a file's
// bytes, a folder listing, the settings, a dialog) reaches a file operation only when it names
// one entry directly inside its folder, so that nothing planted in a folder can make the program
// read, rename or remove a file elsewhere.
//
// Invariants:
// - IsPlainName gives the same answer on every system: a hand-over folder is often a share that
//   Linux and Windows machines both use, and a name that is plain on one must not be a way out,
//   a device or a stream on the other. Every name the program writes into a folder is plain.
// - IsEntryName is this system's own rule, for names the engineer chose on it: on Windows it is
//   IsPlainName; on POSIX it refuses only what is not one name ("", ".", "..", a '/', a NUL).
#include <cstddef>
#include <string_view>

namespace fw {

// The longest name a file system takes, in bytes of UTF-8 (255 on POSIX, 255 UTF-16 units on
// Windows: no plain name may pass one and not the other).
inline constexpr std::size_t kMaxNameBytes = 255;

bool IsPlainName(std::string_view name);
bool IsEntryName(std::string_view name);

} // namespace fw

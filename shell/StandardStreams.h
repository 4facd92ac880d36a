#pragma once
// The program's standard output and standard error as C++ streams, made on first use. Only the
// runs without a window (help, version, usage errors, --batch) write to them: the window never
// makes them and so never pays for setting up the standard streams and their locale, which costs
// half a megabyte of memory at start-up. No file of the program includes <iostream>, whose
// streams are set up before main whether they are used or not.
#include <iosfwd>

namespace shell {

std::ostream& StandardOutput();
std::ostream& StandardError();

} // namespace shell

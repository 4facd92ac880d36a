#pragma once
// The edge between the core's UTF-8 strings and the wide strings of the Windows APIs (file
// names, the command line, the module path). Windows only.
#ifdef _WIN32
#include <string>
#include <string_view>

namespace fw {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

} // namespace fw
#endif

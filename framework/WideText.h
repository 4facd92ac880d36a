#pragma once
// Paths and texts are UTF-8 inside; the Windows API speaks UTF-16. These convert at its edge
// (the folder's file calls, the Windows window). Windows only.
#ifdef _WIN32
#include <string>
#include <string_view>

namespace fw {

std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

} // namespace fw
#endif

#pragma once
// Text at the edge of the Windows API. Layout texts are Latin-1 bytes (one byte per character);
// paths and messages are UTF-8 (converted by framework/WideText.h); the API speaks UTF-16.
#include "framework/WideText.h"

#include <string>
#include <string_view>

namespace winapp {

using fw::Utf8FromWide;
using fw::WideFromUtf8;
std::wstring WideFromLatin1(std::string_view latin1);
// A character outside Latin-1 becomes '?': the layout has no way to hold it.
std::string Latin1FromWide(std::wstring_view wide);
// The program's texts break lines with "\n" or "\r\n"; a control wants "\r\n". A control's
// text is Latin-1, a message's (fw::Ui) UTF-8.
std::wstring ControlText(std::string_view latin1);
std::wstring MessageText(std::string_view utf8);

} // namespace winapp

#include "winapp/WideText.h"

#include "shell/Screen.h"

#include <windows.h>

namespace winapp {

std::wstring WideFromLatin1(std::string_view latin1)
{
    std::wstring wide;
    wide.reserve(latin1.size());
    for (const char c : latin1)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return wide;
}

std::string Latin1FromWide(std::wstring_view wide)
{
    std::string latin1;
    latin1.reserve(wide.size());
    for (const wchar_t c : wide)
        latin1 += c <= 0xFF ? static_cast<char>(c) : '?';
    return latin1;
}

namespace {

std::wstring WithCarriageReturns(std::wstring_view lineFeeds)
{
    std::wstring text;
    text.reserve(lineFeeds.size());
    for (const wchar_t c : lineFeeds) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

} // namespace

std::wstring ControlText(std::string_view latin1)
{
    return WithCarriageReturns(WideFromLatin1(shell::WithLineFeeds(std::string(latin1))));
}

std::wstring MessageText(std::string_view utf8)
{
    return WithCarriageReturns(WideFromUtf8(shell::WithLineFeeds(std::string(utf8))));
}

} // namespace winapp

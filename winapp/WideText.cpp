#include "winapp/WideText.h"

#include "shell/Screen.h"

#include <windows.h>

namespace winapp {

std::wstring WideFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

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

std::wstring ControlText(std::string_view latin1)
{
    std::wstring text;
    for (const wchar_t c : WideFromLatin1(shell::WithLineFeeds(std::string(latin1)))) {
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

} // namespace winapp

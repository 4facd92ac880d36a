#include "winapp/Settings.h"

#include "winapp/WideText.h"

#include <vector>

namespace winapp {

std::optional<std::string> Settings::Text(const wchar_t* group, const std::wstring& name) const
{
    DWORD bytes = 0;
    const std::wstring path = Path(group);
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    return Utf8FromWide(text.data());
}

void Settings::SetText(const wchar_t* group, const std::wstring& name, const std::string& utf8)
{
    const std::wstring text = WideFromUtf8(utf8);
    ::RegSetKeyValueW(HKEY_CURRENT_USER, Path(group).c_str(), name.c_str(), REG_SZ, text.c_str(),
                      static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

std::optional<int> Settings::Number(const wchar_t* group, const std::wstring& name) const
{
    DWORD value = 0;
    DWORD bytes = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, Path(group).c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return static_cast<int>(value);
}

void Settings::SetNumber(const wchar_t* group, const std::wstring& name, int value)
{
    const DWORD stored = static_cast<DWORD>(value);
    ::RegSetKeyValueW(HKEY_CURRENT_USER, Path(group).c_str(), name.c_str(), REG_DWORD, &stored, sizeof stored);
}

void Settings::RemoveGroup(const wchar_t* group) { ::RegDeleteTreeW(HKEY_CURRENT_USER, Path(group).c_str()); }

} // namespace winapp

#pragma once
// What the window keeps per user, in the registry under
// HKEY_CURRENT_USER\Software\<organisation>\<application>: one subkey per group ("Recent File
// List", "Window", "Checks"), texts as REG_SZ (UTF-16), numbers as REG_DWORD. Nothing is kept
// beside the program, which may sit where the user cannot write.
#include <windows.h>

#include <optional>
#include <string>

namespace winapp {

class Settings {
public:
    // Settings below HKEY_CURRENT_USER\`key`.
    explicit Settings(std::wstring key) : m_key(std::move(key)) {}

    std::optional<std::string> Text(const wchar_t* group, const std::wstring& name) const;  // UTF-8
    void SetText(const wchar_t* group, const std::wstring& name, const std::string& utf8);
    std::optional<int> Number(const wchar_t* group, const std::wstring& name) const;
    void SetNumber(const wchar_t* group, const std::wstring& name, int value);
    void RemoveGroup(const wchar_t* group);

private:
    std::wstring Path(const wchar_t* group) const { return m_key + L'\\' + group; }
    std::wstring m_key;
};

} // namespace winapp

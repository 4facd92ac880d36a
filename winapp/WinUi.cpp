#include "winapp/WinUi.h"

#include "shell/Screen.h"
#include "winapp/WideText.h"

#include <commdlg.h>

#include <vector>

namespace winapp {
namespace {

// Room for a long path (the manifest declares the program aware of them).
constexpr DWORD kPathCharacters = 32768;

} // namespace

HWND WinUi::Owner() const { return m_owner && ::IsWindowVisible(m_owner) ? m_owner : nullptr; }

int WinUi::Box(const std::string& text, UINT type) const
{
    const std::wstring caption = WideFromLatin1(shell::AppTitle());
    return ::MessageBoxW(Owner(), MessageText(text).c_str(), caption.c_str(), type | (Owner() ? MB_APPLMODAL : MB_TASKMODAL));
}

void WinUi::ShowMessage(const std::string& text) { Box(text, MB_OK | MB_ICONWARNING); }

void WinUi::FocusControl(int controlId)
{
    if (m_focus)
        m_focus(controlId);
}

fw::SaveChangesAnswer WinUi::AskSaveChanges(const std::string& title)
{
    switch (Box(shell::SaveChangesQuestion(title), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return fw::SaveChangesAnswer::Yes;
    case IDNO:
        return fw::SaveChangesAnswer::No;
    default:
        return fw::SaveChangesAnswer::Cancel;
    }
}

bool WinUi::AskYesNo(const std::string& text)
{
    // No is the default: the change needs a deliberate Yes.
    return Box(text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void WinUi::CloseMainWindow()
{
    if (m_owner)
        ::PostMessageW(m_owner, WM_CLOSE, 0, 0);
}

std::optional<std::string> WinUi::RunFileDialog(bool save, const wchar_t* title, const std::wstring& filter,
                                                const wchar_t* extension, int* chosenFilter)
{
    std::vector<wchar_t> file(kPathCharacters, L'\0');
    const std::wstring start = m_startFolder ? WideFromUtf8(m_startFolder()) : std::wstring();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Owner();
    dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = kPathCharacters;
    dialog.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = extension;
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
    if (!chosen || file[0] == L'\0')
        return std::nullopt;
    if (chosenFilter)
        *chosenFilter = dialog.nFilterIndex > 0 ? static_cast<int>(dialog.nFilterIndex) - 1 : 0;
    const std::string path = Utf8FromWide(file.data());
    if (m_chosen)
        m_chosen(path);
    return path;
}

std::optional<std::string> WinUi::AskSavePath() { return RunFileDialog(true, L"Save As", {}, nullptr, nullptr); }

std::optional<std::string> WinUi::AskOpenPath()
{
    return RunFileDialog(false, L"Open", std::wstring(L"All Files (*.*)\0*.*\0", 20), nullptr, nullptr);
}

std::optional<std::string> WinUi::AskExportPath(const std::vector<Filter>& filters, int& chosenFilter)
{
    std::wstring filter;
    for (const Filter& entry : filters) {
        filter += entry.name;
        filter += L'\0';
        filter += entry.pattern;
        filter += L'\0';
    }
    const wchar_t* extension = filters.empty() ? nullptr : filters.front().pattern.c_str() + 2;  // "*.png" -> "png"
    return RunFileDialog(true, L"Export", filter, extension, &chosenFilter);
}

} // namespace winapp

#pragma once
// The Ui of the Windows window: message boxes, the save question and the common file dialogs,
// owned by the main window once it is on screen (the start-up messages stand on their own).
#include "framework/Ui.h"

#include <windows.h>

#include <functional>
#include <string>

namespace winapp {

class WinUi : public fw::Ui {
public:
    void ShowMessage(const std::string& text) override;
    void FocusControl(int controlId) override;
    std::optional<std::string> AskSavePath() override;
    std::optional<std::string> AskOpenPath() override;
    fw::SaveChangesAnswer AskSaveChanges(const std::string& title) override;
    bool AskYesNo(const std::string& text) override;
    void AddToRecentFileList(const std::string&) override {}  // the session keeps the list
    void CloseMainWindow() override;

    // A save dialog with one filter per format ("PNG image", "*.png"); the chosen path and the
    // index of the filter chosen (0 for the first).
    struct Filter {
        std::wstring name;
        std::wstring pattern;
    };
    std::optional<std::string> AskExportPath(const std::vector<Filter>& filters, int& chosenFilter);

    void SetOwner(HWND owner) { m_owner = owner; }
    void SetFocusHandler(std::function<void(int id)> focus) { m_focus = std::move(focus); }
    // Where the file dialogs start, and what hears the path chosen in one.
    void SetDialogFolder(std::function<std::string()> startFolder, std::function<void(const std::string&)> chosen)
    {
        m_startFolder = std::move(startFolder);
        m_chosen = std::move(chosen);
    }

private:
    HWND Owner() const;
    int Box(const std::string& text, UINT type) const;
    std::optional<std::string> RunFileDialog(bool save, const wchar_t* title, const std::wstring& filter,
                                             const wchar_t* extension, int* chosenFilter);

    HWND m_owner = nullptr;
    std::function<void(int id)> m_focus;
    std::function<std::string()> m_startFolder;
    std::function<void(const std::string&)> m_chosen;
};

} // namespace winapp

#pragma once
// The main window: the main menu and the accelerators from the resources, the form and the picture
// panel as its panes, the document's title, and the recent-file entries in place of the grayed
// "Recent File" item. Its place on the screen follows shell::PlanWindow the first time and is
// kept per user; the form keeps its dialog-unit size, the panel takes the room left beside or
// below it.
#include "shell/Screen.h"
#include "winapp/Settings.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace winapp {

class MainFrame {
public:
    using CommandHandler = std::function<void(int id)>;
    using CloseQuery = std::function<bool()>;

    static constexpr const wchar_t* kClassName = L"TendraMainFrame";

    MainFrame(CommandHandler onCommand, CloseQuery canClose);
    ~MainFrame();
    MainFrame(const MainFrame&) = delete;
    MainFrame& operator=(const MainFrame&) = delete;

    HWND Window() const { return m_window; }
    HACCEL Accelerators() const { return m_accelerators; }

    void SetTitle(const std::string& utf8);
    void SetRecentFiles(const std::vector<std::string>& paths);
    // Undo and Redo name the step they act on: `text` becomes the item's text, its keys kept.
    void ShowCommand(int id, const std::string& text, bool enabled);
    void EnableCommand(int id, bool enabled);
    // The check mark of a toggle item.
    void CheckCommand(int id, bool checked);
    bool IsChecked(int id) const;
    // Heard before a menu opens, to enable its items.
    void OnMenuOpening(std::function<void()> opening) { m_menuOpening = std::move(opening); }

    // The panes: the form at its own size, the panel in the room left.
    void SetForm(HWND form, std::function<SIZE()> formSize);
    void SetPanel(HWND panel);
    // Opens as last closed (kept on the screen) or fitted to the screen; kept again on closing.
    void Place(Settings& settings);
    // Shows or hides the panel; hidden, the window fits the form alone.
    void ShowPanel(bool shown);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void BuildMenu();
    void BuildAccelerators();
    void Arrange();
    double Scale() const;
    shell::WindowNeeds Needs() const;
    void StorePlacement();

    CommandHandler m_onCommand;
    CloseQuery m_canClose;
    std::function<void()> m_menuOpening;
    HWND m_window = nullptr;
    HMENU m_fileMenu = nullptr;
    HACCEL m_accelerators = nullptr;
    HWND m_form = nullptr;
    std::function<SIZE()> m_formSize;
    HWND m_panel = nullptr;
    shell::PanelPlace m_place = shell::PanelPlace::Beside;
    Settings* m_settings = nullptr;
};

} // namespace winapp

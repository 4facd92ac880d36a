#pragma once
// The main window: the main menu and the accelerators from the resources, the form and the picture
// panel as its panes, the document's title, and the recent-file entries in place of the grayed
// "Recent File" item, and the status line along the bottom. Its place on the screen follows
// shell::PlanWindow the first time and is kept per user, with the place of the divider between
// the form's pane and the panel, which the engineer drags; a form pane smaller than the form
// scrolls it.
#include "shell/Screen.h"
#include "winapp/Settings.h"
#include "winapp/StatusBar.h"

#include <windows.h>

#include <functional>
#include <memory>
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
    StatusBar& Status() { return *m_status; }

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

    // The panes: the form's and, beyond the divider, the panel.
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
    int MenuBarHeight() const;  // logical pixels
    void StorePlacement();
    void GiveFocusBack();
    // The panes' room: the client area above the status line.
    RECT PaneArea() const;
    // The form's pane, the divider and the panel in the client area (the form's pane takes the
    // whole room while the panel is hidden), and the form pane's extent across the divider.
    struct Panes {
        RECT form;
        RECT divider;
        RECT panel;
        int formExtent;  // pixels
    };
    Panes Split() const;
    bool PanelShown() const { return m_panel && ::IsWindowVisible(m_panel); }
    LRESULT OnDividerMouse(UINT message, LPARAM lParam);

    CommandHandler m_onCommand;
    CloseQuery m_canClose;
    std::function<void()> m_menuOpening;
    HWND m_window = nullptr;
    HMENU m_fileMenu = nullptr;
    HACCEL m_accelerators = nullptr;
    HWND m_form = nullptr;
    // The control that had the keyboard focus when the window was last left, given it back when
    // the window is activated again (Windows would leave the focus on the frame, where no key
    // reaches the form).
    HWND m_lastFocus = nullptr;
    std::function<SIZE()> m_formSize;
    HWND m_panel = nullptr;
    shell::PanelPlace m_place = shell::PanelPlace::Beside;
    int m_formExtent = -1;     // pixels: the form pane's width beside the panel, its height above it; -1 = the form's own
    int m_dragOffset = -1;     // pixels from the divider's start to the pointer while it is dragged; -1 = not dragged
    std::unique_ptr<StatusBar> m_status;
    Settings* m_settings = nullptr;
};

} // namespace winapp

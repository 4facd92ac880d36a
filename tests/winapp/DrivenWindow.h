#pragma once
// tendra.exe started on a hand-over folder and driven from outside through Windows messages, as
// the engineer's keys and clicks would reach it: controls are found by their control identifier,
// message boxes are read and answered from here. Nothing waits on a modal loop of the program:
// every message that may open a box is sent with a time-out, and the box is looked for after.
#include "support/TempFolder.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace driven {

struct MessageBoxSeen {
    HWND window = nullptr;
    std::string caption;
    std::string text;  // the box's text, lines joined by "\n"
};

class DrivenWindow {
public:
    // Starts `exe --folder folder` and waits for its main window; nothing when it never shows.
    static std::unique_ptr<DrivenWindow> Start(const std::wstring& exe, const std::wstring& folder);
    ~DrivenWindow();

    HWND Frame() const { return m_frame; }
    HWND Form() const { return m_form; }
    HWND Control(int id) const { return ::GetDlgItem(m_form, id); }
    std::string Text(int id) const;
    std::string Title() const;
    bool Enabled(int id) const { return ::IsWindowEnabled(Control(id)); }

    // Keyboard focus to a control, as Tab would put it there (its text selected).
    void Focus(int id);
    // Types into a cell or box over its selected text, one character at a time.
    void Type(int id, const std::string& text);
    // The left button pressed on one cell, moved to another and released there.
    void Drag(int fromId, int toId);
    // A menu item or an accelerator's command.
    void Command(int command);
    // A push button of the form.
    void Click(int id);

    // The message box on screen, waiting a while for one to appear.
    std::optional<MessageBoxSeen> WaitForBox() const;
    bool BoxShown() const;
    // Sets the text of a control of a box (a dialog's edit box).
    void SetBoxText(const MessageBoxSeen& box, int id, const std::string& text) const;
    // Presses a button of a box (IDOK, IDYES, IDNO, IDCANCEL) and waits until the box is gone.
    bool Answer(const MessageBoxSeen& box, int button) const;

    // The program's exit code once it has ended; nothing when it keeps running.
    std::optional<DWORD> WaitForExit() const;

    // A visible top-level window of the program, by window class; WaitForWindow waits a while
    // for one (null when none showed).
    std::optional<HWND> FindTopLevel(const wchar_t* className) const;
    HWND WaitForWindow(const wchar_t* className) const;
    // The window with the program's keyboard focus.
    HWND Focused() const;
    // A message sent to one of the program's windows, and its answer (0 when none came in time).
    // It waits for the answer as long as the program keeps answering: not for a message that
    // opens a box.
    LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    DrivenWindow() = default;
    void Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;

    PROCESS_INFORMATION m_process{};
    HWND m_frame = nullptr;
    HWND m_form = nullptr;
};

// The text of any window, read through WM_GETTEXT (Latin-1; '?' for what is not).
std::string WindowText(HWND window);

// The path of a UTF-8 name as Windows takes it.
std::wstring Wide(const std::string& utf8);
// tendra.exe as TENDRA_EXE names it.
std::wstring ProgramUnderTest();

// A copy of an example and tendra.exe started on it, as on a first start (nothing kept per user).
struct Run {
    TempFolder folder;
    std::unique_ptr<DrivenWindow> window;
};
std::unique_ptr<Run> StartOn(const char* example);

// A text the program keeps per user, under HKEY_CURRENT_USER\Software\<organisation>\<program>\`group`.
std::optional<std::string> StoredSetting(const std::string& group, const std::string& name);
// Forgets everything the program kept, as on a first start.
void ForgetSettings();

// Writes what the screen shows in `area` (screen pixels) to a 24-bit bitmap file.
bool PhotographScreen(const RECT& area, const std::wstring& path);

// Puts Unicode text on the clipboard, as a spreadsheet's copy does; reads it back.
void SetClipboardText(const std::wstring& text);
std::wstring ClipboardText();

} // namespace driven

// `run` started on `example` and `window` its DrivenWindow; the test ends when it showed none.
#define START_ON(example, run)                                                  \
    auto run = driven::StartOn(example);                                        \
    ASSERT_TRUE(run->window) << "tendra.exe showed no window (TENDRA_EXE set?)"; \
    driven::DrivenWindow& window = *run->window

#pragma once
// The form on screen: the form dialog as a child dialog of the main window, one real control per
// template entry. It mirrors the control model (text, shown, enabled, check, selection, input
// limit) and reports the engineer's edits back to it; it decides nothing itself.
//
// The dialog is the form's pane: the main window sizes it, and where the pane is smaller than the
// form it scrolls (its own scroll bars, the wheel), and a control that takes the focus is scrolled
// into view.
//
// Invariant: a text the form puts into a box for the model is never reported back as an edit.
#include "framework/ControlModel.h"

#include <windows.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace winapp {

class FormDialog : public fw::ControlModel::Observer {
public:
    using CommandHandler = std::function<void(int id)>;

    // `extra`: controls of the window's own on the form beside the model's (after them in the Tab
    // order); they take no part in the data exchange. `onCommand` hears the push buttons.
    FormDialog(HWND parent, fw::ControlModel& model, const fw::DialogTemplate& dialog,
               std::span<const fw::ControlTemplate> extra, CommandHandler onCommand);
    ~FormDialog() override;
    FormDialog(const FormDialog&) = delete;
    FormDialog& operator=(const FormDialog&) = delete;

    HWND Window() const { return m_window; }
    HWND Control(int id) const { return ::GetDlgItem(m_window, id); }
    // What a control shows (Latin-1).
    std::string Text(int id) const;
    // The form's size in pixels at the window's current DPI (the pane may be smaller or larger).
    SIZE Size() const;
    // Keyboard focus to a control with its whole text selected.
    void FocusControl(int id);
    // The form control that has the keyboard focus, or -1.
    int FocusedControl() const;
    // Scrolls the form so that the focused control is in view, once each time the focus moves.
    void FollowFocus();

    void OnControlChanged(int id) override { Mirror(id); }

    // Which controls are drawn shaded (the grid's selected block); none without it.
    void SetShading(std::function<bool(int id)> shaded) { m_shaded = std::move(shaded); }
    // Enter pressed in one of the extra boxes.
    void OnEnter(std::function<void(int id)> enter) { m_enter = std::move(enter); }
    // Notifications sent to the form (a tooltip's requests for its text).
    void OnNotify(std::function<void(NMHDR& notice)> notify) { m_notify = std::move(notify); }
    // Heard after the form's controls moved in the pane (scrolled, or laid out again for a new
    // size or scale).
    void OnControlsMoved(std::function<void()> moved) { m_moved = std::move(moved); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnControlCommand(int id, int code, HWND control);
    void Mirror(int id);
    INT_PTR ShadeBrush(HWND control, HDC dc, bool editable);

    // The scroll bars fitted to the pane's size; the position kept within the new range.
    void FitScrollBars();
    void OnScrollBar(int bar, int request);
    // Moves the form so that its point `x`, `y` (pixels) is the pane's top left corner.
    void ScrollTo(int x, int y);
    void ScrollIntoView(HWND control);

    fw::ControlModel& m_model;
    const fw::DialogTemplate& m_dialog;
    CommandHandler m_onCommand;
    std::vector<WORD> m_template;

    HWND m_window = nullptr;
    bool m_mirroring = false;
    std::function<bool(int id)> m_shaded;
    std::function<void(int id)> m_enter;
    std::function<void(NMHDR&)> m_notify;
    std::function<void()> m_moved;
    HBRUSH m_shade[2] = {nullptr, nullptr};  // over a disabled and over an editable box
    POINT m_scroll{0, 0};                    // pixels of the form scrolled out at the left and the top
    int m_fitting = 0;                       // nested fits: a bar shown or hidden resizes the pane
    HWND m_followed = nullptr;               // the control last scrolled into view for the focus
};

} // namespace winapp

#pragma once
// The form on screen: the form dialog as a child dialog of the main window, one real control per
// template entry. It mirrors the control model (text, shown, enabled, check, selection, input
// limit) and reports the engineer's edits back to it; it decides nothing itself.
//
// Invariant: a text the form puts into a box for the model is never reported back as an edit.
#include "framework/ControlModel.h"

#include <windows.h>

#include <functional>
#include <vector>

namespace winapp {

class FormDialog : public fw::ControlModel::Observer {
public:
    using CommandHandler = std::function<void(int id)>;

    // `onCommand` hears the form's push buttons.
    FormDialog(HWND parent, fw::ControlModel& model, const fw::DialogTemplate& dialog, CommandHandler onCommand);
    ~FormDialog() override;
    FormDialog(const FormDialog&) = delete;
    FormDialog& operator=(const FormDialog&) = delete;

    HWND Window() const { return m_window; }
    HWND Control(int id) const { return ::GetDlgItem(m_window, id); }
    // The form's size in pixels at the window's current DPI.
    SIZE Size() const;
    // Keyboard focus to a control with its whole text selected.
    void FocusControl(int id);
    // The form control that has the keyboard focus, or -1.
    int FocusedControl() const;

    void OnControlChanged(int id) override { Mirror(id); }

    // Which controls are drawn shaded (the grid's selected block); none without it.
    void SetShading(std::function<bool(int id)> shaded) { m_shaded = std::move(shaded); }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnControlCommand(int id, int code, HWND control);
    void Mirror(int id);

    fw::ControlModel& m_model;
    const fw::DialogTemplate& m_dialog;
    CommandHandler m_onCommand;
    std::vector<WORD> m_template;
    INT_PTR ShadeBrush(HWND control, HDC dc, bool editable);

    HWND m_window = nullptr;
    bool m_mirroring = false;
    std::function<bool(int id)> m_shaded;
    HBRUSH m_shade[2] = {nullptr, nullptr};  // over a disabled and over an editable box
};

} // namespace winapp

#pragma once
// The form's tips and the status line on Windows: the texts are the core's (section::ControlTip,
// section::StatusText). One tooltip control over the form's controls asks for a tip's text when
// it is due; the status line is told again after every change of the layout and whenever the
// pointer comes onto another grid cell or leaves the grid.
//
// A disabled control gets no mouse messages (the form under it does), so each control is a tool
// twice: as its own window, and as its place on the form, which follows the form as it scrolls.
#include "section/GridNavigation.h"

#include <windows.h>

#include <optional>
#include <string>

class CTendraView;

namespace winapp {

class FormDialog;
class StatusBar;

class FormHints {
public:
    FormHints(FormDialog& form, CTendraView& view, StatusBar& status);
    ~FormHints();
    FormHints(const FormHints&) = delete;
    FormHints& operator=(const FormHints&) = delete;

    HWND Tips() const { return m_tips; }
    // A message taken from the queue: the pointer moving, or leaving a window it was tracked in.
    void OnQueued(const MSG& message);

private:
    void OnNotify(NMHDR& notice);
    // The tools of the form's own at the places of its controls, after the form scrolled.
    void PlaceTools();
    void Point(std::optional<section::GridCell> cell);
    void ShowStatus();

    FormDialog& m_form;
    CTendraView& m_view;
    StatusBar& m_status;
    HWND m_tips = nullptr;
    std::wstring m_tip;  // the text last handed to the tooltip, which reads it while it shows
    std::optional<section::GridCell> m_pointed;
    HWND m_tracked = nullptr;  // the window whose leaving ends the pointing
    int m_listener = 0;
};

} // namespace winapp

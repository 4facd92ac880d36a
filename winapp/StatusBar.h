#pragma once
// The main window's status line: one status bar control along the bottom of the frame, control
// identifier ids::kStatusBar. It holds the text it shows and hands the control a new text only
// when it differs, so the line repaints only when what it says changed.
#include <windows.h>

#include <string>

namespace winapp {

class StatusBar {
public:
    explicit StatusBar(HWND frame);
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    HWND Window() const { return m_window; }
    // Its height in pixels, as it lays itself out along the frame's bottom edge.
    int Height() const;
    // After the frame changed its size.
    void Fit();
    void SetText(const std::string& latin1);

private:
    HWND m_window = nullptr;  // a child of the frame, destroyed with it
    std::wstring m_text;
};

} // namespace winapp

#pragma once
// Windows laid out in logical units at their monitor's DPI (per-monitor awareness, version 2):
// the scale between the two, and the place a top-level window takes on another monitor.
#include <windows.h>

namespace winapp {

// Device pixels per logical unit of `window` (1 at 96 dots per inch).
inline double ScaleOf(HWND window) { return window ? ::GetDpiForWindow(window) / 96.0 : 1.0; }

// WM_DPICHANGED: a top-level window takes the place Windows suggests (`lParam`) for the new DPI.
inline void TakeSuggestedPlace(HWND window, LPARAM lParam)
{
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    ::SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace winapp

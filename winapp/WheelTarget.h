#pragma once
// The wheel turns what is under the pointer, whichever window has the keyboard focus, as Windows
// 10 and later do (older systems and wine send it to the focus): the picture zooms under the
// pointer while a cell keeps the focus, and the form scrolls while the picture has it.
#include <windows.h>
#include <windowsx.h>

namespace winapp {

// Called on every message the loop takes: a wheel message goes to this thread's window under the
// pointer, when there is one.
inline void SendWheelToWindowUnder(MSG& message)
{
    if (message.message != WM_MOUSEWHEEL && message.message != WM_MOUSEHWHEEL)
        return;
    const HWND under = ::WindowFromPoint({GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)});
    if (under && ::GetWindowThreadProcessId(under, nullptr) == ::GetCurrentThreadId())
        message.hwnd = under;
}

} // namespace winapp

#pragma once
// The object behind a window of ours: its window procedure is a static function, so the object
// comes in with the window's creation (CreateWindowExW's last argument) and is kept in the
// window's user data from then on. Messages that come before WM_NCCREATE find no object.
#include <windows.h>

template <class Owner>
Owner* WindowOwner(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        return owner;
    }
    return reinterpret_cast<Owner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
}

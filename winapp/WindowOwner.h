#pragma once
// The object behind a window of ours: its window procedure is a static function, so the object
// comes in with the window's creation (CreateWindowExW's last argument) and is kept in the
// window's user data from then on. Messages that come before WM_NCCREATE find no object.
// OwnedWindowProc also keeps the object's handle of its window, which is null once the window is
// gone (with its parent or owner, or destroyed by the object).
#include <windows.h>

// Registers a window class of this program with the arrow cursor (registering it again is
// refused, and harmless).
inline void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, UINT style, HICON icon = nullptr,
                                HBRUSH background = nullptr)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hIcon = icon;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
}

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

// The whole window procedure of an object with `onMessage` and the handle `window` of its window:
//     return OwnedWindowProc(&Owner::m_window, &Owner::OnMessage, window, message, wParam, lParam);
template <class Owner>
LRESULT OwnedWindowProc(HWND Owner::*handle, LRESULT (Owner::*onMessage)(UINT, WPARAM, LPARAM), HWND window, UINT message,
                        WPARAM wParam, LPARAM lParam)
{
    Owner* owner = WindowOwner<Owner>(window, message, lParam);
    if (!owner)
        return ::DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        owner->*handle = nullptr;
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
    owner->*handle = window;
    return (owner->*onMessage)(message, wParam, lParam);
}

#include "winapp/LargerPicture.h"

#include "resources/ControlIds.h"
#include "section/PictureControl.h"
#include "winapp/Dpi.h"
#include "winapp/PictureWindows.h"
#include "winapp/WideText.h"
#include "winapp/WindowOwner.h"

#include <utility>

namespace winapp {

LargerPicture::LargerPicture(HWND owner, DrawingFonts& fonts, SectionPicture::CellClick onCell) : m_owner(owner)
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    RegisterWindowClass(kLargerPictureClass, &LargerPicture::WindowProc, 0,
                        ::LoadIconW(instance, MAKEINTRESOURCEW(ids::kMainResource)));

    // Two thirds by three quarters of the screen the main window is on, in the middle of it.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = (work.right - work.left) * 2 / 3;
    const int height = (work.bottom - work.top) * 3 / 4;
    m_window = ::CreateWindowExW(0, kLargerPictureClass, WideFromLatin1(section::kLargerPictureTitle).c_str(),
                                 WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, work.left + (work.right - work.left - width) / 2,
                                 work.top + (work.bottom - work.top - height) / 2, width, height, owner, nullptr, instance, this);
    m_picture = std::make_unique<SectionPicture>(m_window, fonts, [this, onCell = std::move(onCell)](int cellId) {
        ::SetActiveWindow(m_owner);
        if (onCell)
            onCell(cellId);
    });
    RECT client{};
    ::GetClientRect(m_window, &client);
    ::MoveWindow(m_picture->Window(), 0, 0, client.right, client.bottom, FALSE);
}

LargerPicture::~LargerPicture()
{
    m_picture.reset();
    if (m_window)
        ::DestroyWindow(m_window);
}

void LargerPicture::Show()
{
    ::ShowWindow(m_window, ::IsIconic(m_window) ? SW_RESTORE : SW_SHOW);
    ::SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetActiveWindow(m_window);
}

LRESULT LargerPicture::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (m_picture)
            ::MoveWindow(m_picture->Window(), 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        // The picture takes the zoom keys while its window is active.
        if (m_picture)
            ::SetFocus(m_picture->Window());
        return 0;
    case WM_DPICHANGED:
        TakeSuggestedPlace(m_window, lParam);
        return 0;
    case WM_CLOSE:
        ::ShowWindow(m_window, SW_HIDE);
        return 0;
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK LargerPicture::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return OwnedWindowProc(&LargerPicture::m_window, &LargerPicture::OnMessage, window, message, wParam, lParam);
}

} // namespace winapp

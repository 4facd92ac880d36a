#include "winapp/SectionPicture.h"

#include "winapp/BufferedPaint.h"
#include "winapp/Dpi.h"
#include "winapp/KeyNames.h"
#include "winapp/PictureWindows.h"
#include "winapp/WideText.h"
#include "winapp/WindowOwner.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cmath>
#include <string>
#include <utility>

namespace winapp {

SectionPicture::SectionPicture(HWND parent, DrawingFonts& fonts, CellClick onCell)
    : m_fonts(fonts), m_onCell(std::move(onCell))
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    RegisterWindowClass(kClassName, &SectionPicture::WindowProc, CS_HREDRAW | CS_VREDRAW);
    m_window = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSectionPictureId)), instance, this);
    AddHint(instance);
    SetSection(section::SectionInput{});
}

SectionPicture::~SectionPicture()
{
    if (m_window)
        ::DestroyWindow(m_window);
}

void SectionPicture::AddHint(HINSTANCE instance)
{
    // A tooltip under the pointer says what a click, the wheel and the keys do.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    m_hint = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_window, nullptr, instance,
                                       nullptr);
    if (!m_hint)
        return;
    std::wstring hint = WideFromLatin1(section::kPictureHint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_window;
    tool.uId = reinterpret_cast<UINT_PTR>(m_window);
    tool.lpszText = hint.data();
    ::SendMessageW(m_hint, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SectionPicture::SetSection(section::SectionInput input)
{
    m_input = std::move(input);
    m_geometry = section::BuildGeometry(m_input);
    m_summary = section::Summarise(m_input, m_geometry);
    Changed();
}

void SectionPicture::Changed()
{
    m_layout.reset();
    if (m_window)
        ::InvalidateRect(m_window, nullptr, FALSE);
}

section::Xy SectionPicture::Logical(POINT pixels) const
{
    const double scale = ScaleOf(m_window);
    return {pixels.x / scale, pixels.y / scale};
}

const section::PictureLayout& SectionPicture::Layout() const
{
    if (!m_layout) {
        RECT client{};
        if (m_window)
            ::GetClientRect(m_window, &client);
        const double scale = ScaleOf(m_window);
        const section::Canvas canvas{client.right / scale, client.bottom / scale, kPictureTextSize, m_fonts.Measure()};
        m_layout = section::DrawSection(m_input, m_geometry, m_summary, canvas, m_control.Zoom());
    }
    return *m_layout;
}

bool SectionPicture::Answer(const section::PictureReply& reply)
{
    if (reply.redraw)
        Changed();
    if (reply.focusControl && m_onCell)
        m_onCell(*reply.focusControl);
    return reply.taken;
}

LRESULT SectionPicture::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintBuffered(m_window, [this](Gdiplus::Graphics& graphics, double, double) {
            PaintDrawing(graphics, m_fonts, Layout().drawing);
        });
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_SIZE:
    case WM_DPICHANGED_AFTERPARENT:
        Changed();
        return 0;
    case WM_LBUTTONDOWN: {
        // A click takes the keys (zoom and move), unless it sends the focus to a cell.
        ::SetFocus(m_window);
        const section::PictureReply reply = m_control.Press(Logical({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), Shown());
        if (m_control.Dragging())
            ::SetCapture(m_window);
        Answer(reply);
        return 0;
    }
    case WM_MOUSEMOVE:
        Answer(m_control.Move(Logical({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), (wParam & MK_LBUTTON) != 0, Shown()));
        return 0;
    case WM_LBUTTONUP:
        m_control.Release();
        if (::GetCapture() == m_window)
            ::ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        m_control.Release();
        return 0;
    case WM_MOUSEWHEEL: {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};  // on the screen
        ::ScreenToClient(m_window, &at);
        Answer(m_control.Wheel(Logical(at), GET_WHEEL_DELTA_WPARAM(wParam), Shown()));
        return 0;
    }
    case WM_KEYDOWN:
        if (Answer(m_control.Key(KeyPressOf(wParam), Shown())))
            return 0;
        break;
    case kAskPictureZoom:
        return static_cast<LRESULT>(std::lround(Zoom().Factor() * 10000));
    case kAskPicturePoint: {
        const section::Point position =
            section::StrandPosition(m_input, m_geometry.originX, LOWORD(wParam), HIWORD(wParam));
        const section::Xy at = Layout().mapping.Map(position);
        const double scale = ScaleOf(m_window);
        return MAKELRESULT(static_cast<WORD>(std::lround(at.x * scale)), static_cast<WORD>(std::lround(at.y * scale)));
    }
    case kAskPictureStrands:
        return static_cast<LRESULT>(m_geometry.strands.size());
    case WM_DESTROY:
        // Its owner is the top-level window, which may stay: the tooltip goes with the picture.
        if (m_hint)
            ::DestroyWindow(m_hint);
        m_hint = nullptr;
        break;
    default:
        break;
    }
    return ::DefWindowProcW(m_window, message, wParam, lParam);
}

LRESULT CALLBACK SectionPicture::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return OwnedWindowProc(&SectionPicture::m_window, &SectionPicture::OnMessage, window, message, wParam, lParam);
}

} // namespace winapp

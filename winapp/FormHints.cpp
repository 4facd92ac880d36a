#include "winapp/FormHints.h"

#include "form/TendraView.h"
#include "section/FormHints.h"
#include "winapp/FormDialog.h"
#include "winapp/StatusBar.h"
#include "winapp/WideText.h"

#include <commctrl.h>

namespace winapp {
namespace {

constexpr int kTipWidth = 400;  // logical pixels: a longer tip wraps

TTTOOLINFOW ToolOf(HWND form, UINT flags, UINT_PTR id)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = flags;
    tool.hwnd = form;
    tool.uId = id;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    return tool;
}

// The control's place in the form's client area.
RECT PlaceOf(HWND form, HWND control)
{
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

} // namespace

FormHints::FormHints(FormDialog& form, CTendraView& view, StatusBar& status) : m_form(form), m_view(view), m_status(status)
{
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&classes);
    const HWND window = m_form.Window();
    m_tips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(m_tips, TTM_SETMAXTIPWIDTH, 0, ::MulDiv(kTipWidth, static_cast<int>(::GetDpiForWindow(window)), 96));
    for (const int id : m_view.Controls().Ids()) {
        const HWND control = m_form.Control(id);
        if (!control)
            continue;
        TTTOOLINFOW tool = ToolOf(window, TTF_IDISHWND | TTF_SUBCLASS, reinterpret_cast<UINT_PTR>(control));
        ::SendMessageW(m_tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        tool = ToolOf(window, TTF_SUBCLASS, static_cast<UINT_PTR>(id));
        tool.rect = PlaceOf(window, control);
        ::SendMessageW(m_tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    m_form.OnNotify([this](NMHDR& notice) { OnNotify(notice); });
    m_form.OnControlsMoved([this] { PlaceTools(); });
    m_listener = m_view.Changes().Listen([this] { ShowStatus(); });
    ShowStatus();
}

FormHints::~FormHints()
{
    m_view.Changes().Forget(m_listener);
    m_form.OnNotify(nullptr);
    m_form.OnControlsMoved(nullptr);
    if (m_tips)
        ::DestroyWindow(m_tips);
}

void FormHints::OnNotify(NMHDR& notice)
{
    if (notice.hwndFrom != m_tips || notice.code != TTN_GETDISPINFOW)
        return;
    auto& request = reinterpret_cast<NMTTDISPINFOW&>(notice);
    const int id = (request.uFlags & TTF_IDISHWND) ? ::GetDlgCtrlID(reinterpret_cast<HWND>(notice.idFrom))
                                                   : static_cast<int>(notice.idFrom);
    const HWND control = m_form.Control(id);
    // Over a hidden control the pointer is over the form itself.
    m_tip = control && ::IsWindowVisible(control) ? ControlText(section::ControlTip(m_view, id)) : std::wstring();
    request.lpszText = m_tip.data();
}

void FormHints::PlaceTools()
{
    const HWND window = m_form.Window();
    for (const int id : m_view.Controls().Ids())
        if (const HWND control = m_form.Control(id)) {
            TTTOOLINFOW tool = ToolOf(window, 0, static_cast<UINT_PTR>(id));
            tool.rect = PlaceOf(window, control);
            ::SendMessageW(m_tips, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
        }
}

void FormHints::OnQueued(const MSG& message)
{
    if (message.message == WM_MOUSELEAVE) {
        if (message.hwnd == m_tracked) {
            m_tracked = nullptr;
            Point(std::nullopt);
        }
        return;
    }
    if (message.message != WM_MOUSEMOVE)
        return;
    const HWND form = m_form.Window();
    std::optional<section::GridCell> cell;
    if (message.hwnd == form || ::GetParent(message.hwnd) == form) {
        // The control under the pointer, wherever the move went (a pressed cell keeps the mouse).
        POINT at{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
        ::MapWindowPoints(message.hwnd, form, &at, 1);
        const HWND under = ::ChildWindowFromPointEx(form, at, CWP_SKIPINVISIBLE);
        if (under && under != form)
            cell = section::GridCellOf(::GetDlgCtrlID(under));
    }
    if (message.hwnd != m_tracked) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, message.hwnd, 0};
        ::TrackMouseEvent(&track);
        m_tracked = message.hwnd;
    }
    Point(cell);
}

void FormHints::Point(std::optional<section::GridCell> cell)
{
    if (cell == m_pointed)
        return;
    m_pointed = cell;
    ShowStatus();
}

void FormHints::ShowStatus() { m_status.SetText(section::StatusText(m_view, m_pointed)); }

} // namespace winapp

#include "winapp/FormDialog.h"

#include "winapp/DialogBuilder.h"
#include "winapp/WideText.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace winapp {
namespace {

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The form's template with the window's own controls after the model's.
std::vector<WORD> TemplateWith(const fw::DialogTemplate& dialog, std::span<const fw::ControlTemplate> extra)
{
    std::vector<fw::ControlTemplate> controls(dialog.controls.begin(), dialog.controls.end());
    controls.insert(controls.end(), extra.begin(), extra.end());
    fw::DialogTemplate all = dialog;
    all.controls = controls;
    return BuildDialogTemplate(all, true);
}

// What a click or key on a scroll bar asks for, in the form's pixels from where it stands.
int ScrollRequest(const SCROLLINFO& info, int request, int line)
{
    switch (request) {
    case SB_LINEUP:
        return info.nPos - line;
    case SB_LINEDOWN:
        return info.nPos + line;
    case SB_PAGEUP:
        return info.nPos - static_cast<int>(info.nPage);
    case SB_PAGEDOWN:
        return info.nPos + static_cast<int>(info.nPage);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        return info.nTrackPos;
    case SB_TOP:
        return info.nMin;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return info.nPos;
    }
}

// The scroll position that brings [low, high) into [0, extent) moving as little as it can, the
// start first where it does not fit.
int IntoView(int position, int low, int high, int extent)
{
    if (high > extent)
        position += std::min(high - extent, low);
    else if (low < 0)
        position += low;
    return position;
}

} // namespace

FormDialog::FormDialog(HWND parent, fw::ControlModel& model, const fw::DialogTemplate& dialog,
                       std::span<const fw::ControlTemplate> extra, CommandHandler onCommand)
    : m_model(model), m_dialog(dialog), m_onCommand(std::move(onCommand)), m_template(TemplateWith(dialog, extra))
{
    m_window = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(m_template.data()),
                                            parent, &FormDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    if (!m_window)
        return;
    for (const int id : m_model.Ids()) {
        const fw::ControlModel::Control& control = m_model.Get(id);
        if (control.kind == fw::ControlKind::ComboBox)
            for (const std::string& item : control.items)
                ::SendMessageW(Control(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromLatin1(item).c_str()));
        Mirror(id);
    }
    m_model.SetObserver(this);
    ::ShowWindow(m_window, SW_SHOWNA);
}

FormDialog::~FormDialog()
{
    m_model.SetObserver(nullptr);
    if (m_window)
        ::DestroyWindow(m_window);
    for (const HBRUSH brush : m_shade)
        if (brush)
            ::DeleteObject(brush);
}

INT_PTR FormDialog::ShadeBrush(HWND control, HDC dc, bool editable)
{
    if (!m_shaded || !m_shaded(::GetDlgCtrlID(control)))
        return FALSE;
    // The selection's colour, light enough to read the codes on.
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF ground = ::GetSysColor(editable ? COLOR_WINDOW : COLOR_BTNFACE);
    const auto mix = [](int a, int b) { return static_cast<BYTE>((a * 3 + b * 7) / 10); };
    const COLORREF shade = RGB(mix(GetRValue(highlight), GetRValue(ground)), mix(GetGValue(highlight), GetGValue(ground)),
                               mix(GetBValue(highlight), GetBValue(ground)));
    HBRUSH& brush = m_shade[editable ? 1 : 0];
    if (!brush)
        brush = ::CreateSolidBrush(shade);
    ::SetBkColor(dc, shade);
    return reinterpret_cast<INT_PTR>(brush);
}

std::string FormDialog::Text(int id) const { return Latin1FromWide(TextOf(Control(id))); }

SIZE FormDialog::Size() const
{
    RECT rect{0, 0, m_dialog.width, m_dialog.height};
    ::MapDialogRect(m_window, &rect);
    return {rect.right, rect.bottom};
}

void FormDialog::FocusControl(int id)
{
    const HWND control = Control(id);
    if (!control)
        return;
    ::SendMessageW(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    ::SendMessageW(control, EM_SETSEL, 0, -1);
    ScrollIntoView(control);
}

void FormDialog::FollowFocus()
{
    const HWND focus = ::GetFocus();
    if (focus == m_followed)
        return;
    m_followed = focus;
    if (focus && ::GetParent(focus) == m_window)
        ScrollIntoView(focus);
}

void FormDialog::ScrollIntoView(HWND control)
{
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT*>(&rect), 2);
    RECT pane{};
    ::GetClientRect(m_window, &pane);
    ScrollTo(IntoView(m_scroll.x, rect.left, rect.right, pane.right), IntoView(m_scroll.y, rect.top, rect.bottom, pane.bottom));
}

void FormDialog::FitScrollBars()
{
    // Showing one bar narrows the pane, which may call for the other: a few rounds settle it.
    if (m_fitting > 2)
        return;
    ++m_fitting;
    const SIZE form = Size();
    RECT pane{};
    ::GetClientRect(m_window, &pane);
    for (const auto& [bar, extent, length] : {std::tuple{SB_HORZ, pane.right, form.cx}, std::tuple{SB_VERT, pane.bottom, form.cy}}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = static_cast<int>(length) - 1;
        info.nPage = static_cast<UINT>(std::max<LONG>(extent, 0));
        info.nPos = bar == SB_HORZ ? m_scroll.x : m_scroll.y;
        ::SetScrollInfo(m_window, bar, &info, TRUE);
    }
    ::GetClientRect(m_window, &pane);
    ScrollTo(std::clamp<int>(m_scroll.x, 0, std::max<int>(0, form.cx - pane.right)),
             std::clamp<int>(m_scroll.y, 0, std::max<int>(0, form.cy - pane.bottom)));
    --m_fitting;
    if (m_fitting == 0 && m_moved)
        m_moved();
}

void FormDialog::OnScrollBar(int bar, int request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ::GetScrollInfo(m_window, bar, &info);
    RECT line{0, 0, 8, 8};  // a line of text, in dialog units
    ::MapDialogRect(m_window, &line);
    const int wanted = ScrollRequest(info, request, bar == SB_HORZ ? line.right : line.bottom);
    const int last = std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    const int position = std::clamp(wanted, 0, last);
    if (bar == SB_HORZ)
        ScrollTo(position, m_scroll.y);
    else
        ScrollTo(m_scroll.x, position);
}

void FormDialog::ScrollTo(int x, int y)
{
    const SIZE form = Size();
    RECT pane{};
    ::GetClientRect(m_window, &pane);
    x = std::clamp<int>(x, 0, std::max<int>(0, form.cx - pane.right));
    y = std::clamp<int>(y, 0, std::max<int>(0, form.cy - pane.bottom));
    if (x == m_scroll.x && y == m_scroll.y)
        return;
    // Every control moves, the hidden ones too (a beam type may show them later), whether or not
    // it is inside the pane now.
    const int dx = m_scroll.x - x;
    const int dy = m_scroll.y - y;
    HDWP moves = ::BeginDeferWindowPos(static_cast<int>(m_dialog.controls.size()));
    for (HWND child = ::GetWindow(m_window, GW_CHILD); child && moves; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT*>(&rect), 2);
        moves = ::DeferWindowPos(moves, child, nullptr, rect.left + dx, rect.top + dy, 0, 0,
                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (moves)
        ::EndDeferWindowPos(moves);
    ::InvalidateRect(m_window, nullptr, TRUE);
    m_scroll = {x, y};
    ::SetScrollPos(m_window, SB_HORZ, x, TRUE);
    ::SetScrollPos(m_window, SB_VERT, y, TRUE);
    if (m_moved)
        m_moved();
}

int FormDialog::FocusedControl() const
{
    const HWND focus = ::GetFocus();
    if (!focus || ::GetParent(focus) != m_window)
        return -1;
    return ::GetDlgCtrlID(focus);
}

INT_PTR CALLBACK FormDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<FormDialog*>(lParam)->m_window = window;
        return FALSE;  // the focus stays where the main window puts it
    }
    auto* form = reinterpret_cast<FormDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
    return form ? form->OnMessage(message, wParam, lParam) : FALSE;
}

INT_PTR FormDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        return ShadeBrush(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), message == WM_CTLCOLOREDIT);
    case WM_SIZE:
        FitScrollBars();
        return FALSE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam)
            return FALSE;  // a scroll bar control of the form, not the pane's own
        OnScrollBar(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return TRUE;
    case WM_MOUSEWHEEL: {
        // Three lines a notch, across when the form only scrolls across.
        RECT line{0, 0, 8, 8};
        ::MapDialogRect(m_window, &line);
        const int lines = -GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        ::GetScrollInfo(m_window, SB_VERT, &info);
        if (info.nMax >= static_cast<int>(info.nPage))
            ScrollTo(m_scroll.x, m_scroll.y + lines * line.bottom);
        else
            ScrollTo(m_scroll.x + lines * line.right, m_scroll.y);
        return TRUE;
    }
    case WM_NOTIFY:
        if (m_notify)
            m_notify(*reinterpret_cast<NMHDR*>(lParam));
        return FALSE;
    case WM_COMMAND:
        break;
    default:
        return FALSE;
    }
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (!lParam) {
        // Enter ends the edit of the focused box, as leaving it does (in a box of the window's
        // own it does what the box is for); Escape does nothing.
        if (const int focused = FocusedControl(); id == IDOK && focused >= 0) {
            if (m_model.Has(focused))
                m_model.UserFinishEdit(focused);
            else if (m_enter)
                m_enter(focused);
        }
        return TRUE;
    }
    OnControlCommand(id, code, reinterpret_cast<HWND>(lParam));
    return TRUE;
}

void FormDialog::OnControlCommand(int id, int code, HWND control)
{
    if (code == EN_SETFOCUS || code == CBN_SETFOCUS || code == BN_SETFOCUS)
        FollowFocus();
    if (!m_model.Has(id)) {
        if (code == BN_CLICKED && m_onCommand)
            m_onCommand(id);
        return;
    }
    const fw::ControlKind kind = m_model.Get(id).kind;
    if (kind == fw::ControlKind::Edit) {
        if (code == EN_CHANGE && !m_mirroring)
            m_model.UserEditText(id, Latin1FromWide(TextOf(control)));
        else if (code == EN_KILLFOCUS)
            m_model.UserFinishEdit(id);
    } else if (kind == fw::ControlKind::PushButton && code == BN_CLICKED) {
        if (m_onCommand)
            m_onCommand(id);
    }
}

void FormDialog::Mirror(int id)
{
    const HWND window = Control(id);
    if (!window)
        return;
    const fw::ControlModel::Control& control = m_model.Get(id);
    m_mirroring = true;
    if (control.kind != fw::ControlKind::Icon && control.kind != fw::ControlKind::ComboBox) {
        const std::wstring text = ControlText(control.text);
        if (TextOf(window) != text)
            ::SetWindowTextW(window, text.c_str());
    }
    switch (control.kind) {
    case fw::ControlKind::Edit:
        // The box's own input limit binds typing and pasting only, as the model's does.
        ::SendMessageW(window, EM_SETLIMITTEXT, static_cast<WPARAM>(control.limit), 0);
        break;
    case fw::ControlKind::RadioButton:
        ::SendMessageW(window, BM_SETCHECK, control.checked ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
    case fw::ControlKind::ComboBox:
        ::SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(control.selection), 0);
        break;
    default:
        break;
    }
    m_mirroring = false;
    ::EnableWindow(window, control.enabled);
    if (((::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0) != control.shown)
        ::ShowWindow(window, control.shown ? SW_SHOWNA : SW_HIDE);
}

} // namespace winapp

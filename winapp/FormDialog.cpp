#include "winapp/FormDialog.h"

#include "winapp/DialogBuilder.h"
#include "winapp/WideText.h"

#include <string>

namespace winapp {
namespace {

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

FormDialog::FormDialog(HWND parent, fw::ControlModel& model, const fw::DialogTemplate& dialog, CommandHandler onCommand)
    : m_model(model), m_dialog(dialog), m_onCommand(std::move(onCommand)), m_template(BuildDialogTemplate(dialog, true))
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
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC)
        return ShadeBrush(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam), message == WM_CTLCOLOREDIT);
    if (message != WM_COMMAND)
        return FALSE;
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (!lParam) {
        // Enter ends the edit of the focused box, as leaving it does; Escape does nothing.
        if (id == IDOK)
            if (const int focused = FocusedControl(); focused >= 0 && m_model.Has(focused))
                m_model.UserFinishEdit(focused);
        return TRUE;
    }
    OnControlCommand(id, code, reinterpret_cast<HWND>(lParam));
    return TRUE;
}

void FormDialog::OnControlCommand(int id, int code, HWND control)
{
    if (!m_model.Has(id))
        return;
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

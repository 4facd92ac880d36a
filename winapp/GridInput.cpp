#include "winapp/GridInput.h"

#include "resources/Accelerators.h"
#include "resources/ControlIds.h"
#include "winapp/KeyNames.h"
#include "winapp/WideText.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

namespace winapp {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool IsKeyDown(const MSG& message) { return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN; }

// The box's own editing commands, when the grid takes none.
void ApplyToBox(HWND box, int id)
{
    switch (id) {
    case ids::kEditCut:
        ::SendMessageW(box, WM_CUT, 0, 0);
        break;
    case ids::kEditCopy:
        ::SendMessageW(box, WM_COPY, 0, 0);
        break;
    case ids::kEditPaste:
        ::SendMessageW(box, WM_PASTE, 0, 0);
        break;
    case ids::kEditClear: {
        DWORD start = 0;
        DWORD end = 0;
        ::SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (start == end)
            ::SendMessageW(box, EM_SETSEL, 0, -1);
        ::SendMessageW(box, WM_CLEAR, 0, 0);
        break;
    }
    case ids::kEditSelectAll:
        ::SendMessageW(box, EM_SETSEL, 0, -1);
        break;
    default:
        break;
    }
}

} // namespace

GridInput::GridInput(FormDialog& form, CTendraView& view, HWND clipboardOwner)
    : m_form(form), m_keys(view), m_clipboardOwner(clipboardOwner)
{
    for (const auto& row : ids::kGridCellsTopDown)
        for (const int id : row)
            if (const HWND cell = m_form.Control(id))
                ::SetWindowSubclass(cell, &GridInput::CellProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    m_form.SetShading([this](int id) { return Shaded(id); });
}

GridInput::~GridInput()
{
    m_form.SetShading(nullptr);
    for (const auto& row : ids::kGridCellsTopDown)
        for (const int id : row)
            if (const HWND cell = m_form.Control(id))
                ::RemoveWindowSubclass(cell, &GridInput::CellProc, kSubclassId);
}

std::optional<section::GridCell> GridInput::FocusedCell() const
{
    const int id = m_form.FocusedControl();
    return id < 0 ? std::nullopt : section::GridCellOf(id);
}

std::string GridInput::Clipboard() const
{
    std::wstring text;
    if (::OpenClipboard(m_clipboardOwner)) {
        if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT))
            if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
                text = chars;
                ::GlobalUnlock(data);
            }
        ::CloseClipboard();
    }
    return Latin1FromWide(text);
}

bool GridInput::OnKeyDown(const MSG& message)
{
    if (!IsKeyDown(message) || ::GetParent(message.hwnd) != m_form.Window())
        return false;
    const std::optional<section::GridCell> cell = section::GridCellOf(::GetDlgCtrlID(message.hwnd));
    const res::KeyPress key = KeyPressOf(message.wParam);
    if (!cell || key.key.empty())
        return false;
    const section::GridReply reply = m_keys.Key(*cell, key, Clipboard());
    Show(reply);
    return reply.taken;
}

bool GridInput::LeaveKeyToBox(const MSG& message) const
{
    if (!IsKeyDown(message) || ::GetParent(message.hwnd) != m_form.Window())
        return false;
    const res::KeyPress key = KeyPressOf(message.wParam);
    if (key.key.empty())
        return false;
    return section::IsBlockCommand(res::CommandOfKey(key)) && !res::KeyOverridesBox(key);
}

void GridInput::Command(int id)
{
    const section::GridReply reply = m_keys.Command(id, FocusedCell(), Clipboard());
    if (reply.taken) {
        Show(reply);
        return;
    }
    if (const int focused = m_form.FocusedControl(); focused >= 0)
        ApplyToBox(m_form.Control(focused), id);
}

bool GridInput::Applies(int id) const
{
    section::FocusedBox box;
    if (const int focused = m_form.FocusedControl(); focused >= 0) {
        const HWND control = m_form.Control(focused);
        wchar_t className[16] = {};
        ::GetClassNameW(control, className, 16);
        box.editable = ::lstrcmpiW(className, L"Edit") == 0 && ::IsWindowEnabled(control) &&
                       (::GetWindowLongW(control, GWL_STYLE) & ES_READONLY) == 0;
        box.empty = ::GetWindowTextLengthW(control) == 0;
        DWORD start = 0;
        DWORD end = 0;
        ::SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        box.textSelected = start != end;
    }
    return m_keys.Applies(id, FocusedCell(), box, Clipboard());
}

void GridInput::OnChanged()
{
    if (const std::optional<section::GridCell> cell = FocusedCell())
        Show(m_keys.Changed(*cell));
}

bool GridInput::Shaded(int controlId) const
{
    const std::optional<section::GridCell> cell = section::GridCellOf(controlId);
    return cell && !m_keys.Selection().IsSingleCell() && m_keys.Selection().Range().Contains(cell->row, cell->column);
}

void GridInput::Show(const section::GridReply& reply)
{
    if (reply.clipboard && ::OpenClipboard(m_clipboardOwner)) {
        ::EmptyClipboard();
        const std::wstring text = WideFromLatin1(*reply.clipboard);
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        if (const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
            ::GlobalUnlock(memory);
            if (!::SetClipboardData(CF_UNICODETEXT, memory))
                ::GlobalFree(memory);
        }
        ::CloseClipboard();
    }
    if (reply.focus)
        m_form.FocusControl(ids::GridCellId(reply.focus->row, reply.focus->column));
    if (reply.selectCode)
        if (const int focused = m_form.FocusedControl(); focused >= 0 && section::GridCellOf(focused))
            ::SendMessageW(m_form.Control(focused), EM_SETSEL, 0, -1);
    if (reply.shade || m_shading) {
        // The cells repaint with or without the shade.
        m_shading = !m_keys.Selection().IsSingleCell();
        for (const auto& row : ids::kGridCellsTopDown)
            for (const int id : row)
                if (const HWND cell = m_form.Control(id))
                    ::InvalidateRect(cell, nullptr, TRUE);
    }
}

std::optional<section::GridCell> GridInput::CellAt(HWND from, LPARAM point) const
{
    POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    ::MapWindowPoints(from, m_form.Window(), &at, 1);
    const HWND under = ::ChildWindowFromPointEx(m_form.Window(), at, CWP_SKIPINVISIBLE);
    return under && under != m_form.Window() ? section::GridCellOf(::GetDlgCtrlID(under)) : std::nullopt;
}

LRESULT CALLBACK GridInput::CellProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data)
{
    return reinterpret_cast<GridInput*>(data)->OnCellMessage(window, message, wParam, lParam);
}

LRESULT GridInput::OnCellMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::optional<section::GridCell> cell = section::GridCellOf(::GetDlgCtrlID(window));
    if (!cell)
        return ::DefSubclassProc(window, message, wParam, lParam);
    switch (message) {
    case WM_SETFOCUS: {
        const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
        Show(m_keys.FocusIn(*cell, m_tabbing));
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const section::GridReply reply = m_keys.Press(*cell, (wParam & MK_SHIFT) != 0);
        Show(reply);
        if (!reply.taken)
            break;
        ::SetCapture(window);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (::GetCapture() != window || !(wParam & MK_LBUTTON))
            break;
        Show(m_keys.DragOver(CellAt(window, lParam).value_or(*cell)));
        return 0;
    case WM_LBUTTONUP: {
        if (::GetCapture() != window)
            break;
        ::ReleaseCapture();
        const section::GridReply reply = m_keys.Release();
        Show(reply);
        if (reply.taken)
            return 0;
        break;
    }
    default:
        break;
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

} // namespace winapp

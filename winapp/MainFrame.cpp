#include "winapp/MainFrame.h"
#include "winapp/WindowOwner.h"

#include "resources/Accelerators.h"
#include "resources/ControlIds.h"
#include "resources/MainMenu.h"
#include "shell/RecentFileList.h"
#include "winapp/Dpi.h"
#include "winapp/KeyNames.h"
#include "winapp/WideText.h"

#include <algorithm>
#include <cmath>

namespace winapp {
namespace {

constexpr int kRecentFileCommands = 16;
constexpr const wchar_t* kWindowGroup = L"Window";
constexpr int kDividerPixels = 4;  // logical pixels between the form and the panel

shell::PixelRect RectOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

} // namespace

MainFrame::MainFrame(CommandHandler onCommand, CloseQuery canClose)
    : m_onCommand(std::move(onCommand)), m_canClose(std::move(canClose))
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    RegisterWindowClass(kClassName, &MainFrame::WindowProc, 0, ::LoadIconW(instance, MAKEINTRESOURCEW(ids::kMainResource)),
                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    m_window = ::CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 800, 600, nullptr, nullptr, instance, this);
    m_status = std::make_unique<StatusBar>(m_window);
    BuildMenu();
    BuildAccelerators();
}

MainFrame::~MainFrame()
{
    if (m_accelerators)
        ::DestroyAcceleratorTable(m_accelerators);
    if (m_window)
        ::DestroyWindow(m_window);
}

void MainFrame::BuildMenu()
{
    const HMENU bar = ::CreateMenu();
    for (const res::MenuPopup& popup : res::kMainMenu.popups) {
        const HMENU menu = ::CreatePopupMenu();
        for (const res::MenuItem& item : popup.items) {
            if (item.IsSeparator()) {
                ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
                continue;
            }
            if (item.id == ids::kFileMru1)
                m_fileMenu = menu;
            ::AppendMenuW(menu, MF_STRING | (item.grayed ? MF_GRAYED : 0) | (item.toggle && item.checked ? MF_CHECKED : 0),
                          static_cast<UINT_PTR>(item.id), WideFromLatin1(item.text).c_str());
        }
        ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), WideFromLatin1(popup.text).c_str());
    }
    ::SetMenu(m_window, bar);
}

void MainFrame::BuildAccelerators()
{
    std::vector<ACCEL> table;
    for (const res::Accelerator& accelerator : res::kAccelerators.entries) {
        const WORD key = VirtualKeyOf(accelerator.key);
        if (key == 0)
            continue;
        BYTE flags = FVIRTKEY;
        if (accelerator.modifiers & res::kCtrl)
            flags |= FCONTROL;
        if (accelerator.modifiers & res::kShift)
            flags |= FSHIFT;
        if (accelerator.modifiers & res::kAlt)
            flags |= FALT;
        table.push_back({flags, key, static_cast<WORD>(accelerator.command)});
    }
    m_accelerators = ::CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

void MainFrame::SetTitle(const std::string& utf8) { ::SetWindowTextW(m_window, WideFromUtf8(utf8).c_str()); }

void MainFrame::SetRecentFiles(const std::vector<std::string>& paths)
{
    if (!m_fileMenu)
        return;
    // The entries, or the grayed placeholder, stand where the first entry stands.
    int position = -1;
    for (int index = ::GetMenuItemCount(m_fileMenu); index-- > 0;) {
        const UINT id = ::GetMenuItemID(m_fileMenu, index);
        if (id >= static_cast<UINT>(ids::kFileMru1) && id < static_cast<UINT>(ids::kFileMru1 + kRecentFileCommands)) {
            ::DeleteMenu(m_fileMenu, static_cast<UINT>(index), MF_BYPOSITION);
            position = index;
        }
    }
    if (position < 0)
        return;
    if (paths.empty()) {
        ::InsertMenuW(m_fileMenu, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING | MF_GRAYED,
                      static_cast<UINT_PTR>(ids::kFileMru1), L"Recent File");
        return;
    }
    for (std::size_t i = 0; i < paths.size(); ++i)
        ::InsertMenuW(m_fileMenu, static_cast<UINT>(position) + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                      static_cast<UINT_PTR>(ids::kFileMru1 + static_cast<int>(i)),
                      WideFromUtf8(shell::RecentFileList::MenuText(i, paths[i])).c_str());
}

void MainFrame::ShowCommand(int id, const std::string& text, bool enabled)
{
    ::ModifyMenuW(::GetMenu(m_window), static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED),
                  static_cast<UINT_PTR>(id), WideFromLatin1(res::MenuItemTextNamed(id, text)).c_str());
}

void MainFrame::EnableCommand(int id, bool enabled)
{
    ::EnableMenuItem(::GetMenu(m_window), static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void MainFrame::CheckCommand(int id, bool checked)
{
    ::CheckMenuItem(::GetMenu(m_window), static_cast<UINT>(id), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool MainFrame::IsChecked(int id) const
{
    return (::GetMenuState(::GetMenu(m_window), static_cast<UINT>(id), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void MainFrame::ShowPanel(bool shown)
{
    if (!m_panel)
        return;
    ::ShowWindow(m_panel, shown ? SW_SHOWNA : SW_HIDE);
    if (shown) {
        if (m_settings)
            Place(*m_settings);
        return;
    }
    // The form alone, as far as the screen allows.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST), &monitor);
    const double scale = Scale();
    const shell::PixelRect work = RectOf(monitor.rcWork);
    const shell::PixelSize form =
        shell::FormOnlySize(Needs(), {static_cast<int>(std::lround(work.x / scale)), static_cast<int>(std::lround(work.y / scale)),
                                      static_cast<int>(work.width / scale), static_cast<int>(work.height / scale)});
    RECT rect{0, 0, static_cast<LONG>(std::lround(form.width * scale)),
              static_cast<LONG>(std::lround((form.height - MenuBarHeight()) * scale))};
    ::AdjustWindowRectExForDpi(&rect, WS_OVERLAPPEDWINDOW, TRUE, 0, ::GetDpiForWindow(m_window));
    ::SetWindowPos(m_window, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void MainFrame::SetForm(HWND form, std::function<SIZE()> formSize)
{
    m_form = form;
    m_formSize = std::move(formSize);
    Arrange();
}

void MainFrame::SetPanel(HWND panel)
{
    m_panel = panel;
    Arrange();
}

double MainFrame::Scale() const { return ::GetDpiForWindow(m_window) / 96.0; }

int MainFrame::MenuBarHeight() const
{
    return static_cast<int>(std::lround(::GetSystemMetricsForDpi(SM_CYMENU, ::GetDpiForWindow(m_window)) / Scale()));
}

shell::WindowNeeds MainFrame::Needs() const
{
    // In logical pixels, as the screen's free area is given to the plan.
    const double scale = Scale();
    const auto logical = [scale](int pixels) { return static_cast<int>(std::lround(pixels / scale)); };
    const UINT dpi = ::GetDpiForWindow(m_window);
    shell::WindowNeeds needs;
    if (m_formSize) {
        const SIZE form = m_formSize();
        needs.form = {logical(form.cx), logical(form.cy)};
    }
    needs.menuHeight = MenuBarHeight() + logical(m_status ? m_status->Height() : 0);
    RECT frame{0, 0, 0, 0};
    ::AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi);
    needs.decorations = {logical(frame.right - frame.left), logical(frame.bottom - frame.top)};
    needs.divider = kDividerPixels;
    needs.scrollBar = logical(::GetSystemMetricsForDpi(SM_CXVSCROLL, dpi));
    needs.panelMinimum = shell::kPanelLeast;
    needs.panelPreferred = shell::kPanelPreferred;
    return needs;
}

void MainFrame::Place(Settings& settings)
{
    m_settings = &settings;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(m_window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const double scale = Scale();
    const shell::PixelRect work = RectOf(monitor.rcWork);
    const shell::PixelRect available{static_cast<int>(std::lround(work.x / scale)), static_cast<int>(std::lround(work.y / scale)),
                                     static_cast<int>(work.width / scale), static_cast<int>(work.height / scale)};
    const shell::WindowNeeds needs = Needs();
    const std::optional<int> x = settings.Number(kWindowGroup, L"X");
    const std::optional<int> y = settings.Number(kWindowGroup, L"Y");
    const std::optional<int> width = settings.Number(kWindowGroup, L"Width");
    const std::optional<int> height = settings.Number(kWindowGroup, L"Height");
    shell::PixelRect content;
    std::optional<int> panelExtent;  // pixels, from the plan
    if (x && y && width && height) {
        m_place = settings.Number(kWindowGroup, L"PictureBelow").value_or(0) ? shell::PanelPlace::Below : shell::PanelPlace::Beside;
        content = shell::KeepOnScreen({*x, *y, *width, *height}, shell::kLeastWindow, needs.decorations, available);
        const std::optional<int> divider = settings.Number(kWindowGroup, L"Divider");
        m_formExtent = divider ? static_cast<int>(std::lround(*divider * scale)) : -1;
    } else {
        const shell::WindowPlan plan = shell::PlanWindow(needs, available);
        m_place = plan.place;
        content = plan.window;
        panelExtent = static_cast<int>(std::lround(plan.panelExtent * scale));
    }
    // The plan is the content's rectangle, menu bar included; the frame goes round it.
    RECT rect{static_cast<LONG>(std::lround(content.x * scale)),
              static_cast<LONG>(std::lround((content.y + MenuBarHeight()) * scale)),
              static_cast<LONG>(std::lround((content.x + content.width) * scale)),
              static_cast<LONG>(std::lround((content.y + content.height) * scale))};
    ::AdjustWindowRectExForDpi(&rect, WS_OVERLAPPEDWINDOW, TRUE, 0, ::GetDpiForWindow(m_window));
    ::SetWindowPos(m_window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (panelExtent) {
        // The form's pane takes what the panel leaves: all of it where the form must scroll.
        const RECT area = PaneArea();
        const int divider = static_cast<int>(std::lround(kDividerPixels * scale));
        m_formExtent = std::max<int>(0, (m_place == shell::PanelPlace::Beside ? area.right : area.bottom) - divider - *panelExtent);
    }
    Arrange();
}

void MainFrame::StorePlacement()
{
    // A window fitted to the form alone is not the layout to come back to.
    if (!m_settings || ::IsIconic(m_window) || (m_panel && !::IsWindowVisible(m_panel)))
        return;
    RECT client{};
    ::GetClientRect(m_window, &client);
    POINT origin{0, 0};
    ::ClientToScreen(m_window, &origin);
    const double scale = Scale();
    const auto logical = [scale](long pixels) { return static_cast<int>(std::lround(pixels / scale)); };
    const int menuBar = MenuBarHeight();
    m_settings->SetNumber(kWindowGroup, L"X", logical(origin.x));
    m_settings->SetNumber(kWindowGroup, L"Y", logical(origin.y) - menuBar);
    m_settings->SetNumber(kWindowGroup, L"Width", logical(client.right));
    m_settings->SetNumber(kWindowGroup, L"Height", logical(client.bottom) + menuBar);
    m_settings->SetNumber(kWindowGroup, L"PictureBelow", m_place == shell::PanelPlace::Below ? 1 : 0);
    m_settings->SetNumber(kWindowGroup, L"Divider", logical(Split().formExtent));
}

RECT MainFrame::PaneArea() const
{
    RECT client{};
    ::GetClientRect(m_window, &client);
    client.bottom = std::max<LONG>(0, client.bottom - (m_status ? m_status->Height() : 0));
    return client;
}

MainFrame::Panes MainFrame::Split() const
{
    const RECT area = PaneArea();
    Panes panes{area, {}, {}, 0};
    if (!m_formSize || !PanelShown())
        return panes;
    const int divider = static_cast<int>(std::lround(kDividerPixels * Scale()));
    const bool beside = m_place == shell::PanelPlace::Beside;
    const int room = std::max(0, static_cast<int>(beside ? area.right : area.bottom) - divider);
    const SIZE form = m_formSize();
    const int extent = std::clamp(m_formExtent >= 0 ? m_formExtent : static_cast<int>(beside ? form.cx : form.cy), 0, room);
    panes.formExtent = extent;
    if (beside) {
        panes.form.right = extent;
        panes.divider = {extent, 0, extent + divider, area.bottom};
        panes.panel = {extent + divider, 0, area.right, area.bottom};
    } else {
        panes.form.bottom = extent;
        panes.divider = {0, extent, area.right, extent + divider};
        panes.panel = {0, extent + divider, area.right, area.bottom};
    }
    return panes;
}

void MainFrame::Arrange()
{
    if (m_status)
        m_status->Fit();
    if (!m_form || !m_formSize)
        return;
    const Panes panes = Split();
    const auto place = [](HWND window, const RECT& rect) {
        ::SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(m_form, panes.form);
    if (PanelShown())
        place(m_panel, panes.panel);
}

LRESULT MainFrame::OnDividerMouse(UINT message, LPARAM lParam)
{
    const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const bool beside = m_place == shell::PanelPlace::Beside;
    const RECT divider = Split().divider;
    switch (message) {
    case WM_LBUTTONDOWN:
        if (!PanelShown() || !::PtInRect(&divider, at))
            break;
        m_dragOffset = beside ? at.x - divider.left : at.y - divider.top;
        ::SetCapture(m_window);
        break;
    case WM_MOUSEMOVE:
        if (m_dragOffset < 0)
            break;
        m_formExtent = std::max(0, static_cast<int>(beside ? at.x : at.y) - m_dragOffset);
        m_formExtent = Split().formExtent;  // within the window
        Arrange();
        break;
    case WM_LBUTTONUP:
        if (m_dragOffset >= 0)
            ::ReleaseCapture();
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CALLBACK MainFrame::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MainFrame* frame = WindowOwner<MainFrame>(window, message, lParam);
    if (!frame)
        return ::DefWindowProcW(window, message, wParam, lParam);
    frame->m_window = window;
    return frame->OnMessage(message, wParam, lParam);
}

void MainFrame::GiveFocusBack()
{
    HWND target = m_lastFocus;
    if (!target || !::IsWindow(target) || !::IsChild(m_window, target) || !::IsWindowVisible(target) || !::IsWindowEnabled(target))
        target = m_form ? ::GetNextDlgTabItem(m_form, nullptr, FALSE) : nullptr;
    if (!target)
        return;
    if (::GetParent(target) == m_form)
        ::SendMessageW(m_form, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    else
        ::SetFocus(target);
}

LRESULT MainFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (m_onCommand && lParam == 0)
            m_onCommand(LOWORD(wParam));
        return 0;
    case WM_SIZE:
        Arrange();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = ::GetFocus();
            if (focus && ::IsChild(m_window, focus))
                m_lastFocus = focus;
        }
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    case WM_SETFOCUS:
        GiveFocusBack();
        return 0;
    case WM_SETCURSOR: {
        POINT at{};
        ::GetCursorPos(&at);
        ::ScreenToClient(m_window, &at);
        const RECT divider = Split().divider;
        if (reinterpret_cast<HWND>(wParam) != m_window || LOWORD(lParam) != HTCLIENT || !PanelShown() || !::PtInRect(&divider, at))
            return ::DefWindowProcW(m_window, message, wParam, lParam);
        const bool beside = m_place == shell::PanelPlace::Beside;
        ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(beside ? IDC_SIZEWE : IDC_SIZENS)));
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        return OnDividerMouse(message, lParam);
    case WM_CAPTURECHANGED:
        m_dragOffset = -1;
        return 0;
    case WM_INITMENUPOPUP:
        if (m_menuOpening)
            m_menuOpening();
        return 0;
    case WM_DPICHANGED:
        TakeSuggestedPlace(m_window, lParam);
        return 0;
    case WM_CLOSE:
        if (m_canClose && !m_canClose())
            return 0;
        StorePlacement();
        ::DestroyWindow(m_window);
        return 0;
    case WM_DESTROY:
        m_window = nullptr;
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

} // namespace winapp

#include "winapp/DetailsPane.h"

#include "winapp/BufferedPaint.h"
#include "winapp/Dpi.h"
#include "winapp/PictureWindows.h"
#include "winapp/WindowOwner.h"

#include <algorithm>
#include <cmath>

namespace winapp {
namespace {

constexpr double kMargin = 8.0;  // logical units round the tables
constexpr double kGap = 12.0;    // between the two tables
constexpr double kLine = 20.0;   // logical units a line of the scroll bar scrolls
constexpr int kWheelLines = 3;   // lines a wheel notch scrolls, as Windows sets it by default

} // namespace

DetailsPane::DetailsPane(HWND parent, DrawingFonts& fonts, double textSize) : m_fonts(fonts)
{
    m_checks.SetMeasure(fonts.Measure(), textSize);
    m_summary.SetMeasure(fonts.Measure(), textSize);
    RegisterWindowClass(kClassName, &DetailsPane::WindowProc, CS_HREDRAW | CS_VREDRAW);
    m_window = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDetailsPaneId)), ::GetModuleHandleW(nullptr),
                                 this);
    UpdateScroll();
}

DetailsPane::~DetailsPane()
{
    if (m_window)
        ::DestroyWindow(m_window);
}

void DetailsPane::SetTables(const section::Table& summary, const section::Table& checks)
{
    const bool summaryChanged = m_summary.SetTable(summary);
    if (!m_checks.SetTable(checks) && !summaryChanged)
        return;
    UpdateScroll();
    ::InvalidateRect(m_window, nullptr, FALSE);
}

double DetailsPane::Width() const
{
    RECT client{};
    ::GetClientRect(m_window, &client);
    return std::max(1.0, client.right / ScaleOf(m_window) - 2 * kMargin);
}

section::DetailsPlace DetailsPane::Place() const { return section::PlaceDetails(m_checks, m_summary, Width(), kGap); }

void DetailsPane::UpdateScroll()
{
    if (!m_window)
        return;
    RECT client{};
    ::GetClientRect(m_window, &client);
    const double scale = ScaleOf(m_window);
    const int content = static_cast<int>(std::ceil((Place().height + 2 * kMargin) * scale));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = std::max(0, content - 1);
    info.nPage = static_cast<UINT>(std::max<LONG>(0, client.bottom));
    ::SetScrollInfo(m_window, SB_VERT, &info, TRUE);
    ScrollTo(m_scroll);
}

void DetailsPane::ScrollTo(int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    ::GetScrollInfo(m_window, SB_VERT, &info);
    const int last = std::max(0, info.nMax - static_cast<int>(info.nPage) + 1);
    position = std::clamp(position, 0, last);
    info.fMask = SIF_POS;
    info.nPos = position;
    ::SetScrollInfo(m_window, SB_VERT, &info, TRUE);
    if (position != m_scroll) {
        m_scroll = position;
        ::InvalidateRect(m_window, nullptr, FALSE);
    }
}

void DetailsPane::Paint(Gdiplus::Graphics& graphics)
{
    const section::DetailsPlace place = Place();
    const double top = kMargin - m_scroll / ScaleOf(m_window);
    const auto paint = [&](const section::TableLayouts& table, const section::Box& box) {
        const Gdiplus::GraphicsState state = graphics.Save();
        graphics.TranslateTransform(static_cast<Gdiplus::REAL>(kMargin + box.left), static_cast<Gdiplus::REAL>(top + box.top));
        PaintDrawing(graphics, m_fonts, table.At(box.width).drawing);
        graphics.Restore(state);
    };
    paint(m_checks, place.checks);
    paint(m_summary, place.summary);
}

LRESULT DetailsPane::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintBuffered(m_window, [this](Gdiplus::Graphics& graphics, double, double) { Paint(graphics); });
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_SIZE:
    case WM_DPICHANGED_AFTERPARENT:
        UpdateScroll();
        return 0;
    case WM_VSCROLL: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        ::GetScrollInfo(m_window, SB_VERT, &info);
        const int line = static_cast<int>(std::lround(kLine * ScaleOf(m_window)));
        const int page = static_cast<int>(info.nPage);
        static constexpr struct {
            WORD code;
            int lines;
            int pages;
        } kSteps[] = {{SB_LINEUP, -1, 0}, {SB_LINEDOWN, 1, 0}, {SB_PAGEUP, 0, -1}, {SB_PAGEDOWN, 0, 1}};
        switch (LOWORD(wParam)) {
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            ScrollTo(info.nTrackPos);
            break;
        case SB_TOP:
            ScrollTo(0);
            break;
        case SB_BOTTOM:
            ScrollTo(info.nMax);
            break;
        default:
            for (const auto& step : kSteps)
                if (step.code == LOWORD(wParam))
                    ScrollTo(m_scroll + step.lines * line + step.pages * page);
        }
        return 0;
    }
    case WM_MOUSEWHEEL: {
        const int line = static_cast<int>(std::lround(kLine * ScaleOf(m_window)));
        ScrollTo(m_scroll - GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines * line / WHEEL_DELTA);
        return 0;
    }
    case kAskDetailsScroll:
        return m_scroll;
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK DetailsPane::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return OwnedWindowProc(&DetailsPane::m_window, &DetailsPane::OnMessage, window, message, wParam, lParam);
}

} // namespace winapp

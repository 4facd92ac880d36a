#include "winapp/PicturePanel.h"
#include "winapp/WindowOwner.h"

#include "form/TendraView.h"
#include "section/ElevationDrawing.h"
#include "section/SectionChecks.h"
#include "section/SectionDrawing.h"

#include <algorithm>
#include <memory>

namespace winapp {
namespace {

// The panel's parts, as shares of its height: the picture on top, the elevation under it, the
// tables in the rest.
constexpr double kPictureShare = 0.4;
constexpr double kElevationShare = 0.18;
constexpr double kTextSize = 12.0;     // logical pixels
constexpr double kMargin = 8.0;        // logical pixels round the tables
constexpr double kLeftCellShare = 0.4;

section::Role RoleOf(section::Tone tone)
{
    switch (tone) {
    case section::Tone::Note:
        return section::Role::Muted;
    case section::Tone::Breach:
        return section::Role::Breach;
    case section::Tone::Plain:
        break;
    }
    return section::Role::Ink;
}

} // namespace

PicturePanel::PicturePanel(HWND parent, CTendraView& view) : m_view(view)
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &PicturePanel::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kClassName;
    ::RegisterClassExW(&windowClass);
    m_window = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr, instance, this);
    Refresh();
}

PicturePanel::~PicturePanel()
{
    if (m_window)
        ::DestroyWindow(m_window);
}

void PicturePanel::Refresh() { ShowProposal(m_shown.Read(m_view).layout, {}); }

void PicturePanel::ShowProposal(const Layout& proposed, std::vector<std::pair<int, int>> marked)
{
    m_input = section::SectionInputFromForm(m_view, proposed);
    m_input.marked = std::move(marked);
    m_geometry = section::BuildGeometry(m_input);
    m_summary = section::Summarise(m_input, m_geometry);
    m_elevation = section::BuildElevation(m_input);
    m_summaryTable = section::SummaryTable(m_summary);
    m_checksTable = section::ChecksTable(section::RunChecks(m_input, m_checkSettings));
    if (m_window)
        ::InvalidateRect(m_window, nullptr, FALSE);
}

void PicturePanel::SetCheckSettings(const section::CheckSettings& settings)
{
    m_checkSettings = settings;
    Refresh();
}

double PicturePanel::PaintTable(Gdiplus::Graphics& graphics, const section::Table& table, double left, double top,
                                double width)
{
    const section::MeasureText measure = m_fonts.Measure();
    const double line = measure("Xg", kTextSize).height;
    double y = top;
    if (!table.title.empty()) {
        PaintText(graphics, m_fonts, table.title, left, y, kTextSize, section::Role::Ink);
        if (!table.note.empty())
            PaintText(graphics, m_fonts, table.note, left + measure(table.title + "  ", kTextSize).width, y, kTextSize,
                      section::Role::Muted);
        y += line * 1.3;
    }
    const double leftWidth = width * kLeftCellShare;
    const double rightLeft = left + leftWidth + kMargin;
    const double rightWidth = width - leftWidth - kMargin;
    for (const section::TableRow& row : table.rows) {
        double leftY = y;
        double rightY = y;
        for (const section::TableLine& cell : row.left)
            for (const std::string& text : section::WrapText(cell.text, leftWidth, kTextSize, measure)) {
                PaintText(graphics, m_fonts, text, left, leftY, kTextSize, RoleOf(cell.tone));
                leftY += line;
            }
        for (const section::TableLine& cell : row.right)
            for (const std::string& text : section::WrapText(cell.text, rightWidth, kTextSize, measure)) {
                PaintText(graphics, m_fonts, text, rightLeft, rightY, kTextSize, RoleOf(cell.tone));
                rightY += line;
            }
        y = std::max(leftY, rightY) + line * 0.25;
    }
    return y;
}

void PicturePanel::Paint(HDC dc)
{
    RECT client{};
    ::GetClientRect(m_window, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    // Drawn off screen at the device's pixels, laid out in logical ones.
    const double scale = ::GetDpiForWindow(m_window) / 96.0;
    const double width = client.right / scale;
    const double height = client.bottom / scale;
    Gdiplus::Bitmap buffer(client.right, client.bottom, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&buffer);
        graphics.Clear(GdiColourOf(section::Role::Ground));
        graphics.ScaleTransform(static_cast<Gdiplus::REAL>(scale), static_cast<Gdiplus::REAL>(scale));
        const section::MeasureText measure = m_fonts.Measure();

        const double pictureHeight = height * kPictureShare;
        const section::PictureLayout picture =
            section::DrawSection(m_input, m_geometry, m_summary, section::Canvas{width, pictureHeight, kTextSize, measure});
        PaintDrawing(graphics, m_fonts, picture.drawing);

        const double elevationHeight = height * kElevationShare;
        graphics.TranslateTransform(0, static_cast<Gdiplus::REAL>(pictureHeight));
        PaintDrawing(graphics, m_fonts,
                     section::DrawElevation(m_elevation, m_input.usUnits, section::Canvas{width, elevationHeight, kTextSize, measure}));
        graphics.ResetTransform();
        graphics.ScaleTransform(static_cast<Gdiplus::REAL>(scale), static_cast<Gdiplus::REAL>(scale));

        // The summary and the checks side by side under the elevation.
        const double top = pictureHeight + elevationHeight + kMargin;
        const double column = (width - 3 * kMargin) / 2;
        PaintTable(graphics, m_summaryTable, kMargin, top, column);
        PaintTable(graphics, m_checksTable, 2 * kMargin + column, top, column);
    }
    Gdiplus::Graphics screen(dc);
    screen.DrawImage(&buffer, 0, 0);
}

LRESULT CALLBACK PicturePanel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    PicturePanel* panel = WindowOwner<PicturePanel>(window, message, lParam);
    if (!panel)
        return ::DefWindowProcW(window, message, wParam, lParam);
    panel->m_window = window;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = ::BeginPaint(window, &paint);
        panel->Paint(dc);
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_DESTROY:
        panel->m_window = nullptr;
        return 0;
    default:
        return ::DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace winapp

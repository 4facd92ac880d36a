#include "winapp/PicturePanel.h"
#include "winapp/WindowOwner.h"

#include "form/TendraView.h"
#include "section/ElevationDrawing.h"
#include "section/SectionChecks.h"
#include "section/SectionDrawing.h"
#include "winapp/BufferedPaint.h"
#include "winapp/DetailsPane.h"
#include "winapp/Dpi.h"
#include "winapp/LargerPicture.h"
#include "winapp/PictureWindows.h"
#include "winapp/WideText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace winapp {
namespace {

// The panel's parts, as shares of its height: the picture on top, the elevation under it, the
// note and the tables (which scroll) in the rest.
constexpr double kPictureShare = 0.4;
constexpr double kElevationShare = 0.18;
constexpr double kTextSize = kPictureTextSize;
constexpr double kMargin = 8.0;  // logical pixels round the note

int Pixels(double logical, double scale) { return static_cast<int>(std::lround(logical * scale)); }

} // namespace

PicturePanel::PicturePanel(HWND parent, CTendraView& view, SectionPicture::CellClick onCell)
    : m_view(view), m_onCell(std::move(onCell))
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    RegisterWindowClass(kClassName, &PicturePanel::WindowProc, CS_HREDRAW | CS_VREDRAW);
    m_ground = ::CreateSolidBrush(GdiColourOf(section::Role::Ground).ToCOLORREF());
    m_window = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 10, 10, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPicturePanelId)), instance, this);
    m_picture = std::make_unique<SectionPicture>(m_window, m_fonts, m_onCell);
    m_note = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_LEFT | SS_NOPREFIX, 0, 0, 10, 10, m_window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kUnreadBoxesId)), instance, nullptr);
    m_details = std::make_unique<DetailsPane>(m_window, m_fonts, kTextSize);
    Arrange();
    Refresh();
}

PicturePanel::~PicturePanel()
{
    m_larger.reset();
    if (m_window)
        ::DestroyWindow(m_window);
    m_details.reset();
    m_picture.reset();
    if (m_noteFont)
        ::DeleteObject(m_noteFont);
    if (m_ground)
        ::DeleteObject(m_ground);
}

void PicturePanel::Refresh()
{
    const form::ShownLayout shown = m_shown.Read(m_view);
    SetNote(form::UnreadBoxesNote(shown));
    Show(section::SectionInputFromForm(m_view, shown.layout, m_outlines.Of(m_view.GetDocument())));
    if (m_larger)
        m_larger->SetSection(Input());
}

void PicturePanel::ShowProposal(const Layout& proposed, std::vector<std::pair<int, int>> marked)
{
    section::SectionInput input = section::SectionInputFromForm(m_view, proposed, m_outlines.Of(m_view.GetDocument()));
    input.marked = std::move(marked);
    Show(std::move(input));
}

void PicturePanel::Show(section::SectionInput input)
{
    m_picture->SetSection(std::move(input));
    m_elevation = section::BuildElevation(Input());
    m_details->SetTables(section::SummaryTable(m_picture->Summary()), section::ChecksTable(section::RunChecks(Input(), m_checkSettings)));
    if (m_window)
        ::InvalidateRect(m_window, nullptr, FALSE);
}

void PicturePanel::SetCheckSettings(const section::CheckSettings& settings)
{
    m_checkSettings = settings;
    Refresh();
}

void PicturePanel::ShowLarger()
{
    if (!m_larger) {
        m_larger = std::make_unique<LargerPicture>(::GetAncestor(m_window, GA_ROOT), m_fonts, m_onCell);
        m_larger->SetSection(Input());
    }
    m_larger->Show();
}

void PicturePanel::SetNote(const std::string& note)
{
    std::wstring text = WideFromLatin1(note);
    if (text == m_noteText)
        return;
    m_noteText = std::move(text);
    ::SetWindowTextW(m_note, m_noteText.c_str());
    ::ShowWindow(m_note, m_noteText.empty() ? SW_HIDE : SW_SHOWNA);
    Arrange();
}

void PicturePanel::Arrange()
{
    RECT client{};
    ::GetClientRect(m_window, &client);
    const UINT dpi = ::GetDpiForWindow(m_window);
    const double scale = ScaleOf(m_window);
    const double height = client.bottom / scale;
    m_pictureHeight = height * kPictureShare;
    m_elevationHeight = height * kElevationShare;
    if (m_picture)
        ::MoveWindow(m_picture->Window(), 0, 0, client.right, Pixels(m_pictureHeight, scale), TRUE);
    double tablesTop = m_pictureHeight + m_elevationHeight;

    // The note in the tables' face and size, as many lines as its width needs.
    if (m_note && m_noteFontDpi != dpi) {
        if (m_noteFont)
            ::DeleteObject(m_noteFont);
        m_noteFont = ::CreateFontW(-Pixels(kTextSize, scale), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, kDrawingFont);
        m_noteFontDpi = dpi;
        ::SendMessageW(m_note, WM_SETFONT, reinterpret_cast<WPARAM>(m_noteFont), FALSE);
    }
    if (m_note && !m_noteText.empty()) {
        const int noteWidth = std::max(1, static_cast<int>(client.right) - 2 * Pixels(kMargin, scale));
        RECT extent{0, 0, noteWidth, 0};
        if (const HDC dc = ::GetDC(m_note)) {
            const HGDIOBJ before = ::SelectObject(dc, m_noteFont);
            ::DrawTextW(dc, m_noteText.c_str(), static_cast<int>(m_noteText.size()), &extent,
                        DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            ::SelectObject(dc, before);
            ::ReleaseDC(m_note, dc);
        }
        ::MoveWindow(m_note, Pixels(kMargin, scale), Pixels(tablesTop + kMargin, scale), noteWidth, extent.bottom, TRUE);
        tablesTop += kMargin + extent.bottom / scale;
    }
    if (m_details) {
        const int top = Pixels(tablesTop, scale);
        ::MoveWindow(m_details->Window(), 0, top, client.right, std::max(0, static_cast<int>(client.bottom) - top), TRUE);
    }
    ::InvalidateRect(m_window, nullptr, FALSE);
}

void PicturePanel::Paint(Gdiplus::Graphics& graphics, double width)
{
    // The picture, the note and the tables are windows of their own over the panel.
    const section::MeasureText measure = m_fonts.Measure();
    const Gdiplus::GraphicsState logical = graphics.Save();
    graphics.TranslateTransform(0, static_cast<Gdiplus::REAL>(m_pictureHeight));
    PaintDrawing(graphics, m_fonts,
                 section::DrawElevation(m_elevation, Input().usUnits, section::Canvas{width, m_elevationHeight, kTextSize, measure}));
    graphics.Restore(logical);
}

LRESULT PicturePanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        PaintBuffered(m_window, [this](Gdiplus::Graphics& graphics, double width, double) { Paint(graphics, width); });
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_SIZE:
    case WM_DPICHANGED_AFTERPARENT:
        Arrange();
        return 0;
    case WM_CTLCOLORSTATIC: {
        // The note on the panel's ground, in its ink.
        const HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, GdiColourOf(section::Role::Ink).ToCOLORREF());
        ::SetBkColor(dc, GdiColourOf(section::Role::Ground).ToCOLORREF());
        return reinterpret_cast<LRESULT>(m_ground);
    }
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PicturePanel::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return OwnedWindowProc(&PicturePanel::m_window, &PicturePanel::OnMessage, window, message, wParam, lParam);
}

} // namespace winapp

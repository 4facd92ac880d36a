#include "winapp/DrawingPainter.h"

#include "winapp/WideText.h"

#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

namespace winapp {
namespace {

Gdiplus::PointF PointOf(section::Xy p) { return {static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y)}; }

std::vector<Gdiplus::PointF> PointsOf(const std::vector<section::Xy>& points)
{
    std::vector<Gdiplus::PointF> converted;
    converted.reserve(points.size());
    for (const section::Xy& p : points)
        converted.push_back(PointOf(p));
    return converted;
}

std::unique_ptr<Gdiplus::Pen> PenOf(const section::Pen& pen)
{
    if (pen.role == section::Role::None || !(pen.width > 0.0))
        return nullptr;
    auto drawn = std::make_unique<Gdiplus::Pen>(GdiColourOf(pen.role), static_cast<Gdiplus::REAL>(pen.width));
    switch (pen.dash) {
    case section::Dash::Solid:
        break;
    case section::Dash::Dashed:
        drawn->SetDashStyle(Gdiplus::DashStyleDash);
        break;
    case section::Dash::DashDot:
        drawn->SetDashStyle(Gdiplus::DashStyleDashDot);
        break;
    }
    return drawn;
}

struct Painter {
    Gdiplus::Graphics& graphics;
    DrawingFonts& fonts;

    void operator()(const section::Polyline& line) const
    {
        if (const auto pen = PenOf(line.pen); pen && line.points.size() >= 2) {
            const std::vector<Gdiplus::PointF> points = PointsOf(line.points);
            graphics.DrawLines(pen.get(), points.data(), static_cast<INT>(points.size()));
        }
    }
    void operator()(const section::Polygon& polygon) const
    {
        if (polygon.points.size() < 2)
            return;
        const std::vector<Gdiplus::PointF> points = PointsOf(polygon.points);
        if (polygon.fill != section::Role::None) {
            Gdiplus::SolidBrush brush(GdiColourOf(polygon.fill));
            graphics.FillPolygon(&brush, points.data(), static_cast<INT>(points.size()));
        }
        if (const auto pen = PenOf(polygon.pen))
            graphics.DrawPolygon(pen.get(), points.data(), static_cast<INT>(points.size()));
    }
    void operator()(const section::Circle& circle) const
    {
        const auto r = static_cast<Gdiplus::REAL>(circle.radius);
        const Gdiplus::RectF box(static_cast<Gdiplus::REAL>(circle.centre.x) - r, static_cast<Gdiplus::REAL>(circle.centre.y) - r,
                                 2 * r, 2 * r);
        if (circle.fill != section::Role::None) {
            Gdiplus::SolidBrush brush(GdiColourOf(circle.fill));
            graphics.FillEllipse(&brush, box);
        }
        if (const auto pen = PenOf(circle.pen))
            graphics.DrawEllipse(pen.get(), box);
    }
    void operator()(const section::Text& text) const
    {
        const std::wstring wide = WideFromLatin1(text.text);
        const section::Box box = section::TextBox(text.at, text.anchor, fonts.Measure(wide, text.size));
        Gdiplus::SolidBrush brush(GdiColourOf(text.role));
        graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &fonts.At(text.size),
                            Gdiplus::PointF(static_cast<Gdiplus::REAL>(box.left), static_cast<Gdiplus::REAL>(box.top)),
                            &fonts.Format(), &brush);

    }
};

} // namespace

Gdiplus::Color GdiColourOf(section::Role role)
{
    const section::Rgba c = section::ColourOf(role);
    return Gdiplus::Color(c.a, c.r, c.g, c.b);
}

DrawingFonts::DrawingFonts()
    : m_format(Gdiplus::StringFormat::GenericTypographic()->Clone()), m_measuring(::CreateCompatibleDC(nullptr))
{
    m_format->SetFormatFlags(m_format->GetFormatFlags() | Gdiplus::StringFormatFlagsMeasureTrailingSpaces |
                             Gdiplus::StringFormatFlagsNoWrap);
    // The face GDI sets the font in (itself where it is installed, else its substitute): GDI+
    // finds only families it knows by their own name.
    LOGFONTW wanted{};
    wanted.lfHeight = -12;
    wanted.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpynW(wanted.lfFaceName, kDrawingFont, LF_FACESIZE);
    const Gdiplus::Font chosen(m_measuring, &wanted);
    auto family = std::make_unique<Gdiplus::FontFamily>();
    if (chosen.GetLastStatus() == Gdiplus::Ok && chosen.GetFamily(family.get()) == Gdiplus::Ok)
        m_family = std::move(family);
}

DrawingFonts::~DrawingFonts()
{
    if (m_measuring)
        ::DeleteDC(m_measuring);
}

Gdiplus::Font& DrawingFonts::At(double size)
{
    auto& font = m_fonts[size];
    if (!font) {
        const auto em = static_cast<Gdiplus::REAL>(size);
        font = m_family ? std::make_unique<Gdiplus::Font>(m_family.get(), em, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel)
                        : std::make_unique<Gdiplus::Font>(kDrawingFont, em, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    }
    return *font;
}

section::TextExtent DrawingFonts::Measure(const std::wstring& text, double size)
{
    Gdiplus::Graphics graphics(m_measuring);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    Gdiplus::Font& font = At(size);
    Gdiplus::RectF box;
    graphics.MeasureString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), m_format.get(), &box);
    return {box.Width, font.GetHeight(&graphics)};
}

section::MeasureText DrawingFonts::Measure()
{
    return [this](std::string_view text, double size) { return Measure(WideFromLatin1(text), size); };
}

void PaintDrawing(Gdiplus::Graphics& graphics, DrawingFonts& fonts, const section::Drawing& drawing, std::size_t first,
                  std::size_t last)
{
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const Painter painter{graphics, fonts};
    last = std::min(last, drawing.items.size());
    for (std::size_t i = first; i < last; ++i)
        std::visit(painter, drawing.items[i]);
}

void PaintText(Gdiplus::Graphics& graphics, DrawingFonts& fonts, const std::string& text, double x, double y, double size,
               section::Role role)
{
    const Painter painter{graphics, fonts};
    painter(section::Text{{x, y}, section::Anchor::TopLeft, size, text, role});
}

GdiPlusSession::GdiPlusSession()
{
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&m_token, &input, nullptr);
}

GdiPlusSession::~GdiPlusSession()
{
    if (m_token)
        Gdiplus::GdiplusShutdown(m_token);
}

} // namespace winapp

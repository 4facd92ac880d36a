#include "app/DrawingPainter.h"

#include "app/TextConversions.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace {

double ScreenDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// `font` at a pixel size on a device of `dpi` dots per inch.
QFont FontAt(const QFont& font, double size, double dpi)
{
    QFont sized = font;
    sized.setPointSizeF(std::max(1.0, size * 72.0 / dpi));
    return sized;
}

QPen PenOf(const section::Pen& pen)
{
    if (pen.role == section::Role::None)
        return Qt::NoPen;
    QPen shown(QColourOf(pen.role), pen.width);
    shown.setCapStyle(Qt::FlatCap);
    shown.setStyle(pen.dash == section::Dash::Dashed ? Qt::DashLine : pen.dash == section::Dash::DashDot ? Qt::DashDotLine : Qt::SolidLine);
    return shown;
}

QBrush BrushOf(section::Role fill) { return fill == section::Role::None ? QBrush(Qt::NoBrush) : QBrush(QColourOf(fill)); }

QPolygonF PolygonOf(const std::vector<section::Xy>& points)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const section::Xy& p : points)
        polygon << QPointF(p.x, p.y);
    return polygon;
}

} // namespace

QColor QColourOf(section::Role role)
{
    const section::Rgba c = section::ColourOf(role);
    return QColor(c.r, c.g, c.b, c.a);
}

double TextSizeOf(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * ScreenDpi() / 72.0;
}

section::MeasureText MeasureIn(const QFont& font)
{
    struct Cache {
        QFont font;
        double dpi;
        std::map<double, QFontMetricsF> metrics;
        std::map<std::pair<double, std::string>, section::TextExtent> extents;
    };
    auto cache = std::make_shared<Cache>(Cache{font, ScreenDpi(), {}, {}});
    return [cache](std::string_view text, double size) {
        auto key = std::make_pair(size, std::string(text));
        if (const auto known = cache->extents.find(key); known != cache->extents.end())
            return known->second;
        auto metrics = cache->metrics.find(size);
        if (metrics == cache->metrics.end())
            metrics = cache->metrics.emplace(size, QFontMetricsF(FontAt(cache->font, size, cache->dpi))).first;
        const section::TextExtent extent{metrics->second.horizontalAdvance(FromLatin1(key.second)), metrics->second.height()};
        cache->extents.emplace(std::move(key), extent);
        return extent;
    };
}

section::Canvas CanvasFor(double width, double height, const QFont& font)
{
    return {width, height, TextSizeOf(font), MeasureIn(font)};
}

void PaintDrawing(QPainter& painter, const section::Drawing& drawing, const QFont& font, std::size_t first, std::size_t last)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : ScreenDpi();
    double fontSize = -1;
    last = std::min(last, drawing.items.size());
    for (std::size_t i = first; i < last; ++i) {
        const section::Primitive& item = drawing.items[i];
        if (const auto* line = std::get_if<section::Polyline>(&item)) {
            painter.setPen(PenOf(line->pen));
            painter.drawPolyline(PolygonOf(line->points));
        } else if (const auto* shape = std::get_if<section::Polygon>(&item)) {
            painter.setPen(PenOf(shape->pen));
            painter.setBrush(BrushOf(shape->fill));
            painter.drawPolygon(PolygonOf(shape->points));
        } else if (const auto* circle = std::get_if<section::Circle>(&item)) {
            painter.setPen(PenOf(circle->pen));
            painter.setBrush(BrushOf(circle->fill));
            painter.drawEllipse(QPointF(circle->centre.x, circle->centre.y), circle->radius, circle->radius);
        } else if (const auto* text = std::get_if<section::Text>(&item)) {
            if (text->size != fontSize) {
                painter.setFont(FontAt(font, text->size, dpi));
                fontSize = text->size;
            }
            const QString shown = FromLatin1(text->text);
            const QFontMetricsF metrics(painter.font(), painter.device());
            const section::Box box = section::TextBox(text->at, text->anchor, {metrics.horizontalAdvance(shown), metrics.height()});
            painter.setPen(QColourOf(text->role));
            painter.drawText(QRectF(box.left, box.top, box.width, box.height), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, shown);
        }
    }
    painter.restore();
}

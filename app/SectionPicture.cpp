#include "app/SectionPicture.h"

#include "app/PictureColours.h"
#include "framework/Numbers.h"
#include "section/SectionSummary.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kMargin = 14.0;
constexpr double kLegendLeast = 50.0;  // two lines of legend beside the scale bar

// The band under the drawing for the scale bar and two lines of legend, in the font they use.
double LegendHeight(const QFont& font)
{
    return std::max(kLegendLeast, 2 * QFontMetricsF(font).lineSpacing() + 18);
}

using namespace picture;

// World (ft, m; y up) to widget (pixels; y down), keeping proportions.
struct Mapping {
    double scale = 1.0;
    double left = 0.0;   // world x at the drawing's left edge
    double bottom = 0.0; // world y at its bottom edge
    QPointF origin;      // widget point of (left, bottom)

    QPointF Map(section::Point p) const { return {origin.x() + (p.x - left) * scale, origin.y() - (p.y - bottom) * scale}; }
    section::Point Unmap(QPointF q) const { return {left + (q.x() - origin.x()) / scale, bottom + (origin.y() - q.y()) / scale}; }
};

Mapping MappingFor(const QRectF& area, const section::SectionGeometry& geometry, const QFont& font)
{
    const section::Bounds& b = geometry.bounds;
    const QRectF drawing = area.adjusted(kMargin, kMargin, -kMargin, -kMargin - LegendHeight(font));
    // A section with no extent in one direction still gets a sensible scale.
    const double width = std::max(b.Width(), 1e-9);
    const double height = std::max(b.Height(), 1e-9);
    Mapping m;
    m.scale = std::max(std::min(drawing.width() / width, drawing.height() / height), 1e-9);
    if (b.Width() <= 1e-9 && b.Height() <= 1e-9)
        m.scale = 100.0;
    m.left = b.left;
    m.bottom = b.bottom;
    const double usedWidth = b.Width() * m.scale;
    const double usedHeight = b.Height() * m.scale;
    m.origin = {drawing.left() + (drawing.width() - usedWidth) / 2, drawing.bottom() - (drawing.height() - usedHeight) / 2};
    return m;
}

double StrandRadius(const section::SectionInput& input, const Mapping& m, double perLength)
{
    double spacing = std::numeric_limits<double>::infinity();
    for (double s : {input.horzSpacing, input.vertSpacing})
        if (s > 0.0)
            spacing = std::min(spacing, s / perLength * m.scale);
    if (!std::isfinite(spacing))
        spacing = 16.0;
    return std::clamp(0.36 * spacing, 2.5, 14.0);
}

void DrawStrand(QPainter& p, QPointF at, double r, section::StrandKind kind, int group)
{
    p.setPen(QPen(Qt::black, 0.8));
    switch (kind) {
    case section::StrandKind::Straight:
        p.setBrush(kStraight);
        p.drawEllipse(at, r, r);
        break;
    case section::StrandKind::Draped: {
        p.setBrush(kDraped);
        QPolygonF diamond;
        diamond << at + QPointF(0, -r * 1.2) << at + QPointF(r * 1.2, 0) << at + QPointF(0, r * 1.2) << at + QPointF(-r * 1.2, 0);
        p.drawPolygon(diamond);
        break;
    }
    case section::StrandKind::Debonded:
        p.setBrush(Qt::white);
        p.setPen(QPen(GroupColour(group), std::max(1.5, r * 0.35)));
        p.drawEllipse(at, r, r);
        break;
    }
}

void DrawCross(QPainter& p, QPointF at, double r)
{
    p.setPen(QPen(kFaint, 1.0));
    p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
}

// A round length (1, 2 or 5 times a power of ten, in inches or millimetres) about `target` long.
double NiceLength(double target)
{
    if (!(target > 0.0) || !std::isfinite(target))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= target)
            return step * power;
    return 10.0 * power;
}

// Draws the scale bar and returns where it ends on the right, its label included.
double DrawScaleBar(QPainter& p, const QRectF& area, const Mapping& m, double perLength, bool us)
{
    const double pixelsPerUnit = m.scale / perLength;  // per inch or millimetre
    const double length = NiceLength(90.0 / pixelsPerUnit);
    const double pixels = length * pixelsPerUnit;
    const QPointF start(area.left() + kMargin, area.bottom() - LegendHeight(p.font()) + 4);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(start, start + QPointF(pixels, 0));
    p.drawLine(start + QPointF(0, -4), start + QPointF(0, 4));
    p.drawLine(start + QPointF(pixels, -4), start + QPointF(pixels, 4));
    // The label's box from the font it is drawn in (a page of a PDF draws at many more pixels).
    const QString label = QString::fromLatin1(fw::FormatShortest(length) + (us ? " in" : " mm"));
    const QFontMetricsF metrics(p.font());
    const double labelWidth = std::max(pixels, metrics.horizontalAdvance(label) + 2);
    p.drawText(QRectF(start.x(), start.y() + 3, labelWidth, metrics.height() + 1), Qt::AlignLeft | Qt::AlignTop, label);
    return start.x() + labelWidth;
}

void DrawLegend(QPainter& p, const QRectF& area, const section::SectionGeometry& geometry, double scaleBarEnd)
{
    std::array<bool, 10> groups{};
    for (const section::StrandMark& s : geometry.strands)
        if (s.kind == section::StrandKind::Debonded)
            groups[static_cast<std::size_t>(s.group)] = true;

    const QFontMetricsF metrics(p.font());
    const double firstX = std::max(area.left() + kMargin + 130, scaleBarEnd + 16);
    double x = firstX;
    double y = area.bottom() - LegendHeight(p.font()) + 8;
    const auto item = [&](const QString& label, auto draw) {
        const double width = 26 + metrics.horizontalAdvance(label);
        if (x + width > area.right() - kMargin && x > firstX) {
            x = firstX;  // on to the second line
            y += metrics.lineSpacing() + 4;
        }
        draw(QPointF(x + 6, y));
        p.setPen(Qt::black);
        p.drawText(QPointF(x + 16, y + metrics.ascent() / 2 - 1), label);
        x += width;
    };
    item(QStringLiteral("Straight"), [&](QPointF at) { DrawStrand(p, at, 5, section::StrandKind::Straight, -1); });
    item(QStringLiteral("Draped"), [&](QPointF at) { DrawStrand(p, at, 5, section::StrandKind::Draped, -1); });
    for (int g = 0; g < 10; ++g)
        if (groups[static_cast<std::size_t>(g)])
            item(QStringLiteral("Debond %1").arg(g), [&](QPointF at) { DrawStrand(p, at, 5, section::StrandKind::Debonded, g); });
    item(QStringLiteral("Blocked"), [&](QPointF at) { DrawCross(p, at, 4); });
    item(QStringLiteral("Free"), [&](QPointF at) {
        p.setPen(Qt::NoPen);
        p.setBrush(kFaint);
        p.drawEllipse(at, 2, 2);
    });
    item(QStringLiteral("CG strands"), [&](QPointF at) {
        p.setPen(QPen(Qt::red, 1.2));
        p.drawLine(at + QPointF(-5, 0), at + QPointF(5, 0));
        p.drawLine(at + QPointF(0, -5), at + QPointF(0, 5));
    });
}

} // namespace

std::vector<QRectF> GroupDigitBoxes(const std::vector<QPointF>& centres, const std::vector<bool>& debonded, double r,
                                    const QSizeF& digit)
{
    std::vector<QRectF> boxes(centres.size());
    const double w = digit.width();
    const double h = digit.height();
    const bool inside = 2 * r >= 1.1 * std::max(w, h);
    // Sides in order of preference, as offsets of the box's centre in radii and half boxes.
    struct Side {
        double rx, ry, bx, by;
    };
    static constexpr Side kSides[] = {{1, 0, 1, 0},   {-1, 0, -1, 0}, {0, -1, 0, -1}, {0, 1, 0, 1},
                                      {0.7, -0.7, 1, -1}, {-0.7, -0.7, -1, -1}, {0.7, 0.7, 1, 1}, {-0.7, 0.7, -1, 1}};
    const auto covers = [&](const QRectF& box, std::size_t self) {
        for (std::size_t j = 0; j < centres.size(); ++j)
            if (j != self && box.intersects(QRectF(centres[j].x() - r, centres[j].y() - r, 2 * r, 2 * r)))
                return true;
        for (std::size_t j = 0; j < self; ++j)
            if (!boxes[j].isEmpty() && box.intersects(boxes[j]))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < centres.size(); ++i) {
        if (!debonded[i])
            continue;
        const QPointF at = centres[i];
        const auto boxAt = [&](const Side& side) {
            const QPointF centre = at + QPointF(side.rx * (r + 1) + side.bx * w / 2, side.ry * (r + 1) + side.by * h / 2);
            return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
        };
        if (inside) {
            boxes[i] = QRectF(at.x() - w / 2, at.y() - h / 2, w, h);
            continue;
        }
        boxes[i] = boxAt(kSides[0]);
        for (const Side& side : kSides) {
            if (const QRectF box = boxAt(side); !covers(box, i)) {
                boxes[i] = box;
                break;
            }
        }
    }
    return boxes;
}

namespace {

// The group digits of the debonded strands, over every strand so that none hides under another.
void DrawGroupDigits(QPainter& painter, const section::SectionGeometry& geometry, const Mapping& m, double r)
{
    std::vector<QPointF> centres;
    std::vector<bool> debonded;
    for (const section::StrandMark& strand : geometry.strands) {
        centres.push_back(m.Map(strand.at));
        debonded.push_back(strand.kind == section::StrandKind::Debonded);
    }
    if (std::find(debonded.begin(), debonded.end(), true) == debonded.end())
        return;
    painter.save();
    QFont small = painter.font();
    small.setPointSizeF(std::clamp(r * 0.95, 6.5, 9.0));
    painter.setFont(small);
    const QFontMetricsF metrics(small);
    const QSizeF digit(metrics.horizontalAdvance(QLatin1Char('0')) + 2, metrics.height());
    const std::vector<QRectF> boxes = GroupDigitBoxes(centres, debonded, r, digit);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!debonded[i])
            continue;
        const int group = geometry.strands[i].group;
        if (!boxes[i].contains(centres[i])) {  // beside its ring: on a plate, readable over anything
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 230));
            painter.drawRoundedRect(boxes[i], 2, 2);
        }
        painter.setPen(GroupColour(group));
        painter.drawText(boxes[i], Qt::AlignCenter, QString::number(group));
    }
    painter.restore();
}

// The outline of a section drawn to `m`.
QPolygonF OutlineOf(const section::SectionGeometry& geometry, const Mapping& m)
{
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(geometry.outline.size()));
    for (const section::Point& point : geometry.outline)
        outline << m.Map(point);
    return outline;
}

// What a typed code never changes: the white ground and the outline, filled concrete, or a light
// dashed box when no outline was handed over.
void PaintGround(QPainter& painter, const QRectF& area, const section::SectionGeometry& geometry, const Mapping& m)
{
    painter.fillRect(area, Qt::white);
    if (geometry.schematic) {
        painter.setPen(QPen(kFaint, 1.0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(QPen(kOutline, 1.5));
        painter.setBrush(kConcrete);
    }
    painter.drawPolygon(OutlineOf(geometry, m));
}

// Everything over the ground: positions, strands, centroids, scale bar and legend.
void PaintMarks(QPainter& painter, const QRectF& area, const section::SectionInput& input,
                const section::SectionGeometry& geometry, const section::SectionSummary& summary, const Mapping& m)
{
    const double perLength = geometry.unitsPerLength;
    const double r = StrandRadius(input, m, perLength);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFaint);
    for (const section::PositionMark& free : geometry.emptyPositions)
        painter.drawEllipse(m.Map(free.at), std::max(1.5, r * 0.25), std::max(1.5, r * 0.25));
    for (const section::PositionMark& blocked : geometry.blockedPositions)
        DrawCross(painter, m.Map(blocked.at), r * 0.6);

    for (const section::StrandMark& strand : geometry.strands)
        DrawStrand(painter, m.Map(strand.at), r, strand.kind, strand.group);
    DrawGroupDigits(painter, geometry, m, r);

    // Centroid of the strands at midspan, and of the section when an outline was read.
    if (summary.centroidMidspan && !geometry.strands.empty()) {
        double sumX = 0.0;
        for (const section::StrandMark& s : geometry.strands)
            sumX += s.at.x;
        const QPointF at = m.Map({sumX / static_cast<double>(geometry.strands.size()), *summary.centroidMidspan / perLength});
        painter.setPen(QPen(Qt::red, 1.4));
        painter.drawLine(at + QPointF(-r - 4, 0), at + QPointF(r + 4, 0));
        painter.drawLine(at + QPointF(0, -r - 4), at + QPointF(0, r + 4));
    }
    if (summary.section) {
        // The mapping keeps the order of coordinates: the drawn outline's box is the mapped extent.
        const section::Bounds& extent = geometry.profile->Extent();
        const QRectF outline(m.Map({extent.left, extent.top}), m.Map({extent.right, extent.bottom}));
        const double y = m.Map({0.0, summary.section->centroidY / perLength}).y();
        painter.setPen(QPen(kOutline, 1.0, Qt::DashDotLine));
        painter.drawLine(QPointF(outline.left() - 6, y), QPointF(outline.right() + 6, y));
    }

    const double scaleBarEnd = DrawScaleBar(painter, area, m, perLength, input.usUnits);
    DrawLegend(painter, area, geometry, scaleBarEnd);
}

} // namespace

void PaintSection(QPainter& painter, const QRectF& area, const section::SectionInput& input,
                  const section::SectionGeometry& geometry)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Mapping m = MappingFor(area, geometry, painter.font());
    PaintGround(painter, area, geometry, m);
    PaintMarks(painter, area, input, geometry, section::Summarise(input, geometry), m);
    painter.restore();
}

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setToolTip(QStringLiteral("Click a strand position to edit its cell"));
    SetSection(section::SectionInput{});
}

void SectionPicture::SetSection(section::SectionInput input)
{
    m_input = std::move(input);
    m_geometry = section::BuildGeometry(m_input);
    m_summary = section::Summarise(m_input, m_geometry);
    update();
}

QPointF SectionPicture::PointOf(int column, int row) const
{
    return MappingFor(QRectF(rect()), m_geometry, font()).Map(section::StrandPosition(m_input, m_geometry.originX, column, row));
}

void SectionPicture::paintEvent(QPaintEvent*)
{
    // The ground with the outline (up to a thousand points, drawn antialiased) is drawn once per
    // size and outline and kept; each typed code redraws only the marks over it.
    if (width() <= 0 || height() <= 0)
        return;
    const QRectF area(rect());
    const Mapping m = MappingFor(area, m_geometry, font());
    // The same outline is the same profile; the schematic box is made afresh and compared.
    const auto sameOutline = [](const std::shared_ptr<const section::OutlineProfile>& kept,
                                const std::shared_ptr<const section::OutlineProfile>& now) {
        if (kept == now)
            return true;
        if (!kept || !now)
            return false;
        const std::vector<section::Point>& a = kept->Points();
        const std::vector<section::Point>& b = now->Points();
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const section::Point& p, const section::Point& q) { return p.x == q.x && p.y == q.y; });
    };
    const section::Bounds& b = m_geometry.bounds;
    const section::Bounds& kept = m_groundBounds;
    const qreal ratio = devicePixelRatioF();
    if (m_ground.isNull() || m_ground.deviceIndependentSize() != QSizeF(size()) || m_ground.devicePixelRatio() != ratio ||
        m_groundSchematic != m_geometry.schematic || kept.left != b.left || kept.bottom != b.bottom ||
        kept.right != b.right || kept.top != b.top || !sameOutline(m_groundOutline, m_geometry.profile)) {
        m_ground = QPixmap(size() * ratio);
        m_ground.setDevicePixelRatio(ratio);
        QPainter ground(&m_ground);
        ground.setRenderHint(QPainter::Antialiasing, true);
        PaintGround(ground, area, m_geometry, m);
        m_groundOutline = m_geometry.profile;
        m_groundBounds = b;
        m_groundSchematic = m_geometry.schematic;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_ground);
    painter.setRenderHint(QPainter::Antialiasing, true);
    PaintMarks(painter, area, m_input, m_geometry, m_summary, m);
}

void SectionPicture::mousePressEvent(QMouseEvent* event)
{
    const section::Point at = MappingFor(QRectF(rect()), m_geometry, font()).Unmap(event->position());
    if (const auto position = section::PositionAt(m_geometry, m_input, at); position && m_onCell) {
        m_onCell(position->entryRow, position->entryColumn);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

#include "app/ElevationView.h"

#include "app/PictureColours.h"
#include "document/TendraDoc.h"
#include "framework/Numbers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace picture;

QString KindName(const section::ElevationLine& line)
{
    if (line.kind == CTendraDoc::kStraightKind)
        return QStringLiteral("S");
    if (line.kind == CTendraDoc::kDrapedKind)
        return QStringLiteral("D");
    return QString::number(line.kind);
}

} // namespace

void PaintElevation(QPainter& p, const QRectF& area, const section::Elevation& e, bool usUnits)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    const QFontMetricsF metrics(p.font());
    const QRectF plot = area.adjusted(16, 24, -86, -36);
    const double length = e.beamLength > 0.0 ? e.beamLength
                                             : (e.stations.empty() ? 0.0 : *std::max_element(e.stations.begin(), e.stations.end()));
    if (!(length > 0.0) || !(e.beamHeight > 0.0) || plot.width() < 10 || plot.height() < 10) {
        p.setPen(Qt::black);
        p.drawText(area, Qt::AlignCenter, QStringLiteral("No beam length or height to draw"));
        p.restore();
        return;
    }
    const auto X = [&](double x) { return plot.left() + x / length * plot.width(); };
    const auto Y = [&](double depth) { return plot.top() + depth / e.beamHeight * plot.height(); };

    // The beam, top edge at depth 0.
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(kConcrete);
    p.drawRect(QRectF(QPointF(X(0), Y(0)), QPointF(X(length), Y(e.beamHeight))));

    // Stations as ticks under the beam.
    p.setPen(QPen(kFaint, 1.0));
    for (double x : e.stations)
        if (x >= 0.0 && x <= length)
            p.drawLine(QPointF(X(x), Y(e.beamHeight)), QPointF(X(x), Y(e.beamHeight) + 5));

    // Hold-down points.
    for (double x : e.holdDownPoints) {
        if (!(x >= 0.0 && x <= length))
            continue;
        p.setPen(QPen(kDraped, 1.0, Qt::DashLine));
        p.drawLine(QPointF(X(x), plot.top() - 6), QPointF(X(x), Y(e.beamHeight)));
        p.setPen(Qt::black);
        p.drawText(QPointF(X(x) - metrics.horizontalAdvance(QStringLiteral("HD")) / 2, plot.top() - 9), QStringLiteral("HD"));
    }

    // Each row group through its stations; a debond group's debonded length as a bar at each end.
    struct Label {
        double y;
        QColor colour;
        QString text;
    };
    std::vector<Label> labels;
    for (std::size_t i = 0; i < e.lines.size(); ++i) {
        const section::ElevationLine& line = e.lines[i];
        const bool draped = line.kind == CTendraDoc::kDrapedKind;
        const bool debonded = line.kind < CTendraDoc::kStraightKind;
        const QColor colour = draped ? kDraped : debonded ? GroupColour(line.kind) : kStraight;
        QPolygonF path;
        for (std::size_t s = 0; s < line.depths.size() && s < e.stations.size(); ++s)
            if (std::isfinite(line.depths[s]))
                path << QPointF(X(e.stations[s]), Y(line.depths[s]));
        p.setPen(QPen(colour, draped ? 1.8 : 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(path);
        if (draped) {
            p.setBrush(colour);
            for (const QPointF& point : path)
                p.drawEllipse(point, 2.2, 2.2);
        }
        if (debonded && line.debondedLength > 0.0 && !path.isEmpty()) {
            const double y = path.front().y();
            const double reach = std::min(line.debondedLength, length);
            QPen bar(colour, 5.0);
            bar.setCapStyle(Qt::FlatCap);
            p.setPen(bar);
            p.drawLine(QPointF(X(0), y), QPointF(X(reach), y));
            p.drawLine(QPointF(X(length - reach), y), QPointF(X(length), y));
        }
        if (!path.isEmpty())
            labels.push_back({path.back().y(), colour,
                              QStringLiteral("Row %1 %2 x%3").arg(line.row + 1).arg(KindName(line)).arg(line.count)});
    }

    // Labels at the far end, moved apart where row groups share a depth.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.y < b.y; });
    double lastY = -1e9;
    for (Label& label : labels) {
        label.y = std::max(label.y, lastY + metrics.height());
        lastY = label.y;
        p.setPen(label.colour);
        p.drawText(QPointF(X(length) + 6, label.y + metrics.ascent() / 2 - 1), label.text);
    }

    // Length and height, in the form's units.
    p.setPen(Qt::black);
    const QString unit = usUnits ? QStringLiteral(" ft") : QStringLiteral(" m");
    p.drawText(QRectF(plot.left(), Y(e.beamHeight) + 8, plot.width(), 16), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Beam length ") + QString::fromLatin1(fw::FormatFixed(length, 0, usUnits ? 2 : 3)) + unit
                   + QStringLiteral(", depth ") + QString::fromLatin1(fw::FormatFixed(e.beamHeight, 0, usUnits ? 2 : 3))
                   + unit + QStringLiteral(" (vertical scale stretched)"));
    p.restore();
}

ElevationView::ElevationView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ElevationView::SetElevation(section::Elevation elevation, bool usUnits)
{
    m_elevation = std::move(elevation);
    m_usUnits = usUnits;
    update();
}

void ElevationView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintElevation(painter, QRectF(rect()), m_elevation, m_usUnits);
}

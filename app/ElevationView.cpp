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

double BeamLengthOf(const section::Elevation& e)
{
    return e.beamLength > 0.0 ? e.beamLength : (e.stations.empty() ? 0.0 : *std::max_element(e.stations.begin(), e.stations.end()));
}

QColor ColourOf(const section::ElevationLine& line)
{
    if (line.kind == CTendraDoc::kDrapedKind)
        return kDraped;
    return line.kind < CTendraDoc::kStraightKind ? GroupColour(line.kind) : kStraight;
}

// The depth at which a line ends (its last drawn station), or NaN when it draws nothing.
double EndDepth(const section::ElevationLine& line, const section::Elevation& e)
{
    double depth = std::nan("");
    for (std::size_t s = 0; s < line.depths.size() && s < e.stations.size(); ++s)
        if (std::isfinite(line.depths[s]))
            depth = line.depths[s];
    return depth;
}

} // namespace

ElevationTexts LayOutElevationTexts(const QFontMetricsF& metrics, const QRectF& area, const section::Elevation& e, bool usUnits)
{
    ElevationTexts texts;
    const double length = BeamLengthOf(e);
    const QString unit = usUnits ? QStringLiteral(" ft") : QStringLiteral(" m");
    texts.caption.text = QStringLiteral("Beam length ") + QString::fromLatin1(fw::FormatFixed(length, 0, usUnits ? 2 : 3)) + unit
                         + QStringLiteral(", depth ") + QString::fromLatin1(fw::FormatFixed(e.beamHeight, 0, usUnits ? 2 : 3))
                         + unit + QStringLiteral(" (vertical scale stretched)");
    texts.caption.colour = Qt::black;

    // One label per end depth: the row groups that end there, in the order they are listed.
    struct Group {
        double depth;
        QString text;
        QColor colour;
        int lastRow;
    };
    std::vector<Group> groups;
    for (const section::ElevationLine& line : e.lines) {
        const double depth = EndDepth(line, e);
        if (!std::isfinite(depth))
            continue;
        const auto same = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return std::abs(g.depth - depth) < 1e-9; });
        const QString part = QStringLiteral("%1 x%2").arg(KindName(line)).arg(line.count);
        if (same == groups.end()) {
            groups.push_back({depth, QStringLiteral("Row %1 ").arg(line.row + 1) + part, ColourOf(line), line.row});
            continue;
        }
        same->text += same->lastRow == line.row ? QStringLiteral(", ") + part
                                                : QStringLiteral(", Row %1 ").arg(line.row + 1) + part;
        same->lastRow = line.row;
        if (same->colour != ColourOf(line))
            same->colour = Qt::black;
    }
    double labelWidth = 0;
    for (const Group& g : groups)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(g.text));

    const double captionWidth = std::max(1.0, area.width() - 8);
    const double captionHeight =
        metrics.boundingRect(QRectF(0, 0, captionWidth, 1e6), Qt::TextWordWrap, texts.caption.text).height();
    texts.plot = area.adjusted(16, 24, -(std::ceil(labelWidth) + 14), -(captionHeight + 16));
    texts.caption.box = QRectF(area.left() + 4, texts.plot.bottom() + 10, captionWidth, captionHeight);
    if (!(e.beamHeight > 0.0))
        return texts;

    // The labels from the top down, each at least a line below the one above; pushed back up
    // from the bottom of the plot when they run past it.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.depth < b.depth; });
    const double step = metrics.height();
    const double left = texts.plot.right() + 6;
    std::vector<double> tops;
    double lastTop = -1e9;
    for (const Group& g : groups) {
        const double lineY = texts.plot.top() + g.depth / e.beamHeight * texts.plot.height();
        lastTop = std::max(lineY - step / 2, lastTop + step);
        tops.push_back(lastTop);
    }
    double limit = texts.plot.bottom() + 8 - step;
    for (std::size_t i = tops.size(); i-- > 0;) {
        tops[i] = std::min(tops[i], limit);
        limit = tops[i] - step;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const double lineY = texts.plot.top() + groups[i].depth / e.beamHeight * texts.plot.height();
        texts.labels.push_back({QRectF(left, tops[i], metrics.horizontalAdvance(groups[i].text) + 1, step), groups[i].text,
                                groups[i].colour, lineY});
    }
    return texts;
}

void PaintElevation(QPainter& p, const QRectF& area, const section::Elevation& e, bool usUnits)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(area, Qt::white);
    const QFontMetricsF metrics(p.font());
    const ElevationTexts texts = LayOutElevationTexts(metrics, area, e, usUnits);
    const QRectF plot = texts.plot;
    const double length = BeamLengthOf(e);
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
    for (const section::ElevationLine& line : e.lines) {
        const bool draped = line.kind == CTendraDoc::kDrapedKind;
        const bool debonded = line.kind < CTendraDoc::kStraightKind;
        const QColor colour = ColourOf(line);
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
    }

    // A label per line beyond the beam's end; a leader where it had to move off its line.
    for (const ElevationText& label : texts.labels) {
        const double middle = label.box.center().y();
        if (std::abs(middle - label.lineY) > 2) {
            p.setPen(QPen(kFaint, 0.8));
            p.drawLine(QPointF(X(length), label.lineY), QPointF(label.box.left() - 1, middle));
        }
        p.setPen(label.colour);
        p.drawText(label.box, Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }

    // Length and height, in the form's units.
    p.setPen(Qt::black);
    p.drawText(texts.caption.box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, texts.caption.text);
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

#include "app/StatusLine.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeftMargin = 2.0;  // pixels before the first glyph, and kept free at the right
// Pixels a glyph's antialiased edge may reach past its advance on either side; a repaint of part
// of the line takes them in, and draws again every glyph that reaches into it.
constexpr double kInkOverhang = 2.0;

} // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // It paints its whole rectangle, so a new text repaints nothing of the status bar behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusLine::setText(const QString& text)
{
    if (text == m_text)
        return;
    // Unchanged from the first differing character on: from there to the end of the longer text.
    const auto differ = std::mismatch(m_text.begin(), m_text.end(), text.begin(), text.end());
    const qsizetype first = differ.first - m_text.begin();
    double left = 0.0;
    double right = width();
    if (isVisible()) {
        left = LeftOf(first);
        right = std::max(right, LeftOf(m_text.size()));
    }
    m_text = text;
    m_placed = false;
    setAccessibleName(m_text);
    if (!isVisible())
        return;
    right = std::max(right, LeftOf(m_text.size()));
    const int from = static_cast<int>(std::floor(left - kInkOverhang));
    const int to = static_cast<int>(std::ceil(right + kInkOverhang));
    update(QRect(from, 0, to - from, height()));
}

QSize StatusLine::sizeHint() const { return {fontMetrics().averageCharWidth() * 8, fontMetrics().height() + 2}; }

void StatusLine::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_font = QRawFont();
        m_placed = false;
    }
    QWidget::changeEvent(event);
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    m_placed = false;  // another width may fit more glyphs
    QWidget::resizeEvent(event);
}

const StatusLine::Glyphs& StatusLine::Placed()
{
    if (m_placed)
        return m_glyphs;
    if (!m_font.isValid())
        m_font = QRawFont::fromFont(font());
    Glyphs placed;
    placed.indexes = m_font.glyphIndexesForString(m_text);
    const QList<QPointF> advances = m_font.advancesForGlyphIndexes(placed.indexes);
    // The glyphs that fit, each placed after the one before it.
    const double right = width() - kLeftMargin;
    placed.positions.reserve(placed.indexes.size());
    placed.rights.reserve(placed.indexes.size());
    QPointF pen(kLeftMargin, 0.0);
    for (const QPointF& advance : advances) {
        if (pen.x() + advance.x() > right)
            break;
        placed.positions.push_back(QPointF(std::round(pen.x()), 0.0));
        pen += advance;
        placed.rights.push_back(pen.x());
    }
    placed.indexes.resize(placed.positions.size());
    m_glyphs = std::move(placed);
    m_placed = true;
    return m_glyphs;
}

double StatusLine::LeftOf(qsizetype index)
{
    const Glyphs& glyphs = Placed();
    if (index < glyphs.positions.size())
        return glyphs.positions[index].x();
    return glyphs.rights.isEmpty() ? kLeftMargin : glyphs.rights.back();
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    const Glyphs& glyphs = Placed();
    const QRect area = event->rect();
    // Only the glyphs whose ink may reach into the repainted part, in their order.
    qsizetype first = 0;
    while (first < glyphs.rights.size() && glyphs.rights[first] + kInkOverhang <= area.left())
        ++first;
    qsizetype end = first;
    while (end < glyphs.positions.size() && glyphs.positions[end].x() - kInkOverhang < area.right() + 1)
        ++end;
    QPainter painter(this);
    painter.fillRect(area, palette().color(QPalette::Window));
    if (end == first)
        return;
    QGlyphRun run;
    run.setRawFont(m_font);
    run.setGlyphIndexes(glyphs.indexes.sliced(first, end - first));
    run.setPositions(glyphs.positions.sliced(first, end - first));
    painter.setPen(palette().color(QPalette::WindowText));
    const double baseline = (height() - (m_font.ascent() + m_font.descent())) / 2.0 + m_font.ascent();
    painter.drawGlyphRun(QPointF(0.0, baseline), run);
}

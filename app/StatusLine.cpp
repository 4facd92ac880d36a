#include "app/StatusLine.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>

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
    m_text = text;
    setAccessibleName(m_text);
    update();
}

QSize StatusLine::sizeHint() const { return {fontMetrics().averageCharWidth() * 8, fontMetrics().height() + 2}; }

void StatusLine::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_font = QRawFont();
    QWidget::changeEvent(event);
}

void StatusLine::paintEvent(QPaintEvent*)
{
    if (!m_font.isValid())
        m_font = QRawFont::fromFont(font());
    const QList<quint32> glyphs = m_font.glyphIndexesForString(m_text);
    const QList<QPointF> advances = m_font.advancesForGlyphIndexes(glyphs);
    // The glyphs that fit, each placed after the one before it.
    const double right = width() - 2.0;
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    QPointF pen(2.0, 0.0);
    for (const QPointF& advance : advances) {
        if (pen.x() + advance.x() > right)
            break;
        positions.push_back(pen);
        pen += advance;
    }
    QGlyphRun run;
    run.setRawFont(m_font);
    run.setGlyphIndexes(glyphs.first(positions.size()));
    run.setPositions(positions);
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const double baseline = (height() - (m_font.ascent() + m_font.descent())) / 2.0 + m_font.ascent();
    painter.drawGlyphRun(QPointF(0.0, baseline), run);
}

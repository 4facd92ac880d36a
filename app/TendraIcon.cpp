#include "app/TendraIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// An I-girder section on a 64 x 64 canvas: top flange, web, bottom bulb, with strands as dots in
// the bottom bulb and two draped strands up the web.
QPixmap DrawBeamSection(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    QPainterPath section;
    section.moveTo(8, 4);
    section.lineTo(56, 4);
    section.lineTo(56, 12);
    section.lineTo(38, 16);
    section.lineTo(36, 40);
    section.lineTo(50, 46);
    section.lineTo(50, 60);
    section.lineTo(14, 60);
    section.lineTo(14, 46);
    section.lineTo(28, 40);
    section.lineTo(26, 16);
    section.lineTo(8, 12);
    section.closeSubpath();
    painter.setPen(QPen(QColor(60, 60, 70), 2.0));
    painter.setBrush(QColor(196, 196, 188));
    painter.drawPath(section);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(180, 30, 30));
    const double radius = 2.6;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            painter.drawEllipse(QPointF(19.0 + 6.5 * column, 55.0 - 6.0 * row), radius, radius);
    painter.setBrush(QColor(30, 60, 160));
    painter.drawEllipse(QPointF(32.0, 36.0), radius, radius);
    painter.drawEllipse(QPointF(32.0, 29.0), radius, radius);
    return pixmap;
}

QIcon TendraIcon()
{
    QIcon icon;
    // The sizes title bars, task bars and the about box use; others are scaled from these
    // (drawing a 128-pixel one as well would cost the start-up twice what these four do).
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(DrawBeamSection(size));
    return icon;
}

#include "app/ElevationView.h"

#include "app/DrawingPainter.h"
#include "section/ElevationDrawing.h"

#include <QPainter>

void PaintElevation(QPainter& painter, const QRectF& area, const section::Elevation& elevation, bool usUnits)
{
    const section::Drawing drawing =
        section::DrawElevation(elevation, usUnits, CanvasFor(area.width(), area.height(), painter.font()));
    painter.save();
    painter.translate(area.topLeft());
    PaintDrawing(painter, drawing, painter.font());
    painter.restore();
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
    painter.setFont(font());
    PaintElevation(painter, QRectF(rect()), m_elevation, m_usUnits);
}

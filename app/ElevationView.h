#pragma once
// The elevation of the beam on screen: paints the core's drawing of it (section/
// ElevationDrawing.h) at the widget's size.
#include "section/Elevation.h"

#include <QWidget>

class QPainter;

// Draws the elevation into `area` of `painter`, in the painter's font.
void PaintElevation(QPainter& painter, const QRectF& area, const section::Elevation& elevation, bool usUnits);

class ElevationView : public QWidget {
public:
    explicit ElevationView(QWidget* parent = nullptr);

    void SetElevation(section::Elevation elevation, bool usUnits);
    const section::Elevation& Elevation() const { return m_elevation; }

    QSize sizeHint() const override { return {360, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    section::Elevation m_elevation;
    bool m_usUnits = true;
};

#pragma once
// The elevation of the beam: each row group's depth along the beam at the stations of
// location.dat (the values distance.dat holds), the hold-down points, and each debond group's
// debonded length at both ends. The vertical scale is stretched to fit: a beam is far longer than
// it is deep.
#include "section/Elevation.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

class QFontMetricsF;
class QPainter;

// The texts of an elevation drawn in an area: one label per drawn line beyond the far end of the
// beam (row groups at one depth share a label; labels too close are moved apart and joined to
// their line by a leader), and the caption under the beam, wrapped to the area's width. The plot
// leaves room for both, so no text is cut.
struct ElevationText {
    QRectF box;
    QString text;
    QColor colour;
    double lineY = 0.0;  // the label's line at the beam's end
};
struct ElevationTexts {
    QRectF plot;  // the beam: length across, depth down
    std::vector<ElevationText> labels;
    ElevationText caption;
};
ElevationTexts LayOutElevationTexts(const QFontMetricsF& metrics, const QRectF& area, const section::Elevation& elevation,
                                    bool usUnits);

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

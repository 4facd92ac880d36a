#pragma once
// The section picture: the beam outline (or a schematic box of the grid), every strand where the
// result files put it, the free and blocked positions, the centroids, a legend and a scale bar,
// drawn to true proportions in whatever rectangle it is given. A click on a strand position asks
// for the focus on the entry cell that sets it.
#include "section/SectionModel.h"
#include "section/SectionSummary.h"

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// Where the group digit of each debonded strand goes (`centres` and `debonded` side by side, the
// strands drawn with radius `r`, a digit `digit` in size): inside its ring when the ring holds it,
// else beside it on the first side (right, left, above, below, then the diagonals) that covers no
// other strand and no other digit, else to its right. Strands that are not debonded get an empty
// box. The digits are drawn over all the strands, on a white plate, so none hides under another.
std::vector<QRectF> GroupDigitBoxes(const std::vector<QPointF>& centres, const std::vector<bool>& debonded, double r,
                                    const QSizeF& digit);

// Draws the picture of `geometry` into `area` (true proportions, centred).
void PaintSection(QPainter& painter, const QRectF& area, const section::SectionInput& input,
                  const section::SectionGeometry& geometry);

class SectionPicture : public QWidget {
public:
    // Receives the form row (1..9) and column (0..20) of the entry cell of a clicked position.
    using CellClick = std::function<void(int row, int column)>;

    explicit SectionPicture(QWidget* parent = nullptr);

    void SetSection(section::SectionInput input);
    void SetCellClick(CellClick handler) { m_onCell = std::move(handler); }
    const section::SectionInput& Input() const { return m_input; }
    const section::SectionGeometry& Geometry() const { return m_geometry; }
    // The numbers of the section shown: strands, areas, centroids.
    const section::SectionSummary& Summary() const { return m_summary; }

    // The widget point where the strand position (column, row) is drawn at the current size.
    QPointF PointOf(int column, int row) const;

    QSize sizeHint() const override { return {360, 320}; }
    QSize minimumSizeHint() const override { return {160, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    section::SectionInput m_input;
    section::SectionGeometry m_geometry;
    section::SectionSummary m_summary;  // of m_input and m_geometry
    CellClick m_onCell;
    // The drawn ground and outline, and what it was drawn from.
    QPixmap m_ground;
    std::shared_ptr<const section::OutlineProfile> m_groundOutline;
    section::Bounds m_groundBounds;
    bool m_groundSchematic = true;
};

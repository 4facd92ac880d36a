#pragma once
// The section picture on screen: paints the core's drawing of the section (section/
// SectionDrawing.h) at the widget's size and forwards the mouse, the wheel and the keys to the
// core's picture control (section/PictureControl.h), which zooms, drags, and names the entry cell
// a click on a strand position focuses.
#include "section/PictureControl.h"
#include "section/SectionDrawing.h"
#include "section/SectionModel.h"
#include "section/SectionSummary.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

// Draws the picture of `geometry` into `area` of `painter`, in the painter's font.
void PaintSection(QPainter& painter, const QRectF& area, const section::SectionInput& input,
                  const section::SectionGeometry& geometry, const section::PictureZoom& zoom = {});

class SectionPicture : public QWidget {
public:
    // Receives the control identifier of the entry cell of a clicked position.
    using CellClick = std::function<void(int cellId)>;

    explicit SectionPicture(QWidget* parent = nullptr);

    void SetSection(section::SectionInput input);
    void SetCellClick(CellClick handler) { m_onCell = std::move(handler); }
    const section::SectionInput& Input() const { return m_input; }
    const section::SectionGeometry& Geometry() const { return m_geometry; }
    // The numbers of the section shown: strands, areas, centroids.
    const section::SectionSummary& Summary() const { return m_summary; }
    const section::PictureZoom& Zoom() const { return m_control.Zoom(); }
    // The drawing as shown at the current size and zoom.
    const section::PictureLayout& Layout() const;

    // The widget point where the strand position (column, row) is drawn at the current size.
    QPointF PointOf(int column, int row) const;

    QSize sizeHint() const override { return {360, 320}; }
    QSize minimumSizeHint() const override { return {160, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    section::PictureShown Shown() const { return {m_input, m_geometry, Layout().mapping}; }
    // Does what the core replied; false when the input is not the picture's.
    bool Answer(const section::PictureReply& reply);

    section::SectionInput m_input;
    section::SectionGeometry m_geometry;
    section::SectionSummary m_summary;  // of m_input and m_geometry
    section::PictureControl m_control;  // the zoom and a drag
    mutable std::optional<section::PictureLayout> m_layout;  // of the above at this size; laid out when first asked
    CellClick m_onCell;
    // The drawn ground and outline, and the items it was drawn from.
    QPixmap m_ground;
    std::vector<section::Primitive> m_groundItems;
};

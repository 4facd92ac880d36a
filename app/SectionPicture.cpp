#include "app/SectionPicture.h"

#include "app/DrawingPainter.h"
#include "app/KeyNames.h"
#include "app/TextConversions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

section::PictureLayout LayOut(const QRectF& area, const QFont& font, const section::SectionInput& input,
                              const section::SectionGeometry& geometry, const section::SectionSummary& summary,
                              const section::PictureZoom& zoom)
{
    return section::DrawSection(input, geometry, summary, CanvasFor(area.width(), area.height(), font), zoom);
}

} // namespace

void PaintSection(QPainter& painter, const QRectF& area, const section::SectionInput& input,
                  const section::SectionGeometry& geometry, const section::PictureZoom& zoom)
{
    const section::PictureLayout layout = LayOut(area, painter.font(), input, geometry, section::Summarise(input, geometry), zoom);
    painter.save();
    painter.translate(area.topLeft());
    PaintDrawing(painter, layout.drawing, painter.font());
    painter.restore();
}

SectionPicture::SectionPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A click takes the keys (zoom and move); the wheel zooms without taking the focus from a cell.
    setFocusPolicy(Qt::ClickFocus);
    setToolTip(FromLatin1(section::kPictureHint));
    SetSection(section::SectionInput{});
}

void SectionPicture::SetSection(section::SectionInput input)
{
    m_input = std::move(input);
    m_geometry = section::BuildGeometry(m_input);
    m_summary = section::Summarise(m_input, m_geometry);
    m_layout.reset();
    update();
}

const section::PictureLayout& SectionPicture::Layout() const
{
    if (!m_layout)
        m_layout = LayOut(QRectF(rect()), font(), m_input, m_geometry, m_summary, m_control.Zoom());
    return *m_layout;
}

QPointF SectionPicture::PointOf(int column, int row) const
{
    const section::Xy at = Layout().mapping.Map(section::StrandPosition(m_input, m_geometry.originX, column, row));
    return {at.x, at.y};
}

bool SectionPicture::Answer(const section::PictureReply& reply)
{
    if (reply.redraw) {
        m_layout.reset();
        update();
    }
    if (reply.focusControl && m_onCell)
        m_onCell(*reply.focusControl);
    return reply.taken;
}

void SectionPicture::resizeEvent(QResizeEvent* event)
{
    m_layout.reset();
    QWidget::resizeEvent(event);
}

void SectionPicture::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        m_layout.reset();
    QWidget::changeEvent(event);
}

void SectionPicture::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    // The ground with the outline (up to a thousand points, drawn antialiased) is drawn once per
    // size and outline and kept; each typed code redraws only the items over it.
    const section::Drawing& drawing = Layout().drawing;
    const auto groundEnd = static_cast<std::ptrdiff_t>(drawing.groundEnd);
    const qreal ratio = devicePixelRatioF();
    if (m_ground.isNull() || m_ground.deviceIndependentSize() != QSizeF(size()) || m_ground.devicePixelRatio() != ratio
        || !std::equal(m_groundItems.begin(), m_groundItems.end(), drawing.items.begin(), drawing.items.begin() + groundEnd)
        || m_groundItems.size() != drawing.groundEnd) {
        m_ground = QPixmap(size() * ratio);
        m_ground.setDevicePixelRatio(ratio);
        m_ground.fill(Qt::white);
        QPainter ground(&m_ground);
        PaintDrawing(ground, drawing, font(), 0, drawing.groundEnd);
        m_groundItems.assign(drawing.items.begin(), drawing.items.begin() + groundEnd);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_ground);
    PaintDrawing(painter, drawing, font(), drawing.groundEnd);
}

void SectionPicture::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (Answer(m_control.Press({at.x(), at.y()}, Shown()))) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SectionPicture::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (!Answer(m_control.Move({at.x(), at.y()}, (event->buttons() & Qt::LeftButton) != 0, Shown())))
        QWidget::mouseMoveEvent(event);
}

void SectionPicture::mouseReleaseEvent(QMouseEvent* event)
{
    m_control.Release();
    QWidget::mouseReleaseEvent(event);
}

void SectionPicture::wheelEvent(QWheelEvent* event)
{
    const QPointF at = event->position();
    Answer(m_control.Wheel({at.x(), at.y()}, event->angleDelta().y(), Shown()));
    event->accept();
}

void SectionPicture::keyPressEvent(QKeyEvent* event)
{
    if (Answer(m_control.Key(KeyPressOf(*event), Shown()))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

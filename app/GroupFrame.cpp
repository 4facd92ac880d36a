#include "app/GroupFrame.h"

#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionGroupBox>

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupFrame::paintEvent(QPaintEvent*)
{
    // The box's own look, as QGroupBox paints it: the style's group box control.
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatioF();
    const int state = static_cast<int>(option.state);
    if (m_drawn.isNull() || option.rect != m_rect || option.text != m_title || state != m_state
        || option.palette.cacheKey() != m_palette || font().key() != m_font || ratio != m_ratio) {
        m_drawn = QPixmap(option.rect.size() * ratio);
        m_drawn.setDevicePixelRatio(ratio);
        m_drawn.fill(Qt::transparent);
        QPainter drawing(&m_drawn);
        drawing.setFont(font());
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &drawing, this);
        m_rect = option.rect;
        m_title = option.text;
        m_state = state;
        m_palette = option.palette.cacheKey();
        m_font = font().key();
        m_ratio = ratio;
    }
    QPainter(this).drawPixmap(option.rect.topLeft(), m_drawn);
}

#pragma once
// A group box of the form that draws its frame and title once per look and keeps the drawing:
// a typed code repaints the cells inside the box, and each of those repaints would otherwise
// draw the whole frame and lay out its title again underneath them.
#include <QGroupBox>
#include <QPixmap>

class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_drawn;
    // What the drawing was made from: the style option's look, the font and the pixel ratio.
    QRect m_rect;
    QString m_title;
    int m_state = 0;
    qint64 m_palette = 0;
    QString m_font;
    qreal m_ratio = 0.0;
};

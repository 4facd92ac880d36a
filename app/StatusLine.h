#pragma once
// One line of text in the main window's status bar, changed after every edit. A label would ask
// the status bar to lay itself out again at each new text (its size hint follows the text) and
// shape the text anew; this line keeps one size hint, a line of the font high, and places its
// glyphs by their advances in the font (the line is plain Latin-1 text: nothing in it needs
// shaping). A text wider than the line is cut at its right.
//
// A new text repaints only from its first character that differs from the shown one to the end of
// the longer of the two: the line's texts mostly change in a number near their end, and each glyph
// drawn costs about as much as the rest of the repaint. The glyphs and their places are worked out
// once per text.
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QWidget>

class StatusLine : public QWidget {
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Glyphs of m_text that fit the line, each with its left edge and right edge (pixels).
    struct Glyphs {
        QList<quint32> indexes;
        QList<QPointF> positions;  // pen positions: x from the left, on the baseline (y 0)
        QList<double> rights;      // where each glyph's advance ends
    };
    const Glyphs& Placed();
    // Where glyph `index` of the shown text starts; the end of the text past its last glyph.
    double LeftOf(qsizetype index);

    QString m_text;
    QRawFont m_font;  // of font(), made when first needed
    Glyphs m_glyphs;
    bool m_placed = false;
};

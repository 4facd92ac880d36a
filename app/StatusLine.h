#pragma once
// One line of text in the main window's status bar, changed after every edit. A label would ask
// the status bar to lay itself out again at each new text (its size hint follows the text) and
// shape the text anew; this line keeps one size hint, a line of the font high, repaints itself
// only when its text changes, and places its glyphs by their advances in the font (the line is
// plain Latin-1 text: nothing in it needs shaping). A text wider than the line is cut at its right.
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

private:
    QString m_text;
    QRawFont m_font;  // of font(), made when first painted
};

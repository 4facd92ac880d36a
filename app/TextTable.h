#pragma once
// A light table of plain text drawn row by row with QPainter: the picture panel's summary
// numbers and its advisory checks, as the core's tables (section/Tables.h) give them. A rich-text label lays a whole text document out again for
// every size hint it is asked for and for every new text; this measures each text with the font
// metrics, shapes the texts of a grid once and only wraps them again for another width,
// remembers the measures per width and, when a new set of rows equals the shown one, does
// nothing at all.
#include "section/Tables.h"
#include "shell/Screen.h"

#include <QString>
#include <QWidget>

#include <array>

#include <memory>
#include <utility>
#include <vector>

class QTextLayout;

class TextTable : public QWidget {
public:
    enum class Style { Plain, Note, Warning };
    struct Line {
        QString text;
        Style style = Style::Plain;
        bool operator==(const Line&) const = default;
    };
    struct Row {
        std::vector<Line> left;
        std::vector<Line> right;
        bool operator==(const Row&) const = default;
    };
    // Numbers: two columns of their natural width, the right one right-aligned, one line per
    // text; narrower than that, each value goes on a line of its own under its label. Grid: a
    // heading above a ruled table whose left column takes 60% of the width; texts wrap at word
    // boundaries and the height follows the width. Either is never narrower than its texts need
    // (its longest text or word), so no text is ever cut.
    enum class Form { Numbers, Grid };

    explicit TextTable(Form form, QWidget* parent = nullptr);
    ~TextTable() override;

    // The heading of a grid: a title and a note in the muted colour, on one line.
    void SetHeading(QString title, QString note);
    // Shows these rows; rows equal to the shown ones cost nothing.
    void SetRows(std::vector<Row> rows);
    // Shows a table of the core: its title and note as the heading, its rows with their tones.
    void SetTable(const section::Table& table);
    const std::vector<Row>& Rows() const { return m_rows; }
    QString Heading() const { return m_headingTitle + m_headingNote; }
    // The text shown: the heading, then a row a line with its columns separated by a tab.
    QString text() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The measures of a grid at one width: each text's wrapped height in the order the rows hold
    // them (left texts, then right texts, row after row) and each row's height.
    struct GridLayout {
        int width = -1;
        std::vector<int> lineHeights;
        std::vector<int> rowHeights;
        int height = 0;
    };
    QSize NaturalSize() const;
    // The least width at which every text fits: Numbers, its longest label or value; Grid, its
    // heading and, in each column, its longest word.
    int LeastWidth() const;
    // Numbers: whether the values go under their labels at this width.
    bool Stacked(int width) const { return width < NaturalSize().width(); }
    const GridLayout& LayoutAt(int width) const;
    // The grid's texts shaped once, in the order of GridLayout::lineHeights: wrapping them at
    // another width lays out their lines again without shaping the glyphs again.
    const std::vector<std::unique_ptr<QTextLayout>>& Shaped() const;
    // The width of a Latin-1 text in this table's font from the advances of its characters,
    // each measured once: a word's width without shaping it.
    int Latin1Width(QStringView text) const;
    int HeadingHeight() const;
    void Forget();

    Form m_form;
    QString m_headingTitle;
    QString m_headingNote;
    std::vector<Row> m_rows;
    mutable QSize m_natural;                  // Numbers: empty until measured
    mutable int m_least = -1;                 // LeastWidth; -1 until measured
    mutable shell::CharAdvances m_advances{}; // of the font, in 64ths of a pixel; 0 = not yet measured
    mutable std::vector<GridLayout> m_layouts; // Grid: the few widths asked about, newest last
    mutable std::vector<std::unique_ptr<QTextLayout>> m_shaped;
    mutable int m_shapedWidth = -1;           // Grid: the table width m_shaped is wrapped at
};

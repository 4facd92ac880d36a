#pragma once
// A light table of plain text drawn row by row with QPainter: the picture panel's summary
// numbers and its advisory checks, as the core's tables (section/Tables.h) give them. A
// rich-text label lays a whole text document out again for every size hint it is asked for and
// for every new text; this keeps each text shaped once in its font, with its width and its
// wrapped height at the few widths asked about, for as long as the rows hold it: a new set of
// rows shapes only its new texts (a typed code changes a finding or two), and one equal to the
// shown set costs nothing at all.
#include "section/Tables.h"
#include "shell/Screen.h"

#include <QStaticText>
#include <QString>
#include <QWidget>

#include <array>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>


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
    // A text as this table measures it in its font, kept while the rows hold it: its width on
    // one line, where it breaks at each text width asked about (found from the advances of its
    // characters, with no shaping), and its lines shaped for drawing at the width drawn last.
    // Only the lines a paint reaches are ever shaped.
    struct Shaped {
        int advance = -1;  // -1 until measured
        int least = -1;        // of the whole text on one line from the Latin-1 advances; -1 until measured
        int widestWord = -1;   // of its longest word, the same way
        std::vector<std::pair<int, std::vector<QStringView>>> breaks;  // text width -> its lines
        int drawnAt = -1;  // the text width of `drawn`
        std::vector<QStaticText> drawn;
    };
    Shaped& ShapedText(const QString& text) const;
    int Advance(const QString& text) const;
    // The least width of `text` on one line, or of its longest word (LeastWidth's measures).
    int LeastOf(const QString& text, bool byWord) const;
    // The lines of `text` wrapped at `width`, at its spaces.
    const std::vector<QStringView>& LinesAt(const QString& text, int width) const;
    // The height of `text` wrapped at `width`.
    int WrappedHeight(const QString& text, int width) const;
    // The width of a Latin-1 text in this table's font from the advances of its characters,
    // each measured once: a word's width without shaping it.
    int Latin1Width(QStringView text) const;
    int HeadingHeight() const;
    // Forgets the measures of the rows; `texts` also the shaped texts (font or style changed).
    void Forget(bool texts = false);

    Form m_form;
    QString m_headingTitle;
    QString m_headingNote;
    std::vector<Row> m_rows;
    mutable QSize m_natural;                  // Numbers: empty until measured
    mutable int m_least = -1;                 // LeastWidth; -1 until measured
    mutable shell::CharAdvances m_advances{}; // of the font, in 64ths of a pixel; 0 = not yet measured
    mutable std::vector<GridLayout> m_layouts; // Grid: the few widths asked about, newest last
    mutable std::unordered_map<QString, Shaped> m_shaped;  // the texts of the rows and heading
};

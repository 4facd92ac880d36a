#pragma once
// A light table of plain text drawn with QPainter: the picture panel's summary numbers and its
// advisory checks, as the core's tables (section/Tables.h) give them, laid out by the core
// (section/TableLayout.h: the column split, where texts wrap, row heights, when the numbers
// stack, the least width). The layout measures a text from the advances of its characters, each
// measured once in the table's font, and keeps its measures while the rows hold it; this keeps
// each line shaped once for drawing, for as long as a layout shows it: a new set of rows
// measures and shapes only its new texts (a typed code changes a finding or two), and one equal
// to the shown set costs nothing at all.
#include "section/TableLayout.h"
#include "section/Tables.h"
#include "shell/Screen.h"

#include <QStaticText>
#include <QString>
#include <QWidget>

#include <string>
#include <unordered_map>
#include <vector>

class TextTable : public QWidget {
public:
    // The core's two forms (section/TableLayout.h): Numbers, two columns that stack when narrow;
    // Grid, a heading above a ruled table whose texts wrap, the height following the width.
    // Either is never narrower than its words need, so no text is ever cut.
    using Form = section::TableForm;

    explicit TextTable(Form form, QWidget* parent = nullptr);
    ~TextTable() override;

    // Shows a table of the core: its title and note as the heading, its rows with their tones;
    // a table equal to the shown one costs nothing.
    void SetTable(const section::Table& table);
    const section::Table& Shown() const { return m_layouts.Shown(); }
    // The text shown: the heading, then a row a line with its columns separated by a tab.
    QString text() const;
    // The core's layouts of the table shown, in this table's font.
    const section::TableLayouts& Layouts() const { return m_layouts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The layouts' measure in this table's font.
    void Measure();
    // A line of the layout, shaped for drawing, kept while the layout drawn shows it.
    const QStaticText& Shaped(const std::string& line) const;

    Form m_form;
    section::TableLayouts m_layouts;  // and the table shown
    shell::CharAdvances m_advances{};  // of the font, in 64ths of a pixel; 0 = not yet measured
    mutable std::unordered_map<std::string, QStaticText> m_shaped;  // the lines of the last layout drawn
};

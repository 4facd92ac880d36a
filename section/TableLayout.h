#pragma once
// Where the texts of a table (section/Tables.h) go at a width, and where the details pane puts
// its two tables: decided here once, against the window's text measure, for every window.
//
// Two forms:
//   Numbers  a label column and a value column, each as wide as its widest text, the values
//            right-aligned, one line a row; narrower than that (stacked), each value goes right-
//            aligned on a line under its label, and both wrap at their spaces where the width is
//            less than they are. A Numbers cell shows its first line.
//   Grid     a heading (the title, then the note in the muted colour) that wraps at its spaces
//            where the width is less than it, above a ruled table whose left column takes
//            kGridLeftShare of the width; texts wrap at their spaces, a row is as high as its
//            taller cell.
// Least width: the narrowest a window should give the table: Numbers its longest text (no label
// wraps); Grid its heading on one line and each column's widest word at that column's share, and
// never less than kGridLeast. A pane that cannot give that much still cuts nothing: the texts
// wrap, down to their widest words.
//
// Invariants: a layout is a function of the table, the width and the measure alone (the caches
// only make it cheap, and what was asked before never changes it); at a width no less than the
// widest word's every line lies inside the table and no line is wider than its place.
// Coordinates are logical units from the table's top left corner, as section/Drawing.h has them.
#include "section/Drawing.h"
#include "section/Tables.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace section {

enum class TableForm : std::uint8_t { Numbers, Grid };

inline constexpr double kTablePadding = 3.0;    // inside each cell of a grid
inline constexpr double kGridLeftShare = 0.6;   // of a grid's width
inline constexpr double kGridLeast = 160.0;     // a grid is never laid out narrower
inline constexpr double kGridPreferred = 400.0; // a grid's width where nothing else decides it

// A table at one width, as a drawing a window paints as it paints the picture: its texts, one
// Text a line (a value's anchored at its right end), and a grid's rules (pens one unit wide, on
// the middle of a pixel's row or column). No ground: the table is drawn on the pane's.
struct TableLayout {
    double width = 0.0;
    double height = 0.0;
    bool stacked = false;  // Numbers: the values under their labels
    Drawing drawing;
    bool operator==(const TableLayout&) const = default;
};

// The layouts of one table, kept per width asked about (a window's layout asks about a few
// widths, again and again) and with each text's measures kept while the table holds it: a new
// table measures only its new texts (a typed code changes a finding or two), and one equal to
// the table held costs nothing.
class TableLayouts {
public:
    explicit TableLayouts(TableForm form) : m_form(form) {}

    // The window's measure at its text size; a new measure forgets every measure made.
    void SetMeasure(MeasureText measure, double textSize);
    // Lays out `table` from now on; false when it equals the table held.
    bool SetTable(const Table& table);
    const Table& Shown() const { return m_table; }
    TableForm Form() const { return m_form; }

    double LeastWidth() const;
    // Numbers: the width at which nothing stacks; Grid: kGridPreferred, or its least if wider.
    double PreferredWidth() const;
    // The layout at `width` (never below 1).
    const TableLayout& At(double width) const;
    // Its height alone, which a window's layout asks about at many widths: the same layout
    // without its drawing, and cheaper.
    double HeightAt(double width) const;

private:
    // A text's measures: its width on one line, its widest word, and its lines at each text
    // width asked about (a few).
    struct Measured {
        double width = -1.0;  // -1 until measured
        double widestWord = -1.0;
        std::vector<std::pair<double, std::vector<std::string>>> lines;
    };
    Measured& Of(const std::string& text) const;
    double WidthOf(const std::string& text) const;
    double WidestWordOf(const std::string& text) const;
    const std::vector<std::string>& LinesOf(const std::string& text, double width) const;
    double LineHeight() const;
    void Forget();
    // The layout at `width`; with `drawn` false its measures only, no drawing.
    TableLayout Numbers(double width, bool drawn) const;
    TableLayout Grid(double width, bool drawn) const;
    TableLayout LayOut(double width, bool drawn) const { return m_form == TableForm::Numbers ? Numbers(width, drawn) : Grid(width, drawn); }

    TableForm m_form;
    MeasureText m_measure;
    double m_textSize = 12.0;
    Table m_table;
    mutable double m_line = -1.0;      // the line height; -1 until measured
    mutable double m_least = -1.0;     // -1 until measured
    mutable double m_natural = -1.0;   // Numbers: the unstacked width; -1 until measured
    mutable std::vector<TableLayout> m_layouts;  // the widths drawn, newest last
    mutable std::vector<std::pair<double, double>> m_heights;  // width -> height, newest last
    mutable std::unordered_map<std::string, Measured> m_measured;
};

// Where the details pane puts the checks and the summary across `width`: side by side (the
// checks first, the summary at its preferred width) when both fit at their preferred widths with
// `gap` between them; else the checks across the width above the summary, the summary no wider
// than it prefers. The boxes' heights are the tables' heights at their widths.
struct DetailsPlace {
    bool sideBySide = false;
    Box checks;
    Box summary;
    double height = 0.0;  // of both, from the top of the first
    bool operator==(const DetailsPlace&) const = default;
};
DetailsPlace PlaceDetails(const TableLayouts& checks, const TableLayouts& summary, double width, double gap);

} // namespace section

#pragma once
// The shapes of the built-in beam types, as data: per shape the form's grid template (entry and
// mirror columns by band of rows) and its cell rules (the paired cells that mirror at once into
// the right half of the form, the web column that alone takes draped strands, the centre cells of
// the slab beams and the slab position that warns about debonding). A shape without paired cells,
// web column or centre cells leaves every cell to the free rule. The beam-type catalogue
// (BeamTypes.h) names the shape of each beam type: a new beam type of an existing shape is one
// record there.
#include <algorithm>
#include <span>
#include <string_view>

// Columns first to last; empty when last < first.
struct ColumnSpan {
    int first = 0;
    int last = -1;
    constexpr bool Empty() const { return last < first; }
    constexpr bool Contains(int column) const { return column >= first && column <= last; }
};

// Rows firstRow to lastRow (1 = bottom) share their entry and mirror columns.
struct TemplateBand {
    int firstRow;
    int lastRow;
    ColumnSpan entry;
    ColumnSpan mirror;
};

// Form rows firstRow..lastRow, columns firstColumn..lastColumn.
struct CellArea {
    int firstRow, lastRow, firstColumn, lastColumn;
    constexpr bool Contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
};

struct WebColumn {
    int column = -1;        // -1: the shape has no web column
    int firstRow = 0, lastRow = -1;  // entry rows
    int topTestedRow = 0;   // the order check reads rows 1 to this one
    int copyColumn = -1;    // the accepted code is also copied here (-1: nowhere)
};

struct BeamShape {
    std::string_view name;
    bool resetsGrid;  // false: adds its entry cells to what an earlier layout left shown
    std::span<const TemplateBand> bands;
    std::span<const CellArea> paired;
    WebColumn web{};
    CellArea centre{0, -1, 0, -1};  // the centre-rule cells (none when empty)
    int warnRow = -1, warnColumn = -1;  // the paired cell that warns about debonded strands

    constexpr const TemplateBand* Band(int row) const
    {
        for (const TemplateBand& band : bands)
            if (row >= band.firstRow && row <= band.lastRow)
                return &band;
        return nullptr;
    }
    // Entry / mirror columns of row 1..9 (empty for a row the template does not use).
    constexpr ColumnSpan EntryColumns(int row) const { return Band(row) ? Band(row)->entry : ColumnSpan{}; }
    constexpr ColumnSpan MirrorColumns(int row) const { return Band(row) ? Band(row)->mirror : ColumnSpan{}; }
    // Twice the centre column: a paired cell's mirror column is CentreTwice() - column; the
    // template's last mirror column mirrors column 0.
    constexpr int CentreTwice() const
    {
        int last = 0;
        for (const TemplateBand& band : bands)
            last = std::max(last, band.mirror.last);
        return last;
    }
};

namespace shapes {

constexpr ColumnSpan kNone{};
constexpr ColumnSpan Cols(int first, int last) { return {first, last}; }
constexpr ColumnSpan Col(int column) { return {column, column}; }

inline constexpr TemplateBand kTypeIIBands[] = {
    {1, 2, Cols(0, 3), Cols(4, 6)}, {3, 3, Cols(1, 3), Cols(4, 5)}, {4, 4, Cols(2, 3), Col(4)}, {5, 6, Col(3), kNone},
};
inline constexpr TemplateBand kTypeIIIBands[] = {
    {1, 2, Cols(0, 4), Cols(5, 8)}, {3, 3, Cols(1, 4), Cols(5, 7)}, {4, 4, Cols(2, 4), Cols(5, 6)},
    {5, 5, Cols(3, 4), Col(5)}, {6, 7, Col(4), kNone},
};
inline constexpr TemplateBand kTypeIVBands[] = {
    {1, 3, Cols(0, 5), Cols(6, 10)}, {4, 4, Cols(1, 5), Cols(6, 9)}, {5, 5, Cols(2, 5), Cols(6, 8)},
    {6, 6, Cols(3, 5), Cols(6, 7)}, {7, 7, Cols(4, 5), Col(6)}, {8, 8, Col(5), kNone},
};
inline constexpr TemplateBand kTypeVandVIBands[] = {
    {1, 3, Cols(0, 5), Cols(6, 11)}, {4, 4, Cols(1, 5), Cols(6, 10)}, {5, 5, Cols(2, 5), Cols(6, 9)},
    {6, 6, Cols(3, 5), Cols(6, 8)}, {7, 7, Cols(4, 5), Cols(6, 7)}, {8, 8, Col(5), Col(6)},
};
inline constexpr TemplateBand kBulbT54to72Bands[] = {
    {1, 2, Cols(0, 6), Cols(7, 12)}, {3, 3, Cols(1, 6), Cols(7, 11)}, {4, 4, Cols(4, 6), Cols(7, 8)}, {5, 5, Col(6), kNone},
};
inline constexpr TemplateBand kBulbT78Bands[] = {
    {1, 3, Cols(0, 5), Cols(6, 10)}, {4, 4, Cols(1, 5), Cols(6, 9)}, {5, 5, Cols(2, 5), Cols(6, 8)},
    {6, 6, Cols(3, 5), Cols(6, 7)}, {7, 7, Cols(4, 5), Col(6)}, {8, 9, Col(5), kNone},
};
inline constexpr TemplateBand kKibBands[] = {
    {1, 2, Cols(0, 8), Cols(9, 16)}, {3, 3, Cols(3, 8), Cols(9, 13)}, {4, 4, Cols(4, 8), Cols(9, 12)},
    {5, 5, Cols(5, 8), Cols(9, 11)}, {6, 6, Cols(6, 8), Cols(9, 10)}, {7, 7, Cols(7, 8), Col(9)}, {8, 8, Col(8), kNone},
};
inline constexpr TemplateBand kKsb48Bands[] = {{1, 2, Cols(0, 7), Cols(8, 14)}};
inline constexpr TemplateBand kKsb49to52Bands[] = {{1, 2, Cols(0, 8), Cols(9, 16)}};
inline constexpr TemplateBand kKsb53to56Bands[] = {{1, 2, Cols(0, 9), Cols(10, 18)}};
inline constexpr TemplateBand kKsb57to60Bands[] = {{1, 2, Cols(0, 10), Cols(11, 20)}};
inline constexpr TemplateBand kUBeamBands[] = {{1, 3, Cols(0, 12), kNone}, {4, 9, Col(0), kNone}};
inline constexpr TemplateBand kDblT18Bands[] = {{1, 6, Cols(0, 1), kNone}};
inline constexpr TemplateBand kDblT24Bands[] = {{1, 7, Cols(0, 1), kNone}};
inline constexpr TemplateBand kDblT30Bands[] = {{1, 9, Cols(0, 1), kNone}};

inline constexpr CellArea kTypeIIPaired[] = {{1, 2, 0, 2}, {3, 3, 1, 2}, {4, 4, 2, 2}};
inline constexpr CellArea kTypeIIIPaired[] = {{1, 2, 0, 3}, {3, 3, 1, 3}, {4, 4, 2, 3}, {5, 5, 3, 3}};
// Type IV, Type V and VI and Bulb-T 78 share their paired cells.
inline constexpr CellArea kTypeIVPaired[] = {{1, 3, 0, 4}, {4, 4, 1, 4}, {5, 5, 2, 4}, {6, 6, 3, 4}, {7, 7, 4, 4}};
inline constexpr CellArea kBulbTPaired[] = {{1, 2, 0, 5}, {3, 3, 1, 5}, {4, 4, 4, 5}};
inline constexpr CellArea kKibPaired[] = {{1, 2, 0, 7}, {3, 3, 3, 7}, {4, 4, 4, 7}, {5, 5, 5, 7}, {6, 6, 6, 7}, {7, 7, 7, 7}};
inline constexpr CellArea kKsb48Paired[] = {{1, 2, 0, 6}};
inline constexpr CellArea kKsb49Paired[] = {{1, 2, 0, 7}};
inline constexpr CellArea kKsb53Paired[] = {{1, 2, 0, 8}};
inline constexpr CellArea kKsb57Paired[] = {{1, 2, 0, 9}};

// The slab beams warn about debonded strands in row 1, column 6.
constexpr int kSlabWarnRow = 1;
constexpr int kSlabWarnColumn = 6;

} // namespace shapes

// AASHTO Type II to VI, Kestara Bulb-T 54 to 72 and 78, KIB 36 to 120.
inline constexpr BeamShape kTypeIIShape{"Type II", true, shapes::kTypeIIBands, shapes::kTypeIIPaired, {3, 1, 6, 6, -1}};
inline constexpr BeamShape kTypeIIIShape{"Type III", true, shapes::kTypeIIIBands, shapes::kTypeIIIPaired, {4, 1, 7, 7, -1}};
inline constexpr BeamShape kTypeIVShape{"Type IV", true, shapes::kTypeIVBands, shapes::kTypeIVPaired, {5, 1, 8, 8, -1}, {0, -1, 0, -1}, -1, -1};
inline constexpr BeamShape kTypeVandVIShape{"Type V and VI", true, shapes::kTypeVandVIBands, shapes::kTypeIVPaired,
                                            {5, 1, 8, 8, 6}};
inline constexpr BeamShape kBulbT54to72Shape{"Bulb-T 54 to 72", true, shapes::kBulbT54to72Bands, shapes::kBulbTPaired,
                                             {6, 1, 5, 5, -1}};
inline constexpr BeamShape kBulbT78Shape{"Bulb-T 78", true, shapes::kBulbT78Bands, shapes::kTypeIVPaired, {5, 1, 9, 9, -1}};
// Row 9 of the web column is tested though it is no entry cell.
inline constexpr BeamShape kKibShape{"KIB", true, shapes::kKibBands, shapes::kKibPaired, {8, 1, 8, 9, -1}};
// KSB slab beams by width family.
inline constexpr BeamShape kKsb48Shape{"KSB 48", true, shapes::kKsb48Bands, shapes::kKsb48Paired, {}, {1, 2, 7, 7},
                                       shapes::kSlabWarnRow, shapes::kSlabWarnColumn};
inline constexpr BeamShape kKsb49to52Shape{"KSB 49 to 52", true, shapes::kKsb49to52Bands, shapes::kKsb49Paired, {},
                                           {1, 2, 8, 8}, shapes::kSlabWarnRow, shapes::kSlabWarnColumn};
inline constexpr BeamShape kKsb53to56Shape{"KSB 53 to 56", true, shapes::kKsb53to56Bands, shapes::kKsb53Paired, {},
                                           {1, 2, 9, 9}, shapes::kSlabWarnRow, shapes::kSlabWarnColumn};
inline constexpr BeamShape kKsb57to60Shape{"KSB 57 to 60", true, shapes::kKsb57to60Bands, shapes::kKsb57Paired, {},
                                           {1, 2, 10, 10}, shapes::kSlabWarnRow, shapes::kSlabWarnColumn};
// The U-beam and the double tees: the free rule everywhere, no mirror cells.
inline constexpr BeamShape kUBeamShape{"U-Beam", false, shapes::kUBeamBands, {}, {}, {0, -1, 0, -1}, -1, -1};
inline constexpr BeamShape kDblT18Shape{"DblT 18", false, shapes::kDblT18Bands, {}, {}, {0, -1, 0, -1}, -1, -1};
inline constexpr BeamShape kDblT24Shape{"DblT 24", false, shapes::kDblT24Bands, {}, {}, {0, -1, 0, -1}, -1, -1};
inline constexpr BeamShape kDblT30Shape{"DblT 30", false, shapes::kDblT30Bands, {}, {}, {0, -1, 0, -1}, -1, -1};

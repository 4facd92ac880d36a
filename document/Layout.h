#pragma once
// Layout: one beam's strand layout as a value. Every member the layout archive stores, the
// form's counters (together LayoutValues), and one 40 x 20 grid of cell codes. The document holds the stored layout; the
// form view holds the working one the engineer edits, and its 189 cells are the first 21 columns
// and 9 rows of that grid (no copy of their own). Saving and showing the layout are assignments
// between the two, with the one unit conversion noted below.
//
// Invariants:
// - a cell is empty or one character ("S", "D", "0".."9", "X"; " " reads as empty);
// - lengths are in the units of the unit system beam.dat fixes: covers and spacings in inches or
//   millimetres, lengths along the beam in feet or metres. The one exception: the working layout
//   holds the drape end depth in inches where the stored layout holds feet (the form shows
//   inches).
#include <array>
#include <string>

// Every member of the layout but its grid: a value small enough to keep per undo step.
struct LayoutValues {
    bool operator==(const LayoutValues&) const = default;

    int m_beamType = 0;
    double m_bottomCover = 0.0;      // in, mm
    double m_beamHeight = 0.0;       // ft, m
    double m_sideCover = 0.0;        // in, mm
    double m_vertSpacing = 0.0;      // in, mm
    double m_horzSpacing = 0.0;      // in, mm
    int m_strandCount = 0;
    double m_holdDownDistance = 0.0; // ft, m
    double m_drapeEndDepth = 0.0;    // ft, m (stored); in, m (working)
    double m_drapeEndSpacing = 0.0;  // in, mm
    std::array<double, 10> m_debondLength{};  // ft, m; by debond group
    int m_strandType = 0;
    int m_filledCount = 0;
    int m_drapedCount = 0;
    int m_archiveSpare = 0;          // kept by the archive from file to file; nothing reads it
    std::array<int, 10> m_debondGroupCount{};
    int m_rows = 0;                  // custom grid size
    int m_columns = 0;
    std::string m_beamTypeName;
};

struct Layout : LayoutValues {
    static constexpr int kGridColumns = 40;
    static constexpr int kGridRows = 20;
    static constexpr int kFormColumns = 21;
    static constexpr int kFormRows = 9;
    static constexpr int kFormCells = kFormColumns * kFormRows;  // 189

    using Grid = std::array<std::array<std::string, kGridRows>, kGridColumns>;  // [column][row]

    // The form's cell k (column k / 9, row k % 9 from the bottom), as the fixed-grid record and
    // the form's exchange number them.
    std::string& FormCell(int k) { return m_grid[static_cast<std::size_t>(k / kFormRows)][static_cast<std::size_t>(k % kFormRows)]; }
    const std::string& FormCell(int k) const { return m_grid[static_cast<std::size_t>(k / kFormRows)][static_cast<std::size_t>(k % kFormRows)]; }

    // The form cell of row 1..9 (from the bottom) and column 0..20.
    std::string& Cell(int row, int column) { return m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row - 1)]; }
    const std::string& Cell(int row, int column) const { return m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row - 1)]; }

    bool operator==(const Layout&) const = default;

    Grid m_grid;
};

// The drape end depth between the working layout (in, m) and the stored one (ft, m).
inline double StoredDrapeEndDepth(double working, bool usUnits) { return usUnits ? working / 12.0 : working; }
inline double WorkingDrapeEndDepth(double stored, bool usUnits) { return usUnits ? stored * 12.0 : stored; }

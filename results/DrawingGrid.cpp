// WriteDrawingGrid: the grid form of dgn.dat for the drawing program: the beam and spacing values,
// the grid size, the debonded lengths and one line of cell codes per grid row. The file is stored
// as a text file: every line ends in CR LF.
#include "document/TendraDoc.h"
#include "results/ResultText.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kDrawingGridFailed =
    "Error Creating a DGN.dat Output File! Check File/Directory Permissions";

// The drawing program's grid size for the beam types 0 to 8 (AASHTO Type II to VI, Bulb-T 54 to 78).
struct GridSize { int rows; int columns; };
constexpr std::array<GridSize, 9> kFixedGridSizes{{
    {6, 7}, {7, 9}, {8, 11}, {8, 11}, {8, 12}, {5, 13}, {5, 13}, {5, 13}, {9, 11},
}};

// m_rows and m_columns come from layout files and may hold any number. At most this many lines,
// and this many cells per line, are written; positions past the document's grid are empty cells.
constexpr int kMaxDrawingLines = 10000;

std::string IntLine(int value) { return fw::FormatInt(value, 4) + "\n"; }

} // namespace

void CTendraDoc::WriteDrawingGrid()
{
    auto file = CreateResultFile("dgn.dat");
    if (!file) {
        ReportWriteFailure(kDrawingGridFailed);
        return;
    }

    if (m_beamType >= 0 && m_beamType < static_cast<int>(kFixedGridSizes.size())) {
        const GridSize& size = kFixedGridSizes[static_cast<std::size_t>(m_beamType)];
        m_rows = size.rows;
        m_columns = size.columns;
    }

    std::string header = m_units + "\n";
    header += IntLine(m_beamType);
    for (double value : {m_beamHeight, m_bottomCover, m_sideCover, m_vertSpacing, m_horzSpacing,
                         m_drapeEndDepth, m_drapeEndSpacing})
        header += results::RealLine(value);
    header += IntLine(m_rows);
    header += IntLine(m_columns);
    for (double length : m_debondLength)
        header += results::RealLine(length);
    results::WriteTextMode(*file, header);

    const int rows = std::min(m_rows, kMaxDrawingLines);
    const int columns = std::min(m_columns, kMaxDrawingLines);
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int column = 0; column < columns; ++column) {
            const std::string* cell = results::CellAt(m_grid, column, row);
            line += cell && !results::IsEmptyCell(*cell) ? *cell : std::string("x");
            line += ' ';
        }
        line += '\n';
        results::WriteTextMode(*file, line);
    }
    if (!file->Close())  // the disk filled up part-way
        ReportWriteFailure(kDrawingGridFailed);
}

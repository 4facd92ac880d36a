// The grid form of dgn.dat for the drawing program: the beam and spacing values, the grid size,
// the debonded lengths and one line of cell codes per grid row. The file is stored as a text
// file: every line ends in CR LF.
#include "results/ResultText.h"
#include "results/ResultWriters.h"

#include <algorithm>
#include <array>

namespace results {

namespace {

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

ResultInputs ComputeResultInputs(const CTendraDoc& doc)
{
    ResultInputs inputs;
    inputs.groupCounts = CountRowGroups(doc.m_grid);
    inputs.strandArea = StrandArea(doc.m_strandType, doc.IsUsUnits());
    inputs.drawingRows = doc.m_rows;
    inputs.drawingColumns = doc.m_columns;
    if (doc.m_beamType >= 0 && doc.m_beamType < static_cast<int>(kFixedGridSizes.size())) {
        const GridSize& size = kFixedGridSizes[static_cast<std::size_t>(doc.m_beamType)];
        inputs.drawingRows = size.rows;
        inputs.drawingColumns = size.columns;
    }
    return inputs;
}

std::string DrawingGridBytes(const CTendraDoc& doc, const ResultInputs& inputs)
{
    std::string text = doc.m_units + "\n";
    text += IntLine(doc.m_beamType);
    for (double value : {doc.m_beamHeight, doc.m_bottomCover, doc.m_sideCover, doc.m_vertSpacing, doc.m_horzSpacing,
                         doc.m_drapeEndDepth, doc.m_drapeEndSpacing})
        text += RealLine(value);
    text += IntLine(inputs.drawingRows);
    text += IntLine(inputs.drawingColumns);
    for (double length : doc.m_debondLength)
        text += RealLine(length);

    const int rows = std::min(inputs.drawingRows, kMaxDrawingLines);
    const int columns = std::min(inputs.drawingColumns, kMaxDrawingLines);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string* cell = CellAt(doc.m_grid, column, row);
            text += cell && !IsEmptyCell(*cell) ? *cell : std::string("x");
            text += ' ';
        }
        text += '\n';
    }
    return TextMode(text);
}

} // namespace results

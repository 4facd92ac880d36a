// The outline form of dgn.dat for the drawing program: the section outline, the strand area and
// spacings, the position and code of every strand, and the debonded lengths, each in a
// keyword-delimited section. The file is stored as a text file: every line ends in CR LF.
#include "results/ResultText.h"
#include "results/ResultWriters.h"

#include <algorithm>
#include <vector>

namespace results {

namespace {

std::string Fixed5(double value) { return fw::FormatFixed(value, 12, 5); }

} // namespace

std::string DrawingShapeBytes(const CTendraDoc& doc, const ResultInputs& inputs)
{
    const double perLength = SectionUnitsPerLength(doc.IsUsUnits());
    // The drawing program's order of the outline; the document keeps the order coord.dat gave.
    std::vector<OutlinePoint> outline = doc.m_outline;
    const OutlinePlacement placement = NormaliseOutline(outline);
    const double shift = OutlineShift(placement);

    std::string text = "shapecoords\n";
    text.reserve(28 * outline.size() + 4096);  // up to a million points: the text grows once
    for (const OutlinePoint& point : outline)
        text.append(Fixed12(point.x)).append(" \n").append(Fixed12(point.y + shift)).append(" \n");
    text += "shapecoordsend\n";

    text += "strandarea\n";
    text += RealLine(inputs.strandArea);
    for (double value : {doc.m_bottomCover, doc.m_vertSpacing, doc.m_sideCover, doc.m_horzSpacing})
        text += RealLine(value / perLength);
    text += "strandareaend\n";

    // Strand positions from the grid origin at the lower-left strand, measured from the outline's
    // lower-left corner.
    text += "strandlayout\n";
    const StrandGrid strands{doc.m_sideCover / perLength + StrandOriginX(placement), doc.m_bottomCover,
                             doc.m_horzSpacing, doc.m_vertSpacing, perLength};
    const int rows = std::min(inputs.drawingRows, static_cast<int>(CTendraDoc::kGridRows));
    const int columns = std::min(inputs.drawingColumns, static_cast<int>(CTendraDoc::kGridColumns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string& cell = doc.m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (IsEmptyCell(cell) || IsLetterCode(cell, 'X'))
                continue;
            text += Fixed5(strands.X(column)) + " \n" + Fixed5(strands.Y(row)) + "\n" + cell + "\n";
        }
    }
    text += "strandlayoutend\n";

    text += "debonded\n";
    for (double length : doc.m_debondLength)
        text += Fixed5(length) + "\n";
    text += "debondedend\n";
    return TextMode(text);
}

} // namespace results

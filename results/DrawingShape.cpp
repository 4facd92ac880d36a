// WriteDrawingShape: the outline form of dgn.dat for the drawing program: the section outline,
// the strand area and spacings, the position and code of every strand, and the debonded lengths,
// each in a keyword-delimited section. The file is stored as a text file: every line ends in CR LF.
#include "document/TendraDoc.h"
#include "results/ResultText.h"
#include "results/SectionGeometry.h"

#include <algorithm>

namespace {

constexpr const char* kDrawingShapeFailed =
    "Unable to create dgn.dat file for MicroStation output!\rCheck directory permissions.";

std::string Fixed5(double value) { return fw::FormatFixed(value, 12, 5); }

} // namespace

void CTendraDoc::WriteDrawingShape()
{
    auto file = CreateResultFile("dgn.dat");
    if (!file) {
        ReportWriteFailure(kDrawingShapeFailed);
        return;
    }

    const bool us = IsUsUnits();
    const double perLength = results::SectionUnitsPerLength(us);
    const results::OutlinePlacement placement = results::NormaliseOutline(m_outline);
    const double shift = results::OutlineShift(placement);

    // The outline's lines in one piece: up to a million points, each written once.
    std::string shape = "shapecoords\n";
    shape.reserve(shape.size() + 28 * m_outline.size() + 16);
    for (const OutlinePoint& point : m_outline)
        shape.append(results::Fixed12(point.x)).append(" \n").append(results::Fixed12(point.y + shift)).append(" \n");
    shape += "shapecoordsend\n";
    results::WriteTextMode(*file, shape);

    std::string area = "strandarea\n";
    area += results::RealLine(m_strandArea);
    for (double value : {m_bottomCover, m_vertSpacing, m_sideCover, m_horzSpacing})
        area += results::RealLine(value / perLength);
    area += "strandareaend\n";
    results::WriteTextMode(*file, area);

    // Strand positions from the grid origin at the lower-left strand, measured from the outline's
    // lower-left corner.
    results::WriteTextMode(*file, "strandlayout\n");
    const results::StrandGrid strands{m_sideCover / perLength + results::StrandOriginX(placement),
                                      m_bottomCover, m_horzSpacing, m_vertSpacing, perLength};
    const int rows = std::min(m_rows, static_cast<int>(kGridRows));
    const int columns = std::min(m_columns, static_cast<int>(kGridColumns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string& cell = m_grid[column][row];
            if (results::IsEmptyCell(cell) || results::IsLetterCode(cell, 'X'))
                continue;
            results::WriteTextMode(*file, Fixed5(strands.X(column)) + " \n" + Fixed5(strands.Y(row)) + "\n" + cell + "\n");
        }
    }
    results::WriteTextMode(*file, "strandlayoutend\n");

    std::string debonded = "debonded\n";
    for (double length : m_debondLength)
        debonded += Fixed5(length) + "\n";
    debonded += "debondedend\n";
    results::WriteTextMode(*file, debonded);
    if (!file->Close())  // the disk filled up part-way
        ReportWriteFailure(kDrawingShapeFailed);
}

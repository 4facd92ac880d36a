// The four section files the design worksheet reads back:
//   tendsect.dat  the grid rows 0 to 8, columns 0 to 27, as three-character section codes
//   shield.dat    debonded length of each row group (one line per row group with strands)
//   area.dat      steel area of each row group
//   distance.dat  depth of each row group below the top of the beam at every location
// A row group is the strands of one grid row of one kind (debond group 0 to 9, straight, draped);
// line j of the last three files describes the same row group.
#include "results/ResultText.h"
#include "results/ResultWriters.h"

namespace results {

namespace {

constexpr int kTendsectColumns = 28;

// Section code of one cell in tendsect.dat: three characters for a one-character cell.
std::string SectionCode(const std::string& cell)
{
    if (IsEmptyCell(cell) || IsLetterCode(cell, 'X'))
        return "12 ";
    if (IsLetterCode(cell, 'S'))
        return "10 ";
    if (IsLetterCode(cell, 'D'))
        return "11 ";
    return cell + "  ";
}

// One line per row group with strands, bottom row first, kinds in order.
template <typename Line>
std::string RowGroupLines(const ResultInputs& inputs, Line line)
{
    std::string text;
    for (int row = 0; row < kStrandRows; ++row)
        for (int kind = 0; kind < CTendraDoc::kStrandKinds; ++kind)
            if (const int count = inputs.groupCounts[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)]; count > 0)
                text += line(kind, count) + std::string(kCrLf);
    return text;
}

} // namespace

std::string TendsectBytes(const CTendraDoc& doc)
{
    std::string text;
    for (int row = 0; row < kStrandRows; ++row) {
        for (int column = 0; column < kTendsectColumns; ++column)
            text += SectionCode(doc.m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]);
        text += kCrLf;
    }
    return text;
}

std::string ShieldBytes(const CTendraDoc& doc, const ResultInputs& inputs)
{
    return RowGroupLines(inputs, [&](int kind, int) {
        return Fixed12(kind < CTendraDoc::kStraightKind ? doc.m_debondLength[static_cast<std::size_t>(kind)] : 0.0);
    });
}

std::string AreaBytes(const ResultInputs& inputs)
{
    return RowGroupLines(inputs, [&](int, int count) { return Fixed12(count * inputs.strandArea); });
}

std::string DistanceBytes(const CTendraDoc& doc, const ResultInputs& inputs)
{
    const DepthInputs depths{doc.IsUsUnits(), doc.m_beamHeight, doc.m_bottomCover, doc.m_vertSpacing,
                             doc.m_drapeEndDepth, doc.m_drapeEndSpacing, doc.m_holdDownDistance, doc.m_beamLength};
    std::string text;
    for (const RowGroupDepths& line : RowGroupDepthLines(inputs.groupCounts, depths, doc.Locations())) {
        for (double depth : line.depths)
            text += Fixed12(depth);
        text += kCrLf;
    }
    return text;
}

} // namespace results

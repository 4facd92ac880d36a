// WriteSectionFiles: the strand grid as the four section files the design worksheet reads back.
//   tendsect.dat  the grid rows 0 to 8, columns 0 to 27, as three-character section codes
//   shield.dat    debonded length of each row group (one line per row group with strands)
//   area.dat      steel area of each row group
//   distance.dat  depth of each row group below the top of the beam at every location
// A row group is the strands of one grid row of one kind (debond group 0 to 9, straight, draped);
// line j of the last three files describes the same row group.
#include "document/TendraDoc.h"
#include "results/ResultText.h"
#include "results/SectionGeometry.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

using results::Fixed12;
using results::IsLetterCode;
using results::kCrLf;

constexpr const char* kTendsectFailed =
    "Error Creating a Needed Output File:tendsect.dat Check Directory Access Permissions";
constexpr const char* kShieldOrAreaFailed =
    "Error Creating a Needed Output File:shield.dat or area.dat Check Directory Access Permissions";
constexpr const char* kDistanceFailed =
    "Error Creating a Needed Output File:distance.dat  Check Directory Access Permissions";

constexpr int kTendsectColumns = 28;

// Section code of one cell in tendsect.dat: three characters for a one-character cell.
std::string SectionCode(const std::string& cell)
{
    if (results::IsEmptyCell(cell) || IsLetterCode(cell, 'X'))
        return "12 ";
    if (IsLetterCode(cell, 'S'))
        return "10 ";
    if (IsLetterCode(cell, 'D'))
        return "11 ";
    return cell + "  ";
}

} // namespace

void CTendraDoc::WriteSectionFiles()
{
    bool failed = false;

    m_counter1 = 0;
    m_counter2 = 0;
    m_counter3 = 0;

    // tendsect.dat: one line per row, bottom row first.
    if (auto tendsect = CreateResultFile("tendsect.dat")) {
        std::string text;
        for (int row = 0; row < results::kStrandRows; ++row) {
            for (int column = 0; column < kTendsectColumns; ++column)
                text += SectionCode(m_grid[column][row]);
            text += kCrLf;
        }
        tendsect->Write(text);
        if (!tendsect->Close())  // the disk filled up part-way
            ReportWriteFailure(kTendsectFailed);
    } else {
        ReportWriteFailure(kTendsectFailed);
        failed = true;
    }

    // Row group counts over the whole width of the grid, whatever happened above.
    m_groupCounts = results::CountRowGroups(m_grid);

    // shield.dat and area.dat: area.dat is only tried when shield.dat could be created.
    std::optional<fw::OutputFile> shield = CreateResultFile("shield.dat");
    std::optional<fw::OutputFile> area;
    if (shield)
        area = CreateResultFile("area.dat");
    if (!shield || !area) {
        ReportWriteFailure(kShieldOrAreaFailed);
        failed = true;
    }

    if (!failed) {
        m_strandArea = results::StrandArea(m_strandType, IsUsUnits());
        for (int row = 0; row < results::kStrandRows; ++row) {
            for (int kind = 0; kind < kStrandKinds; ++kind) {
                const int count = m_groupCounts[row][kind];
                if (count <= 0)
                    continue;
                const double debonded = kind < kStraightKind ? m_debondLength[kind] : 0.0;
                shield->Write(Fixed12(debonded) + std::string(kCrLf));
                area->Write(Fixed12(count * m_strandArea) + std::string(kCrLf));
            }
        }
    }

    // distance.dat
    std::optional<fw::OutputFile> distance = CreateResultFile("distance.dat");
    if (!distance) {
        ReportWriteFailure(kDistanceFailed);
        failed = true;
    }

    if (!failed) {
        const results::DepthInputs depths{IsUsUnits(), m_beamHeight, m_bottomCover, m_vertSpacing,
                                          m_drapeEndDepth, m_drapeEndSpacing, m_holdDownDistance, m_beamLength};
        std::string text;
        for (const results::RowGroupDepths& line : results::RowGroupDepthLines(m_groupCounts, depths, Locations())) {
            for (double depth : line.depths)
                text += Fixed12(depth);
            text += kCrLf;
        }
        distance->Write(text);
    }

    // A file that did not get all its bytes is reported like one that could not be created.
    const bool shieldClosed = !shield || shield->Close();
    const bool areaClosed = !area || area->Close();
    if (!shieldClosed || !areaClosed)
        ReportWriteFailure(kShieldOrAreaFailed);
    if (distance && !distance->Close())
        ReportWriteFailure(kDistanceFailed);
}

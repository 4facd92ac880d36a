// The section picture's geometry from the form's working copy: strands where the result files put
// them, the positions the form offers (mirror images included), the click-to-cell lookup, and the
// elevation against the distance.dat the same layout writes.
#include "section/Elevation.h"
#include "section/SectionModel.h"

#include "framework/Numbers.h"
#include "resources/ControlIds.h"
#include "support/FormFixture.h"

#include "results/ResultRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using section::PermittedPosition;
using section::StrandKind;
using section::StrandMark;

const StrandMark* StrandAt(const section::SectionGeometry& geometry, int column, int row)
{
    const auto it = std::find_if(geometry.strands.begin(), geometry.strands.end(),
                                 [&](const StrandMark& s) { return s.column == column && s.row == row; });
    return it == geometry.strands.end() ? nullptr : &*it;
}

// The strand records of the outline form of dgn.dat: "x y code" per strand.
std::string StrandRecords(const std::string& dgn)
{
    const std::string open = "strandlayout\r\n";
    const std::size_t begin = dgn.find(open) + open.size();
    return dgn.substr(begin, dgn.find("strandlayoutend") - begin);
}

std::string RecordsOf(const section::SectionGeometry& geometry)
{
    // The writer lists row by row, column by column; the geometry column by column.
    std::vector<StrandMark> strands = geometry.strands;
    std::sort(strands.begin(), strands.end(), [](const StrandMark& a, const StrandMark& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    std::string text;
    for (const StrandMark& s : strands)
        text += fw::FormatFixed(s.at.x, 12, 5) + " \r\n" + fw::FormatFixed(s.at.y, 12, 5) + "\r\n" + s.code + "\r\n";
    return text;
}

TEST(SectionModelTest, GirderStrandsBothHalvesOfferedPositionsAndMirrorCellsLeadToTheirEntryCell)
{
    FormFixture form(Beam(0, "e", 3.0));  // AASHTO Type II
    form.Type(1, 0, "S");
    form.Type(1, 1, "2");
    form.Type(2, 3, "D");

    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionGeometry geometry = section::BuildGeometry(input);

    // Side cover 3 in, spacings 2 in, bottom cover 3 in: feet from the left side and the bottom.
    ASSERT_EQ(geometry.strands.size(), 5u);
    const struct { int column, row; double x, y; StrandKind kind; int group; } expected[] = {
        {0, 0, 0.25, 0.25, StrandKind::Straight, -1},  {6, 0, 1.25, 0.25, StrandKind::Straight, -1},
        {1, 0, 5.0 / 12, 0.25, StrandKind::Debonded, 2}, {5, 0, 13.0 / 12, 0.25, StrandKind::Debonded, 2},
        {3, 1, 0.75, 5.0 / 12, StrandKind::Draped, -1},
    };
    for (const auto& e : expected) {
        const StrandMark* s = StrandAt(geometry, e.column, e.row);
        ASSERT_NE(s, nullptr) << e.column << "," << e.row;
        EXPECT_NEAR(s->at.x, e.x, 1e-12);
        EXPECT_NEAR(s->at.y, e.y, 1e-12);
        EXPECT_EQ(s->kind, e.kind);
        EXPECT_EQ(s->group, e.group);
    }

    // Type II offers 15 entry and 9 mirror positions; no outline, so the schematic box: 7 columns
    // wide between the side covers, as high as the beam.
    EXPECT_EQ(input.permitted.size(), 24u);
    EXPECT_EQ(geometry.emptyPositions.size(), 19u);
    EXPECT_TRUE(geometry.blockedPositions.empty());
    ASSERT_TRUE(geometry.schematic);
    EXPECT_NEAR(geometry.bounds.Width(), 1.5, 1e-12);
    EXPECT_NEAR(geometry.bounds.Height(), 3.0, 1e-12);

    // A click on the mirror strand of column 5 finds entry cell row 1, column 1; a click between
    // positions finds none.
    const auto hit = section::PositionAt(geometry, input, {13.0 / 12 + 0.02, 0.25 - 0.02});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entryRow, 1);
    EXPECT_EQ(hit->entryColumn, 1);
    EXPECT_FALSE(section::PositionAt(geometry, input, {0.25, 2.0}));
}

TEST(SectionModelTest, ElevationHoldsWhatDistanceDatWouldHoldFromTheFormsWorkingCopy)
{
    FormFixture form(Beam(2, "e", 4.5));  // AASHTO Type IV
    form.Type(1, 0, "3");
    form.Type(1, 5, "S");
    form.Type(3, 5, "D");
    form.Type(4, 5, "D");
    // Not stored yet: the form holds the end depth in inches.
    FormProbe::Of(*form.view).m_drapeEndDepth = 6.0;
    FormProbe::Of(*form.view).m_drapeEndSpacing = 2.0;
    FormProbe::Of(*form.view).m_holdDownDistance = 20.0;
    FormProbe::Of(*form.view).m_debondLength[3] = 8.0;

    const section::Elevation elevation = section::BuildElevation(section::SectionInputFromForm(*form.view));
    EXPECT_TRUE(elevation.draped);
    ASSERT_EQ(elevation.holdDownPoints.size(), 2u);
    EXPECT_DOUBLE_EQ(elevation.holdDownPoints[1], 80.0);
    ASSERT_FALSE(elevation.lines.empty());
    EXPECT_EQ(elevation.lines.front().kind, 3);
    EXPECT_EQ(elevation.lines.front().count, 2);
    EXPECT_DOUBLE_EQ(elevation.lines.front().debondedLength, 8.0);

    std::string fromElevation;
    for (const section::ElevationLine& line : elevation.lines) {
        for (double depth : line.depths)
            fromElevation += fw::FormatFixed(depth, 12, 6);
        fromElevation += "\r\n";
    }
    form.view->TransferFormToDocument();
    results::WriteSectionFiles(*form.doc, results::ComputeResultInputs(*form.doc));
    EXPECT_EQ(fromElevation, form.folder.Read("distance.dat"));
    EXPECT_NE(fromElevation.find("    0.500000"), std::string::npos);  // the lowest draped row at the end
}

TEST(SectionModelTest, SlabOffersBothRowsAndPlacesTheCentreStrandOnTheAxis)
{
    FormFixture form(Beam(60, "e", 1.0));  // KSB 12x48, side cover 10 in
    form.Type(1, 7, "S");
    form.Type(2, 0, "4");

    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionGeometry geometry = section::BuildGeometry(input);
    EXPECT_EQ(input.permitted.size(), 30u);
    ASSERT_EQ(geometry.strands.size(), 3u);
    const StrandMark* centre = StrandAt(geometry, 7, 0);
    ASSERT_NE(centre, nullptr);
    EXPECT_NEAR(centre->at.x, 2.0, 1e-12);
    EXPECT_NEAR(geometry.outline[1].x / 2, 2.0, 1e-12);  // the box is symmetric about that strand
    const StrandMark* mirror = StrandAt(geometry, 14, 1);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->group, 4);
}

TEST(SectionModelTest, CustomGridWithOutlinePlacesStrandsAsTheOutlineFormOfDgnDat)
{
    FormFixture form(Beam(99, "m", 1.0, "0.3 1.0\r\n-0.3 1.0\r\n-0.3 0\r\n0.3 0\r\n0.3 1.0\r\n"));
    form.TypeInto(ids::kRows, "2");
    form.TypeInto(ids::kColumns, "3");
    form.Type(1, 0, "S");  // and its mirror in column 2
    form.Type(2, 1, "D");  // the centre column: no mirror
    form.Type(1, 1, "X");

    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionGeometry geometry = section::BuildGeometry(input);
    EXPECT_FALSE(geometry.schematic);
    EXPECT_EQ(input.permitted.size(), 6u);
    EXPECT_EQ(geometry.strands.size(), 3u);
    ASSERT_EQ(geometry.blockedPositions.size(), 1u);
    EXPECT_EQ(geometry.emptyPositions.size(), 2u);
    // Metric units: the strand grid starts from the outline's lower-left corner plus the side cover.
    EXPECT_DOUBLE_EQ(geometry.originX, 0.076 - 0.3);

    form.view->TransferFormToDocument();
    form.doc->WriteAllResultFiles();
    EXPECT_EQ(RecordsOf(geometry), StrandRecords(form.folder.Read("dgn.dat")));

    // The mirror position in column 2 is set from entry cell row 1, column 0.
    const auto hit = section::PositionAt(geometry, input, StrandAt(geometry, 2, 0)->at);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->entryColumn, 0);
}

TEST(SectionModelTest, DegenerateInputsGiveFiniteBoundsAndNoHit)
{
    section::SectionInput input;  // no spacings, no covers, no height, nothing offered
    input.outline = {{1.0, 2.0}};  // one point, above y = 0
    section::SectionGeometry geometry = section::BuildGeometry(input);
    EXPECT_TRUE(std::isfinite(geometry.bounds.Width()));
    EXPECT_FALSE(section::PositionAt(geometry, input, {0.0, 0.0}));

    input.outline.clear();
    input.grid[39][8] = "S";
    geometry = section::BuildGeometry(input);
    EXPECT_EQ(geometry.strands.size(), 1u);
    EXPECT_TRUE(std::isfinite(geometry.bounds.Height()));
}

} // namespace

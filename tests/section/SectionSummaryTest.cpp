// Summary numbers against hand-computed values: strands, steel area, strand centroid at midspan
// and at the end, and the section properties of the outline with the eccentricities.
#include "section/SectionSummary.h"

#include "resources/ControlIds.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(SectionSummaryTest, PolygonPropertiesOfHandComputedShapes)
{
    struct Case {
        const char* name;
        std::vector<section::Point> polygon;
        double area, centroidY, inertia;
    };
    const Case cases[] = {
        // b h^3 / 12 about the centroid.
        {"rectangle, anticlockwise, closed", {{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}}, 24.0, 3.0, 72.0},
        {"rectangle, clockwise, open", {{0, 0}, {0, 6}, {4, 6}, {4, 0}}, 24.0, 3.0, 72.0},
        // b h^3 / 36, centroid at a third of the height.
        {"triangle", {{0, 0}, {6, 0}, {3, 3}}, 9.0, 1.0, 4.5},
        // A T: web 2 x 6 under a flange 8 x 2. Centroid (12*3 + 16*7)/28; parallel axes.
        {"tee", {{3, 0}, {5, 0}, {5, 6}, {8, 6}, {8, 8}, {0, 8}, {0, 6}, {3, 6}, {3, 0}}, 28.0, 148.0 / 28.0,
         2.0 * 216 / 12 + 12 * (3 - 148.0 / 28) * (3 - 148.0 / 28) + 8.0 * 8 / 12 + 16 * (7 - 148.0 / 28) * (7 - 148.0 / 28)},
    };
    for (const Case& c : cases) {
        const auto p = section::PolygonSection(c.polygon);
        ASSERT_TRUE(p) << c.name;
        EXPECT_NEAR(p->area, c.area, 1e-9) << c.name;
        EXPECT_NEAR(p->centroidY, c.centroidY, 1e-9) << c.name;
        EXPECT_NEAR(p->inertia, c.inertia, 1e-9) << c.name;
    }
    EXPECT_FALSE(section::PolygonSection({{0, 0}, {1, 1}}));
    EXPECT_FALSE(section::PolygonSection({{0, 0}, {1, 1}, {2, 2}, {0, 0}}));  // no area
}

TEST(SectionSummaryTest, GirderCountsAreaAndCentroidWithDrapedStrandsAtTheirEndDepth)
{
    FormFixture form(Beam(0, "e", 3.0));  // Type II, 1/2 in strands
    form.Type(1, 0, "S");
    form.Type(1, 1, "2");
    form.Type(2, 3, "D");
    FormProbe::Of(*form.view).m_drapeEndDepth = 30.0;  // inches on the form: 2.5 ft below the top, 6 in above the bottom

    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionSummary s = section::Summarise(input, section::BuildGeometry(input));
    EXPECT_EQ(s.strands, 5);
    EXPECT_NEAR(s.totalArea, 5 * 0.153, 1e-12);
    ASSERT_TRUE(s.centroidMidspan && s.centroidEnd);
    EXPECT_NEAR(*s.centroidMidspan, (4 * 3.0 + 5.0) / 5, 1e-9);
    EXPECT_NEAR(*s.centroidEnd, (4 * 3.0 + 6.0) / 5, 1e-9);
    EXPECT_FALSE(s.section);  // no outline: no section properties, no eccentricity
    EXPECT_FALSE(s.eccentricityMidspan);

    const auto lines = section::SummaryLines(s);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1].value, "0.765 in^2  (5 x 0.153 in^2)");
    EXPECT_EQ(lines[2].value, "3.40 in");
}

TEST(SectionSummaryTest, CustomMetricGridWithOutlineGivesSectionPropertiesAndEccentricity)
{
    FormFixture form(Beam(99, "m", 1.0, "-0.3 0\r\n0.3 0\r\n0.3 1.0\r\n-0.3 1.0\r\n-0.3 0\r\n"));
    form.TypeInto(ids::kRows, "2");
    form.TypeInto(ids::kColumns, "3");
    form.Type(1, 0, "S");  // two strands, 76 mm up
    form.Type(2, 1, "D");  // one, 126 mm up at midspan
    FormProbe::Of(*form.view).m_strandType = 6;          // 0.6 in strands: 140 mm2
    FormProbe::Of(*form.view).m_drapeEndDepth = 0.9;     // metres below the top: 100 mm up at the end

    const section::SectionInput input = section::SectionInputFromForm(*form.view);
    const section::SectionSummary s = section::Summarise(input, section::BuildGeometry(input));
    EXPECT_EQ(s.strands, 3);
    EXPECT_NEAR(s.totalArea, 420.0, 1e-9);
    EXPECT_NEAR(*s.centroidMidspan, (2 * 76.0 + 126.0) / 3, 1e-9);
    EXPECT_NEAR(*s.centroidEnd, (2 * 76.0 + 100.0) / 3, 1e-9);
    ASSERT_TRUE(s.section);
    EXPECT_NEAR(s.section->area, 600000.0, 1e-6);
    EXPECT_NEAR(s.section->centroidY, 500.0, 1e-9);
    EXPECT_NEAR(s.section->inertia, 600.0 * 1e9 / 12, 1.0);
    EXPECT_NEAR(*s.eccentricityMidspan, 500.0 - 278.0 / 3, 1e-9);
    EXPECT_NEAR(*s.eccentricityEnd, 500.0 - 84.0, 1e-9);

    const auto lines = section::SummaryLines(s);
    ASSERT_EQ(lines.size(), 12u);
    // Powers written one way, and no digit groups a reader could take for two numbers.
    EXPECT_EQ(lines[1].value, "420.0 mm^2  (3 x 140.00 mm^2)");
    EXPECT_EQ(lines[4].value, "600000 mm^2");
    EXPECT_EQ(lines[6].value, "50000000000 mm^4");
    EXPECT_EQ(lines[7].value, "407.3 mm");
    EXPECT_EQ(lines[8].value, "416.0 mm");
    EXPECT_EQ(lines[9].value, "914.4 mm");  // 60 x 15.24 mm
    EXPECT_EQ(lines[10].label, "Bonded at the beam end, no force there yet");
    EXPECT_EQ(lines[10].value, "3, 420.0 mm^2, centroid 84.0 mm, e 416.0 mm");
}

// A 24 x 48 in rectangle (centroid 24 in up), 1/2 in strands: row 1 (2 in up) six strands,
// two of group 1 debonded 5 ft; row 2 (4 in up) six, two of group 2 debonded 10 ft; two draped
// strands in row 5, 12 in below the top at the end, held down 20 ft from it.
section::SectionInput DebondedRectangle()
{
    section::SectionInput input;
    input.strandType = 0;
    input.beamHeight = 4.0;
    input.bottomCover = 2.0;
    input.sideCover = 2.0;
    input.vertSpacing = 2.0;
    input.horzSpacing = 4.0;
    input.drapeEndDepth = 1.0;
    input.holdDownDistance = 20.0;
    input.beamLength = 100.0;
    input.outline = {{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 0}};
    for (std::size_t column = 0; column < 6; ++column)
        input.grid[column][0] = input.grid[column][1] = "S";
    input.grid[1][0] = input.grid[4][0] = "1";
    input.grid[2][1] = input.grid[3][1] = "2";
    input.grid[2][4] = input.grid[3][4] = "D";
    input.debondLength[1] = 5.0;
    input.debondLength[2] = 10.0;
    return input;
}

TEST(SectionSummaryTest, BondedStrandsAtTheEndAndAtEachDebondTermination)
{
    const section::SectionInput input = DebondedRectangle();

    const section::SectionSummary s = section::Summarise(input, section::BuildGeometry(input));
    EXPECT_NEAR(s.transferLength, 30.0, 1e-12);
    // By hand: at x the draped pair lies 12 in + x (38 - 12) in / 20 ft below the top.
    const struct { double distance; std::vector<int> groups; int strands; double centroid; } expected[] = {
        {0.0, {}, 10, (4 * 2.0 + 4 * 4.0 + 2 * 36.0) / 10},
        {5.0, {1}, 12, (6 * 2.0 + 4 * 4.0 + 2 * 29.5) / 12},
        {10.0, {2}, 14, (6 * 2.0 + 6 * 4.0 + 2 * 23.0) / 14},
    };
    ASSERT_EQ(s.bonded.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const section::BondedStrands& b = s.bonded[i];
        EXPECT_EQ(b.distance, expected[i].distance);
        EXPECT_EQ(b.groups, expected[i].groups);
        EXPECT_EQ(b.strands, expected[i].strands);
        EXPECT_NEAR(b.area, expected[i].strands * 0.153, 1e-12);
        ASSERT_TRUE(b.centroid && b.eccentricity) << i;
        EXPECT_NEAR(*b.centroid, expected[i].centroid, 1e-9) << i;
        EXPECT_NEAR(*b.eccentricity, 24.0 - expected[i].centroid, 1e-9) << i;
    }
    // The end line counts only the bonded strands: 9.60 in, not the 7.71 in of all fourteen.
    EXPECT_NEAR(*s.centroidEnd, 9.6, 1e-9);
    const auto lines = section::SummaryLines(s);
    EXPECT_EQ(lines[lines.size() - 2].label, "Bonded from 10.00 ft (group 2), no force there yet");
    EXPECT_EQ(lines[lines.size() - 2].value, "14, 2.142 in^2, centroid 5.86 in, e 18.14 in");
    EXPECT_EQ(lines.back().label, "  Force at 12.50 ft, full");
    EXPECT_EQ(lines.back().value, "force of 14.00 strands, 2.142 in^2, centroid 5.39 in, e 18.61 in");
}

// Strands whose bond begins at a section carry nothing there: the force one transfer length (2.5
// ft) on counts each strand by the share it has taken up, also where a later group's transfer
// has begun and not ended (group 2 bonded from 6 ft is at 60% at 7.5 ft).
TEST(SectionSummaryTest, ForceOneTransferLengthOnCountsStrandsStillTakingUpTheirs)
{
    section::SectionInput input = DebondedRectangle();
    // The draped pair lies 12 in + x 1.3 in/ft below the top of the 48 in beam.
    const auto draped = [](double x) { return 48.0 - (12.0 + 1.3 * x); };
    const struct {
        double group2;  // debonded length of group 2 (ft)
        std::size_t section;
        double at, strands, centroid;
        std::vector<int> partial;
    } cases[] = {
        {10.0, 0, 2.5, 10.0, (4 * 2.0 + 4 * 4.0 + 2 * draped(2.5)) / 10, {}},
        {10.0, 1, 7.5, 12.0, (6 * 2.0 + 4 * 4.0 + 2 * draped(7.5)) / 12, {}},
        {6.0, 1, 7.5, 13.2, (6 * 2.0 + 4 * 4.0 + 0.6 * 2 * 4.0 + 2 * draped(7.5)) / 13.2, {2}},
        {6.0, 2, 8.5, 14.0, (6 * 2.0 + 6 * 4.0 + 2 * draped(8.5)) / 14, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.group2) + " ft, section " + std::to_string(c.section));
        input.debondLength[2] = c.group2;
        const section::SectionSummary s = section::Summarise(input, section::BuildGeometry(input));
        ASSERT_GT(s.bonded.size(), c.section);
        ASSERT_TRUE(s.bonded[c.section].force);
        const section::StrandForce& f = *s.bonded[c.section].force;
        EXPECT_NEAR(f.at, c.at, 1e-12);
        EXPECT_NEAR(f.strands, c.strands, 1e-12);
        EXPECT_NEAR(f.area, c.strands * 0.153, 1e-12);
        ASSERT_TRUE(f.centroid);
        EXPECT_NEAR(*f.centroid, c.centroid, 1e-9);
        EXPECT_EQ(f.partial, c.partial);
    }
    const auto lines = section::SummaryLines(section::Summarise(input, section::BuildGeometry(input)));
    EXPECT_EQ(lines[lines.size() - 3].label, "  Force at 7.50 ft (group 2 part-way)");
}

TEST(SectionSummaryTest, UsOutlineGivesSectionLinesInInches)
{
    // A 1 ft x 3 ft rectangle: 12 in x 36 in.
    section::SectionInput input;
    input.outline = {{0, 0}, {1, 0}, {1, 3}, {0, 3}, {0, 0}};
    input.bottomCover = 2.0;
    input.grid[0][0] = "S";
    const section::SectionSummary s = section::Summarise(input, section::BuildGeometry(input));

    const auto lines = section::SummaryLines(s);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1].value, "0.153 in^2  (1 x 0.153 in^2)");
    EXPECT_EQ(lines[4].value, "432.0 in^2");
    EXPECT_EQ(lines[5].value, "18.00 in");
    EXPECT_EQ(lines[6].value, "46656 in^4");  // 12 x 36^3 / 12
    EXPECT_EQ(lines[7].value, "16.00 in");

    // Without strands the section is still described, but there is no eccentricity.
    input.grid[0][0].clear();
    const section::SectionSummary empty = section::Summarise(input, section::BuildGeometry(input));
    ASSERT_TRUE(empty.section);
    EXPECT_FALSE(empty.eccentricityMidspan);
    EXPECT_FALSE(empty.eccentricityEnd);
    const auto emptyLines = section::SummaryLines(empty);
    ASSERT_EQ(emptyLines.size(), 10u);  // no bonded strands to list at the end
    EXPECT_EQ(emptyLines[7].value, "-");
    EXPECT_EQ(emptyLines[8].value, "-");
}

TEST(SectionSummaryTest, EachDrapedRowGroupTakesItsOwnEndDepth)
{
    // Draped strands in rows 2 and 4 only: at the end the lower group lies 3 ft below the top of
    // the 4 ft beam (12 in up), the upper one a draped spacing of 3 in higher (15 in up).
    section::SectionInput input;
    input.beamHeight = 4.0;
    input.bottomCover = 2.0;
    input.vertSpacing = 2.0;
    input.drapeEndDepth = 3.0;
    input.drapeEndSpacing = 3.0;
    input.grid[0][2] = "D";
    input.grid[0][4] = "d";
    const section::SectionSummary s = section::Summarise(input, section::BuildGeometry(input));
    ASSERT_TRUE(s.centroidMidspan && s.centroidEnd);
    EXPECT_NEAR(*s.centroidMidspan, (6.0 + 10.0) / 2, 1e-9);
    EXPECT_NEAR(*s.centroidEnd, (12.0 + 15.0) / 2, 1e-9);
}

TEST(SectionSummaryTest, NoStrandTypeChosenGivesNoArea)
{
    section::SectionInput input;
    input.strandType = -1;
    input.grid[0][0] = "s";
    const section::SectionSummary s = section::Summarise(input, section::BuildGeometry(input));
    EXPECT_EQ(s.strands, 1);
    EXPECT_FALSE(s.strandTypeKnown);
    EXPECT_EQ(s.totalArea, 0.0);
    EXPECT_EQ(section::SummaryLines(s)[1].value, "no strand type chosen");

    // Every index 0 to 7 is a strand type with its own area; the last one too.
    struct Case { int strandType; bool usUnits; double area; };
    const Case cases[] = {{7, true, 0.217}, {7, false, 140.0}, {1, true, 0.167}, {4, false, 129.03}, {8, true, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strandType);
        input.strandType = c.strandType;
        input.usUnits = c.usUnits;
        const section::SectionSummary typed = section::Summarise(input, section::BuildGeometry(input));
        EXPECT_EQ(typed.strandTypeKnown, c.area > 0.0);
        EXPECT_EQ(typed.strandArea, c.area);
        EXPECT_EQ(typed.totalArea, c.area);
    }
}

} // namespace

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
    form.view->m_drapeEndDepth = 30.0;  // inches on the form: 2.5 ft below the top, 6 in above the bottom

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
    EXPECT_EQ(lines[1].value, "0.765 in\xB2  (5 x 0.153 in\xB2)");
    EXPECT_EQ(lines[2].value, "3.40 in");
}

TEST(SectionSummaryTest, CustomMetricGridWithOutlineGivesSectionPropertiesAndEccentricity)
{
    FormFixture form(Beam(99, "m", 1.0, "-0.3 0\r\n0.3 0\r\n0.3 1.0\r\n-0.3 1.0\r\n-0.3 0\r\n"));
    form.TypeInto(ids::kRows, "2");
    form.TypeInto(ids::kColumns, "3");
    form.Type(1, 0, "S");  // two strands, 76 mm up
    form.Type(2, 1, "D");  // one, 126 mm up at midspan
    form.view->m_strandType = 6;          // 0.6 in strands: 140 mm2
    form.view->m_drapeEndDepth = 0.9;     // metres below the top: 100 mm up at the end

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
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[4].value, "600 000 mm\xB2");
    EXPECT_EQ(lines[8].value, "416.0 mm");
    EXPECT_EQ(lines[9].value, "914.4 mm");  // 60 x 15.24 mm
    EXPECT_EQ(lines[10].label, "Bonded strands, beam end");
    EXPECT_EQ(lines[10].value, "3, 420.0 mm\xB2, centroid 84.0 mm, e 416.0 mm");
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
}

} // namespace

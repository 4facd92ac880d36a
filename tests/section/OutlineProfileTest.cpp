// The outline's values worked out once, with its edge index, against the plain scan over every
// edge: the checks, the summary and the point queries must come out the same to the last bit.
#include "section/OutlineProfile.h"
#include "section/SectionChecks.h"
#include "section/OutlineSlices.h"
#include "section/SectionSummary.h"

#include "form/TendraView.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using Method = section::OutlineProfile::Method;

// What the engineer reads beside the picture for `input`: the summary, then the checks of both
// editions, a line per rule and per finding.
std::vector<std::string> Shown(const section::SectionInput& input)
{
    std::vector<std::string> lines;
    for (const section::SummaryLine& line : section::SummaryLines(section::Summarise(input, section::BuildGeometry(input))))
        lines.push_back(line.label + ": " + line.value);
    for (const section::DebondEdition edition : {section::DebondEdition::Ninth2020, section::DebondEdition::Eighth2017}) {
        section::CheckSettings settings;
        settings.edition = edition;
        for (const section::CheckRow& row : section::RunChecks(input, settings)) {
            lines.push_back(row.rule + " | " + row.source + " | " + row.status);
            for (const std::string& finding : row.findings)
                lines.push_back("  " + finding);
        }
    }
    return lines;
}

// The example's form as the program starts it, as the picture and the checks read it.
section::SectionInput ExampleInput(const std::string& example)
{
    TempFolder folder;
    folder.CopyFrom(ExamplePath(example));
    RecordingUi ui;
    CTendraDoc doc(ui, folder.Path());
    CTendraView view(doc);
    view.OnInitialUpdate();
    return section::SectionInputFromForm(view);
}

// The outline through about `count` points, each edge cut evenly, every point moved at random by
// up to `jitter` (ft): many heights, slanted edges, strands close to the edge and outside it.
std::vector<OutlinePoint> Jagged(const std::vector<OutlinePoint>& corners, int count, double jitter, std::mt19937& random)
{
    std::uniform_real_distribution<double> shift(-jitter, jitter);
    const int perEdge = std::max(1, count / static_cast<int>(corners.size() - 1));
    std::vector<OutlinePoint> points;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        for (int k = 0; k < perEdge; ++k) {
            const double t = static_cast<double>(k) / perEdge;
            points.push_back({corners[i].x + t * (corners[i + 1].x - corners[i].x) + shift(random),
                              corners[i].y + t * (corners[i + 1].y - corners[i].y) + shift(random)});
        }
    points.push_back(points.front());
    return points;
}

TEST(OutlineProfileTest, TheIndexedOutlineAnswersAsThePlainScan)
{
    std::mt19937 random(20261229);
    const auto compare = [](section::SectionInput input, const std::vector<OutlinePoint>& points, const std::string& what) {
        input.outline = section::SharedOutline(points, Method::Plain);
        const std::vector<std::string> plain = Shown(input);
        input.outline = section::SharedOutline(points, Method::Indexed);
        EXPECT_EQ(Shown(input), plain) << what;
        return plain;
    };
    for (const char* example : {"aashto-type-iv-us", "type-iv-with-layout", "type-vi-debonded"}) {
        const section::SectionInput input = ExampleInput(example);
        ASSERT_FALSE(input.outline.empty()) << example;
        compare(input, input.outline.Points(), example);
    }

    // A jagged Type VI of 4,000 points: the cover check must find strands short of it.
    const section::SectionInput typeVi = ExampleInput("type-vi-debonded");
    const std::vector<OutlinePoint> jagged = Jagged(typeVi.outline.Points(), 4000, 0.06, random);
    const std::vector<std::string> shown = compare(typeVi, jagged, "jagged");
    EXPECT_NE(std::find_if(shown.begin(), shown.end(), [](const std::string& line) { return line.find(" clear") != std::string::npos
                                                                                              && line.rfind("  Row", 0) == 0; }),
              shown.end());

    // The point queries themselves, inside, outside, on the points and on their heights.
    const section::SharedOutline plainOutline(jagged, Method::Plain);
    const section::SharedOutline indexedOutline(jagged, Method::Indexed);
    const section::OutlineProfile& plain = *plainOutline.Drawn();
    const section::OutlineProfile& indexed = *indexedOutline.Drawn();
    const section::Bounds& box = plain.Extent();
    std::uniform_real_distribution<double> x(box.left - 0.2, box.right + 0.2);
    std::uniform_real_distribution<double> y(box.bottom - 0.2, box.top + 0.2);
    std::uniform_int_distribution<std::size_t> anyPoint(0, plain.Points().size() - 1);
    for (int i = 0; i < 3000; ++i) {
        section::Point p{x(random), y(random)};
        if (i % 3 == 1)
            p = plain.Points()[anyPoint(random)];
        else if (i % 3 == 2)
            p.y = plain.Points()[anyPoint(random)].y;
        ASSERT_EQ(indexed.Inside(p), plain.Inside(p)) << p.x << " " << p.y;
        ASSERT_EQ(indexed.DistanceToEdges(p), plain.DistanceToEdges(p)) << p.x << " " << p.y;
    }
    const section::SliceFacts slices = section::FactsOf(plain.Points());  // slice by slice, every edge
    ASSERT_TRUE(slices.web.has_value() && slices.bottomFlange.has_value());
    EXPECT_EQ(indexed.Facts().web->left, slices.web->left);
    EXPECT_EQ(indexed.Facts().web->webWidth, slices.web->webWidth);
    EXPECT_EQ(indexed.Facts().web->flangeWidth, slices.web->flangeWidth);
    EXPECT_EQ(indexed.Facts().bottomFlange->fullWidthTop, slices.bottomFlange->fullWidthTop);
    ASSERT_EQ(indexed.Facts().webs.size(), slices.webs.size());
    for (std::size_t i = 0; i < slices.webs.size(); ++i)
        EXPECT_EQ(indexed.Facts().webs[i].left, slices.webs[i].left);
}

} // namespace

// The advisory checks: a small I-girder layout that keeps every rule of both editions, and one
// change of it per rule that breaks that rule; the settings shown above the checks.
#include "section/SectionChecks.h"

#include "form/TendraView.h"
#include "support/RecordingUi.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using section::DebondCheck;
using section::DebondEdition;

// A 4.5 ft I-girder, 100 ft long: 26 in flanges, 8 in thick, an 8 in web (x 9 to 17 in). Rows 1
// and 2 hold 12 strands of 1/2 in at 2 in from x = 2 in; four of row 1 debonded in two groups,
// symmetric and apart; two draped strands in the web, 6 in below the top at the end.
section::SectionInput Girder()
{
    section::SectionInput in;
    in.usUnits = true;
    in.beamType = 2;
    in.strandType = 0;
    in.beamHeight = 4.5;
    in.bottomCover = 2.0;
    in.sideCover = 2.0;
    in.vertSpacing = 2.0;
    in.horzSpacing = 2.0;
    in.drapeEndDepth = 0.5;
    in.drapeEndSpacing = 2.0;
    in.holdDownDistance = 40.0;
    in.beamLength = 100.0;
    in.locations = {0.0, 50.0, 100.0};
    const double f = 1.0 / 12;
    in.outline = {{0, 0}, {26 * f, 0}, {26 * f, 8 * f}, {17 * f, 8 * f}, {17 * f, 46 * f}, {26 * f, 46 * f},
                  {26 * f, 54 * f}, {0, 54 * f}, {0, 46 * f}, {9 * f, 46 * f}, {9 * f, 8 * f}, {0, 8 * f}, {0, 0}};
    for (std::size_t column = 0; column < 12; ++column) {
        in.grid[column][0] = "S";
        in.grid[column][1] = "S";
    }
    in.grid[2][0] = in.grid[9][0] = "1";
    in.grid[4][0] = in.grid[7][0] = "2";
    in.debondLength[1] = 5.0;
    in.debondLength[2] = 10.0;
    in.grid[5][4] = in.grid[6][4] = "D";
    return in;
}

const section::CheckRow* RowOf(const std::vector<section::CheckRow>& rows, const std::string& rule)
{
    for (const section::CheckRow& row : rows)
        if (row.rule == rule)
            return &row;
    return nullptr;
}

std::string RuleText(DebondEdition edition, DebondCheck check)
{
    for (const section::DebondRule& rule : section::DebondRules())
        if (rule.edition == edition && rule.check == check)
            return rule.rule;
    return "<no such rule>";
}

// The rules with findings, by the start of their text.
std::vector<std::string> Broken(const std::vector<section::CheckRow>& rows)
{
    std::vector<std::string> broken;
    for (const section::CheckRow& row : rows)
        if (!row.findings.empty())
            broken.push_back(row.rule.substr(0, 40));
    return broken;
}

TEST(SectionChecksTest, TheGirderKeepsEveryRuleOfBothEditions)
{
    for (const DebondEdition edition : {DebondEdition::Ninth2020, DebondEdition::Eighth2017}) {
        section::CheckSettings settings;
        settings.edition = edition;
        const auto rows = section::RunChecks(Girder(), settings);
        EXPECT_TRUE(Broken(rows).empty()) << section::EditionName(edition) << ": " << Broken(rows).front();
        for (const section::CheckRow& row : rows)
            EXPECT_TRUE(row.setting || row.status.empty()) << row.rule << ": " << row.status;
    }
}

TEST(SectionChecksTest, EachChangeBreaksItsRule)
{
    using Edit = std::function<void(section::SectionInput&)>;
    struct Case {
        const char* name;
        DebondEdition edition;
        std::string rule;  // the rule that must report it
        Edit edit;
        const char* finding;  // the first finding, when checked word for word
    };
    const auto ninth = DebondEdition::Ninth2020;
    const auto eighth = DebondEdition::Eighth2017;
    const double f = 1.0 / 12;
    const std::vector<Case> cases = {
        {"six of twelve debonded in a row", ninth, RuleText(ninth, DebondCheck::RowShare),
         [](auto& in) { in.grid[2][1] = in.grid[9][1] = "1"; in.grid[2][0] = in.grid[9][0] = "S";
                        in.grid[1][0] = in.grid[10][0] = in.grid[3][0] = in.grid[8][0] = "1"; },
         "Row 1: 6 of 12 strands debonded (50.0%)"},
        {"five strands end at one section with ten or fewer debonded", ninth,
         RuleText(ninth, DebondCheck::TerminationsPerSection),
         [](auto& in) { in.grid[2][1] = in.grid[9][1] = "2"; in.grid[0][1] = "2"; in.debondLength[1] = 10.0; },
         nullptr},
        {"terminations 2 ft apart, under 60 diameters (2.5 ft)", ninth, RuleText(ninth, DebondCheck::TerminationSpacing),
         [](auto& in) { in.debondLength[2] = 7.0; },
         "Debonding ends at 5.00 ft (group 1) and 7.00 ft (group 2): 2.00 ft apart; 60 strand diameters are 2.50 ft"},
        {"a debonded strand without its mirror image", ninth, RuleText(ninth, DebondCheck::Symmetry),
         [](auto& in) { in.grid[9][0] = "S"; },
         "Row 1, column 3 (group 1): no strand of its group at its mirror image"},
        {"debonded strands one above the other", ninth, RuleText(ninth, DebondCheck::Alternation),
         [](auto& in) { in.grid[2][1] = in.grid[9][1] = "2"; },
         "Column 3: debonded strands one above the other in rows 1 and 2"},
        {"debonded beyond 20% of the span", ninth, RuleText(ninth, DebondCheck::DebondedLength),
         [](auto& in) { in.debondLength[2] = 21.0; },
         "group 2: 21.00 ft debonded; the limit is 20.00 ft (20% of the 100.00 ft span)"},
        {"debonded beyond half a short span less ld", ninth, RuleText(ninth, DebondCheck::DebondedLength),
         [](auto& in) { in.beamLength = 40.0; in.debondLength[1] = 2.0; in.debondLength[2] = 6.0; },
         "group 2: 6.00 ft debonded; the limit is 5.83 ft (half the 40.00 ft span less ld 14.17 ft)"},
        {"a debonded strand within a web five times narrower than the flange", ninth,
         RuleText(ninth, DebondCheck::WebStrandsBonded),
         [f](auto& in) { std::vector<OutlinePoint> outline = in.outline.Points();
                         outline[3].x = outline[4].x = 15.4 * f; outline[9].x = outline[10].x = 10.6 * f;
                         in.outline = outline;
                         in.grid[4][0] = in.grid[7][0] = "S"; in.grid[5][0] = in.grid[6][0] = "2";
                         in.grid[5][4] = in.grid[6][4] = ""; },
         nullptr},
        {"an outermost strand debonded", ninth, RuleText(ninth, DebondCheck::OuterStrandsBonded),
         [](auto& in) { in.grid[0][1] = in.grid[11][1] = "1"; },
         "Row 2, column 1: outermost strand of the row debonded (group 1)"},
        {"seven of twenty-four debonded", eighth, RuleText(eighth, DebondCheck::TotalShare),
         [](auto& in) { in.grid[2][1] = in.grid[9][1] = in.grid[5][1] = in.grid[6][1] = "3"; in.debondLength[3] = 15.0; },
         "8 of 26 strands debonded (30.8%)"},
        {"five of twelve debonded in a row", eighth, RuleText(eighth, DebondCheck::RowShare),
         [](auto& in) { in.grid[5][0] = "3"; in.debondLength[3] = 15.0; },
         "Row 1: 5 of 12 strands debonded (41.7%)"},
        {"five strands end at one section", eighth, RuleText(eighth, DebondCheck::TerminationsPerSection),
         [](auto& in) { in.grid[5][1] = "1"; in.debondLength[2] = 5.0; },
         "5 strands (groups 1, 2) end their debonding at 5.00 ft; at most 4"},
        {"a debonded strand without its mirror image", eighth, RuleText(eighth, DebondCheck::Symmetry),
         [](auto& in) { in.grid[9][0] = "S"; }, nullptr},
        {"an exterior strand debonded", eighth, RuleText(eighth, DebondCheck::OuterStrandsBonded),
         [](auto& in) { in.grid[11][1] = "1"; in.grid[0][1] = "1"; },
         "Row 2, column 1: outermost strand of the row debonded (group 1)"},
        {"a strand less than 1 in from the side", ninth, "Every strand inside the outline with at least 1.00 in clear cover",
         [](auto& in) { in.sideCover = 1.0; }, "Row 1, column 1: 0.75 in clear"},
        {"strands 1.75 in apart", eighth, "Clear distance between strands at least 1.50 in (2.00 in centre to centre for 0.50 in strands)",
         [](auto& in) { in.horzSpacing = 1.75; in.sideCover = 3.0; },
         "Along the beam: 1.25 in clear between Row 1, column 1 and Row 1, column 2 (23 pairs too close)"},
        {"the top draped strand at the end at the top surface", ninth,
         "Draped strands at the beam end inside the section, with at least 1.00 in clear cover",
         [](auto& in) { in.grid[5][5] = in.grid[6][5] = "D"; in.drapeEndDepth = 2.0 / 12; },
         "Row 6, column 6 (draped), centre 0.00 in below the top at the end: outside the outline"},
    };
    for (const Case& c : cases) {
        section::SectionInput input = Girder();
        c.edit(input);
        section::CheckSettings settings;
        settings.edition = c.edition;
        const auto rows = section::RunChecks(input, settings);
        const section::CheckRow* row = RowOf(rows, c.rule);
        ASSERT_NE(row, nullptr) << c.name;
        ASSERT_FALSE(row->findings.empty()) << c.name;
        if (c.finding) {
            EXPECT_EQ(row->findings.front(), c.finding) << c.name;
        }
    }
}

TEST(SectionChecksTest, SettingsShownAboveTheChecksAndRulesThatDoNotApply)
{
    section::SectionInput input = Girder();
    section::CheckSettings settings;
    settings.span = section::SpanBasis::BetweenBearings;
    settings.bearingDistance = 0.75;
    auto rows = section::RunChecks(input, settings);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0].status, "AASHTO LRFD 9th Edition (2020)");
    EXPECT_EQ(rows[1].status, "98.50 ft, between bearings (0.75 ft in from each end)");
    EXPECT_EQ(rows[2].status, "14.17 ft (kappa 2.0, fps 270 ksi, fpe 150 ksi, db 0.50 in)");
    EXPECT_EQ(rows[3].status, "30.00 in");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rows[static_cast<std::size_t>(i)].setting);

    // A slab beam is no single-web flanged section; without an outline the web is unknown.
    input.beamType = 60;
    rows = section::RunChecks(input);
    EXPECT_EQ(RowOf(rows, RuleText(DebondEdition::Ninth2020, DebondCheck::OuterStrandsBonded))->status,
              "Not applicable: not a single-web flanged section");
    input.beamType = 2;
    input.outline.clear();
    rows = section::RunChecks(input);
    EXPECT_EQ(RowOf(rows, RuleText(DebondEdition::Ninth2020, DebondCheck::WebStrandsBonded))->status,
              "Not checked: no section outline");
    EXPECT_NE(RowOf(rows, "Every strand inside the outline with at least 1.00 in clear cover (no outline handed over: "
                          "against the box of the grid and its covers)"),
              nullptr);

    // Metric: the settings are converted, 25.4 mm cover and MPa.
    input.usUnits = false;
    input.beamLength = 30.0;
    rows = section::RunChecks(input);
    EXPECT_EQ(rows[2].status, "4.318 m (kappa 2.0, fps 1862 MPa, fpe 1034 MPa, db 12.7 mm)");
}

TEST(SectionChecksTest, TheBundledExamplesAreReportedWhereTheyBreakTheRules)
{
    using enum DebondCheck;
    const auto ninth = DebondEdition::Ninth2020;
    const auto eighth = DebondEdition::Eighth2017;
    const std::string endDraped = "Draped strands at the beam end inside the section, with at least 1.00 in clear cover";
    const struct {
        const char* example;
        DebondEdition edition;
        std::vector<std::string> broken;
    } cases[] = {
        // Outer strands of row 1 debonded; the top draped strand at the top surface at the end.
        {"type-iv-with-layout", ninth, {RuleText(ninth, OuterStrandsBonded), endDraped}},
        {"type-iv-with-layout", eighth, {RuleText(eighth, OuterStrandsBonded), endDraped}},
        {"type-vi-debonded", ninth,
         {RuleText(ninth, RowShare), RuleText(ninth, TerminationSpacing), RuleText(ninth, Alternation),
          RuleText(ninth, DebondedLength), RuleText(ninth, WebStrandsBonded), RuleText(ninth, OuterStrandsBonded)}},
        {"type-vi-debonded", eighth,
         {RuleText(eighth, TotalShare), RuleText(eighth, RowShare), RuleText(eighth, OuterStrandsBonded)}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.CopyFrom(ExamplePath(c.example));
        RecordingUi ui;
        CTendraDoc doc(ui, folder.Path());
        CTendraView view(doc);
        view.OnInitialUpdate();
        section::CheckSettings settings;
        settings.edition = c.edition;
        std::vector<std::string> broken;
        for (const section::CheckRow& row : section::RunChecks(section::SectionInputFromForm(view), settings))
            if (!row.findings.empty())
                broken.push_back(row.rule);
        EXPECT_EQ(broken, c.broken) << c.example << ", " << section::EditionName(c.edition);
    }
}

} // namespace

// A share exactly at the limit keeps the rule: 9 of 20 strands of a row debonded is 45%.
TEST(SectionChecksTest, ARowShareAtTheLimitKeepsTheRule)
{
    section::SectionInput input = Girder();
    for (std::size_t column = 0; column < 20; ++column)
        input.grid[column][0] = column < 9 ? "1" : "S";
    const std::string rule = RuleText(DebondEdition::Ninth2020, DebondCheck::RowShare);
    section::CheckSettings settings;
    settings.edition = DebondEdition::Ninth2020;
    const auto atLimit = section::RunChecks(input, settings);
    const section::CheckRow* row = RowOf(atLimit, rule);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->findings.empty()) << row->findings.front();

    input.grid[9][0] = "1";
    const auto rows = section::RunChecks(input, settings);
    row = RowOf(rows, rule);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->findings.size(), 1u);
    EXPECT_EQ(row->findings.front(), "Row 1: 10 of 20 strands debonded (50.0%)");
}

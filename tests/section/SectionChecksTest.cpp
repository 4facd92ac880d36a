// The advisory checks: a small I-girder layout that keeps every rule of both editions, and one
// change of it per rule that breaks that rule; the settings shown above the checks.
#include "section/SectionChecks.h"

#include "form/TendraView.h"
#include "section/CheckContext.h"
#include "section/SectionSummary.h"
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

const char* const kAggregateRule = "Clear distance between strands at each end at least 1.33 times the maximum aggregate size";

TEST(SectionChecksTest, TheGirderKeepsEveryRuleOfBothEditions)
{
    for (const DebondEdition edition : {DebondEdition::Ninth2020, DebondEdition::Eighth2017}) {
        section::CheckSettings settings;
        settings.edition = edition;
        const auto rows = section::RunChecks(Girder(), settings);
        EXPECT_TRUE(Broken(rows).empty()) << section::EditionName(edition) << ": " << Broken(rows).front();
        // Only the aggregate size, which the program never knows, goes unchecked.
        for (const section::CheckRow& row : rows)
            EXPECT_EQ(section::VerdictOf(row) == section::Verdict::NotChecked, row.rule == kAggregateRule) << row.rule;
        EXPECT_EQ(section::ChecksHeadline(rows), edition == DebondEdition::Ninth2020 ? "0 breached, 1 not checked, of 14 rules"
                                                                                      : "0 breached, 1 not checked, of 10 rules");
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
        {"a strand less than 1.5 in from the side", ninth, "Every strand inside the outline with at least 1.50 in clear cover",
         [](auto& in) { in.sideCover = 1.0; }, "Row 1, column 1: 0.75 in clear"},
        {"a group of length 0 in use", ninth, "Every debond group in use has a debonded length",
         [](auto& in) { in.grid[0][1] = in.grid[11][1] = "5"; },
         "Group 5: 2 strands coded, debonded length 0: counted as bonded"},
        {"the top draped strand at the end at the top surface", ninth,
         "Draped strands at the beam end inside the section, with at least 1.50 in clear cover",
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

TEST(SectionChecksTest, SettingsShownWithTheChecks)
{
    section::SectionInput input = Girder();
    input.bearingDistance = 0.75;
    auto rows = section::RunChecks(input);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0].status, "AASHTO LRFD 9th Edition (2020)");
    EXPECT_EQ(rows[1].status, "98.50 ft, between bearings (0.75 ft in from each end, the form's bearing distance); a simple span");
    EXPECT_EQ(rows[2].status, "14.17 ft (kappa 2.0, fps 270 ksi (placeholder), fpe 150 ksi (placeholder), db 0.50 in)");
    EXPECT_EQ(rows[3].status, "30.00 in");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(rows[static_cast<std::size_t>(i)].setting);
    // Set by the engineer, no longer placeholders; and the span the whole beam.
    section::CheckSettings settings;
    settings.fps = 260.0;
    settings.span = section::SpanBasis::BeamLength;
    rows = section::RunChecks(input, settings);
    EXPECT_EQ(rows[1].status, "100.00 ft, the beam length; a simple span");
    EXPECT_EQ(rows[2].status, "13.33 ft (kappa 2.0, fps 260 ksi, fpe 150 ksi (placeholder), db 0.50 in)");

    // Metric: the settings are converted to MPa, the bearing distance is the form's in metres.
    input.usUnits = false;
    input.beamLength = 30.0;
    input.bearingDistance = 0.25;
    rows = section::RunChecks(input);
    EXPECT_EQ(rows[1].status, "29.500 m, between bearings (0.250 m in from each end, the form's bearing distance); a simple span");
    EXPECT_EQ(rows[2].status, "4.318 m (kappa 2.0, fps 1862 MPa (placeholder), fpe 1034 MPa (placeholder), db 12.7 mm)");
}

// The 20%-of-span limit on the span between the form's bearings: 19.70 ft on a 100 ft beam with
// 0.75 ft at each end; for a girder made continuous it is not judged, and the restraint moments
// are left to the engineer.
TEST(SectionChecksTest, DebondedLengthIsMeasuredOnTheSpanBetweenBearingsOfASimpleSpan)
{
    const auto ninth = DebondEdition::Ninth2020;
    const struct {
        double length;
        section::SpanBasis span;
        section::Support support;
        section::Verdict verdict;
        section::Verdict continuity;
    } cases[] = {
        {19.8, section::SpanBasis::BetweenBearings, section::Support::SimpleSpan, section::Verdict::Breach, section::Verdict::Ok},
        {19.6, section::SpanBasis::BetweenBearings, section::Support::SimpleSpan, section::Verdict::Ok, section::Verdict::Ok},
        {19.8, section::SpanBasis::BeamLength, section::Support::SimpleSpan, section::Verdict::Ok, section::Verdict::Ok},
        {19.8, section::SpanBasis::BetweenBearings, section::Support::MadeContinuous, section::Verdict::NotChecked,
         section::Verdict::NotChecked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.span == section::SpanBasis::BeamLength ? " ft, beam length" : " ft"));
        section::SectionInput input = Girder();
        input.bearingDistance = 0.75;
        input.debondLength[2] = c.length;
        section::CheckSettings settings;
        settings.span = c.span;
        settings.support = c.support;
        const auto rows = section::RunChecks(input, settings);
        const section::CheckRow* length = RowOf(rows, RuleText(ninth, DebondCheck::DebondedLength));
        const section::CheckRow* continuity = RowOf(rows, RuleText(ninth, DebondCheck::MadeContinuous));
        ASSERT_TRUE(length && continuity);
        EXPECT_EQ(section::VerdictOf(*length), c.verdict);
        EXPECT_EQ(section::VerdictOf(*continuity), c.continuity);
        if (c.verdict == section::Verdict::Breach) {
            EXPECT_EQ(length->findings.front(), "group 2: 19.80 ft debonded; the limit is 19.70 ft (20% of the 98.50 ft span)");
        }
    }
}

// The web rule judged on the bottom flange (26 in wide) and the debonded share, whatever the top
// flange: the girder's group 2 lies in the web; a 42 in top flange would have been 5.25 webs wide.
TEST(SectionChecksTest, WebStrandsRuleIsTriggeredByTheBottomFlangeOrTheShare)
{
    const std::string rule = RuleText(DebondEdition::Ninth2020, DebondCheck::WebStrandsBonded);
    const double f = 1.0 / 12;
    const struct {
        const char* name;
        double webLeft, webRight;  // in
        bool manyDebonded;
        const char* finding;  // the first, or none when the rule is kept
    } cases[] = {
        {"bottom flange 3.25 webs, 4 of 26 debonded", 9.0, 17.0, false, nullptr},
        {"bottom flange 4.00 webs: not more than 4", 9.75, 16.25, false, nullptr},
        {"bottom flange 4.33 webs", 10.0, 16.0, false,
         "Row 1, column 5 (group 2) lies within the web (bottom flange 4.33 times the web width)"},
        {"8 of 26 debonded", 9.0, 17.0, true, "Row 1, column 5 (group 2) lies within the web (30.8% of the strands debonded)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        section::SectionInput input = Girder();
        // A top flange wider than the bottom one.
        std::vector<OutlinePoint> outline = input.outline.Points();
        outline[5].x = outline[6].x = 34 * f;
        outline[7].x = outline[8].x = -8 * f;
        outline[3].x = outline[4].x = c.webRight * f;
        outline[9].x = outline[10].x = c.webLeft * f;
        input.outline = outline;
        if (c.manyDebonded) {
            input.grid[1][1] = input.grid[10][1] = input.grid[3][1] = input.grid[8][1] = "3";
            input.debondLength[3] = 15.0;
        }
        const section::CheckRow* row = nullptr;
        const auto rows = section::RunChecks(input);
        row = RowOf(rows, rule);
        ASSERT_NE(row, nullptr);
        if (c.finding) {
            ASSERT_FALSE(row->findings.empty());
            EXPECT_EQ(row->findings.front(), c.finding);
        } else {
            EXPECT_TRUE(row->findings.empty()) << row->findings.front();
        }
    }
}

// The outermost-strand rule holds for rows in the full width of the bottom flange: a strand in
// the taper above it is no outermost strand of the flange.
TEST(SectionChecksTest, OutermostStrandsAreThoseOfRowsInTheFullWidthFlange)
{
    const std::string rule = RuleText(DebondEdition::Ninth2020, DebondCheck::OuterStrandsBonded);
    const double f = 1.0 / 12;
    const struct {
        const char* name;
        bool taper;  // full width to 5 in, then a taper to the web at 9 in; else full to 8 in
        int row;     // grid row whose end strands are debonded: row 3 holds columns 4 to 9
        std::size_t left, right;
        const char* finding;
    } cases[] = {
        {"row 3 (6 in up) in a flange full to 8 in", false, 2, 3, 8,
         "Row 3, column 4: outermost strand of the row debonded (group 3)"},
        {"row 3 (6 in up) in the taper above 5 in", true, 2, 3, 8, nullptr},
        {"row 1 (2 in up) in the full width under the taper", true, 0, 0, 11,
         "Row 1, column 1: outermost strand of the row debonded (group 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        section::SectionInput input = Girder();
        if (c.taper) {
            input.outline = {{0, 0}, {26 * f, 0}, {26 * f, 5 * f}, {17 * f, 9 * f}, {17 * f, 46 * f}, {26 * f, 46 * f},
                             {26 * f, 54 * f}, {0, 54 * f}, {0, 46 * f}, {9 * f, 46 * f}, {9 * f, 9 * f}, {0, 5 * f}, {0, 0}};
        }
        for (std::size_t column = 3; column <= 8; ++column)
            input.grid[column][2] = "S";
        const auto row = static_cast<std::size_t>(c.row);
        input.grid[c.left][row] = input.grid[c.right][row] = "3";
        input.debondLength[3] = 15.0;
        const auto rows = section::RunChecks(input);
        const section::CheckRow* found = RowOf(rows, rule);
        ASSERT_NE(found, nullptr);
        if (c.finding) {
            ASSERT_FALSE(found->findings.empty());
            EXPECT_EQ(found->findings.front(), c.finding);
        } else {
            EXPECT_TRUE(found->findings.empty()) << found->findings.front();
        }
    }
}

// The web and outermost-strand rules on sections of other families: each web or stem checked, or
// "not checked" with the reason, never "not applicable".
TEST(SectionChecksTest, SectionsOfSeveralWebsAreCheckedPerWebOrSaidNotChecked)
{
    const auto ninth = DebondEdition::Ninth2020;
    const double f = 1.0 / 12;
    // A double tee 30 in deep: a 96 in flange 4 in thick on two stems 6 in wide at x 20 and 70 in.
    const std::vector<OutlinePoint> doubleTee = {
        {20 * f, 0}, {26 * f, 0}, {26 * f, 26 * f}, {70 * f, 26 * f}, {70 * f, 0}, {76 * f, 0}, {76 * f, 26 * f},
        {96 * f, 26 * f}, {96 * f, 30 * f}, {0, 30 * f}, {0, 26 * f}, {20 * f, 26 * f}, {20 * f, 0}};
    const std::vector<OutlinePoint> slab = {{0, 0}, {4, 0}, {4, 1}, {0, 1}, {0, 0}};
    const struct {
        const char* name;
        int beamType;
        std::vector<OutlinePoint> outline;
        const char* webFinding;
        const char* outerFinding;
        const char* notChecked;  // the start of both rows' status when neither is checked
    } cases[] = {
        {"double tee", 50, doubleTee, "Row 1, column 1 (group 1) lies within web 1 (50.0% of the strands debonded)",
         "Row 1, column 1: outermost strand of the row below web 1 debonded (group 1)", nullptr},
        {"slab beam", 60, slab, nullptr, nullptr, "Not checked: the outline shows no web or stem"},
        {"custom grid without an outline", 99, {}, nullptr, nullptr, "Not checked: no section outline handed over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        section::SectionInput input = Girder();
        input.beamType = c.beamType;
        input.beamHeight = 2.5;
        input.outline = c.outline;
        input.grid = {};
        // Two strands in each stem, rows 1 and 2: columns 0, 1 and 25, 26 from the stems' left.
        for (const std::size_t column : {0u, 1u, 25u, 26u})
            input.grid[column][0] = input.grid[column][1] = "S";
        input.grid[0][0] = input.grid[26][0] = "1";
        input.grid[1][1] = input.grid[25][1] = "2";
        const auto rows = section::RunChecks(input);
        for (const auto& [check, finding] : {std::pair{DebondCheck::WebStrandsBonded, c.webFinding},
                                             std::pair{DebondCheck::OuterStrandsBonded, c.outerFinding}}) {
            const section::CheckRow* row = RowOf(rows, RuleText(ninth, check));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->status.find("Not applicable"), std::string::npos) << row->status;
            if (finding) {
                ASSERT_FALSE(row->findings.empty());
                EXPECT_EQ(row->findings.front(), finding);
            } else {
                EXPECT_EQ(section::VerdictOf(*row), section::Verdict::NotChecked);
                EXPECT_EQ(row->status.rfind(c.notChecked, 0), 0u) << row->status;
            }
        }
    }
}

// Spacing per strand size from the table, at the value and just under it, measured from the end
// to one transfer length in: draped strands closer at the end than at midspan count, bundled
// ones between the hold-down points do not.
TEST(SectionChecksTest, StrandSpacingFollowsTheTablePerStrandSizeAtTheEnds)
{
    const struct {
        int strandType;
        double horizontal, vertical;  // in
        double drapeEndSpacing;       // in, between the draped rows at the end
        bool breach;
    } cases[] = {
        {0, 1.75, 2.0, 2.0, false},  {0, 1.74, 2.0, 2.0, true},  // 1/2 in: 1.75 in
        {3, 2.0, 2.0, 2.0, false},   {3, 1.99, 2.0, 2.0, true},  // 9/16 in: 2.00 in
        {6, 2.0, 2.0, 2.0, false},   {6, 2.0, 1.99, 2.0, true},  // 0.6 in: 2.00 in
        {6, 2.0, 2.0, 1.5, true},    // the draped rows 1.5 in apart at the end
        {0, 1.75, 1.5, 2.0, true},   // every row 1.5 in apart, at the end too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.strandType) + ": " + std::to_string(c.horizontal) + " x " + std::to_string(c.vertical)
                     + ", draped " + std::to_string(c.drapeEndSpacing));
        section::SectionInput input = Girder();
        input.strandType = c.strandType;
        input.horzSpacing = c.horizontal;
        input.vertSpacing = c.vertical;
        input.grid[5][5] = input.grid[6][5] = "D";  // draped rows 5 and 6
        input.drapeEndSpacing = c.drapeEndSpacing;
        const auto rows = section::RunChecks(input);
        const section::CheckRow* row = nullptr;
        for (const section::CheckRow& r : rows)
            if (r.rule.starts_with("Strands at least "))
                row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(!row->findings.empty(), c.breach) << (row->findings.empty() ? row->rule : row->findings.front());
    }
    // The drape end spacing alone: the finding says where.
    section::SectionInput input = Girder();
    input.strandType = 6;
    input.grid[5][5] = input.grid[6][5] = "D";
    input.drapeEndSpacing = 1.5;
    for (const section::CheckRow& r : section::RunChecks(input))
        if (r.rule.starts_with("Strands at least ")) {
            EXPECT_EQ(r.rule, "Strands at least 2.00 in apart centre to centre (0.60 in strands) at each end, from the end "
                              "to one transfer length (3.00 ft) in");
            ASSERT_EQ(r.findings.size(), 1u);
            EXPECT_EQ(r.findings.front(), "1.50 in centre to centre between Row 5, column 6 and Row 6, column 6 at the end "
                                          "(2 pairs too close)");
        }
}

// A strand of a debond group of length 0 is bonded everywhere: the strands the rules count as
// debonded are exactly those the summary leaves out at the beam end.
TEST(SectionChecksTest, TheRulesAndTheSummaryAgreeOnWhichStrandsAreDebonded)
{
    const struct {
        const char* name;
        std::function<void(section::SectionInput&)> edit;
        int debonded;
    } cases[] = {
        {"the girder", [](auto&) {}, 4},
        {"group 3 coded beside group 1, length 0", [](auto& in) { in.grid[1][0] = in.grid[10][0] = "3"; }, 4},
        {"every group of length 0", [](auto& in) { in.debondLength = {}; }, 0},
        {"a group on every strand of row 2", [](auto& in) { for (std::size_t c = 0; c < 12; ++c) in.grid[c][1] = "4"; in.debondLength[4] = 3.0; }, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        section::SectionInput input = Girder();
        c.edit(input);
        const section::CheckSettings settings;
        const section::CheckContext context(input, settings);
        int debonded = 0;
        for (const section::CheckStrand& s : context.strands)
            debonded += s.Debonded() ? 1 : 0;
        EXPECT_EQ(context.debonded, c.debonded);
        EXPECT_EQ(debonded, c.debonded);
        const section::SectionSummary summary = section::Summarise(input, section::BuildGeometry(input));
        ASSERT_FALSE(summary.bonded.empty());
        EXPECT_EQ(summary.strands - summary.bonded.front().strands, c.debonded);
        // And no rule calls a strand of length 0 debonded: side by side with group 1 it breaks no
        // alternation.
        for (const section::CheckRow& row : section::RunChecks(input, settings))
            if (row.rule.starts_with("Bonded and debonded strands alternate") && c.debonded == 4) {
                EXPECT_TRUE(row.findings.empty()) << row.findings.front();
            }
    }
}

TEST(SectionChecksTest, TheBundledExamplesAreReportedWhereTheyBreakTheRules)
{
    using enum DebondCheck;
    const auto ninth = DebondEdition::Ninth2020;
    const auto eighth = DebondEdition::Eighth2017;
    const std::string endDraped = "Draped strands at the beam end inside the section, with at least 1.50 in clear cover";
    const struct {
        const char* example;
        DebondEdition edition;
        std::vector<std::string> broken;
    } cases[] = {
        // Outer strands of row 1 debonded; the top draped strand at the top surface at the end.
        {"type-iv-with-layout", ninth, {RuleText(ninth, OuterStrandsBonded), endDraped}},
        {"type-iv-with-layout", eighth, {RuleText(eighth, OuterStrandsBonded), endDraped}},
        // 12 of 46 debonded (26.1%): the web strands must stay bonded.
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

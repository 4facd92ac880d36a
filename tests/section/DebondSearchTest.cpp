// Finding a debonding: on the bundled beam types, every proposal for a random request passes every
// debonding rule of its edition once taken into the form, and on small layouts every refusal is
// confirmed by trying every debonding there is. A request's text reads as documented.
#include "section/DebondSearch.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "form/CellRules.h"
#include "form/GridTemplates.h"
#include "resources/ControlIds.h"
#include "section/SectionChecks.h"
#include "section/SectionModel.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace {

using section::DebondEdition;
using section::DebondRequest;

std::string ExampleOutline()
{
    std::ifstream in(std::string(std::getenv("TENDRA_EXAMPLES")) + "/aashto-type-iv-us/coord.dat", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The findings of every debonding rule of the edition on what the form shows now, or on `layout`.
std::vector<std::string> DebondFindings(const CTendraView& view, const Layout& layout, DebondEdition edition)
{
    section::CheckSettings settings;
    settings.edition = edition;
    std::vector<std::string> findings;
    for (const section::CheckRow& row : section::RunChecks(section::SectionInputFromForm(view, layout), settings))
        for (const section::DebondRule& rule : section::DebondRules())
            if (rule.edition == edition && row.rule == rule.rule)
                findings.insert(findings.end(), row.findings.begin(), row.findings.end());
    return findings;
}

// The text of a rule as the checks table names it.
std::string RuleText(DebondEdition edition, section::DebondCheck check)
{
    for (const section::DebondRule& rule : section::DebondRules())
        if (rule.edition == edition && rule.check == check)
            return rule.rule;
    return {};
}

// Strands of each debond group in the whole section.
std::array<int, 10> StrandsByGroup(const Layout& layout)
{
    std::array<int, 10> counts{};
    for (const auto& column : layout.m_grid)
        for (const std::string& cell : column)
            if (IsDigitCode(cell))
                ++counts[static_cast<std::size_t>(cell[0] - '0')];
    return counts;
}

struct Beam {
    const char* name;
    int beamType;
    std::string coord;
    int rows = 0;  // a custom grid's size
    int columns = 0;
};

std::unique_ptr<FormFixture> FilledForm(const Beam& beam, int strands)
{
    auto f = std::make_unique<FormFixture>(::Beam(beam.beamType, "e", 4.5, beam.coord));
    if (beam.rows > 0) {
        f->TypeInto(ids::kRows, std::to_string(beam.rows));
        f->TypeInto(ids::kColumns, std::to_string(beam.columns));
    }
    // As many strands as fit, at most `strands`.
    const form::FillPlan plan = form::PlanFill(f->view->Working(), f->view->Form().m_centreLine, {strands, 0},
                                               [&](int row, int column) { return f->view->CellTakesCode(row, column); });
    EXPECT_TRUE(f->view->FillByCount(plan.largest));
    f->ui.Clear();
    return f;
}

// Every debonding of the layout's straight strands with exactly `request`'s counts, each taken into
// a copy of the working layout through the cell rules and judged by the checks: whether any passes.
// A cell whose rule warns against a debonded strand there is left out, as the search leaves it.
bool AnyDebondingPasses(const CTendraView& view, const DebondRequest& request)
{
    struct Cell {
        int row, column, weight;
    };
    std::vector<Cell> cells;
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column < 14; ++column) {
            if (!view.CellTakesCode(row, column) || !IsLetterCode(view.Working().Cell(row, column), 'S'))
                continue;
            Layout probe = view.Working();
            const form::CellRuleEffects effects = form::ApplyCellEdit(probe, view.Form().m_centreLine, {row, column, "1"});
            if (effects.messages.empty())
                cells.push_back({row, column, StrandsByGroup(probe)[1]});
        }
    // A mirror cell the rules fill from its entry cell is no cell of its own.
    std::vector<Cell> entries;
    for (const Cell& cell : cells)
        if (form::IsEntryCell(view.Form().m_beamType, cell.row, cell.column) || !FormHoldsSection(view.Form().m_beamType))
            entries.push_back(cell);

    std::vector<int> left;
    for (const section::DebondAsk& ask : request.asks)
        left.push_back(ask.count);
    std::vector<int> group(entries.size(), 0);
    const std::function<bool(std::size_t)> next = [&](std::size_t i) -> bool {
        if (std::all_of(left.begin(), left.end(), [](int n) { return n == 0; })) {
            Layout layout = view.Working();
            for (std::size_t c = 0; c < entries.size(); ++c)
                if (group[c] > 0)
                    form::ApplyCellEdit(layout, view.Form().m_centreLine,
                                        {entries[c].row, entries[c].column, std::string(1, static_cast<char>('0' + group[c]))});
            for (std::size_t g = 0; g < request.asks.size(); ++g)
                layout.m_debondLength[g + 1] = request.asks[g].length;
            return DebondFindings(view, layout, request.edition).empty();
        }
        if (i == entries.size())
            return false;
        for (std::size_t g = 0; g < left.size(); ++g) {
            if (left[g] < entries[i].weight)
                continue;
            left[g] -= entries[i].weight;
            group[i] = static_cast<int>(g) + 1;
            const bool found = next(i + 1);
            left[g] += entries[i].weight;
            group[i] = 0;
            if (found)
                return true;
        }
        return next(i + 1);
    };
    return next(0);
}

DebondRequest RandomRequest(std::mt19937& random, bool byTotal)
{
    constexpr double kLengths[] = {3.0, 4.5, 6.0, 8.0, 10.0, 12.0, 15.0, 20.0, 25.0};
    DebondRequest request;
    request.edition = random() % 2 ? DebondEdition::Ninth2020 : DebondEdition::Eighth2017;
    std::vector<double> lengths(std::begin(kLengths), std::end(kLengths));
    std::shuffle(lengths.begin(), lengths.end(), random);
    lengths.resize(1 + random() % 3);
    std::sort(lengths.begin(), lengths.end());
    for (double length : lengths)
        request.asks.push_back({byTotal ? 0 : static_cast<int>(1 + random() % 8), length});
    if (byTotal)
        request.total = static_cast<int>(lengths.size() + random() % 12);
    return request;
}

TEST(DebondSearch, EveryProposalPassesEveryRuleOfItsEditionOnTheBundledBeamTypes)
{
    const std::string outline = ExampleOutline();
    const Beam kBeams[] = {
        {"Type II", 0, {}},    {"Type IV with its outline", 2, outline}, {"Type VI", 4, {}},
        {"Bulb-T 54", 5, {}},  {"Bulb-T 78", 8, {}},  {"KIB 36", 10, {}}, {"KIB 120", 18, {}},
        {"KSB 12x48", 60, {}}, {"KSB 18x60", 98, {}}, {"Ke. U-Beam", 30, {}}, {"DblT 30", 52, {}},
        {"custom 3 x 9", 99, {}, 3, 9},
    };
    std::mt19937 random(31);
    int proposals = 0;
    int refusals = 0;
    for (const Beam& beam : kBeams) {
        for (int round = 0; round < 6; ++round) {
            const auto f = FilledForm(beam, 10 + static_cast<int>(random() % 60));
            const DebondRequest request = RandomRequest(random, round % 3 == 2);
            SCOPED_TRACE(std::string(beam.name) + ", " + section::DebondRequestText(request) + ", "
                         + std::to_string(f->view->Form().m_strandCount) + " strands");
            const section::DebondAnswer answer = section::FindDebonding(*f->view, request, {});
            if (!answer.proposal) {
                ++refusals;
                EXPECT_FALSE(answer.rule.empty());
                if (answer.nearest) {
                    EXPECT_TRUE(section::FindDebonding(*f->view, *answer.nearest, {}).proposal)
                        << "the nearest request works: " << section::DebondRequestText(*answer.nearest);
                }
                continue;
            }
            ++proposals;
            f->view->TakeDebonding(*answer.proposal);
            EXPECT_TRUE(f->ui.messages.empty()) << f->ui.messages.front();
            EXPECT_EQ(DebondFindings(*f->view, f->view->Working(), request.edition), std::vector<std::string>{});
            const std::array<int, 10> strands = StrandsByGroup(f->view->Working());
            int debonded = 0;
            for (std::size_t g = 0; g < request.asks.size(); ++g) {
                if (request.total == 0) {
                    EXPECT_EQ(strands[g + 1], request.asks[g].count) << "group " << g + 1;
                }
                if (strands[g + 1] > 0) {
                    EXPECT_EQ(f->view->Form().m_debondLength[g + 1], request.asks[g].length);
                }
                debonded += strands[g + 1];
            }
            EXPECT_EQ(debonded, static_cast<int>(answer.debonded.size()));
            if (request.total > 0) {
                EXPECT_EQ(debonded, request.total);
            }
        }
    }
    // The requests are drawn so that both outcomes come up.
    EXPECT_GT(proposals, 10);
    EXPECT_GT(refusals, 5);
}

TEST(DebondSearch, EveryRefusalOnASmallLayoutIsConfirmedByTryingEveryDebonding)
{
    const Beam kSmall[] = {{"Type II", 0, {}}, {"custom 2 x 7", 99, {}, 2, 7}, {"custom 3 x 4", 99, {}, 3, 4}};
    std::mt19937 random(4);
    int confirmed = 0;
    for (const Beam& beam : kSmall) {
        for (int round = 0; round < 12; ++round) {
            const auto f = FilledForm(beam, 8 + static_cast<int>(random() % 10));
            DebondRequest request = RandomRequest(random, false);
            request.asks.resize(std::min<std::size_t>(request.asks.size(), 2));
            SCOPED_TRACE(std::string(beam.name) + ", " + section::DebondRequestText(request) + ", "
                         + std::to_string(f->view->Form().m_strandCount) + " strands");
            const section::DebondAnswer answer = section::FindDebonding(*f->view, request, {});
            EXPECT_EQ(answer.proposal.has_value(), AnyDebondingPasses(*f->view, request)) << answer.message;
            confirmed += answer.proposal ? 0 : 1;
        }
    }
    EXPECT_GT(confirmed, 5);
}

TEST(DebondSearch, PrefersStrandsLowAndNearTheCentreAndTakesThemAsOneUndoStep)
{
    FormFixture f(::Beam(2, "e"));  // Type IV: 11 columns, the centre column 5
    ASSERT_TRUE(f.view->FillByCount({22, 0}));
    f.Type(2, 1, "3");  // an earlier debonding is replaced
    const Layout before = f.view->Working();
    std::string error;
    const std::optional<DebondRequest> request = section::ParseDebondRequest("2@6,2@12", DebondEdition::Ninth2020, error);
    ASSERT_TRUE(request) << error;
    const section::DebondAnswer answer = section::FindDebonding(*f.view, *request, {});
    ASSERT_TRUE(answer.proposal) << answer.message;
    // Four strands of the bottom row, the pairs nearest its centre that keep a bonded strand
    // between debonded ones.
    std::vector<std::pair<int, int>> debonded = answer.debonded;
    std::sort(debonded.begin(), debonded.end());
    EXPECT_EQ(debonded, (std::vector<std::pair<int, int>>{{2, 0}, {4, 0}, {6, 0}, {8, 0}}));

    f.view->TakeDebonding(*answer.proposal);
    EXPECT_EQ(f.view->Working().Cell(2, 1), "S");
    EXPECT_EQ(f.view->Form().m_debondGroupCount[3], 0);
    EXPECT_TRUE(f.Enabled(kDebondBox[1]));
    EXPECT_EQ(f.Text(kDebondBox[1]), "6");
    EXPECT_EQ(f.view->History().UndoText(), "Undo Debonding");
    ASSERT_TRUE(f.view->History().Undo());
    EXPECT_EQ(f.view->Working(), before);
}

// Debondings the first placements tried miss, so the rows' capacities are worked out and must
// not rule them out:
// - a full 18 x 60 slab: its two rows of 21 strands take four debonded strands each only in a
//   few ways;
// - Type IV with 40 strands: 15 debonded strands are every strand its rows can have debonded, so
//   a bound one strand too tight for any row proves the request impossible.
TEST(DebondSearch, FindsADebondingThatTheFirstPlacementsMiss)
{
    const struct {
        Beam beam;
        int strands;
        const char* request;
    } cases[] = {{{"KSB 18x60", 98, {}}, 42, "4@6,4@12"}, {{"Type IV", 2, {}}, 40, "15@6+12+18"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.beam.name) + ", " + c.request);
        const auto f = FilledForm(c.beam, c.strands);
        ASSERT_EQ(f->view->Form().m_strandCount, c.strands);
        std::string error;
        const section::DebondAnswer answer =
            section::FindDebonding(*f->view, *section::ParseDebondRequest(c.request, DebondEdition::Ninth2020, error), {});
        ASSERT_TRUE(answer.proposal) << answer.message;
        EXPECT_GT(answer.evaluations, 400);
        f->view->TakeDebonding(*answer.proposal);
        EXPECT_EQ(DebondFindings(*f->view, f->view->Working(), DebondEdition::Ninth2020), std::vector<std::string>{});
    }
}

TEST(DebondSearch, ARefusalNamesTheRuleAndTheNearestRequestThatWorks)
{
    FormFixture f(::Beam(0, "e"));  // Type II: rows 1 and 2 hold 7 strands each
    ASSERT_TRUE(f.view->FillByCount({14, 0}));
    std::string error;
    // Seven strands ending at one section where the ninth edition allows four.
    const section::DebondAnswer answer =
        section::FindDebonding(*f.view, *section::ParseDebondRequest("7@6", DebondEdition::Ninth2020, error), {});
    ASSERT_FALSE(answer.proposal);
    EXPECT_EQ(answer.rule, RuleText(DebondEdition::Ninth2020, section::DebondCheck::TerminationsPerSection));
    ASSERT_TRUE(answer.nearest);
    EXPECT_EQ(section::DebondRequestText(*answer.nearest), "9th:4@6");
    EXPECT_NE(answer.message.find("The nearest request that works: 9th:4@6."), std::string::npos) << answer.message;

    // A total over lengths uses every length; one of them beyond a fifth of the 100 ft span
    // rules out every way of sharing the total, and any smaller total.
    const section::DebondAnswer tooLong =
        section::FindDebonding(*f.view, *section::ParseDebondRequest("4@6+30", DebondEdition::Ninth2020, error), {});
    ASSERT_FALSE(tooLong.proposal);
    EXPECT_EQ(tooLong.rule, RuleText(DebondEdition::Ninth2020, section::DebondCheck::DebondedLength));
    EXPECT_FALSE(tooLong.nearest);
}

TEST(DebondRequestText, ReadsCountsAtLengthsOrATotalAndTheEdition)
{
    struct Case {
        const char* text;
        std::vector<section::DebondAsk> asks;
        int total;
        DebondEdition edition;
    };
    const Case kCases[] = {
        {"4@6,4@12", {{4, 6.0}, {4, 12.0}}, 0, DebondEdition::Ninth2020},
        {"8th:2@12.5,6@3", {{6, 3.0}, {2, 12.5}}, 0, DebondEdition::Eighth2017},
        {"9th:8@6+12", {{0, 6.0}, {0, 12.0}}, 8, DebondEdition::Ninth2020},
    };
    for (const Case& c : kCases) {
        std::string error;
        const std::optional<DebondRequest> request = section::ParseDebondRequest(c.text, DebondEdition::Ninth2020, error);
        ASSERT_TRUE(request) << c.text << ": " << error;
        EXPECT_EQ(request->asks, c.asks) << c.text;
        EXPECT_EQ(request->total, c.total) << c.text;
        EXPECT_EQ(request->edition, c.edition) << c.text;
        EXPECT_EQ(section::ParseDebondRequest(section::DebondRequestText(*request), DebondEdition::Ninth2020, error), request);
    }
    for (const char* wrong : {"", "4", "4@", "0@6", "4@-6", "4@6,4@6", "4@6+8,2@10", "x@6", "4@6ft", "7th:4@6"}) {
        std::string error;
        EXPECT_FALSE(section::ParseDebondRequest(wrong, DebondEdition::Ninth2020, error)) << wrong;
        EXPECT_FALSE(error.empty()) << wrong;
    }
}

} // namespace

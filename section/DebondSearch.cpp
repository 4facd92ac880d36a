// The debonding search. The layout's straight strands are taken a unit at a time (a cell of the
// fill order with what its rule mirrors: a pair, or a centre strand alone) in the fill order, so
// that the first debonding found is the one lowest and nearest the centre.
//
// The rules of the edition fall in two kinds by what they read. Those the counts at each length
// decide (shares of all strands, terminations at a section and their spacing, the debonded
// length) are asked once per request. The rest decide where the debonded strands may stand; the
// search asks them after every unit it adds, and since a debonded strand more can only break such
// a rule, never mend it, a unit that breaks one ends that branch. The debonded total is set from
// the start, so that a rule that depends on it is asked as it will be at the end.
#include "section/DebondSearch.h"

#include "document/CellCodes.h"
#include "form/CellRules.h"
#include "form/FillOrder.h"
#include "form/TendraView.h"
#include "framework/Numbers.h"
#include "section/CheckContext.h"
#include "section/SectionChecks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <numeric>
#include <set>

namespace section {
namespace {

constexpr int kMaxLengths = 9;  // groups 1 to 9
// A bound on the rule sets one search may judge; far above what any bundled layout needs.
constexpr long kEvaluationLimit = 4'000'000;
// Placements tried before the rows' capacities are worked out.
constexpr long kQuickTries = 400;
// Of a total, the ways of sharing it out among the lengths that are tried, the most even first.
constexpr std::size_t kMostSplits = 500;
// The nearest request: the requests taken on from one size to the next, and what the search for
// it may judge.
constexpr std::size_t kNearestWidth = 24;
constexpr long kNearestEvaluations = 20'000;

// The rules decided by the counts at each length alone.
constexpr DebondCheck kCountRules[] = {DebondCheck::TotalShare, DebondCheck::TerminationsPerSection,
                                       DebondCheck::TerminationSpacing, DebondCheck::DebondedLength};

bool DecidedByCounts(DebondCheck check)
{
    return std::find(std::begin(kCountRules), std::end(kCountRules), check) != std::end(kCountRules);
}

int GroupOf(std::size_t ask) { return static_cast<int>(ask) + 1; }

struct Unit {
    form::FillCell cell;
    std::vector<int> strands;  // in the check context
    int Weight() const { return static_cast<int>(strands.size()); }
};

// A request with counts at each of its lengths.
using Counts = std::vector<int>;

class Search {
public:
    Search(const CTendraView& view, const DebondRequest& request, const CheckSettings& settings)
        : m_view(view), m_request(request), m_settings(WithEdition(settings, request.edition)),
          m_base(StraightLayout(view)), m_input(InputWithLengths()), m_context(m_input, m_settings)
    {
        for (const DebondRule& rule : DebondRules())
            if (rule.edition == request.edition)
                (DecidedByCounts(rule.check) ? m_countRules : m_placeRules).push_back(&rule);
        m_prunes.assign(m_placeRules.size(), 0);
        FindUnits();
        RowsOfUnits();
    }

private:
    static CheckSettings WithEdition(CheckSettings settings, DebondEdition edition)
    {
        settings.edition = edition;
        return settings;
    }

    // The working layout with every debonded strand of the fill order's cells made straight.
    static Layout StraightLayout(const CTendraView& view)
    {
        Layout layout = view.Working();
        const auto takesCode = [&](int row, int column) { return view.CellTakesCode(row, column); };
        for (const auto& row : form::FillOrderOf(layout.m_beamType, takesCode).rows)
            for (const form::FillCell& cell : row)
                if (IsDigitCode(layout.Cell(cell.row, cell.column)))
                    form::ApplyCellEdit(layout, view.Form().m_centreLine, {cell.row, cell.column, "S"});
        return layout;
    }

    SectionInput InputWithLengths() const
    {
        Layout layout = m_base;
        for (std::size_t i = 0; i < m_request.asks.size(); ++i)
            layout.m_debondLength[static_cast<std::size_t>(GroupOf(i))] = m_request.asks[i].length;
        return SectionInputFromForm(m_view, layout);
    }

    void FindUnits()
    {
        std::map<std::pair<int, int>, int> strandAt;
        for (std::size_t i = 0; i < m_context.strands.size(); ++i)
            strandAt[{m_context.strands[i].column, m_context.strands[i].row}] = static_cast<int>(i);
        const auto takesCode = [&](int row, int column) { return m_view.CellTakesCode(row, column); };
        Layout scratch = m_base;
        for (const auto& row : form::FillOrderOf(m_base.m_beamType, takesCode).rows) {
            for (const form::FillCell& cell : row) {
                if (!IsLetterCode(m_base.Cell(cell.row, cell.column), 'S'))
                    continue;
                const form::CellRuleEffects effects =
                    form::ApplyCellEdit(scratch, m_view.Form().m_centreLine, {cell.row, cell.column, "1"});
                Unit unit{cell, {}};
                for (int column = 0; column < Layout::kGridColumns; ++column)
                    for (int r = 0; r < Layout::kGridRows; ++r) {
                        const auto c = static_cast<std::size_t>(column);
                        const auto rr = static_cast<std::size_t>(r);
                        if (scratch.m_grid[c][rr] != m_base.m_grid[c][rr]) {
                            const auto found = strandAt.find({column, r});
                            if (found != strandAt.end())
                                unit.strands.push_back(found->second);
                        }
                    }
                form::ApplyCellEdit(scratch, m_view.Form().m_centreLine, {cell.row, cell.column, "S"});
                scratch.m_grid = m_base.m_grid;
                // A cell whose rule warns about a debonded strand there is none to propose.
                if (effects.messages.empty() && !unit.strands.empty())
                    m_units.push_back(std::move(unit));
            }
        }
        for (const Unit& unit : m_units)
            m_candidates.insert(m_candidates.end(), unit.strands.begin(), unit.strands.end());
        m_candidateStrands = static_cast<int>(m_candidates.size());
    }

    // --- judging ---

    void Mark(const Unit& unit, int kind)
    {
        for (int strand : unit.strands)
            SetKind(strand, kind);
    }

    void SetKind(int strand, int kind)
    {
        CheckStrand& s = m_context.strands[static_cast<std::size_t>(strand)];
        s.kind = kind;
        s.debonded = m_context.DebondsAs(kind);
    }

    void ClearMarks()
    {
        for (const Unit& unit : m_units)
            Mark(unit, CTendraDoc::kStraightKind);
    }

    // The first rule of `rules` the context breaks, or -1.
    int Broken(const std::vector<const DebondRule*>& rules)
    {
        ++m_evaluations;
        for (std::size_t i = 0; i < rules.size(); ++i)
            if (!DebondRuleRow(*rules[i], m_context).findings.empty())
                return static_cast<int>(i);
        return -1;
    }

    // The counts alone, on any strands (the rules they are asked of read no place): marks the
    // layout's first strands with the groups of `counts`.
    void MarkCounts(const Counts& counts)
    {
        ClearMarks();
        std::size_t next = 0;
        int total = 0;
        for (std::size_t i = 0; i < counts.size(); ++i)
            for (int n = 0; n < counts[i] && next < m_candidates.size(); ++n, ++total)
                SetKind(m_candidates[next++], GroupOf(i));
        m_context.debonded = total;
    }

    // The first count rule `counts` break (or -1), with its finding.
    int BrokenByCounts(const Counts& counts, std::string* finding = nullptr)
    {
        MarkCounts(counts);
        const int broken = Broken(m_countRules);
        if (broken >= 0 && finding)
            *finding = DebondRuleRow(*m_countRules[static_cast<std::size_t>(broken)], m_context).findings.front();
        ClearMarks();
        return broken;
    }

    // What the count rules find wrong with `counts`: how far they are from a request that works.
    int CountFindings(const Counts& counts)
    {
        MarkCounts(counts);
        ++m_evaluations;
        std::size_t findings = 0;
        for (const DebondRule* rule : m_countRules)
            findings += DebondRuleRow(*rule, m_context).findings.size();
        ClearMarks();
        return static_cast<int>(findings);
    }

    // --- the placement ---

    // Which row each unit is in; until the rows' capacities are known, a row may have all its
    // strands debonded.
    void RowsOfUnits()
    {
        for (std::size_t i = 0; i < m_units.size(); ++i) {
            if (i == 0 || m_units[i].cell.row != m_units[i - 1].cell.row)
                m_rowCapacity.push_back(0);
            m_rowOf.push_back(m_rowCapacity.size() - 1);
            m_rowCapacity.back() += m_units[i].Weight();
        }
    }

    // The most strands each row can have debonded on its own (the placement rules asked of that
    // row alone): a bound on what it adds to any placement.
    void FindRowCapacities()
    {
        m_capacitiesKnown = true;
        ClearMarks();
        std::size_t first = 0;
        while (first < m_units.size()) {
            std::size_t last = first;
            while (last < m_units.size() && m_rowOf[last] == m_rowOf[first])
                ++last;
            int best = 0;
            RowCapacity(first, last, first, 0, best);
            m_rowCapacity[m_rowOf[first]] = best;
            first = last;
        }
    }

    void RowCapacity(std::size_t first, std::size_t last, std::size_t next, int weight, int& best)
    {
        best = std::max(best, weight);
        int left = 0;
        for (std::size_t i = next; i < last; ++i)
            left += m_units[i].Weight();
        if (weight + left <= best)
            return;
        for (std::size_t i = next; i < last; ++i) {
            // The share rules read the debonded total: judge the row as part of a debonding as large
            // as the row could make.
            Mark(m_units[i], GroupOf(0));
            m_context.debonded = weight + m_units[i].Weight();
            const int broken = Broken(m_placeRules);
            if (broken < 0)
                RowCapacity(first, last, i + 1, weight + m_units[i].Weight(), best);
            else
                ++m_prunes[static_cast<std::size_t>(broken)];
            Mark(m_units[i], CTendraDoc::kStraightKind);
        }
    }

    // At most what the units from `from` on can still add, given what their row already holds.
    int Bound(std::size_t from) const
    {
        if (from >= m_units.size())
            return 0;
        const std::size_t row = m_rowOf[from];
        int here = 0;
        for (std::size_t i = from; i < m_units.size() && m_rowOf[i] == row; ++i)
            here += m_units[i].Weight();
        int bound = std::min(here, std::max(0, m_rowCapacity[row] - m_rowChosen[row]));
        for (std::size_t r = row + 1; r < m_rowCapacity.size(); ++r)
            bound += m_rowCapacity[r];
        return bound;
    }

    // Every placement of `total` strands with at least `odd` centre strands (and an even number
    // more), lowest and most central first, until `take` accepts one.
    template <typename Take>
    bool Place(int total, int odd, Take& take, long limit)
    {
        m_limit = limit;
        m_limitReached = false;
        ClearMarks();
        m_chosen.clear();
        m_rowChosen.assign(m_rowCapacity.size(), 0);
        m_placed = false;
        m_context.debonded = total;
        return PlaceFrom(0, 0, 0, total, odd, take);
    }

    template <typename Take>
    bool PlaceFrom(std::size_t next, int weight, int singles, int total, int odd, Take& take)
    {
        if (weight == total) {
            m_placed = m_placed || singles >= odd;
            return singles >= odd && (singles - odd) % 2 == 0 && take(m_chosen);
        }
        if (m_evaluations > m_limit) {
            m_limitReached = true;
            return false;
        }
        for (std::size_t i = next; i < m_units.size(); ++i) {
            if (weight + Bound(i) < total)
                break;
            const Unit& unit = m_units[i];
            if (weight + unit.Weight() > total)
                continue;
            Mark(unit, GroupOf(0));
            const int broken = Broken(m_placeRules);
            if (broken < 0) {
                m_chosen.push_back(i);
                m_rowChosen[m_rowOf[i]] += unit.Weight();
                if (PlaceFrom(i + 1, weight + unit.Weight(), singles + (unit.Weight() == 1 ? 1 : 0), total, odd, take))
                    return true;
                m_rowChosen[m_rowOf[i]] -= unit.Weight();
                m_chosen.pop_back();
            } else {
                ++m_prunes[static_cast<std::size_t>(broken)];
            }
            Mark(unit, CTendraDoc::kStraightKind);
        }
        return false;
    }

    // The groups of a placement: each odd count takes a centre strand, then pairs in order (two
    // centre strands where the pairs run out). Empty when the placement cannot carry the counts.
    std::vector<int> GroupsOf(const std::vector<std::size_t>& chosen, const Counts& counts) const
    {
        std::vector<std::size_t> singles;
        std::vector<std::size_t> pairs;
        for (std::size_t i : chosen)
            (m_units[i].Weight() == 1 ? singles : pairs).push_back(i);
        std::vector<int> group(m_units.size(), 0);
        std::size_t s = 0;
        std::size_t p = 0;
        for (std::size_t g = 0; g < counts.size(); ++g) {
            int need = counts[g];
            if (need % 2 == 1) {
                if (s >= singles.size())
                    return {};
                group[singles[s++]] = GroupOf(g);
                --need;
            }
            for (; need > 0; need -= 2) {
                if (p < pairs.size()) {
                    group[pairs[p++]] = GroupOf(g);
                } else if (s + 1 < singles.size()) {
                    group[singles[s++]] = GroupOf(g);
                    group[singles[s++]] = GroupOf(g);
                } else {
                    return {};
                }
            }
        }
        return group;
    }

    // The codes a debonding types into the working layout, and its lengths.
    form::DebondCodes CodesOf(const std::vector<int>& group, const Counts& counts) const
    {
        form::DebondCodes codes;
        for (std::size_t i = 0; i < m_units.size(); ++i) {
            const form::FillCell cell = m_units[i].cell;
            const std::string& now = m_view.Working().Cell(cell.row, cell.column);
            if (group[i] > 0)
                codes.cells.push_back({cell.row, cell.column, std::string(1, static_cast<char>('0' + group[i]))});
            else if (!IsLetterCode(now, 'S'))
                codes.cells.push_back({cell.row, cell.column, "S"});  // debonded before, straight now
        }
        // Debonded strands the search could not use (a cell that warns) go straight as well.
        const auto takesCode = [&](int row, int column) { return m_view.CellTakesCode(row, column); };
        for (const auto& row : form::FillOrderOf(m_base.m_beamType, takesCode).rows)
            for (const form::FillCell& cell : row)
                if (IsDigitCode(m_view.Working().Cell(cell.row, cell.column))
                    && std::none_of(m_units.begin(), m_units.end(), [&](const Unit& u) { return u.cell == cell; }))
                    codes.cells.push_back({cell.row, cell.column, "S"});
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] > 0)
                codes.lengths[static_cast<std::size_t>(GroupOf(i))] = m_request.asks[i].length;
        return codes;
    }

    // The debonding taken into a copy of the working layout, judged as a typed layout is.
    bool PassesAsTyped(const form::DebondCodes& codes) const
    {
        Layout layout = m_view.Working();
        const auto takesCode = [&](int row, int column) { return m_view.CellTakesCode(row, column); };
        const form::PasteResult pasted = form::ApplyDebondCodes(layout, m_view.Form().m_centreLine, codes, takesCode);
        if (!pasted.notes.empty())
            return false;
        const SectionInput input = SectionInputFromForm(m_view, layout);
        const CheckContext context(input, m_settings);
        for (const DebondRule& rule : DebondRules())
            if (rule.edition == m_settings.edition && !DebondRuleRow(rule, context).findings.empty())
                return false;
        return true;
    }

    // A debonding of exactly `counts`, or nothing.
    std::optional<DebondAnswer> Solve(const Counts& counts)
    {
        const int total = std::accumulate(counts.begin(), counts.end(), 0);
        if (total <= 0 || total > m_candidateStrands || BrokenByCounts(counts) >= 0)
            return std::nullopt;
        const int odd = static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int n) { return n % 2 == 1; }));
        if (m_noPlacement.contains({total, odd}))
            return std::nullopt;
        std::optional<DebondAnswer> answer;
        auto take = [&](const std::vector<std::size_t>& chosen) {
            const std::vector<int> group = GroupsOf(chosen, counts);
            if (group.empty())
                return false;
            for (std::size_t i = 0; i < m_units.size(); ++i)
                Mark(m_units[i], group[i] > 0 ? group[i] : CTendraDoc::kStraightKind);
            const bool passes = Broken(m_countRules) < 0 && Broken(m_placeRules) < 0;
            for (std::size_t i : chosen)
                Mark(m_units[i], GroupOf(0));
            for (std::size_t i = 0; i < m_units.size(); ++i)
                if (group[i] == 0)
                    Mark(m_units[i], CTendraDoc::kStraightKind);
            if (!passes)
                return false;
            form::DebondCodes codes = CodesOf(group, counts);
            if (!PassesAsTyped(codes))
                return false;
            DebondAnswer found;
            for (std::size_t i : chosen)
                for (int strand : m_units[i].strands) {
                    const CheckStrand& s = m_context.strands[static_cast<std::size_t>(strand)];
                    found.debonded.emplace_back(s.column, s.row);
                }
            found.proposal = std::move(codes);
            found.message = ProposalText(group, counts);
            answer = std::move(found);
            return true;
        };
        // Most requests that can be met are met by the first placements tried: the rows'
        // capacities, which prove a request impossible, are worked out only when those fail.
        bool found = !m_capacitiesKnown && Place(total, odd, take, m_evaluations + kQuickTries);
        if (!found && !m_capacitiesKnown) {
            FindRowCapacities();
        }
        if (!found) {
            found = Place(total, odd, take, kEvaluationLimit);
            if (!found && !m_placed && !m_limitReached)
                m_noPlacement.insert({total, odd});
        }
        ClearMarks();
        return answer;
    }

    // --- what the engineer reads ---

    std::string Lengths(const Counts& counts) const
    {
        std::string text;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (counts[i] == 0)
                continue;
            text += (text.empty() ? "" : ", ") + std::to_string(counts[i]) + " at " + m_context.Length(m_request.asks[i].length);
        }
        return text;
    }

    std::string ProposalText(const std::vector<int>& group, const Counts& counts) const
    {
        std::string text = "Debonding that keeps every rule of " + std::string(EditionName(m_settings.edition)) + ": "
                           + Lengths(counts) + ".";
        for (std::size_t g = 0; g < counts.size(); ++g) {
            if (counts[g] == 0)
                continue;
            text += "\nGroup " + std::to_string(GroupOf(g)) + " (" + m_context.Length(m_request.asks[g].length) + "):";
            for (std::size_t i = 0; i < m_units.size(); ++i)
                if (group[i] == GroupOf(g))
                    for (int strand : m_units[i].strands)
                        text += " " + Where(m_context.strands[static_cast<std::size_t>(strand)]) + ";";
            text.pop_back();
        }
        return text;
    }

    // The ways of sharing `total` out among the request's lengths (every length at least one
    // strand), the most even first: those within one strand of the mean, then within two, ...;
    // in each band those with fewer odd counts (each needs a centre strand) first. At most
    // kMostSplits of them.
    std::vector<Counts> Splits(int total) const
    {
        const int n = static_cast<int>(m_request.asks.size());
        std::vector<Counts> splits;
        if (n == 0 || total < n)
            return splits;
        std::set<Counts> seen;
        const int mean = total / n;
        for (int d = 0; splits.size() < kMostSplits && (mean - d > 1 || mean + 1 + d < total); ++d) {
            const int lo = std::max(1, mean - d);
            const int hi = std::min(total, mean + 1 + d);
            std::vector<Counts> band;
            Counts counts(static_cast<std::size_t>(n), 0);
            const auto share = [&](auto& self, int i, int left) -> void {
                if (band.size() >= 4 * kMostSplits)
                    return;
                if (i == n) {
                    if (left == 0 && seen.insert(counts).second)
                        band.push_back(counts);
                    return;
                }
                const int rest = n - i - 1;
                for (int c = lo; c <= hi; ++c)
                    if (left - c >= rest * lo && left - c <= rest * hi) {
                        counts[static_cast<std::size_t>(i)] = c;
                        self(self, i + 1, left - c);
                    }
            };
            share(share, 0, total);
            const auto oddCounts = [](const Counts& c) { return std::count_if(c.begin(), c.end(), [](int x) { return x % 2; }); };
            std::stable_sort(band.begin(), band.end(),
                             [&](const Counts& a, const Counts& b) { return oddCounts(a) < oddCounts(b); });
            splits.insert(splits.end(), band.begin(), band.end());
        }
        if (splits.size() > kMostSplits)
            splits.resize(kMostSplits);
        return splits;
    }

    Counts Asked() const
    {
        Counts counts;
        for (const DebondAsk& ask : m_request.asks)
            counts.push_back(ask.count);
        return counts;
    }

    bool ByTotal() const { return m_request.total > 0; }

    std::optional<DebondAnswer> SolveAny(int total)
    {
        for (const Counts& counts : Splits(total))
            if (auto answer = Solve(counts))
                return answer;
        return std::nullopt;
    }

    // The nearest request that works: the most strands, at most as many at each length as asked
    // (and, for a total, every length still used). Requests one strand smaller at a time; of each
    // size, those the count rules find least wrong with are tried first, and only the most
    // promising are taken on to the next size.
    std::optional<DebondRequest> Nearest()
    {
        const int least = ByTotal() ? 1 : 0;
        std::vector<Counts> layer;
        if (ByTotal()) {
            layer = Splits(m_request.total);
            if (layer.size() > kNearestWidth)
                layer.resize(kNearestWidth);
        } else {
            layer.push_back(Asked());
        }
        const long budget = m_evaluations + kNearestEvaluations;
        while (!layer.empty() && m_evaluations < budget) {
            std::set<Counts> seen;
            std::vector<std::pair<int, Counts>> next;
            for (const Counts& counts : layer)
                for (std::size_t i = 0; i < counts.size(); ++i) {
                    if (counts[i] <= least)
                        continue;
                    Counts fewer = counts;
                    --fewer[i];
                    if (std::accumulate(fewer.begin(), fewer.end(), 0) > 0 && seen.insert(fewer).second)
                        next.emplace_back(CountFindings(fewer), std::move(fewer));
                }
            // Fewest findings first; then the counts at the shorter lengths kept.
            std::stable_sort(next.begin(), next.end(), [](const auto& a, const auto& b) {
                return a.first != b.first ? a.first < b.first : a.second > b.second;
            });
            for (const auto& [findings, counts] : next) {
                if (findings > 0 || m_evaluations >= budget)
                    break;
                if (Solve(counts))
                    return RequestOf(counts);
            }
            layer.clear();
            for (std::size_t i = 0; i < next.size() && i < kNearestWidth; ++i)
                layer.push_back(std::move(next[i].second));
        }
        m_nearestCutShort = !layer.empty();
        return std::nullopt;
    }

    DebondRequest RequestOf(const Counts& counts) const
    {
        DebondRequest request = m_request;
        if (ByTotal()) {
            request.total = std::accumulate(counts.begin(), counts.end(), 0);
            return request;
        }
        request.asks.clear();
        for (std::size_t i = 0; i < counts.size(); ++i)
            if (counts[i] > 0)
                request.asks.push_back({counts[i], m_request.asks[i].length});
        return request;
    }

    // Why the request's own counts fail: a count rule they break, too few strands, or the placement
    // rule that ended the most branches.
    std::string WhyNot(const std::vector<Counts>& tried, std::string& finding)
    {
        const int total = tried.empty() ? m_request.total : std::accumulate(tried[0].begin(), tried[0].end(), 0);
        if (total > m_candidateStrands) {
            finding = std::to_string(m_candidateStrands) + " straight strands may be debonded, " + std::to_string(total)
                      + " asked";
            return "Debonded strands are chosen from the straight strands of the layout";
        }
        // A count rule that every way of asking breaks; of several, the one most of them break.
        std::vector<std::size_t> breaking(m_countRules.size(), 0);
        std::vector<std::size_t> firstBreaking(m_countRules.size(), 0);
        bool everyBreaksOne = !tried.empty();
        for (std::size_t t = 0; t < tried.size(); ++t) {
            MarkCounts(tried[t]);
            bool breaksOne = false;
            for (std::size_t r = 0; r < m_countRules.size(); ++r)
                if (!DebondRuleRow(*m_countRules[r], m_context).findings.empty()) {
                    breaksOne = true;
                    if (breaking[r]++ == 0)
                        firstBreaking[r] = t;
                }
            everyBreaksOne = everyBreaksOne && breaksOne;
        }
        if (everyBreaksOne) {
            const auto r = static_cast<std::size_t>(std::max_element(breaking.begin(), breaking.end()) - breaking.begin());
            MarkCounts(tried[firstBreaking[r]]);
            finding = DebondRuleRow(*m_countRules[r], m_context).findings.front();
            ClearMarks();
            return m_countRules[r]->rule;
        }
        ClearMarks();
        finding.clear();
        const auto most = std::max_element(m_prunes.begin(), m_prunes.end());
        if (most != m_prunes.end() && *most > 0)
            return m_placeRules[static_cast<std::size_t>(most - m_prunes.begin())]->rule;
        // No placement rule stood in the way: the mirrored pairs and centre strands do not add up.
        finding = "an odd count at a length needs a strand of the centre column";
        for (const DebondRule* rule : m_placeRules)
            if (rule->check == DebondCheck::Symmetry)
                return rule->rule;
        return "The strands of the layout pair up as the mirrored pairs and centre strands of the grid";
    }

    const CTendraView& m_view;
    const DebondRequest& m_request;
    CheckSettings m_settings;
    Layout m_base;
    SectionInput m_input;
    CheckContext m_context;
    std::vector<const DebondRule*> m_countRules;
    std::vector<const DebondRule*> m_placeRules;
    std::vector<long> m_prunes;
    std::vector<Unit> m_units;
    std::vector<int> m_candidates;  // the strands of every unit, in the fill order
    int m_candidateStrands = 0;
    std::vector<std::size_t> m_rowOf;   // the row (index in m_rowCapacity) of each unit
    std::vector<int> m_rowCapacity;
    std::vector<std::size_t> m_chosen;
    std::vector<int> m_rowChosen;       // strands of the placement in each row
    bool m_placed = false;              // the placement rules let some placement through
    bool m_capacitiesKnown = false;
    bool m_nearestCutShort = false;     // the search for the nearest request stopped at its bound
    long m_limit = kEvaluationLimit;
    bool m_limitReached = false;
    std::set<std::pair<int, int>> m_noPlacement;  // (total, odd counts) with no placement at all
    long m_evaluations = 0;

public:
    long Evaluations() const { return m_evaluations; }

    DebondAnswer Run()
    {
        std::optional<DebondAnswer> answer = ByTotal() ? SolveAny(m_request.total) : Solve(Asked());
        if (answer) {
            answer->evaluations = m_evaluations;
            return std::move(*answer);
        }
        DebondAnswer refused;
        std::string finding;
        std::vector<Counts> tried{Asked()};
        if (ByTotal()) {
            tried = Splits(m_request.total);
        }
        refused.rule = WhyNot(tried, finding);
        refused.nearest = Nearest();
        std::string asked;
        if (ByTotal()) {
            asked = std::to_string(m_request.total) + " strands at ";
            for (std::size_t i = 0; i < m_request.asks.size(); ++i)
                asked += (i == 0 ? "" : " and ") + m_context.Length(m_request.asks[i].length);
        } else {
            asked = Lengths(Asked());
        }
        refused.message = "No debonding of " + asked + " keeps every rule of " + EditionName(m_settings.edition)
                          + " on this layout.\n\nIt is ruled out by: " + refused.rule
                          + (finding.empty() ? "" : " (" + finding + ")") + ".\n\n"
                          + (refused.nearest  ? "The nearest request that works: " + DebondRequestText(*refused.nearest) + "."
                             : m_nearestCutShort ? "No nearer request that works was found within the search's bound."
                                                 : "No request with fewer strands at these lengths works either.");
        refused.evaluations = m_evaluations;
        return refused;
    }
};

std::optional<double> ReadNumber(std::string_view text)
{
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value > 0.0) || value > 1e6)
        return std::nullopt;
    return value;
}

std::optional<int> ReadCount(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 1000)
        return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char by)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(by); at != std::string_view::npos; at = text.find(by, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

std::optional<DebondRequest> ParseDebondRequest(std::string_view text, DebondEdition edition, std::string& error)
{
    DebondRequest request;
    request.edition = edition;
    if (text.starts_with("8th:") || text.starts_with("9th:")) {
        request.edition = text[0] == '8' ? DebondEdition::Eighth2017 : DebondEdition::Ninth2020;
        text.remove_prefix(4);
    }
    const auto fail = [&](std::string why) {
        error = "cannot read the debonding '" + std::string(text) + "': " + why;
        return std::nullopt;
    };
    const std::vector<std::string_view> items = Split(text, ',');
    for (std::string_view item : items) {
        const std::size_t at = item.find('@');
        if (at == std::string_view::npos)
            return fail("each part is COUNT@LENGTH");
        const std::optional<int> count = ReadCount(item.substr(0, at));
        if (!count)
            return fail("a count is a whole number from 1 to 1000");
        const std::vector<std::string_view> lengths = Split(item.substr(at + 1), '+');
        if (lengths.size() > 1 && items.size() > 1)
            return fail("either counts at each length (4@6,4@12) or one total at several lengths (8@6+12)");
        for (std::string_view text : lengths) {
            const std::optional<double> length = ReadNumber(text);
            if (!length)
                return fail("a length is a number above 0");
            request.asks.push_back({lengths.size() > 1 ? 0 : *count, *length});
        }
        if (lengths.size() > 1)
            request.total = *count;
    }
    std::sort(request.asks.begin(), request.asks.end(),
              [](const DebondAsk& a, const DebondAsk& b) { return a.length < b.length; });
    for (std::size_t i = 1; i < request.asks.size(); ++i)
        if (request.asks[i].length == request.asks[i - 1].length)
            return fail("a length is given twice");
    if (request.asks.size() > static_cast<std::size_t>(kMaxLengths))
        return fail("at most 9 lengths");
    return request;
}

std::string DebondRequestText(const DebondRequest& request)
{
    std::string text = request.edition == DebondEdition::Eighth2017 ? "8th:" : "9th:";
    if (request.total > 0) {
        text += std::to_string(request.total) + "@";
        for (std::size_t i = 0; i < request.asks.size(); ++i)
            text += (i == 0 ? "" : "+") + fw::FormatShortest(request.asks[i].length);
        return text;
    }
    for (std::size_t i = 0; i < request.asks.size(); ++i)
        text += (i == 0 ? "" : ",") + std::to_string(request.asks[i].count) + "@" + fw::FormatShortest(request.asks[i].length);
    return text;
}

DebondAnswer FindDebonding(const CTendraView& view, const DebondRequest& request, const CheckSettings& settings)
{
    Search search(view, request, settings);
    return search.Run();
}

} // namespace section

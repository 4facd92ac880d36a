// The debonding rules of both editions as one table of data, and the check behind each kind.
#include "section/CheckContext.h"
#include "section/SectionChecks.h"

#include "framework/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace section {
namespace {

constexpr const char* kNinthSummary =
    "AASHTO LRFD 9th Ed. (2020), Art. 5.9.4.3.3, as summarised by O. Bayrak, \"Upcoming Changes to the "
    "AASHTO LRFD Bridge Design Specifications\", ASPIRE, 2019";
constexpr const char* kNinthWeb =
    "AASHTO LRFD 9th Ed. (2020), Art. 5.9.4.3.3 (single-web flanged sections: bond the strands within the "
    "web, per Bayrak, ASPIRE, 2019; the 25% and bottom-flange width conditions not confirmed against a published "
    "text; for a section of several webs or stems, applied to each of them)";
constexpr const char* kNinthOuter =
    "AASHTO LRFD 9th Ed. (2020), Art. 5.9.4.3.3 (the rows within the full-width part of the bottom flange; for a "
    "section of several webs or stems, the strands below each of them; not confirmed against a published text)";
constexpr const char* kNinthUnconfirmed =
    "AASHTO LRFD 9th Ed. (2020), Art. 5.9.4.3.3 (limit not confirmed against a published text)";
constexpr const char* kEighthUnconfirmed =
    "AASHTO LRFD 8th Ed. (2017), Art. 5.9.4.3.3 (limit not confirmed against a published text)";
constexpr const char* kEighthTotal =
    "AASHTO LRFD 8th Ed. (2017), Art. 5.9.4.3.3 (not confirmed against a published text); the same 25% "
    "limit: FHWA Resource Center, PCEF Design Parameters Subcommittee, 2000";

using enum DebondEdition;
using enum DebondCheck;

constexpr std::array<DebondRule, 14> kRules{{
    {Ninth2020, RowShare,
     "Debonded strands in a row: at most 45% of the strands of that row, unless the owner approves more",
     kNinthSummary, 45.0},
    {Ninth2020, TerminationsPerSection,
     "Strands whose debonding ends at one section: at most 6, or 4 when 10 or fewer strands are debonded",
     kNinthUnconfirmed, 6.0, 4.0},
    {Ninth2020, TerminationSpacing, "Sections where debonding ends: at least 60 strand diameters apart",
     kNinthUnconfirmed, 60.0},
    {Ninth2020, Symmetry, "Debonded strands placed symmetrically about the vertical centreline of the strand pattern",
     kNinthUnconfirmed},
    {Ninth2020, Alternation,
     "Bonded and debonded strands alternate: no two debonded strands next to each other in a row or a column",
     kNinthUnconfirmed},
    {Ninth2020, DebondedLength,
     "Simple spans: debonded length from the beam end at most 20% of the span and at most half the span less "
     "the development length (Eq. 5.9.4.3.2-1, kappa = 2.0)",
     kNinthSummary, 20.0},
    {Ninth2020, MadeContinuous,
     "Simple-span girders made continuous: the interaction of debonding with restraint moments (creep, "
     "shrinkage, temperature) considered",
     kNinthSummary},
    {Ninth2020, WebStrandsBonded,
     "Strands within the width of the web bonded when more than 25% of the strands are debonded or the "
     "bottom flange is more than 4 times as wide as the web",
     kNinthWeb, 25.0, 4.0},
    {Ninth2020, OuterStrandsBonded,
     "The outermost strands of each row within the full-width part of the bottom flange bonded",
     kNinthOuter},
    {Eighth2017, TotalShare, "Debonded strands: at most 25% of all strands", kEighthTotal, 25.0},
    {Eighth2017, RowShare, "Debonded strands in a row: at most 40% of the strands of that row",
     kEighthUnconfirmed, 40.0},
    {Eighth2017, TerminationsPerSection,
     "Strands whose debonding ends at one section: at most 4 or 40% of the debonded strands, whichever is greater",
     kEighthUnconfirmed, 4.0, 40.0},
    {Eighth2017, Symmetry, "Debonded strands placed symmetrically about the vertical centreline of the strand pattern",
     kEighthUnconfirmed},
    {Eighth2017, OuterStrandsBonded, "Exterior strands of each row bonded", kEighthUnconfirmed},
}};

std::string Percent(double value) { return fw::FormatFixed(value, 0, 1) + "%"; }

std::string Groups(const std::vector<int>& groups)
{
    std::string text = groups.size() > 1 ? "groups " : "group ";
    for (std::size_t i = 0; i < groups.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(groups[i]);
    return text;
}

std::vector<std::string> ShareOfAll(const DebondRule& rule, const CheckContext& c)
{
    const int all = static_cast<int>(c.strands.size());
    if (all == 0 || 100.0 * c.debonded <= rule.limit * all)
        return {};
    return {std::to_string(c.debonded) + " of " + std::to_string(all) + " strands debonded ("
            + Percent(100.0 * c.debonded / all) + ")"};
}

std::vector<std::string> ShareOfRows(const DebondRule& rule, const CheckContext& c)
{
    std::array<int, CTendraDoc::kFormRows> all{};
    std::array<int, CTendraDoc::kFormRows> debonded{};
    for (const CheckStrand& s : c.strands) {
        ++all[static_cast<std::size_t>(s.row)];
        debonded[static_cast<std::size_t>(s.row)] += s.Debonded() ? 1 : 0;
    }
    std::vector<std::string> findings;
    for (std::size_t row = 0; row < all.size(); ++row)
        if (all[row] > 0 && 100.0 * debonded[row] > rule.limit * all[row])
            findings.push_back("Row " + std::to_string(row + 1) + ": " + std::to_string(debonded[row]) + " of "
                               + std::to_string(all[row]) + " strands debonded ("
                               + Percent(100.0 * debonded[row] / all[row]) + ")");
    return findings;
}

// The sections where debonding ends, nearest first: debonded length -> groups and strands there.
struct Termination {
    std::vector<int> groups;
    int strands = 0;
};
std::map<double, Termination> Terminations(const CheckContext& c)
{
    std::map<double, Termination> ends;
    for (const CheckStrand& s : c.strands) {
        const double length = s.Debonded() ? c.input.debondLength[static_cast<std::size_t>(s.kind)] : 0.0;
        if (length <= 0.0)
            continue;  // bonded from the end after all
        Termination& end = ends[length];
        ++end.strands;
        if (std::find(end.groups.begin(), end.groups.end(), s.kind) == end.groups.end())
            end.groups.push_back(s.kind);
    }
    for (auto& [length, end] : ends)
        std::sort(end.groups.begin(), end.groups.end());
    return ends;
}

std::vector<std::string> TerminationsAtOneSection(const DebondRule& rule, const CheckContext& c)
{
    // The ninth edition's lower limit applies to layouts with few debonded strands; the eighth
    // takes the greater of a count and a share.
    const double limit = rule.edition == Ninth2020
                             ? (c.debonded <= 10 ? rule.second : rule.limit)
                             : std::max(rule.limit, rule.second / 100.0 * c.debonded);
    std::vector<std::string> findings;
    for (const auto& [length, end] : Terminations(c))
        if (end.strands > limit)
            findings.push_back(std::to_string(end.strands) + " strands (" + Groups(end.groups) + ") end their debonding at "
                               + c.Length(length) + "; at most " + fw::FormatFixed(limit, 0, std::floor(limit) == limit ? 0 : 1));
    return findings;
}

std::vector<std::string> TerminationsApart(const DebondRule& rule, const CheckContext& c)
{
    if (c.diameter <= 0.0)
        return {};
    const double apart = rule.limit * c.diameter / c.perLength;
    const std::map<double, Termination> ends = Terminations(c);
    std::vector<std::string> findings;
    for (auto it = ends.begin(); it != ends.end() && std::next(it) != ends.end(); ++it) {
        const auto next = std::next(it);
        if (next->first - it->first < apart)
            findings.push_back("Debonding ends at " + c.Length(it->first) + " (" + Groups(it->second.groups) + ") and "
                               + c.Length(next->first) + " (" + Groups(next->second.groups) + "): "
                               + c.Length(next->first - it->first) + " apart; " + fw::FormatFixed(rule.limit, 0, 0)
                               + " strand diameters are " + c.Length(apart));
    }
    return findings;
}

std::vector<std::string> Symmetric(const DebondRule&, const CheckContext& c)
{
    // About the axis of the strand pattern: side covers that set the whole pattern off the
    // section's axis are no matter of debonding.
    if (c.strands.empty())
        return {};
    double left = c.strands.front().at.x;
    double right = left;
    for (const CheckStrand& s : c.strands) {
        left = std::min(left, s.at.x);
        right = std::max(right, s.at.x);
    }
    const double centre = (left + right) / 2.0;
    const double tolerance = 1e-6 * std::max(right - left, 1.0);
    std::vector<std::string> findings;
    for (const CheckStrand& s : c.strands) {
        if (!s.Debonded())
            continue;
        const double mirror = 2.0 * centre - s.at.x;
        const bool matched = std::any_of(c.strands.begin(), c.strands.end(), [&](const CheckStrand& o) {
            return o.row == s.row && o.kind == s.kind && std::abs(o.at.x - mirror) <= tolerance;
        });
        if (!matched)
            findings.push_back(Where(s) + " (group " + std::to_string(s.kind) + "): no strand of its group at its mirror image");
    }
    return findings;
}

std::vector<std::string> Alternating(const DebondRule&, const CheckContext& c)
{
    const auto debonded = std::count_if(c.strands.begin(), c.strands.end(), [](const CheckStrand& s) { return s.Debonded(); });
    if (debonded < 2)
        return {};
    // Neighbours are the next strands along a line (a row, or a column), empty positions skipped.
    // Each line's strands in order: (line, place along it). Sorted lists, not maps: the search for
    // a debonding asks this rule thousands of times.
    struct Place {
        int line;
        int along;
        const CheckStrand* strand;
        bool operator<(const Place& o) const { return line != o.line ? line < o.line : along < o.along; }
    };
    std::vector<Place> byRow;
    std::vector<Place> byColumn;
    byRow.reserve(c.strands.size());
    byColumn.reserve(c.strands.size());
    for (const CheckStrand& s : c.strands) {
        byRow.push_back({s.row, s.column, &s});
        byColumn.push_back({s.column, s.row, &s});
    }
    std::sort(byRow.begin(), byRow.end());
    std::sort(byColumn.begin(), byColumn.end());
    std::vector<std::string> findings;
    const auto neighbours = [&](const std::vector<Place>& lines, const char* line, const char* how, const char* places) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const Place& it = lines[i];
            const Place& next = lines[i + 1];
            if (next.line == it.line && it.strand->Debonded() && next.strand->Debonded())
                findings.push_back(std::string(line) + " " + std::to_string(it.line + 1) + ": debonded strands " + how
                                   + " in " + places + " " + std::to_string(it.along + 1) + " and "
                                   + std::to_string(next.along + 1));
        }
    };
    neighbours(byRow, "Row", "side by side", "columns");
    neighbours(byColumn, "Column", "one above the other", "rows");
    return findings;
}

std::vector<std::string> LengthOfSpan(const DebondRule& rule, const CheckContext& c)
{
    if (c.span <= 0.0)
        return {};
    const double share = rule.limit / 100.0 * c.span;
    const double halfLessLd = c.span / 2.0 - c.developmentLength;
    const bool ldGoverns = c.developmentLength > 0.0 && halfLessLd < share;
    const double limit = ldGoverns ? halfLessLd : share;
    const std::string why = ldGoverns ? "half the " + c.Length(c.span) + " span less ld " + c.Length(c.developmentLength)
                                      : fw::FormatFixed(rule.limit, 0, 0) + "% of the " + c.Length(c.span) + " span";
    std::vector<std::string> findings;
    for (const auto& [length, end] : Terminations(c))
        if (length > limit)
            findings.push_back(Groups(end.groups) + ": " + c.Length(length) + " debonded; the limit is " + c.Length(limit)
                               + " (" + why + ")");
    return findings;
}

// Rows grouped by the web or stem above them: one web for a single-web flanged section, each
// web's projection for a section of several.
bool Within(const CheckStrand& s, const SlicePart& web) { return s.at.x >= web.left && s.at.x <= web.right; }

std::vector<SlicePart> WebsChecked(const CheckContext& c)
{
    if (IsSingleWebFlanged(c.input.beamType) || c.webs.size() < 2)
        return c.web ? std::vector<SlicePart>{{c.web->left, c.web->right}} : std::vector<SlicePart>{};
    return c.webs;
}

std::string WebName(const std::vector<SlicePart>& webs, std::size_t i)
{
    return webs.size() > 1 ? "web " + std::to_string(i + 1) : std::string("the web");
}

std::vector<std::string> WebBonded(const DebondRule& rule, const CheckContext& c)
{
    const std::vector<SlicePart> webs = WebsChecked(c);
    const int all = static_cast<int>(c.strands.size());
    const bool manyDebonded = all > 0 && 100.0 * c.debonded > rule.limit * all;
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < webs.size(); ++i) {
        const double ratio = c.bottomFlange && webs[i].Width() > 0.0 ? c.bottomFlange->Width() / webs[i].Width() : 0.0;
        // A flange of exactly the limiting width, drawn in feet, keeps the rule.
        if (!manyDebonded && ratio <= rule.second * (1.0 + 1e-9))
            continue;
        const std::string because = manyDebonded ? Percent(100.0 * c.debonded / all) + " of the strands debonded"
                                                 : "bottom flange " + fw::FormatFixed(ratio, 0, 2) + " times the web width";
        for (const CheckStrand& s : c.strands)
            if (s.Debonded() && Within(s, webs[i]))
                findings.push_back(Where(s) + " (group " + std::to_string(s.kind) + ") lies within " + WebName(webs, i)
                                   + " (" + because + ")");
    }
    return findings;
}

// The leftmost and rightmost strand of each row among `strands`, when debonded.
std::vector<std::string> OuterOf(const std::vector<const CheckStrand*>& strands, const std::string& of)
{
    // By row from the bottom: the leftmost and the rightmost strand (an array, not a map: the
    // search for a debonding asks this rule thousands of times).
    std::array<std::pair<const CheckStrand*, const CheckStrand*>, CTendraDoc::kGridRows> ends{};
    for (const CheckStrand* s : strands) {
        auto& [left, right] = ends[static_cast<std::size_t>(s->row)];
        if (!left || s->column < left->column)
            left = s;
        if (!right || s->column > right->column)
            right = s;
    }
    std::vector<std::string> findings;
    for (const auto& [left, right] : ends) {
        if (!left)
            continue;
        std::vector<const CheckStrand*> outer{left};
        if (right != left)
            outer.push_back(right);
        for (const CheckStrand* s : outer)
            if (s->Debonded())
                findings.push_back(Where(*s) + ": outermost strand of the row" + of + " debonded (group "
                                   + std::to_string(s->kind) + ")");
    }
    return findings;
}

std::vector<std::string> OuterBonded(const DebondRule& rule, const CheckContext& c)
{
    std::vector<const CheckStrand*> strands;
    if (rule.edition == Eighth2017) {
        for (const CheckStrand& s : c.strands)
            strands.push_back(&s);
        return OuterOf(strands, "");
    }
    const std::vector<SlicePart> webs = WebsChecked(c);
    if (webs.size() > 1) {
        std::vector<std::string> findings;
        for (std::size_t i = 0; i < webs.size(); ++i) {
            strands.clear();
            for (const CheckStrand& s : c.strands)
                if (Within(s, webs[i]))
                    strands.push_back(&s);
            for (std::string& finding : OuterOf(strands, " below " + WebName(webs, i)))
                findings.push_back(std::move(finding));
        }
        return findings;
    }
    // A strand in the taper of the flange is no outermost strand: only the rows in its full width.
    if (!c.bottomFlange)
        return {};
    const double tolerance = 1e-6 * std::max(c.input.beamHeight, 1.0);
    for (const CheckStrand& s : c.strands)
        if (s.at.y <= c.bottomFlange->fullWidthTop + tolerance)
            strands.push_back(&s);
    return OuterOf(strands, "");
}

} // namespace

std::span<const DebondRule> DebondRules() { return kRules; }

std::vector<std::string> DebondFindings(const DebondRule& rule, const CheckContext& c)
{
    switch (rule.check) {
    case TotalShare: return ShareOfAll(rule, c);
    case RowShare: return ShareOfRows(rule, c);
    case TerminationsPerSection: return TerminationsAtOneSection(rule, c);
    case TerminationSpacing: return TerminationsApart(rule, c);
    case Symmetry: return Symmetric(rule, c);
    case Alternation: return Alternating(rule, c);
    case DebondedLength: return LengthOfSpan(rule, c);
    case WebStrandsBonded: return WebBonded(rule, c);
    case OuterStrandsBonded: return OuterBonded(rule, c);
    case MadeContinuous: return {};
    }
    return {};
}

} // namespace section

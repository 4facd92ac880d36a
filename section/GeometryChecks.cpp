// Cover, clear distance and the draped strands at the end, against the outline the drawing data
// holds (or the schematic box of the grid when no outline was handed over).
#include "section/GeometryChecks.h"

#include "section/CheckContext.h"

#include "framework/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace section {
namespace {

constexpr const char* kCoverSource =
    "Minimum clear cover: a setting, default 1.0 in (25 mm), an office value rather than a code limit";
constexpr const char* kSpacingSource =
    "Default centre-to-centre spacing of 4 strand diameters for 1/2 and 9/16 in strands (ACI 318-89, as cited by "
    "Cousins, Stallings and Simmons, ACI Structural Journal 91(3), 1994); 2.0 in for 0.6 in strands (FHWA Resource "
    "Center, PCEF Design Parameters Subcommittee, 2000)";
constexpr const char* kEndSource = "Drape geometry of the form against the section outline";

// Clear cover of a strand at `p` (in, mm): negative when its centre lies outside the outline.
double ClearCover(const CheckContext& c, Point p)
{
    const OutlineProfile& outline = *c.geometry.profile;
    if (!outline.Inside(p))
        return -std::numeric_limits<double>::infinity();
    return outline.DistanceToEdges(p) * c.perLength - c.diameter / 2.0;
}

// Without an outline the strands are measured against the box the grid and its covers span.
std::string Against(const CheckContext& c)
{
    return c.geometry.schematic ? " (no outline handed over: against the box of the grid and its covers)" : "";
}

std::string CoverText(const CheckContext& c, double clear)
{
    return std::isinf(clear) ? std::string("outside the outline") : c.Section(clear) + " clear";
}

CheckRow Cover(const CheckContext& c, double required)
{
    CheckRow row{"Every strand inside the outline with at least " + c.Section(required) + " clear cover" + Against(c),
                 kCoverSource, {}, {}, false};
    // Per row: how many strands lack the cover, and the worst of them.
    std::map<int, std::pair<int, const CheckStrand*>> short_;
    std::map<int, double> worst;
    for (const CheckStrand& s : c.strands) {
        const double clear = ClearCover(c, s.at);
        if (clear >= required)
            continue;
        auto& [count, strand] = short_[s.row];
        ++count;
        if (!strand || clear < worst[s.row]) {
            strand = &s;
            worst[s.row] = clear;
        }
    }
    for (const auto& [r, entry] : short_)
        row.findings.push_back(Where(*entry.second) + ": " + CoverText(c, worst[r])
                               + (entry.first > 1 ? " (" + std::to_string(entry.first) + " strands of the row short)" : ""));
    return row;
}

CheckRow ClearDistance(const CheckContext& c)
{
    const int size = StrandSize(c.input.strandType);
    if (size < 0)
        return {"Clear distance between strands", kSpacingSource, {}, "Not checked: no strand type chosen", false};
    const double centre = c.InSectionUnits(c.settings.minCentreSpacing[static_cast<std::size_t>(size)]);
    const double required = centre - c.diameter;
    CheckRow row{"Clear distance between strands at least " + c.Section(required) + " (" + c.Section(centre)
                     + " centre to centre for " + c.Section(c.diameter) + " strands)",
                 kSpacingSource, {}, {}, false};
    // Along the straight part and at the beam end, where the draped strands have moved up.
    for (const bool atEnd : {false, true}) {
        int pairs = 0;
        double least = std::numeric_limits<double>::infinity();
        std::pair<const CheckStrand*, const CheckStrand*> closest{};
        // Pairs whose centres lie clearly farther apart than that are left out without the root.
        const double reach = (required + c.diameter) / c.perLength;
        const double reachSquared = reach > 0.0 ? reach * reach * (1.0 + 1e-6) : -1.0;
        for (std::size_t i = 0; i < c.strands.size(); ++i)
            for (std::size_t j = i + 1; j < c.strands.size(); ++j) {
                const Point a = atEnd ? c.strands[i].atEnd : c.strands[i].at;
                const Point b = atEnd ? c.strands[j].atEnd : c.strands[j].at;
                if (reachSquared >= 0.0 && (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) > reachSquared)
                    continue;
                const double clear = std::hypot(a.x - b.x, a.y - b.y) * c.perLength - c.diameter;
                // 1e-9 of the spacing: a grid at exactly the minimum keeps it.
                if (clear >= required - 1e-9 * std::max(centre, 1.0))
                    continue;
                ++pairs;
                if (clear < least - 1e-9 * std::max(centre, 1.0)) {  // the first of equal pairs
                    least = clear;
                    closest = {&c.strands[i], &c.strands[j]};
                }
            }
        if (pairs > 0)
            row.findings.push_back(std::string(atEnd ? "At the beam end: " : "Along the beam: ") + c.Section(least)
                                   + " clear between " + Where(*closest.first) + " and " + Where(*closest.second)
                                   + (pairs > 1 ? " (" + std::to_string(pairs) + " pairs too close)" : ""));
    }
    return row;
}

CheckRow DrapedAtTheEnd(const CheckContext& c, double required)
{
    CheckRow row{"Draped strands at the beam end inside the section, with at least " + c.Section(required) + " clear cover"
                     + Against(c),
                 kEndSource, {}, {}, false};
    std::map<int, const CheckStrand*> byRow;  // one finding per draped row: its worst strand
    std::map<int, double> worst;
    for (const CheckStrand& s : c.strands) {
        if (s.kind != CTendraDoc::kDrapedKind)
            continue;
        const double clear = ClearCover(c, s.atEnd);
        if (clear >= required)
            continue;
        if (!byRow.count(s.row) || clear < worst[s.row]) {
            byRow[s.row] = &s;
            worst[s.row] = clear;
        }
    }
    for (const auto& [r, s] : byRow)
        row.findings.push_back(Where(*s) + " (draped), centre " + c.Section((c.input.beamHeight - s->atEnd.y) * c.perLength)
                               + " below the top at the end: " + CoverText(c, worst[r]));
    return row;
}

} // namespace

std::vector<CheckRow> GeometryChecks(const CheckContext& c)
{
    const double cover = c.InSectionUnits(c.settings.minClearCover);
    return {Cover(c, cover), ClearDistance(c), DrapedAtTheEnd(c, cover)};
}

} // namespace section

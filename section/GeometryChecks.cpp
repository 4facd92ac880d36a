// Cover, clear distance and the draped strands at the end, against the outline the drawing data
// holds (or the schematic box of the grid when no outline was handed over).
#include "section/GeometryChecks.h"

#include "section/BondedStrands.h"
#include "section/CheckContext.h"

#include "framework/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace section {
namespace {

constexpr const char* kCoverSource =
    "Minimum clear cover: a setting, default 1.5 in (38.1 mm), an office value not below common state practice "
    "(1 1/2 in clear, WSDOT Bridge Design Memorandum of 19 July 1994); the AASHTO LRFD cover table (Art. 5.10.1) "
    "by exposure not confirmed against a published text";
constexpr const char* kSpacingArticle =
    "AASHTO LRFD Art. 5.10.3.3.1, table of minimum centre-to-centre spacing of pretensioning strands (8th and 9th "
    "Ed.), applied at each end of the member within the transfer length; between the hold-down points draped "
    "strands may be bundled";
constexpr const char* kAggregateSource = "AASHTO LRFD Art. 5.10.3.3.1";

// The table's row for each strand size, and where its value is confirmed.
struct SpacingRow {
    double inches;
    const char* confirmed;
};
constexpr std::array<SpacingRow, kStrandSizes> kSpacingTable{{
    {1.75, "1.75 in for 1/2 in strands (FHWA memorandum of May 1996, Public Roads, March/April 1998)"},
    {2.0, "2.00 in for 9/16 in strands (not confirmed against a published text)"},
    {2.0, "2.00 in for 0.6 in strands (FHWA memorandum of May 1996, Public Roads, March/April 1998)"},
}};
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

// Where a strand lies at `x` from the beam end (ft, m): a draped strand runs straight from its
// end position to its hold-down point.
struct Path {
    Point at;     // at the beam end
    Point slope;  // per ft or m along the beam
};
Path PathOf(const CheckContext& c, const CheckStrand& s)
{
    const double holdDown = c.input.holdDownDistance;
    if (s.kind != CTendraDoc::kDrapedKind || !(holdDown > 0.0))
        return {s.atEnd, {}};
    return {s.atEnd, {(s.at.x - s.atEnd.x) / holdDown, (s.at.y - s.atEnd.y) / holdDown}};
}

// The least distance of two strands between the beam end and `reach` along it, and where.
std::pair<double, double> Closest(const Path& a, const Path& b, double reach)
{
    const Point r{a.at.x - b.at.x, a.at.y - b.at.y};
    const Point v{a.slope.x - b.slope.x, a.slope.y - b.slope.y};
    const double speed = v.x * v.x + v.y * v.y;
    const double x = speed > 0.0 ? std::clamp(-(r.x * v.x + r.y * v.y) / speed, 0.0, reach) : 0.0;
    return {std::hypot(r.x + v.x * x, r.y + v.y * x), x};
}

CheckRow ClearDistance(const CheckContext& c)
{
    const int size = StrandSize(c.input.strandType);
    if (size < 0)
        return {"Strands apart at least the table's centre-to-centre spacing at each end", kSpacingArticle, {},
                "Not checked: no strand type chosen", false, false};
    const SpacingRow& table = kSpacingTable[static_cast<std::size_t>(size)];
    const double setting = c.settings.minCentreSpacing[static_cast<std::size_t>(size)];
    const double centre = c.InSectionUnits(setting);
    const std::string source = std::string(kSpacingArticle) + "; " + table.confirmed
                               + (setting == table.inches ? "" : "; the value in use is a setting");
    const double transfer = TransferLength(c.input) / c.perLength;  // ft, m
    const double reach = c.input.holdDownDistance > 0.0 ? std::min(transfer, c.input.holdDownDistance) : 0.0;
    CheckRow row{"Strands at least " + c.Section(centre) + " apart centre to centre (" + c.Section(c.diameter)
                     + " strands) at each end, from the end to one transfer length (" + c.Length(transfer) + ") in",
                 source, {}, {}, false};
    int pairs = 0;
    double least = std::numeric_limits<double>::infinity();
    double where = 0.0;
    std::pair<const CheckStrand*, const CheckStrand*> closest{};
    const double tolerance = 1e-9 * std::max(centre, 1.0);  // a grid at exactly the minimum keeps it
    for (std::size_t i = 0; i < c.strands.size(); ++i)
        for (std::size_t j = i + 1; j < c.strands.size(); ++j) {
            const auto [distance, x] = Closest(PathOf(c, c.strands[i]), PathOf(c, c.strands[j]), reach);
            const double apart = distance * c.perLength;
            if (apart >= centre - tolerance)
                continue;
            ++pairs;
            if (apart < least - tolerance) {  // the first of equal pairs
                least = apart;
                where = x;
                closest = {&c.strands[i], &c.strands[j]};
            }
        }
    if (pairs > 0)
        row.findings.push_back(c.Section(least) + " centre to centre between " + Where(*closest.first) + " and "
                               + Where(*closest.second) + (where > 0.0 ? ", " + c.Length(where) + " from the end" : " at the end")
                               + (pairs > 1 ? " (" + std::to_string(pairs) + " pairs too close)" : ""));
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
    CheckRow aggregate{"Clear distance between strands at each end at least 1.33 times the maximum aggregate size",
                       kAggregateSource, {}, "Not checked: the aggregate size is not known to this program", false,
                       false};
    return {Cover(c, cover), ClearDistance(c), std::move(aggregate), DrapedAtTheEnd(c, cover)};
}

} // namespace section

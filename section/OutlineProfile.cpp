// The outline's own values, each worked out once, and the edge index behind the point queries.
#include "section/OutlineProfile.h"

#include "results/SectionGeometry.h"
#include "section/OutlineSlices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <queue>

namespace section {
namespace {

// From this many points on the index pays for itself.
constexpr std::size_t kIndexedFrom = 48;
// Edges listed per point before the bands are made fewer: a tall edge sits in many bands.
constexpr std::size_t kEntriesPerPoint = 8;

// From the nearest point of the edge from `a` to `b` to `p`.
Point EdgeOffset(Point a, Point b, Point p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return {p.x - (a.x + t * dx), p.y - (a.y + t * dy)};
}

// The distance from `p` to the edge from `a` to `b`, as the plain scan computes it.
double EdgeDistance(Point a, Point b, Point p)
{
    const Point offset = EdgeOffset(a, b, p);
    return std::hypot(offset.x, offset.y);
}

// Whether the edge from `a` to `b` crosses the horizontal line through `p` to the right of it.
bool CrossesRight(Point a, Point b, Point p)
{
    return (a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
}

// Where a horizontal line at `y` crosses the edge from `a` to `b`.
double CrossingX(Point a, Point b, double y) { return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y); }

// A table of lists in one block: list k holds entries[start[k] .. start[k + 1]).
struct Buckets {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> entries;

    // Fills `count` lists from `span(edge)`, the first and last list of each edge (none when the
    // first is past the last).
    template <class Span>
    void Fill(std::size_t count, std::size_t edges, const Span& span)
    {
        start.assign(count + 1, 0);
        for (std::size_t e = 0; e < edges; ++e) {
            const auto [first, last] = span(e);
            for (std::size_t k = first; k <= last; ++k)
                ++start[k + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        entries.resize(start.back());
        std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
        for (std::size_t e = 0; e < edges; ++e) {
            const auto [first, last] = span(e);
            for (std::size_t k = first; k <= last; ++k)
                entries[next[k]++] = static_cast<std::uint32_t>(e);
        }
    }
    std::span<const std::uint32_t> List(std::size_t k) const
    {
        return {entries.data() + start[k], entries.data() + start[k + 1]};
    }
};

// Which of `count` lists, each `size` wide from `origin` on, holds `value` (the first or the last
// one beyond the ends).
std::size_t Slot(double value, double origin, double size, std::size_t count)
{
    const double at = std::floor((value - origin) / size);
    if (!(at > 0.0))
        return 0;
    return std::min(count - 1, static_cast<std::size_t>(at));
}

} // namespace

std::vector<double> SliceHeights(const std::vector<Point>& points)
{
    std::vector<double> ys;
    if (points.size() < 4)
        return ys;
    std::vector<double> heights;
    heights.reserve(points.size());
    for (const Point& p : points)
        heights.push_back(p.y);
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    const double bottom = heights.front();
    const double top = heights.back();
    const double step = 1e-6 * (top - bottom);
    if (!(step > 0.0))
        return ys;
    ys.reserve(2 * heights.size());
    for (const double h : heights)
        for (const double y : {h - step, h + step})
            if (!(y <= bottom || y >= top))
                ys.push_back(y);
    return ys;
}

std::optional<PolygonProperties> PolygonSection(const std::vector<Point>& polygon)
{
    if (polygon.size() < 3)
        return std::nullopt;
    // Green's theorem over the edges, the polygon closed on its first point whether or not the
    // list repeats it.
    double twiceArea = 0.0;
    double firstMomentY = 0.0;   // integral of y dA, times 6
    double secondMomentY = 0.0;  // integral of y^2 dA, times 12
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const double cross = a.x * b.y - b.x * a.y;
        twiceArea += cross;
        firstMomentY += (a.y + b.y) * cross;
        secondMomentY += (a.y * a.y + a.y * b.y + b.y * b.y) * cross;
    }
    const double area = twiceArea / 2.0;
    if (!std::isfinite(area) || std::abs(area) < 1e-12)
        return std::nullopt;
    PolygonProperties properties;
    properties.centroidY = firstMomentY / (6.0 * area);
    const double aboutBase = secondMomentY / 12.0;  // signed like the area
    properties.inertia = std::abs(aboutBase - area * properties.centroidY * properties.centroidY);
    properties.area = std::abs(area);
    return properties;
}

// The edges in runs along the outline, each run with the box of its points, in a tree of runs
// of runs (consecutive edges of an outline lie close together, so the boxes are tight) for the
// distance; and in horizontal bands (each edge in every band its height touches) for the inside.
struct OutlineProfile::EdgeIndex {
    struct Run {
        Bounds box;
        std::uint32_t first = 0;  // edges first .. last - 1; edge e joins points e and e + 1
        std::uint32_t last = 0;
        std::int32_t low = -1;    // the two halves; -1 for a run looked at edge by edge
        std::int32_t high = -1;
    };
    std::vector<Run> runs;  // the whole outline first
    double bottom = 0.0;
    double bandHeight = 1.0;
    std::size_t bands = 1;
    Buckets bandEdges;  // edge e joins point e and the one before it (the last for e = 0)
    double margin = 0.0;  // of the distance bound, far above the rounding of a box's distance
};

namespace {

constexpr std::uint32_t kEdgesPerLeaf = 8;

// The least distance from `p` to the box: 0 inside it.
double BoxDistance(const Bounds& box, Point p)
{
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.bottom - p.y, 0.0, p.y - box.top});
    return std::hypot(dx, dy);
}

} // namespace

OutlineProfile::OutlineProfile(std::vector<Point> points, Method method) : m_points(std::move(points)), m_method(method)
{
    m_extent.left = m_extent.bottom = std::numeric_limits<double>::infinity();
    m_extent.right = m_extent.top = -std::numeric_limits<double>::infinity();
    bool finite = true;
    for (const Point& p : m_points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            finite = false;
            continue;
        }
        m_extent.left = std::min(m_extent.left, p.x);
        m_extent.right = std::max(m_extent.right, p.x);
        m_extent.bottom = std::min(m_extent.bottom, p.y);
        m_extent.top = std::max(m_extent.top, p.y);
    }
    if (m_method == Method::Automatic)
        m_method = m_points.size() >= kIndexedFrom ? Method::Indexed : Method::Plain;
    // An index needs every point on the plane.
    if (!finite || m_points.size() < 2 || m_points.size() > std::numeric_limits<std::uint32_t>::max() / kEntriesPerPoint)
        m_method = Method::Plain;

    for (const bool us : {false, true}) {
        const double perLength = results::SectionUnitsPerLength(us);
        std::vector<Point> scaled;
        scaled.reserve(m_points.size());
        for (const Point& p : m_points)
            scaled.push_back({p.x * perLength, p.y * perLength});
        m_properties[us ? 1 : 0] = PolygonSection(scaled);
    }

    if (m_method == Method::Indexed) {
        auto index = std::make_unique<EdgeIndex>();
        EdgeIndex& ix = *index;
        const std::size_t n = m_points.size();
        const double width = m_extent.Width();
        const double height = m_extent.Height();
        ix.bottom = m_extent.bottom;
        ix.margin = 1e-9 * (width + height + 1.0);

        // Halves of halves down to a few edges, each with the box of its points.
        const auto build = [&](auto& self, std::uint32_t first, std::uint32_t last) -> std::int32_t {
            const auto at = static_cast<std::int32_t>(ix.runs.size());
            ix.runs.push_back({});
            EdgeIndex::Run run;
            run.first = first;
            run.last = last;
            if (last - first > kEdgesPerLeaf) {
                const std::uint32_t middle = first + (last - first) / 2;
                run.low = self(self, first, middle);
                run.high = self(self, middle, last);
                const Bounds& a = ix.runs[static_cast<std::size_t>(run.low)].box;
                const Bounds& b = ix.runs[static_cast<std::size_t>(run.high)].box;
                run.box = {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
                           std::max(a.top, b.top)};
            } else {
                run.box = {m_points[first].x, m_points[first].y, m_points[first].x, m_points[first].y};
                for (std::uint32_t k = first + 1; k <= last; ++k) {
                    const Point& q = m_points[k];
                    run.box = {std::min(run.box.left, q.x), std::min(run.box.bottom, q.y), std::max(run.box.right, q.x),
                               std::max(run.box.top, q.y)};
                }
            }
            ix.runs[static_cast<std::size_t>(at)] = run;
            return at;
        };
        ix.runs.reserve(2 * (n / kEdgesPerLeaf + 1));
        build(build, 0, static_cast<std::uint32_t>(n - 1));

        // Bands: about one for four points, fewer where tall edges would sit in too many.
        std::size_t bands = height > 0.0 ? std::max<std::size_t>(1, n / 4) : 1;
        // A level edge crosses no horizontal line (it never has one end above and one not), so
        // it sits in no band: a long flat top or bottom would otherwise fill one.
        const auto bandSpan = [&](std::size_t e) {
            const Point a = m_points[e];
            const Point b = m_points[e == 0 ? n - 1 : e - 1];
            if (a.y == b.y)
                return std::pair<std::size_t, std::size_t>(1, 0);
            return std::pair(Slot(std::min(a.y, b.y), ix.bottom, ix.bandHeight, ix.bands),
                             Slot(std::max(a.y, b.y), ix.bottom, ix.bandHeight, ix.bands));
        };
        for (;;) {
            ix.bands = bands;
            ix.bandHeight = height > 0.0 ? height / static_cast<double>(bands) : 1.0;
            std::size_t entries = 0;
            for (std::size_t e = 0; e < n; ++e) {
                const auto [first, last] = bandSpan(e);
                entries += last - first + 1;
            }
            if (entries <= kEntriesPerPoint * n || bands == 1)
                break;
            bands = (bands + 1) / 2;
        }
        ix.bandEdges.Fill(ix.bands, n, bandSpan);
        m_index = std::move(index);
    }

    // The slices with solid parts: an even number of crossings, two at least.
    OutlineSlice slice;
    ForEachSlice([&](double y, std::span<const double> xs) {
        if (xs.size() < 2 || xs.size() % 2 != 0)
            return;
        slice.y = y;
        slice.parts.clear();
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            slice.parts.push_back({xs[i], xs[i + 1]});
        m_facts.Add(slice);
    });
    m_facts.Finish();
}

OutlineProfile::~OutlineProfile() = default;

void OutlineProfile::ForEachSlice(const std::function<void(double y, std::span<const double> xs)>& visit) const
{
    const std::vector<double> ys = SliceHeights(m_points);
    if (ys.empty())
        return;
    const std::size_t edges = m_points.size() - 1;  // edge e joins points e and e + 1
    std::vector<double> xs;
    if (m_method == Method::Plain) {
        for (const double y : ys)
            visit(y, Crossings(m_points, y));
        return;
    }

    // A sweep from the bottom: an edge crosses the line at y when its lower end is at or below y
    // and its upper end above. The slices are made bottom to top and handed out in their order.
    std::vector<std::uint32_t> byHeight(ys.size());
    std::iota(byHeight.begin(), byHeight.end(), 0U);
    std::stable_sort(byHeight.begin(), byHeight.end(), [&](std::uint32_t a, std::uint32_t b) { return ys[a] < ys[b]; });
    std::vector<std::uint32_t> byLow(edges);
    std::iota(byLow.begin(), byLow.end(), 0U);
    const auto low = [&](std::uint32_t e) { return std::min(m_points[e].y, m_points[e + 1].y); };
    const auto high = [&](std::uint32_t e) { return std::max(m_points[e].y, m_points[e + 1].y); };
    std::sort(byLow.begin(), byLow.end(), [&](std::uint32_t a, std::uint32_t b) { return low(a) < low(b); });

    std::vector<std::pair<std::size_t, std::size_t>> where(ys.size());  // into `all`
    std::vector<double> all;
    std::vector<std::uint32_t> active;
    std::size_t entered = 0;
    for (const std::uint32_t s : byHeight) {
        const double y = ys[s];
        while (entered < edges && low(byLow[entered]) <= y)
            active.push_back(byLow[entered++]);
        xs.clear();
        for (std::size_t k = 0; k < active.size();) {
            const std::uint32_t e = active[k];
            if (high(e) <= y) {  // passed for good: the heights only rise
                active[k] = active.back();
                active.pop_back();
                continue;
            }
            xs.push_back(CrossingX(m_points[e], m_points[e + 1], y));
            ++k;
        }
        std::sort(xs.begin(), xs.end());
        where[s] = {all.size(), xs.size()};
        all.insert(all.end(), xs.begin(), xs.end());
    }
    for (std::size_t s = 0; s < ys.size(); ++s)
        visit(ys[s], std::span<const double>(all.data() + where[s].first, where[s].second));
}

bool OutlineProfile::PlainInside(Point p) const
{
    bool inside = false;
    const std::vector<Point>& polygon = m_points;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        if (CrossesRight(polygon[i], polygon[j], p))
            inside = !inside;
    return inside;
}

double OutlineProfile::PlainDistance(Point p) const
{
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i + 1 < m_points.size(); ++i)
        nearest = std::min(nearest, EdgeDistance(m_points[i], m_points[i + 1], p));
    return nearest;
}

bool OutlineProfile::Inside(Point p) const
{
    if (m_points.empty())
        return false;
    if (!m_index || !std::isfinite(p.x) || !std::isfinite(p.y))
        return PlainInside(p);
    // Only an edge whose height holds p.y can cross the line through it; none does outside the
    // extent.
    if (p.y < m_extent.bottom || p.y > m_extent.top)
        return false;
    const EdgeIndex& ix = *m_index;
    const std::size_t n = m_points.size();
    bool inside = false;
    for (const std::uint32_t e : ix.bandEdges.List(Slot(p.y, ix.bottom, ix.bandHeight, ix.bands)))
        if (CrossesRight(m_points[e], m_points[e == 0 ? n - 1 : e - 1], p))
            inside = !inside;
    return inside;
}

double OutlineProfile::DistanceToEdges(Point p) const
{
    if (!m_index || !std::isfinite(p.x) || !std::isfinite(p.y))
        return PlainDistance(p);
    // The runs in the order of their boxes' distance, until the nearest box left lies farther
    // than the nearest edge found: no edge in it, or in any run after it, can be nearer.
    const EdgeIndex& ix = *m_index;
    double nearest = std::numeric_limits<double>::infinity();
    using Pending = std::pair<double, std::int32_t>;  // box distance, run
    std::priority_queue<Pending, std::vector<Pending>, std::greater<>> pending;
    pending.emplace(BoxDistance(ix.runs.front().box, p), 0);
    while (!pending.empty()) {
        const auto [distance, at] = pending.top();
        pending.pop();
        if (distance - ix.margin > nearest)
            break;
        const EdgeIndex::Run& run = ix.runs[static_cast<std::size_t>(at)];
        if (run.low < 0) {
            for (std::uint32_t e = run.first; e < run.last; ++e) {
                // The square tells an edge clearly farther than the nearest without the root.
                const Point offset = EdgeOffset(m_points[e], m_points[e + 1], p);
                if (offset.x * offset.x + offset.y * offset.y > nearest * nearest * (1.0 + 1e-9))
                    continue;
                nearest = std::min(nearest, std::hypot(offset.x, offset.y));
            }
            continue;
        }
        for (const std::int32_t half : {run.low, run.high})
            pending.emplace(BoxDistance(ix.runs[static_cast<std::size_t>(half)].box, p), half);
    }
    return nearest;
}

SharedOutline::SharedOutline(std::vector<OutlinePoint> points, OutlineProfile::Method method)
{
    if (points.empty())
        return;
    auto data = std::make_shared<Data>();
    data->points = points;
    // The outline as the drawing data writes it, and the strand origin that goes with it.
    const results::OutlinePlacement placement = results::NormaliseOutline(points);
    const double shift = results::OutlineShift(placement);
    std::vector<Point> drawn;
    drawn.reserve(points.size());
    for (const OutlinePoint& p : points)
        drawn.push_back({p.x, p.y + shift});
    data->strandOriginX = results::StrandOriginX(placement);
    data->drawn = std::make_shared<const OutlineProfile>(std::move(drawn), method);
    m_data = std::move(data);
}

const std::vector<OutlinePoint>& SharedOutline::Points() const
{
    static const std::vector<OutlinePoint> kNone;
    return m_data ? m_data->points : kNone;
}

const std::shared_ptr<const OutlineProfile>& SharedOutline::Drawn() const
{
    static const std::shared_ptr<const OutlineProfile> kNone;
    return m_data ? m_data->drawn : kNone;
}

const SharedOutline& OutlineCache::Of(const CTendraDoc& doc)
{
    const bool has = doc.m_hasOutline != 0;
    if (&doc != m_doc || has != m_has || doc.m_outline.data() != m_points || doc.m_outline.size() != m_count) {
        m_doc = &doc;
        m_has = has;
        m_points = doc.m_outline.data();
        m_count = doc.m_outline.size();
        m_outline = has ? SharedOutline(doc.m_outline) : SharedOutline();
    }
    return m_outline;
}

} // namespace section

// The outline's own values, each worked out once, and the edge index behind the point queries.
#include "section/OutlineProfile.h"

#include "results/SectionGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace section {
namespace {

// From this many points on the index pays for itself.
constexpr std::size_t kIndexedFrom = 48;
// Edges registered per point before the cells are made coarser: long edges cross many cells.
constexpr std::size_t kEntriesPerPoint = 8;

// The distance from `p` to the edge from `a` to `b`, as the plain scan computes it.
double EdgeDistance(Point a, Point b, Point p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether the edge from `a` to `b` crosses the horizontal line through `p` to the right of it.
bool CrossesRight(Point a, Point b, Point p)
{
    return (a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
}

// Where a horizontal line at `y` crosses the edge from `a` to `b`.
double CrossingX(Point a, Point b, double y) { return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y); }

// The slice heights in the order the web is looked for: below and above each point height.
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

// A table of lists in one block: list k holds entries[start[k] .. start[k + 1]).
struct Buckets {
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> entries;

    // Fills `count` lists from `span(edge)`, the first and last list of each edge.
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

// The edges in a grid of cells over the extent (each edge in every cell its box touches) for the
// distance, and in horizontal bands (each edge in every band its height touches) for the inside.
struct OutlineProfile::EdgeIndex {
    double left = 0.0;
    double bottom = 0.0;
    double cellWidth = 1.0;
    double cellHeight = 1.0;
    std::size_t columns = 1;
    std::size_t rows = 1;
    Buckets cells;  // row-major; edge e joins points e and e + 1
    double bandHeight = 1.0;
    std::size_t bands = 1;
    Buckets bandEdges;  // edge e joins point e and the one before it (the last for e = 0)
    double margin = 0.0;  // of the distance bound, far above the rounding of the cell edges
};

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
        ix.left = m_extent.left;
        ix.bottom = m_extent.bottom;
        ix.margin = 1e-9 * (width + height + 1.0);

        // About one cell for two points, shaped like the extent.
        const double cellsWanted = std::max(1.0, static_cast<double>(n) / 2.0);
        const double aspect = height > 0.0 && width > 0.0 ? width / height : 1.0;
        std::size_t columns = width > 0.0 ? static_cast<std::size_t>(std::ceil(std::sqrt(cellsWanted * aspect))) : 1;
        std::size_t rows = height > 0.0 ? static_cast<std::size_t>(std::ceil(cellsWanted / static_cast<double>(columns))) : 1;
        const auto cellSpan = [&](std::size_t e) {
            const Point a = m_points[e];
            const Point b = m_points[e + 1];
            const std::size_t c0 = Slot(std::min(a.x, b.x), ix.left, ix.cellWidth, ix.columns);
            const std::size_t c1 = Slot(std::max(a.x, b.x), ix.left, ix.cellWidth, ix.columns);
            const std::size_t r0 = Slot(std::min(a.y, b.y), ix.bottom, ix.cellHeight, ix.rows);
            const std::size_t r1 = Slot(std::max(a.y, b.y), ix.bottom, ix.cellHeight, ix.rows);
            return std::array<std::size_t, 4>{c0, c1, r0, r1};
        };
        for (;;) {
            ix.columns = std::max<std::size_t>(columns, 1);
            ix.rows = std::max<std::size_t>(rows, 1);
            ix.cellWidth = width > 0.0 ? width / static_cast<double>(ix.columns) : 1.0;
            ix.cellHeight = height > 0.0 ? height / static_cast<double>(ix.rows) : 1.0;
            std::size_t entries = 0;
            for (std::size_t e = 0; e + 1 < n; ++e) {
                const auto [c0, c1, r0, r1] = cellSpan(e);
                entries += (c1 - c0 + 1) * (r1 - r0 + 1);
            }
            if (entries <= kEntriesPerPoint * n || (ix.columns == 1 && ix.rows == 1))
                break;
            columns = (ix.columns + 1) / 2;
            rows = (ix.rows + 1) / 2;
        }
        // An edge in every cell of its box: one list per cell, row by row.
        Buckets& cells = ix.cells;
        cells.start.assign(ix.columns * ix.rows + 1, 0);
        for (std::size_t e = 0; e + 1 < n; ++e) {
            const auto [c0, c1, r0, r1] = cellSpan(e);
            for (std::size_t r = r0; r <= r1; ++r)
                for (std::size_t c = c0; c <= c1; ++c)
                    ++cells.start[r * ix.columns + c + 1];
        }
        std::partial_sum(cells.start.begin(), cells.start.end(), cells.start.begin());
        cells.entries.resize(cells.start.back());
        std::vector<std::uint32_t> next(cells.start.begin(), cells.start.end() - 1);
        for (std::size_t e = 0; e + 1 < n; ++e) {
            const auto [c0, c1, r0, r1] = cellSpan(e);
            for (std::size_t r = r0; r <= r1; ++r)
                for (std::size_t c = c0; c <= c1; ++c)
                    cells.entries[next[r * ix.columns + c]++] = static_cast<std::uint32_t>(e);
        }

        // Bands: about one for four points, fewer where tall edges would sit in too many.
        std::size_t bands = height > 0.0 ? std::max<std::size_t>(1, n / 4) : 1;
        const auto bandSpan = [&](std::size_t e) {
            const Point a = m_points[e];
            const Point b = m_points[e == 0 ? n - 1 : e - 1];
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

    // The web as the narrowest slice in one piece, the flange as the widest slice. The width
    // changes linearly between the heights of the points, so slices just above and below each
    // suffice.
    double flange = 0.0;
    ForEachSlice([&](double, std::span<const double> xs) {
        if (xs.size() < 2 || xs.size() % 2 != 0)
            return;
        double width = 0.0;
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            width += xs[i + 1] - xs[i];
        flange = std::max(flange, width);
        if (xs.size() == 2 && (!m_web || width < m_web->webWidth))
            m_web = WebLimits{xs[0], xs[1], width, 0.0};
    });
    if (m_web)
        m_web->flangeWidth = flange;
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
        for (const double y : ys) {
            xs.clear();
            for (std::size_t e = 0; e < edges; ++e) {
                const Point& a = m_points[e];
                const Point& b = m_points[e + 1];
                if ((a.y <= y) != (b.y <= y))
                    xs.push_back(CrossingX(a, b, y));
            }
            std::sort(xs.begin(), xs.end());
            visit(y, xs);
        }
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
    if (!m_index || !(p.x >= m_extent.left && p.x <= m_extent.right && p.y >= m_extent.bottom && p.y <= m_extent.top))
        return PlainDistance(p);
    // Rings of cells around the point's own, until no edge outside them can be nearer than the
    // nearest found.
    const EdgeIndex& ix = *m_index;
    const auto column = static_cast<std::ptrdiff_t>(Slot(p.x, ix.left, ix.cellWidth, ix.columns));
    const auto row = static_cast<std::ptrdiff_t>(Slot(p.y, ix.bottom, ix.cellHeight, ix.rows));
    const auto columns = static_cast<std::ptrdiff_t>(ix.columns);
    const auto rows = static_cast<std::ptrdiff_t>(ix.rows);
    double nearest = std::numeric_limits<double>::infinity();
    const auto visit = [&](std::ptrdiff_t c, std::ptrdiff_t r) {
        if (c < 0 || r < 0 || c >= columns || r >= rows)
            return;
        for (const std::uint32_t e : ix.cells.List(static_cast<std::size_t>(r * columns + c)))
            nearest = std::min(nearest, EdgeDistance(m_points[e], m_points[e + 1], p));
    };
    for (std::ptrdiff_t ring = 0;; ++ring) {
        if (ring == 0) {
            visit(column, row);
        } else {
            for (std::ptrdiff_t c = column - ring; c <= column + ring; ++c) {
                visit(c, row - ring);
                visit(c, row + ring);
            }
            for (std::ptrdiff_t r = row - ring + 1; r <= row + ring - 1; ++r) {
                visit(column - ring, r);
                visit(column + ring, r);
            }
        }
        // Every edge not yet seen lies wholly outside the block of cells seen so far.
        double bound = std::numeric_limits<double>::infinity();
        if (column - ring > 0)
            bound = std::min(bound, p.x - (ix.left + static_cast<double>(column - ring) * ix.cellWidth));
        if (column + ring + 1 < columns)
            bound = std::min(bound, ix.left + static_cast<double>(column + ring + 1) * ix.cellWidth - p.x);
        if (row - ring > 0)
            bound = std::min(bound, p.y - (ix.bottom + static_cast<double>(row - ring) * ix.cellHeight));
        if (row + ring + 1 < rows)
            bound = std::min(bound, ix.bottom + static_cast<double>(row + ring + 1) * ix.cellHeight - p.y);
        if (!std::isfinite(bound) || nearest < bound - ix.margin)
            return nearest;
    }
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

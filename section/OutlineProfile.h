#pragma once
// What a section outline alone decides, worked out once per outline so that a typed code costs
// per strand and not per outline point: the outline as the drawing data holds it and where the
// strand grid starts on it, its extent, its area properties, the web and the widest slice, and
// an index of its edges for the clear cover of a point.
//
// The outline handed over in coord.dat never changes while the program runs, so one profile is
// shared (SharedOutline) by every input, geometry, picture and check made from it.
//
// Invariant: every value and every answer is exactly what the plain computation over all points
// gives, in the same floating-point operations; the index only leaves out edges that cannot be
// nearer to a point than the nearest found, or that a horizontal line through it cannot cross.
// Coordinates are those of the drawing data: ft or m, x to the right, y up.
#include "document/TendraDoc.h"

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace section {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Bounds {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
};

// The heights a horizontal slice through the outline is taken at, in their order: just below and
// just above each height of a point (the width changes linearly between them), strictly inside
// the outline's height; none for fewer than four points.
std::vector<double> SliceHeights(const std::vector<Point>& points);

// Area, centroid height and moment of inertia about the horizontal centroidal axis of a closed
// polygon, in the units of its coordinates; nothing for fewer than three points or no area.
struct PolygonProperties {
    double area = 0.0;
    double centroidY = 0.0;
    double inertia = 0.0;
};
std::optional<PolygonProperties> PolygonSection(const std::vector<Point>& polygon);

// The narrowest horizontal slice of the outline in one piece (the web) and the widest slice (a
// flange), in ft or m.
struct WebLimits {
    double left = 0.0;
    double right = 0.0;
    double webWidth = 0.0;
    double flangeWidth = 0.0;
};

// One solid stretch of a horizontal slice through the outline, from left to right.
struct SlicePart {
    double left = 0.0;
    double right = 0.0;
    double Width() const { return right - left; }
};

// A horizontal slice through the outline: its solid parts, left to right.
struct OutlineSlice {
    double y = 0.0;
    std::vector<SlicePart> parts;
    double Width() const;
};

// The bottom flange: the bottom slice of the outline when it is one piece, and the height up to
// which the outline keeps that full width (where the flange's taper or the web begins).
struct BottomFlange {
    double left = 0.0;
    double right = 0.0;
    double fullWidthTop = 0.0;
    double Width() const { return right - left; }
};

// What the rules read from the slices of an outline, gathered slice by slice from the bottom up
// (section/OutlineSlices.cpp): the web and the widest slice, the bottom flange, and the webs or
// stems (the parts of the narrowest slice; none when no slice is narrower than the widest).
class SliceFacts {
public:
    void Add(const OutlineSlice& slice);
    void Finish();

    std::optional<WebLimits> web;
    std::optional<BottomFlange> bottomFlange;
    std::vector<SlicePart> webs;

private:
    int m_slices = 0;
    double m_flange = 0.0;     // the widest slice
    bool m_flangeEnded = false;
    double m_lastY = 0.0;
    OutlineSlice m_narrowest;
};

class OutlineProfile {
public:
    // Plain: every query looks at every edge (what few points need). Indexed: the edges are put
    // into boxed runs and horizontal bands first. Automatic takes the index from a few dozen
    // points on.
    enum class Method { Automatic, Plain, Indexed };

    explicit OutlineProfile(std::vector<Point> points, Method method = Method::Automatic);
    ~OutlineProfile();
    OutlineProfile(const OutlineProfile&) = delete;
    OutlineProfile& operator=(const OutlineProfile&) = delete;

    const std::vector<Point>& Points() const { return m_points; }
    // The extent of the finite points; left > right when there is none.
    const Bounds& Extent() const { return m_extent; }
    // Of the outline scaled to inches (US units) or millimetres.
    const std::optional<PolygonProperties>& Properties(bool usUnits) const { return m_properties[usUnits ? 1 : 0]; }
    // What the rules read from its slices.
    const SliceFacts& Facts() const { return m_facts; }

    // Whether `p` lies inside the closed polygon (even-odd, the last point joined to the first).
    bool Inside(Point p) const;
    // The least distance from `p` to an edge between consecutive points (the list as it stands).
    double DistanceToEdges(Point p) const;

    // Every horizontal slice the web and flange are measured at, in their order: just below and
    // just above each height of a point, strictly inside the outline's height, with the x where
    // the slice crosses the edges, left to right.
    void ForEachSlice(const std::function<void(double y, std::span<const double> xs)>& visit) const;

private:
    struct EdgeIndex;
    double PlainDistance(Point p) const;
    bool PlainInside(Point p) const;

    std::vector<Point> m_points;
    Method m_method;
    Bounds m_extent;
    std::array<std::optional<PolygonProperties>, 2> m_properties;  // metric, US
    SliceFacts m_facts;
    std::unique_ptr<EdgeIndex> m_index;  // Indexed only
};

// The outline as read from coord.dat, with its profile as the drawing data places it (closed,
// from its lower-left corner, raised to y >= 0). Copying it copies a pointer: the points are
// shared and never change. Empty when no outline was handed over.
class SharedOutline {
public:
    SharedOutline() = default;
    SharedOutline(std::vector<OutlinePoint> points,  // NOLINT: an outline is its points
                  OutlineProfile::Method method = OutlineProfile::Method::Automatic);
    SharedOutline(std::initializer_list<OutlinePoint> points) : SharedOutline(std::vector<OutlinePoint>(points)) {}

    bool empty() const { return !m_data || m_data->points.empty(); }
    std::size_t size() const { return m_data ? m_data->points.size() : 0; }
    const OutlinePoint& operator[](std::size_t i) const { return m_data->points[i]; }
    std::vector<OutlinePoint>::const_iterator begin() const { return Points().begin(); }
    std::vector<OutlinePoint>::const_iterator end() const { return Points().end(); }
    void clear() { m_data.reset(); }
    const std::vector<OutlinePoint>& Points() const;

    // The x of the outline's lower-left corner, where the strand grid starts (ft, m).
    double StrandOriginX() const { return m_data ? m_data->strandOriginX : 0.0; }
    // The outline as the drawing data holds it; null when empty.
    const std::shared_ptr<const OutlineProfile>& Drawn() const;

private:
    struct Data {
        std::vector<OutlinePoint> points;
        double strandOriginX = 0.0;
        std::shared_ptr<const OutlineProfile> drawn;
    };
    std::shared_ptr<const Data> m_data;
};

// The document's outline, shared: made once and handed out again while the document's outline is
// the one it was made from (it is read once, at start).
class OutlineCache {
public:
    const SharedOutline& Of(const CTendraDoc& doc);

private:
    const CTendraDoc* m_doc = nullptr;
    const OutlinePoint* m_points = nullptr;
    std::size_t m_count = 0;
    bool m_has = false;
    SharedOutline m_outline;
};

} // namespace section

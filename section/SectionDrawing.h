#pragma once
// The section picture as drawing primitives: the outline (or a light dashed box of the grid), the
// free and blocked positions, every strand (straight, draped, each debond group apart) with its
// group digit, the centroids, a scale bar and a legend, to true proportions in the canvas. Owns
// where everything goes: the mapping from the section's feet or metres to the canvas, the strands'
// drawn size, the place of each label, and the zoom.
//
// Invariants: a label never covers a strand, a blocked position's cross or another label, and
// stays inside the drawing area and its margins; a label with no such place is left out (the ring's colour and
// the legend still name its group) and the legend says to zoom in. A strand is never drawn
// smaller than kMinStrandRadius. At zoom 1 the whole section fits; zoomed in, the point under the
// cursor stays where it is.
#include "resources/Accelerators.h"
#include "section/Drawing.h"
#include "section/SectionModel.h"
#include "section/SectionSummary.h"

#include <optional>
#include <vector>

namespace section {

inline constexpr double kMinStrandRadius = 3.0;   // logical units
inline constexpr double kMaxStrandRadius = 14.0;

// Section (ft, m; y up) to canvas (logical units; y down), keeping proportions.
struct PictureMapping {
    double scale = 1.0;  // logical units per ft or m
    Point centre;        // the section point drawn at the middle of the drawing area
    Box area;            // where the section is drawn (the canvas less margins and legend)
    Xy Map(Point p) const { return {area.Centre().x + (p.x - centre.x) * scale, area.Centre().y - (p.y - centre.y) * scale}; }
    Point Unmap(Xy q) const { return {centre.x + (q.x - area.Centre().x) / scale, centre.y - (q.y - area.Centre().y) / scale}; }
};

// The enlargement of the picture: 1 fits the whole section in the drawing area. A value; the
// window forwards the wheel, its keys and drags and draws the mapping that results.
class PictureZoom {
public:
    static constexpr double kStep = 1.25;  // one wheel notch or key press
    static constexpr double kMost = 16.0;

    enum class Key { ZoomIn, ZoomOut, Fit, Left, Right, Up, Down };

    double Factor() const { return m_factor; }
    bool Fitted() const { return m_factor <= 1.0; }
    // The section point at the middle of the drawing area while zoomed in.
    const std::optional<Point>& Centre() const { return m_centre; }

    // `steps` notches in (positive) or out about the canvas point `at`, which keeps its place.
    void ZoomAt(Xy at, double steps, const PictureMapping& shown, const Bounds& section);
    // Moves the picture by a drag of (dx, dy) logical units; nothing while it fits.
    void Drag(double dx, double dy, const PictureMapping& shown, const Bounds& section);
    // Plus and minus zoom about the middle, 0 fits, the arrows move by a tenth of the area.
    // False for a key that does nothing now (an arrow while the picture fits).
    bool Press(Key key, const PictureMapping& shown, const Bounds& section);
    // The picture's keys: Plus or Equal (the unshifted plus) zoom in, Minus out, 0 or Home fit,
    // the arrows move; with a modifier, or any other key, nothing.
    static std::optional<Key> KeyOf(const res::KeyPress& press);
    void Fit();

private:
    void Keep(Point centre, const Bounds& section);
    double m_factor = 1.0;
    std::optional<Point> m_centre;
};

// The drawing with what a window needs to answer the mouse.
struct PictureLayout {
    Drawing drawing;
    PictureMapping mapping;
    double strandRadius = kMinStrandRadius;
    std::size_t digitsLeftOut = 0;  // group digits with no free place at this size
};

PictureLayout DrawSection(const SectionInput& input, const SectionGeometry& geometry, const SectionSummary& summary,
                           const Canvas& canvas, const PictureZoom& zoom = {});

// Where the group digit of each debonded strand goes (`centres` and `debonded` side by side, the
// strands drawn with radius `r`, each digit `digit` in size): inside its ring when the ring holds
// it, else beside it on the first side (right, left, above, below, then the diagonals) that lies
// inside `within` and covers no strand, no box of `obstacles` and no other digit; else nothing.
// Strands that are not debonded get nothing.
std::vector<std::optional<Box>> GroupDigitBoxes(const std::vector<Xy>& centres, const std::vector<bool>& debonded,
                                                double r, TextExtent digit, const std::vector<Box>& obstacles,
                                                const Box& within);

} // namespace section

#pragma once
// Horizontal slices of a section outline and what the debonding rules read from them: the
// bottom flange with the height of its full-width part, and the webs or stems. Coordinates are
// those of the drawing data (ft or m, y up from the bottom of the beam).
#include "section/SectionModel.h"

#include <optional>
#include <vector>

namespace section {

// Where a horizontal line at `y` crosses the closed outline, left to right.
std::vector<double> Crossings(const std::vector<Point>& outline, double y);

// One solid stretch of a slice, from left to right.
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
// Slices just above and below every point height inside the outline, bottom to top: the width
// changes linearly between those heights, so they see every width the outline has.
std::vector<OutlineSlice> SlicesOf(const std::vector<Point>& outline);

// The bottom flange: the bottom slice of the outline when it is one piece, and the height up to
// which the outline keeps that full width (where the flange's taper or the web begins).
struct BottomFlange {
    double left = 0.0;
    double right = 0.0;
    double fullWidthTop = 0.0;
    double Width() const { return right - left; }
};
std::optional<BottomFlange> BottomFlangeOf(const std::vector<Point>& outline);

// The webs or stems: the parts of the narrowest slice of the outline, left to right. Empty when
// no slice is narrower than the widest (a solid slab, a box whose voids were not handed over).
std::vector<SlicePart> WebsOf(const std::vector<Point>& outline);

} // namespace section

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

// Slices just above and below every point height inside the outline, bottom to top: the width
// changes linearly between those heights, so they see every width the outline has.
std::vector<OutlineSlice> SlicesOf(const std::vector<Point>& outline);

// The slice types and what the rules read from them are in OutlineProfile.h; an outline's profile
// gathers them once. These work them out afresh for `outline`.
SliceFacts FactsOf(const std::vector<Point>& outline);
// The bottom flange (see BottomFlange).
std::optional<BottomFlange> BottomFlangeOf(const std::vector<Point>& outline);

// The webs or stems: the parts of the narrowest slice of the outline, left to right. Empty when
// no slice is narrower than the widest (a solid slab, a box whose voids were not handed over).
std::vector<SlicePart> WebsOf(const std::vector<Point>& outline);

} // namespace section

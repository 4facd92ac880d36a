#pragma once
// A drawing as an SVG document: the same primitives a window paints, written as text, so every
// window exports SVG alike. Coordinates are the drawing's logical units (one CSS pixel each).
#include "section/Drawing.h"

#include <string>

namespace section {

// Several drawings stacked from the top, each `gap` below the one above, in one document as wide
// as the widest. Texts go from Latin-1 to UTF-8 and are escaped.
std::string SvgDocument(const std::vector<Drawing>& drawings, double gap = 0.0);

} // namespace section

#pragma once
// The elevation as drawing primitives: the beam (length across, depth down, the vertical scale
// stretched to fit), the stations as ticks, the hold-down points, each row group through its
// stations, each debond group's debonded length as a bar at both ends, a label per drawn line
// beyond the far end, and a caption under the beam.
//
// Invariants: row groups that end at one depth share a label; labels never overlap (too close
// ones are moved apart and joined to their line by a leader); the plot leaves room for the
// labels and the wrapped caption, so no text runs out of the canvas.
#include "section/Drawing.h"
#include "section/Elevation.h"

#include <string>
#include <vector>

namespace section {

struct ElevationLabel {
    Box box;
    std::string text;
    Role role = Role::Ink;
    double lineY = 0.0;  // the label's line at the beam's end
};
struct ElevationTexts {
    Box plot;  // the beam: length across, depth down
    std::vector<ElevationLabel> labels;
    std::vector<std::string> caption;  // its lines, wrapped to the canvas
    Box captionBox;
};
ElevationTexts LayOutElevationTexts(const Canvas& canvas, const Elevation& elevation, bool usUnits);

Drawing DrawElevation(const Elevation& elevation, bool usUnits, const Canvas& canvas);

} // namespace section

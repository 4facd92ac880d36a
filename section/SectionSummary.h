#pragma once
// The numbers under the section picture: strands, steel area, the height of the strands' centroid
// at midspan and of the bonded strands at the beam end and at each debond termination, the
// transfer length, and, with an outline, the section's own properties and the eccentricity of the
// strands. Heights and areas are in inches or millimetres.
#include "section/BondedStrands.h"
#include "section/SectionModel.h"

#include <optional>
#include <string>
#include <vector>

namespace section {

struct SectionSummary {
    bool usUnits = true;
    int strands = 0;
    bool strandTypeKnown = true;
    double strandArea = 0.0;  // one strand, in2 or mm2 (as area.dat)
    double totalArea = 0.0;
    // Height of the strands' centroid above the bottom of the beam (in, mm): of all strands at
    // midspan, of the bonded ones at the end; nothing without such strands.
    std::optional<double> centroidMidspan;
    std::optional<double> centroidEnd;
    // Bonded strands at the beam end (first) and at each debond termination.
    std::vector<BondedStrands> bonded;
    double transferLength = 0.0;  // in, mm; 0 when no strand type is chosen
    // Of the outline, when one was read (in2 / in / in4, mm2 / mm / mm4).
    std::optional<PolygonProperties> section;
    // Section centroid minus strand centroid: positive when the strands lie below it.
    std::optional<double> eccentricityMidspan;
    std::optional<double> eccentricityEnd;
};

SectionSummary Summarise(const SectionInput& input, const SectionGeometry& geometry);

// The summary as lines of a label and a value with its unit, numbers written locale-independently.
struct SummaryLine {
    std::string label;
    std::string value;
};
std::vector<SummaryLine> SummaryLines(const SectionSummary& summary);

} // namespace section

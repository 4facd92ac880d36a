#pragma once
// The strands that carry force near the beam end: a debonded strand carries none until its
// debonded length ends, so the end of the beam and each debond termination see only the bonded
// strands. Each strand's force then builds up over the transfer length.
#include "section/SectionModel.h"

#include <optional>
#include <vector>

namespace section {

// Strand diameters over which a bonded strand takes up its force.
inline constexpr double kTransferLengthDiameters = 60.0;

// The transfer length of the layout's strand type (in, mm); 0 when no strand type is chosen.
double TransferLength(const SectionInput& input);

// The force of the strands at one section: each strand counted by the share of its force it has
// taken up there, which grows linearly from 0 where its bond begins to all of it one transfer
// length further on.
struct StrandForce {
    double at = 0.0;        // from the beam end (ft, m)
    double strands = 0.0;   // strands' worth of force
    double area = 0.0;      // in2, mm2 of steel at full force
    std::vector<int> partial;  // debond groups still taking up their force there
    std::optional<double> centroid;      // of the force, above the bottom of the beam (in, mm)
    std::optional<double> eccentricity;  // section centroid less that centroid (in, mm)
};

// The strands bonded at one section near the end. At `distance` itself the strands whose bond
// begins there carry no force yet: `force` is the section one transfer length on, where they
// carry all of theirs (and strands bonded from a later termination part of theirs).
struct BondedStrands {
    double distance = 0.0;    // from the beam end (ft, m)
    std::vector<int> groups;  // debond groups whose strands bond from here on (none at the end)
    int strands = 0;
    double area = 0.0;        // in2, mm2
    std::optional<double> centroid;      // above the bottom of the beam (in, mm); none without strands
    std::optional<double> eccentricity;  // section centroid less strand centroid (in, mm)
    std::optional<StrandForce> force;    // at distance + transfer length; none without a strand type
};

// At the beam end, then at each distinct debonded length in use, nearest first: the strands
// bonded there (debonded lengths no longer than the distance), draped strands at their depth
// there. `sectionCentroid` (in, mm above the bottom) gives the eccentricities when known.
std::vector<BondedStrands> BondedAlongTheEnd(const SectionInput& input, std::optional<double> sectionCentroid);

// The force of the strands at `at` from the beam end (ft, m); nothing without a strand type.
std::optional<StrandForce> ForceAt(const SectionInput& input, double at, std::optional<double> sectionCentroid);

} // namespace section

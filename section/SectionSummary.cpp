// Summary numbers of the section: strands, steel area, strand centroid, section properties.
#include "section/SectionSummary.h"

#include "framework/Numbers.h"
#include "results/SectionGeometry.h"

#include <algorithm>
#include <cmath>

namespace section {

SectionSummary Summarise(const SectionInput& input, const SectionGeometry& geometry)
{
    SectionSummary summary;
    summary.usUnits = input.usUnits;

    summary.strands = static_cast<int>(geometry.strands.size());
    summary.strandTypeKnown = input.strandType >= 0 && input.strandType <= 7;
    summary.strandArea = results::StrandArea(input.strandType, input.usUnits);
    summary.totalArea = summary.strands * summary.strandArea;

    if (!geometry.schematic && geometry.profile)
        summary.section = geometry.profile->Properties(input.usUnits);
    const std::optional<double> sectionCentroid =
        summary.section ? std::optional<double>(summary.section->centroidY) : std::nullopt;

    if (summary.strands > 0) {
        // Midspan: every strand at its grid row.
        const results::GroupCounts counts = results::CountRowGroups(input.grid);
        double sumMid = 0.0;
        for (int row = 0; row < results::kStrandRows; ++row) {
            const double y = input.bottomCover + row * input.vertSpacing;
            for (int kind = 0; kind < CTendraDoc::kStrandKinds; ++kind)
                sumMid += counts[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)] * y;
        }
        summary.centroidMidspan = sumMid / summary.strands;
        if (sectionCentroid)
            summary.eccentricityMidspan = *sectionCentroid - *summary.centroidMidspan;
        // The end: bonded strands only, draped ones at the end depths the section files give them.
        summary.bonded = BondedAlongTheEnd(input, sectionCentroid);
        summary.centroidEnd = summary.bonded.front().centroid;
        summary.eccentricityEnd = summary.bonded.front().eccentricity;
    }
    summary.transferLength = TransferLength(input);
    return summary;
}

namespace {

std::string Fixed(double value, int decimals) { return fw::FormatFixed(value, 0, decimals); }

std::string GroupList(const std::vector<int>& groups)
{
    std::string text = groups.size() > 1 ? "groups" : "group";
    for (std::size_t i = 0; i < groups.size(); ++i)
        text += (i == 0 ? " " : ", ") + std::to_string(groups[i]);
    return text;
}

} // namespace

std::vector<SummaryLine> SummaryLines(const SectionSummary& s)
{
    // Units in plain letters, one way for every power: in^2 beside in^4.
    const char* length = s.usUnits ? " in" : " mm";
    const char* area = s.usUnits ? " in^2" : " mm^2";
    const int lengthDecimals = s.usUnits ? 2 : 1;
    const int areaDecimals = s.usUnits ? 3 : 1;
    const auto station = [&](double x) { return Fixed(x, s.usUnits ? 2 : 3) + (s.usUnits ? " ft" : " m"); };

    std::vector<SummaryLine> lines;
    lines.push_back({"Strands", std::to_string(s.strands)});
    if (s.strandTypeKnown)
        lines.push_back({"Strand area", Fixed(s.totalArea, areaDecimals) + area + "  (" + std::to_string(s.strands)
                                            + " x " + Fixed(s.strandArea, s.usUnits ? 3 : 2) + area + ")"});
    else
        lines.push_back({"Strand area", "no strand type chosen"});
    const auto height = [&](const std::optional<double>& value) {
        return value ? Fixed(*value, lengthDecimals) + length : std::string("-");
    };
    lines.push_back({"Strand centroid above bottom, midspan", height(s.centroidMidspan)});
    lines.push_back({"Strand centroid above bottom, beam end (bonded strands)", height(s.centroidEnd)});
    if (s.section) {
        lines.push_back({"Section area", Fixed(s.section->area, s.usUnits ? 1 : 0) + area});
        lines.push_back({"Section centroid above bottom", Fixed(s.section->centroidY, lengthDecimals) + length});
        lines.push_back({"Moment of inertia", Fixed(s.section->inertia, 0) + (s.usUnits ? " in^4" : " mm^4")});
        lines.push_back({"Eccentricity, midspan", height(s.eccentricityMidspan)});
        lines.push_back({"Eccentricity, beam end (bonded strands)", height(s.eccentricityEnd)});
    }

    // Where the force comes in: the strands whose bond begins at the end and at each debond
    // termination carry nothing there and all of their force one transfer length on, so each
    // section is followed by the force acting at that later one.
    lines.push_back({"Transfer length (60 strand diameters)",
                     s.transferLength > 0.0 ? Fixed(s.transferLength, lengthDecimals) + length : "no strand type chosen"});
    for (const BondedStrands& b : s.bonded) {
        std::string label = b.distance > 0.0 ? "Bonded from " + station(b.distance) + " (" + GroupList(b.groups) + ")"
                                             : std::string("Bonded at the beam end");
        if (b.force)
            label += ", no force there yet";
        std::string value = std::to_string(b.strands) + ", " + Fixed(b.area, areaDecimals) + area;
        if (b.centroid)
            value += ", centroid " + Fixed(*b.centroid, lengthDecimals) + length;
        if (b.eccentricity)
            value += ", e " + Fixed(*b.eccentricity, lengthDecimals) + length;
        lines.push_back({label, value});
        if (!b.force)
            continue;
        // Strands still taking up their force count by the share they carry.
        const StrandForce& f = *b.force;
        std::string force = "force of " + Fixed(f.strands, 2) + " strands, " + Fixed(f.area, areaDecimals) + area;
        if (f.centroid)
            force += ", centroid " + Fixed(*f.centroid, lengthDecimals) + length;
        if (f.eccentricity)
            force += ", e " + Fixed(*f.eccentricity, lengthDecimals) + length;
        lines.push_back({"  Force at " + station(f.at)
                             + (f.partial.empty() ? std::string(", full") : " (" + GroupList(f.partial) + " part-way)"),
                         force});
    }
    return lines;
}

} // namespace section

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

// Large values (section areas and inertias in millimetres) with thousands separated by blanks.
std::string Grouped(double value, int decimals)
{
    const std::string text = Fixed(value, decimals);
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::size_t begin = (!text.empty() && text[0] == '-') ? 1 : 0;
    // Copy the digits before the point, a blank before every group of three counted from it.
    std::string grouped(text, 0, begin);
    for (std::size_t i = begin; i < point; ++i) {
        if (i > begin && (point - i) % 3 == 0)
            grouped += ' ';
        grouped += text[i];
    }
    return grouped.append(text, point, std::string::npos);
}

} // namespace

std::vector<SummaryLine> SummaryLines(const SectionSummary& s)
{
    const char* length = s.usUnits ? " in" : " mm";
    const char* area = s.usUnits ? " in\xB2" : " mm\xB2";
    const int lengthDecimals = s.usUnits ? 2 : 1;
    const int areaDecimals = s.usUnits ? 3 : 1;

    std::vector<SummaryLine> lines;
    lines.push_back({"Strands", std::to_string(s.strands)});
    if (s.strandTypeKnown)
        lines.push_back({"Strand area", Grouped(s.totalArea, areaDecimals) + area + "  (" + std::to_string(s.strands)
                                            + " x " + Fixed(s.strandArea, s.usUnits ? 3 : 2) + area + ")"});
    else
        lines.push_back({"Strand area", "no strand type chosen"});
    const auto height = [&](const std::optional<double>& value) {
        return value ? Fixed(*value, lengthDecimals) + length : std::string("-");
    };
    lines.push_back({"Strand centroid above bottom, midspan", height(s.centroidMidspan)});
    lines.push_back({"Strand centroid above bottom, beam end (bonded strands)", height(s.centroidEnd)});
    if (s.section) {
        lines.push_back({"Section area", Grouped(s.section->area, s.usUnits ? 1 : 0) + area});
        lines.push_back({"Section centroid above bottom", Fixed(s.section->centroidY, lengthDecimals) + length});
        lines.push_back({"Moment of inertia", Grouped(s.section->inertia, 0) + (s.usUnits ? " in^4" : " mm^4")});
        lines.push_back({"Eccentricity, midspan", height(s.eccentricityMidspan)});
        lines.push_back({"Eccentricity, beam end (bonded strands)", height(s.eccentricityEnd)});
    }

    // The bonded strands where the force comes in: the end, then each debond termination.
    lines.push_back({"Transfer length (60 strand diameters)",
                     s.transferLength > 0.0 ? Fixed(s.transferLength, lengthDecimals) + length : "no strand type chosen"});
    for (const BondedStrands& b : s.bonded) {
        std::string label = "Bonded strands, beam end";
        if (b.distance > 0.0) {
            label = "Bonded strands from " + Fixed(b.distance, s.usUnits ? 2 : 3) + (s.usUnits ? " ft" : " m") + " (group";
            label += b.groups.size() > 1 ? "s" : "";
            for (std::size_t i = 0; i < b.groups.size(); ++i)
                label += (i == 0 ? " " : ", ") + std::to_string(b.groups[i]);
            label += ")";
        }
        std::string value = std::to_string(b.strands) + ", " + Grouped(b.area, areaDecimals) + area;
        if (b.centroid)
            value += ", centroid " + Fixed(*b.centroid, lengthDecimals) + length;
        if (b.eccentricity)
            value += ", e " + Fixed(*b.eccentricity, lengthDecimals) + length;
        lines.push_back({label, value});
    }
    return lines;
}

} // namespace section

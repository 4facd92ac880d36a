// Bonded strands at the beam end and at each debond termination.
#include "section/BondedStrands.h"

#include "results/SectionGeometry.h"
#include "section/CheckSettings.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace section {

double TransferLength(const SectionInput& input)
{
    return kTransferLengthDiameters * StrandDiameter(input.strandType, input.usUnits);
}

std::vector<BondedStrands> BondedAlongTheEnd(const SectionInput& input, std::optional<double> sectionCentroid)
{
    const results::GroupCounts counts = results::CountRowGroups(input.grid);
    std::vector<double> lengths;
    for (int group = 0; group < CTendraDoc::kStraightKind; ++group) {
        int strands = 0;
        for (const auto& row : counts)
            strands += row[static_cast<std::size_t>(group)];
        const double length = input.debondLength[static_cast<std::size_t>(group)];
        if (strands > 0 && length > 0.0)
            lengths.push_back(length);
    }
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    lengths.insert(lengths.begin(), 0.0);

    const results::DepthInputs depths{input.usUnits, input.beamHeight, input.bottomCover, input.vertSpacing,
                                      input.drapeEndDepth, input.drapeEndSpacing, input.holdDownDistance,
                                      input.beamLength};
    const double perLength = results::SectionUnitsPerLength(input.usUnits);
    const double strandArea = results::StrandArea(input.strandType, input.usUnits);
    std::vector<BondedStrands> sections;
    for (const double x : lengths) {
        BondedStrands at;
        at.distance = x;
        double moment = 0.0;
        int drapedIndex = 0;
        // Each row group at its depth at x, as distance.dat would give it for a station there; at
        // the end itself the draped rows sit at their end depths, hold-down point or not.
        for (const results::RowGroupDepths& line : results::RowGroupDepthLines(counts, depths, std::span(&x, 1))) {
            double depth = line.depths.front();
            if (line.kind == CTendraDoc::kDrapedKind && x == 0.0)
                depth = results::DrapedEndDepth(depths, drapedIndex);
            drapedIndex += line.kind == CTendraDoc::kDrapedKind ? 1 : 0;
            if (line.kind < CTendraDoc::kStraightKind) {
                const double length = input.debondLength[static_cast<std::size_t>(line.kind)];
                if (length > x)
                    continue;
                if (x > 0.0 && length == x && std::find(at.groups.begin(), at.groups.end(), line.kind) == at.groups.end())
                    at.groups.push_back(line.kind);
            }
            at.strands += line.count;
            moment += line.count * (input.beamHeight - depth) * perLength;
        }
        std::sort(at.groups.begin(), at.groups.end());
        at.area = at.strands * strandArea;
        if (at.strands > 0 && std::isfinite(moment)) {
            at.centroid = moment / at.strands;
            if (sectionCentroid)
                at.eccentricity = *sectionCentroid - *at.centroid;
        }
        at.force = ForceAt(input, x + TransferLength(input) / perLength, sectionCentroid);
        sections.push_back(std::move(at));
    }
    return sections;
}

std::optional<StrandForce> ForceAt(const SectionInput& input, double at, std::optional<double> sectionCentroid)
{
    const double perLength = results::SectionUnitsPerLength(input.usUnits);
    const double transfer = TransferLength(input) / perLength;  // ft, m
    if (!(transfer > 0.0))
        return std::nullopt;
    const results::DepthInputs depths{input.usUnits, input.beamHeight, input.bottomCover, input.vertSpacing,
                                      input.drapeEndDepth, input.drapeEndSpacing, input.holdDownDistance,
                                      input.beamLength};
    StrandForce force;
    force.at = at;
    double moment = 0.0;
    for (const results::RowGroupDepths& line :
         results::RowGroupDepthLines(results::CountRowGroups(input.grid), depths, std::span(&at, 1))) {
        // Where the strands' bond begins: the beam end, or the end of a group's debonding.
        double bondFrom = 0.0;
        if (line.kind < CTendraDoc::kStraightKind)
            bondFrom = std::max(0.0, input.debondLength[static_cast<std::size_t>(line.kind)]);
        const double share = std::clamp((at - bondFrom) / transfer, 0.0, 1.0);
        if (share <= 0.0)
            continue;
        if (share < 1.0 && line.kind < CTendraDoc::kStraightKind
            && std::find(force.partial.begin(), force.partial.end(), line.kind) == force.partial.end())
            force.partial.push_back(line.kind);
        force.strands += share * line.count;
        moment += share * line.count * (input.beamHeight - line.depths.front()) * perLength;
    }
    std::sort(force.partial.begin(), force.partial.end());
    force.area = force.strands * results::StrandArea(input.strandType, input.usUnits);
    if (force.strands > 0.0 && std::isfinite(moment)) {
        force.centroid = moment / force.strands;
        if (sectionCentroid)
            force.eccentricity = *sectionCentroid - *force.centroid;
    }
    return force;
}

} // namespace section

#pragma once
// The beam-type catalogue: the one place that says what kind of beam a beam type code is. Code
// ranges and families, the layout archive's record kind, the side cover a new layout starts with
// and whether a loaded layout may change it. (The grid templates, by code, and the cell rules, by
// family, are tables of their own beside the form.)
#include <array>

// The custom grid: the engineer chooses its rows and columns on the form.
inline constexpr int kCustomGridType = 99;

enum class BeamFamily {
    Girder,     // AASHTO, Bulb-T and KIB girders: a template of entry and mirror cells on the form
    Slab,       // KSB slab beams, 60 to 98: three depths for each width, from 48 in up
    UBeam,      // Ke. U-Beam: any code anywhere, X included, mirrored into the full grid
    DoubleTee,  // the double tees, as the U-beam
    Custom,     // the custom grid, as the U-beam on a size the engineer chooses
    Unknown,    // a code without a beam type: the free rule, no template
};

enum class ArchiveRecord { FixedGrid, FullGrid };

struct BeamKind {
    int firstCode;
    int lastCode;
    BeamFamily family;
    ArchiveRecord record;
    bool fixedSideCover;    // a loaded layout keeps the side cover the reset before the load gave
    double usSideCover;     // in; slab beams: by width, below
    double metricSideCover; // mm
};

inline constexpr std::array<BeamKind, 8> kBeamKinds{{
    {0, 7, BeamFamily::Girder, ArchiveRecord::FixedGrid, true, 3.0, 76.0},
    {8, 8, BeamFamily::Girder, ArchiveRecord::FixedGrid, true, 4.0, 101.0},
    {10, 18, BeamFamily::Girder, ArchiveRecord::FullGrid, false, 3.0, 76.0},
    {30, 30, BeamFamily::UBeam, ArchiveRecord::FullGrid, false, 3.0, 76.0},
    {50, 50, BeamFamily::DoubleTee, ArchiveRecord::FullGrid, true, 3.25, 83.0},
    {51, 51, BeamFamily::DoubleTee, ArchiveRecord::FullGrid, true, 2.875, 73.0},
    {52, 52, BeamFamily::DoubleTee, ArchiveRecord::FullGrid, true, 2.5, 64.0},
    {60, 98, BeamFamily::Slab, ArchiveRecord::FullGrid, false, 0.0, 76.0},
}};
// Every code the table does not list (the custom grid's own entry below included) has these.
inline constexpr BeamKind kCustomKind{kCustomGridType, kCustomGridType, BeamFamily::Custom, ArchiveRecord::FullGrid,
                                      false, 3.0, 76.0};
inline constexpr BeamKind kUnknownKind{0, -1, BeamFamily::Unknown, ArchiveRecord::FullGrid, false, 3.0, 76.0};

constexpr const BeamKind& FindBeamKind(int beamType)
{
    for (const BeamKind& kind : kBeamKinds)
        if (beamType >= kind.firstCode && beamType <= kind.lastCode)
            return kind;
    return beamType == kCustomGridType ? kCustomKind : kUnknownKind;
}

constexpr BeamFamily FamilyOf(int beamType) { return FindBeamKind(beamType).family; }

// Custom grid (99), Ke. U-Beam (30) and the double tees (50 to 52): any code anywhere, X included,
// mirrored into the full grid.
constexpr bool IsCustomStyle(int beamType)
{
    const BeamFamily family = FamilyOf(beamType);
    return family == BeamFamily::Custom || family == BeamFamily::UBeam || family == BeamFamily::DoubleTee;
}

constexpr bool IsSlabBeam(int beamType) { return FamilyOf(beamType) == BeamFamily::Slab; }
constexpr int SlabWidth(int beamType) { return (beamType - 60) / 3 + 48; }

// Girders and slabs: the form's grid holds the whole section, mirror cells included; every other
// code follows the free rule, whose mirror images exist only in the full grid.
constexpr bool FormHoldsSection(int beamType)
{
    const BeamFamily family = FamilyOf(beamType);
    return family == BeamFamily::Girder || family == BeamFamily::Slab;
}

constexpr bool UsesFixedGridRecord(int beamType) { return FindBeamKind(beamType).record == ArchiveRecord::FixedGrid; }
constexpr bool HasFixedSideCover(int beamType) { return FindBeamKind(beamType).fixedSideCover; }

// The side cover (in, mm) a new layout of the beam type starts with.
constexpr double DefaultSideCover(int beamType, bool usUnits)
{
    if (usUnits && IsSlabBeam(beamType)) {
        // The US value cycles with the width, starting from 48 in.
        constexpr double kSlabByWidth[] = {10.0, 8.5, 9.0, 9.5};
        return kSlabByWidth[(SlabWidth(beamType) - 48) % 4];
    }
    const BeamKind& kind = FindBeamKind(beamType);
    return usUnits ? kind.usSideCover : kind.metricSideCover;
}

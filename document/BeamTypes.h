#pragma once
// The beam-type catalogue: the one place that says what kind of beam a beam type code is. One
// record per beam type, or per family of codes that share everything (the KSB slab widths): code
// range and family, the layout archive's record kind, the side cover a new layout starts with and
// whether a loaded layout may change it, its shape (grid template and cell rules, BeamShapes.h),
// the form's name, height and grid size, and the checks' section kind. A new beam type of an
// existing shape is one record here. (Codes 0 to 8 alone also have a hidden combo item in the
// form's dialog template and a fixed grid size in the drawing data.)
#include "document/BeamShapes.h"

#include <array>
#include <cstddef>
#include <string_view>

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

// Rows, columns and mirror axis (form columns counted from 1) that a beam type sets on the form.
struct FormGridSize {
    int rows = 0;
    int columns = 0;
    double centreLine = 0.0;
};

// One record per beam type, or per family of beam types that share all of it.
struct BeamKind {
    int firstCode;
    int lastCode;
    BeamFamily family;
    ArchiveRecord record;
    bool fixedSideCover;    // a loaded layout keeps the side cover the reset before the load gave
    double usSideCover;     // in; slab beams: by width, below
    double metricSideCover; // mm
    const BeamShape* shape = nullptr;  // grid template and cell rules; none for custom and unknown codes
    std::string_view name = {};        // the form's beam type name; "" for the slabs (by depth and width)
    double usHeight = 0.0;             // ft
    double metricHeight = 0.0;         // m
    bool heightFromDocument = false;   // the beam height is the hand-over's, not the two above
    FormGridSize size = {};            // set on the form when rows > 0; otherwise kept as it is
    bool singleWeb = false;            // one web between two flanges, as the checks judge it
};

// Girders 0 to 8 and 10 to 18, one per code.
constexpr BeamKind Girder(int code, const BeamShape& shape, std::string_view name, double usHeight, double metricHeight)
{
    const bool fixed = code <= 8;  // the fixed-grid record of the first girders
    return {code, code, BeamFamily::Girder, fixed ? ArchiveRecord::FixedGrid : ArchiveRecord::FullGrid, fixed,
            code == 8 ? 4.0 : 3.0, code == 8 ? 101.0 : 76.0, &shape, name, usHeight, metricHeight, false, {}, true};
}

// The U-beam and the double tees: their height from the hand-over, a grid across 27 columns.
constexpr BeamKind FreeStyle(int code, BeamFamily family, bool fixedSideCover, double usSideCover, double metricSideCover,
                             const BeamShape& shape, std::string_view name, int rows)
{
    return {code, code, family, ArchiveRecord::FullGrid, fixedSideCover, usSideCover, metricSideCover, &shape, name,
            0.0, 0.0, true, {rows, 27, 13.5}};
}

// Slab beams, codes 60 to 98: code = 60 + 3 * (width - 48) + depth index; one record per width
// family, each with its own template, columns and centre line on 2 rows.
constexpr BeamKind SlabFamily(int firstCode, int lastCode, const BeamShape& shape, int columns)
{
    return {firstCode, lastCode, BeamFamily::Slab, ArchiveRecord::FullGrid, false, 0.0, 76.0, &shape, {},
            0.0, 0.0, false, {2, columns, columns / 2.0}};
}

inline constexpr BeamKind kBeamKinds[] = {
    Girder(0, kTypeIIShape, "TypeII", 3.0, 0.915),
    Girder(1, kTypeIIIShape, "TypeIII", 3.75, 1.143),
    Girder(2, kTypeIVShape, "TypeIV", 4.5, 1.372),
    Girder(3, kTypeVandVIShape, "TypeV", 5.25, 1.6),
    Girder(4, kTypeVandVIShape, "TypeVI", 6.0, 1.83),
    Girder(5, kBulbT54to72Shape, "Bulb-T 54", 4.5, 1.372),
    Girder(6, kBulbT54to72Shape, "Bulb-T 63", 5.25, 1.6),
    Girder(7, kBulbT54to72Shape, "Bulb-T 72", 6.0, 1.83),
    Girder(8, kBulbT78Shape, "Bulb-T 78", 6.5, 1.98),
    Girder(10, kKibShape, "KIB 36", 3.0, 0.914),
    Girder(11, kKibShape, "KIB 45", 3.75, 1.143),
    Girder(12, kKibShape, "KIB 54", 4.5, 1.372),
    Girder(13, kKibShape, "KIB 63", 5.25, 1.6),
    Girder(14, kKibShape, "KIB 72", 6.0, 1.83),
    Girder(15, kKibShape, "KIB 78", 6.5, 1.98),
    Girder(16, kKibShape, "KIB 84", 7.0, 2.134),
    Girder(17, kKibShape, "KIB 96", 8.0, 2.438),
    Girder(18, kKibShape, "KIB 120", 10.0, 3.048),
    FreeStyle(30, BeamFamily::UBeam, false, 3.0, 76.0, kUBeamShape, "Ke. U-Beam", 9),
    FreeStyle(50, BeamFamily::DoubleTee, true, 3.25, 83.0, kDblT18Shape, "DblT 18", 7),
    FreeStyle(51, BeamFamily::DoubleTee, true, 2.875, 73.0, kDblT24Shape, "DblT 24", 8),
    FreeStyle(52, BeamFamily::DoubleTee, true, 2.5, 64.0, kDblT30Shape, "DblT 30", 9),
    SlabFamily(60, 62, kKsb48Shape, 15),
    SlabFamily(63, 74, kKsb49to52Shape, 17),
    SlabFamily(75, 86, kKsb53to56Shape, 19),
    SlabFamily(87, 98, kKsb57to60Shape, 21),
};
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

// One web between two flanges (the AASHTO I-girders, the bulb tees and the I-beams).
constexpr bool IsSingleWebFlanged(int beamType) { return FindBeamKind(beamType).singleWeb; }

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

#pragma once
// Groups of beam type codes that recur across the program.

// The custom grid: the engineer chooses its rows and columns on the form.
inline constexpr int kCustomGridType = 99;

// Custom grid (99), Ke. U-Beam (30) and the double tees (50 to 52): any code anywhere, X included,
// mirrored into the document's full grid.
inline bool IsCustomStyle(int beamType) { return beamType == kCustomGridType || beamType == 30 || (beamType >= 50 && beamType <= 52); }

// The KSB slab beams, 60 to 98: three depths for each width, from 48 in up.
inline bool IsSlabBeam(int beamType) { return beamType >= 60 && beamType <= 98; }
inline int SlabWidth(int beamType) { return (beamType - 60) / 3 + 48; }

#pragma once
// The built-in beam types as the form lays them out: name, beam height, grid size and grid
// template of every code, read from the beam-type catalogue.
//
// A grid template lists, per grid row, the entry columns (shown and enabled: the left half of the
// section with its centre column) and the mirror columns (shown, disabled, filled with the mirror
// image of the entry cells). The U-Beam and double tee templates have no mirror cells and do not
// clear the grid before they show their entry cells.
#include "document/BeamTypes.h"

#include <optional>
#include <string>

namespace form {

// The shapes and their parts are the catalogue's (document/BeamShapes.h).
using ::ColumnSpan;
using ::TemplateBand;
using GridTemplate = ::BeamShape;
using GridSize = ::FormGridSize;

struct BeamTypeInfo {
    std::string name;
    const GridTemplate* grid;
    bool heightFromDocument;  // the document's beam height instead of the two values below
    double usHeight;          // ft
    double metricHeight;      // m
    std::optional<GridSize> size;  // nothing: rows, columns and centre line stay as they are
};

// The beam type of `code`, or nothing for a code without a template (custom 99 included).
std::optional<BeamTypeInfo> FindBeamType(int code);

// Whether the cell of row 1..9 and column 0..20 is an entry / mirror cell of the beam type's
// template (false for every cell of a code without a template).
bool IsEntryCell(int beamType, int row, int column);
bool IsMirrorCell(int beamType, int row, int column);

} // namespace form

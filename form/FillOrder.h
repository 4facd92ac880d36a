#pragma once
// The order in which the strand positions of a beam type are filled when the engineer gives a
// count instead of codes: straight strands row by row from the bottom, within a row from the
// centre outward; draped strands in the web from the top down.
//
// The order is data per beam family (FillOrder.cpp), and the cells come from the family's grid
// template, or for a grid without one from the cells the form offers. Only entry cells of columns
// 0 to 13 appear: their rules put the mirror images in place. Which cells take a draped strand
// and how many strands a cell stands for are the cell rules' business, not the order's.
#include "form/PasteCells.h"

#include <vector>

namespace form {

struct FillCell {
    int row = 1;     // 1..9, from the bottom
    int column = 0;  // 0..13
    bool operator==(const FillCell&) const = default;
};

struct FillOrder {
    // Rows from the bottom; each row's cells from the centre outward.
    std::vector<std::vector<FillCell>> rows;
    // The web column's cells from the top down.
    std::vector<FillCell> web;
};

// The fill order of `beamType`. `offered` tells which cells the form offers now (a grid without a
// template is laid out by its size); a blocked or hidden cell is left out.
FillOrder FillOrderOf(int beamType, const CellTakesCode& offered);

} // namespace form

#pragma once
// Filling the strand grid from a count: the engineer says how many strands (and how many of them
// draped), and the cells are filled in the beam type's fill order (FillOrder.h), through the cell
// rules exactly as though the codes had been typed.
//
// Invariants: a fill that fits leaves the layout that typing its codes would leave (it is one
// paste of its cells); every strand position of the plan is mirrored by its cell's rule, so
// the pattern stays symmetric; blocked cells keep their X; a count that does not fit changes
// nothing and names the largest count that does.
#include "form/FillOrder.h"
#include "form/PasteCells.h"

#include <string>
#include <vector>

namespace form {

struct FillCount {
    int total = 0;   // every strand, the draped ones included
    int draped = 0;
    bool operator==(const FillCount&) const = default;
};

struct FillPlan {
    bool fits = false;
    FillCount largest;  // the largest count not above the one asked for that fits (when !fits)
    // The code of every cell of the fill order ("S", "D" or empty), in the fill order.
    std::vector<std::pair<FillCell, std::string>> codes;
};

// Where `count` would put its strands in `layout`; nothing is changed.
FillPlan PlanFill(const Layout& layout, double centreLine, FillCount count, const CellTakesCode& takesCode);

struct FillResult {
    bool filled = false;
    std::string refusal;  // why nothing was filled
    PasteResult paste;    // of the fill, when filled
};

// Fills `layout` with `count` strands through the cell rules.
FillResult FillByCount(Layout& layout, double centreLine, FillCount count, const CellTakesCode& takesCode);

// The refusal of a count that does not fit, naming the largest that does.
std::string FillRefusal(FillCount asked, FillCount largest);

} // namespace form

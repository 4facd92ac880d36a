#pragma once
// The form's boxes and the members of the form's state they show, in the order the form reads
// them after its cells. The whole-form exchange (DoDataExchange), the box the engineer types
// into, the boxes a cell rule changed and the picture's list of unreadable boxes all go by this
// one table, so a box is bound in one place.
#include "form/FormState.h"

#include <span>
#include <string>

namespace fw {
class DataExchange;
}

namespace form {

// The custom grid's size boxes take 1 to 9 rows and 1 to 28 columns.
inline constexpr int kMaxCustomRows = 9;
inline constexpr int kMaxCustomColumns = 28;

struct BoundBox {
    enum class Kind { Number, Integer, Radio, Text };
    int id = 0;
    Kind kind = Kind::Number;
    // The member, in a state's two parts (a FormState, or the FormValues an edit started from).
    double* (*number)(LayoutValues&, FormSettings&) = nullptr;  // Number
    int* (*integer)(LayoutValues&, FormSettings&) = nullptr;    // Integer, Radio
    std::string* (*text)(LayoutValues&, FormSettings&) = nullptr;  // Text
    int min = 0;  // Integer: the range a read checks, when max > 0
    int max = 0;
    int label = 0;        // the label naming the box beside the picture (0: not listed there)
    int groupLabel = 0;   // a debond length: its group's label, after the label above

    // Whether the member differs between two states.
    bool Differs(LayoutValues& a, FormSettings& as, LayoutValues& b, FormSettings& bs) const;
};

std::span<const BoundBox> BoundBoxes();
// The box bound to control `id`, or nullptr (a grid cell, a label, a button).
const BoundBox* FindBoundBox(int id);

// Exchanges one box with its member, in the direction of `dx`.
void ExchangeBox(fw::DataExchange& dx, const BoundBox& box, FormState& state);

} // namespace form

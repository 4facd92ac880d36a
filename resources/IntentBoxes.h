#pragma once
// The boxes beside the strand grid with which the engineer lays out by intent: the strand count of
// a fill ("46" or "46:8", the draped strands after the colon) and the request of a debonding
// ("4@6,4@12"), each with its button. Placed in the dialog units of the form (the form dialog), to
// the right of the grid's last column. They are no controls of the form: nothing of the layout
// lives in them, so they take no part in its data exchange or its undo history.
//
// The Edit menu's "Fill by Count" and "Find a Debonding" put the focus in their box.
#include "framework/DialogTemplate.h"

#include <span>

namespace res {

inline constexpr int kFillCountBox = 1401;
inline constexpr int kFillButton = 1402;
inline constexpr int kDebondRequestBox = 1403;
inline constexpr int kDebondButton = 1404;

inline constexpr int kEditFillByCount = 32801;
inline constexpr int kEditFindDebonding = 32802;

// Labels, boxes and buttons, top to bottom.
std::span<const fw::ControlTemplate> IntentBoxes();

// Each box with the menu command that puts the focus in it and the button that takes its text
// (Enter in the box presses the button).
struct IntentBox {
    int command;
    int box;
    int button;
};
std::span<const IntentBox> IntentBoxPairs();

} // namespace res

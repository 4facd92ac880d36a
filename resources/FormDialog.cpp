#include "resources/FormDialog.h"

#include "resources/ControlIds.h"

#include <array>
#include <cstddef>

namespace res {
namespace {

using fw::ControlKind;
using fw::ControlTemplate;

constexpr bool kShown = true;
constexpr bool kHidden = false;
constexpr bool kEnabled = true;
constexpr bool kDisabled = false;
constexpr bool kGroup = true;

// The beam data, the custom grid size, the draped and midspan strand data and the grid's frame.
// The beam type name box (1028) stands further down, after the strand type radios.
constexpr ControlTemplate kLeading[] = {
    // Beam data
    {-1, ControlKind::Static, "Beam Type", 9, 12, 37, 8, kShown, kEnabled, false},
    {ids::kLblBeamLength, ControlKind::Static, "Beam Length (m)", 9, 26, 52, 8, kShown, kEnabled, false},
    {ids::kBeamLength, ControlKind::Edit, "", 71, 22, 28, 12, kShown, kDisabled, false},
    {ids::kLblBearingDistance, ControlKind::Static, "Bearing Distance (m)", 9, 41, 64, 8, kShown, kEnabled, false},
    {ids::kBearingDistance, ControlKind::Edit, "", 70, 37, 29, 12, kShown, kDisabled, false},
    {ids::kLblBeamHeight, ControlKind::Static, "Beam Height (m)", 9, 56, 51, 8, kShown, kEnabled, false},
    {ids::kBeamHeight, ControlKind::Edit, "", 70, 52, 29, 12, kShown, kDisabled, false},

    // Custom grid size: the group box is shown, its members hidden until the custom type shows them.
    {ids::kCustomGroup, ControlKind::GroupBox, "Custom Strand Input", 4, 68, 99, 95, kShown, kEnabled, false},
    {ids::kLblRows, ControlKind::Static, "Total # of Possible Rows", 10, 80, 57, 25, kHidden, kEnabled, false},
    {ids::kRows, ControlKind::Edit, "", 75, 81, 20, 12, kHidden, kEnabled, false},
    {ids::kLblColumns, ControlKind::Static, "Total # of \nPossible Columns", 10, 105, 58, 24, kHidden, kEnabled, false},
    {ids::kColumns, ControlKind::Edit, "", 75, 109, 20, 12, kHidden, kEnabled, false},
    {ids::kCustomNote, ControlKind::Static,
     "Custom Strand Patterns are Mirrored about the Center of Beam. \n\n Only enter left half of beam strand pattern.",
     10, 126, 68, 33, kHidden, kEnabled, false},

    // Draped strand data
    {ids::kDrapedGroup, ControlKind::GroupBox, "Depressed Strand Data", 4, 164, 135, 75, kShown, kEnabled, false},
    {ids::kLblDrapeEndDepth, ControlKind::Static, "Top of Beam to Bottom Draped Strand at Beam End (m)", 7, 177, 100, 15, kShown, kEnabled, false},
    {ids::kDrapeEndDepth, ControlKind::Edit, "", 109, 177, 25, 12, kShown, kDisabled, false},
    {ids::kLblDrapeEndSpacing, ControlKind::Static, "Vertical Spacing between Strands (mm)", 7, 196, 90, 15, kShown, kEnabled, false},
    {ids::kDrapeEndSpacing, ControlKind::Edit, "", 109, 196, 25, 12, kShown, kDisabled, false},
    {ids::kLblHoldDown, ControlKind::Static, "Distance from Hold-down to End of Beam (m)", 7, 217, 80, 15, kShown, kEnabled, false},
    {ids::kHoldDownDistance, ControlKind::Edit, "", 109, 217, 25, 12, kShown, kDisabled, false},

    // Midspan strand data
    {-1, ControlKind::GroupBox, "Midspan Strand Data", 148, 165, 126, 96, kShown, kEnabled, false},
    {ids::kLblBottomCover, ControlKind::Static, "Center of Lowest Strand to Bottom of Beam(mm)", 158, 176, 80, 15, kShown, kEnabled, false},
    {ids::kBottomCover, ControlKind::Edit, "", 244, 181, 24, 12, kShown, kDisabled, false},
    {ids::kLblSideCover, ControlKind::Static, "Center of Left Strand to Side of Beam(mm)", 158, 197, 80, 15, kShown, kEnabled, false},
    {ids::kSideCover, ControlKind::Edit, "", 244, 197, 24, 12, kShown, kDisabled, false},
    {ids::kLblVertSpacing, ControlKind::Static, "Vert. Strand Spacing (mm)", 158, 217, 82, 8, kShown, kEnabled, false},
    {ids::kVertSpacing, ControlKind::Edit, "", 244, 213, 24, 12, kShown, kDisabled, false},
    {ids::kLblHorzSpacing, ControlKind::Static, "Horz. Strand Spacing (mm)", 158, 235, 82, 8, kShown, kEnabled, false},
    {ids::kHorzSpacing, ControlKind::Edit, "", 244, 229, 24, 12, kShown, kDisabled, false},
    {-1, ControlKind::Static, "Number of Strands used.", 158, 248, 77, 9, kShown, kEnabled, false},
    {ids::kStrandCount, ControlKind::Edit, "", 244, 245, 24, 12, kShown, kDisabled, false},

    // Row labels beside the grid
    {-1, ControlKind::Static, "Row 1", 143, 122, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 2", 143, 108, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 3", 143, 94, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 4", 143, 80, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 5", 143, 66, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 6", 143, 52, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 7", 143, 38, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 8", 143, 24, 22, 8, kShown, kEnabled, false},
    {-1, ControlKind::Static, "Row 9", 143, 10, 22, 8, kShown, kEnabled, false},
};

// After the grid: the legend (two lines; the break is "\n" here, the shell shows it as a line
// break), the button that gives blocked positions back, the debonded strand frame and the controls
// that are never shown.
constexpr ControlTemplate kAfterGrid[] = {
    {-1, ControlKind::Static,
     "S = Straight Strand       0-9 Debonded Strands      X = Disable \n"
     "D = Draped Strand           grouped by Length              Location",
     169, 138, 203, 17, kShown, kEnabled, false},
    {ids::kEnableAllStrands, ControlKind::PushButton, "Enable All Strands", 371, 138, 61, 14, kHidden, kEnabled, false},
    {ids::kDebondGroup, ControlKind::GroupBox, "Debonded Strand Data ", 281, 165, 110, 96, kShown, kEnabled, false},

    {ids::kBeamTypeCombo, ControlKind::ComboBox, "", 427, 209, 16, 35, kHidden, kEnabled, false},
    {-1, ControlKind::GroupBox, "Strand Type", 405, 206, 59, 28, kHidden, kEnabled, false},
    {-1, ControlKind::GroupBox, "Midspan Strand Layout", 361, 152, 97, 14, kHidden, kEnabled, false},
    {ids::kUBeamNote, ControlKind::Static, "Kestara U-Beam strands are mirrored about the Center of Beam", 413, 225, 33, 9, kHidden, kEnabled, false},

    // The strand type radios: one group from 1118 up to the static 1260, which starts the next
    // group. The beam type name box and the Continue button lie in between; they are not radios
    // and so not members of the group.
    {ids::kStrandTypeRadios[0], ControlKind::RadioButton, "12.70mm Low-Lax", 381, 156, 72, 10, kHidden, kEnabled, kGroup},
    {ids::kStrandTypeRadios[1], ControlKind::RadioButton, "12.70mm Low-Lax Special", 361, 156, 102, 10, kHidden, kEnabled, false},
    {ids::kStrandTypeRadios[2], ControlKind::RadioButton, "12.70mm", 361, 155, 64, 10, kHidden, kEnabled, false},
    {ids::kStrandTypeRadios[3], ControlKind::RadioButton, "14.29mm Low-Lax", 361, 158, 90, 10, kHidden, kEnabled, false},
    {ids::kStrandTypeRadios[4], ControlKind::RadioButton, "14.29mm Low-Lax Special", 361, 158, 89, 10, kHidden, kEnabled, false},
    {ids::kStrandTypeRadios[5], ControlKind::RadioButton, "14.29mm", 361, 156, 89, 10, kHidden, kEnabled, false},
    {ids::kStrandTypeRadios[6], ControlKind::RadioButton, "15.24mm Low-Lax", 361, 158, 87, 10, kHidden, kEnabled, false},
    {ids::kStrandTypeRadios[7], ControlKind::RadioButton, "15.24mm", 361, 156, 46, 10, kHidden, kEnabled, false},
    {ids::kBeamTypeName, ControlKind::Edit, "", 51, 7, 48, 12, kShown, kDisabled, false},
    {ids::kContinue, ControlKind::PushButton, "Continue >>", 401, 246, 50, 14, kShown, kEnabled, false},

    // Debonded strand data: the heading, then label and length box of groups 0 to 9.
    {ids::kLblDebondLength, ControlKind::Static, "Debonding Length (m) by Group", 289, 179, 96, 8, kShown, kEnabled, kGroup},
    {ids::kDebondLabels[0], ControlKind::Static, "Grp 0", 289, 197, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[0], ControlKind::Edit, "", 309, 192, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[1], ControlKind::Static, "Grp 1", 289, 211, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[1], ControlKind::Edit, "", 309, 205, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[2], ControlKind::Static, "Grp 2", 289, 222, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[2], ControlKind::Edit, "", 309, 219, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[3], ControlKind::Static, "Grp 3", 289, 235, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[3], ControlKind::Edit, "", 309, 232, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[4], ControlKind::Static, "Grp 4", 289, 248, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[4], ControlKind::Edit, "", 309, 245, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[5], ControlKind::Static, "Grp 5", 339, 197, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[5], ControlKind::Edit, "", 359, 192, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[6], ControlKind::Static, "Grp 6", 339, 211, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[6], ControlKind::Edit, "", 359, 205, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[7], ControlKind::Static, "Grp 7", 339, 222, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[7], ControlKind::Edit, "", 359, 219, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[8], ControlKind::Static, "Grp 8", 339, 235, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[8], ControlKind::Edit, "", 359, 232, 25, 12, kShown, kDisabled, false},
    {ids::kDebondLabels[9], ControlKind::Static, "Grp 9", 339, 248, 17, 8, kShown, kEnabled, false},
    {ids::kDebondLengthBoxes[9], ControlKind::Edit, "", 359, 245, 25, 12, kShown, kDisabled, false},
};

constexpr int kGridRows = 9;
constexpr int kGridColumns = 21;
constexpr std::size_t kGridCount = kGridRows * kGridColumns;

// The whole table: the leading controls, the 189 grid edits column by column (column 0 rows 1 to
// 9, then column 1, ...; hidden and enabled), then the rest.
constexpr auto kControls = [] {
    std::array<ControlTemplate, std::size(kLeading) + kGridCount + std::size(kAfterGrid)> all{};
    std::size_t n = 0;
    for (const ControlTemplate& control : kLeading)
        all[n++] = control;
    for (int column = 0; column < kGridColumns; ++column)
        for (int row = 1; row <= kGridRows; ++row)
            all[n++] = {ids::GridCellId(row, column), ControlKind::Edit, "",
                        169 + 12 * column, 119 - 14 * (row - 1), 11, 14, kHidden, kEnabled, false};
    for (const ControlTemplate& control : kAfterGrid)
        all[n++] = control;
    return all;
}();

// The hidden beam type combo, in the order the beam type codes 0 to 8 select them (the list is
// sorted, and these texts already are; the last one ends in a blank).
constexpr std::string_view kBeamTypeItems[] = {
    "AASHTO Type II", "AASHTO Type III", "AASHTO Type IV", "AASHTO Type V", "AASHTO Type VI",
    "Kestara Bulb-T 54", "Kestara Bulb-T 63", "Kestara Bulb-T 72", "Kestara Bulb-T 78 ",
};
constexpr fw::DialogTemplate::ComboItems kComboItems[] = {{ids::kBeamTypeCombo, kBeamTypeItems}};

} // namespace

// Child form without caption, 471 x 267 dialog units.
const fw::DialogTemplate kFormDialog{ids::kFormDialog, "", 471, 267, "MS Sans Serif", 7, kControls, kComboItems};

} // namespace res

// ValidateInputs: the form's numeric inputs against the limits of the beam type group and the unit
// system, before Continue hands the layout on. The first failure shows its message, puts the
// focus on its box and ends the check.
#include "form/TendraView.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "resources/ControlIds.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// One value against its bounds. With lowExclusive the value must lie above `low`, else at or
// above it; it must always lie at or below `high`. A value that is not a number never passes.
struct RangeCheck {
    double value;
    double low;
    double high;
    bool lowExclusive;
    const char* message;
    int focus;

    bool Passes() const { return (lowExclusive ? value > low : value >= low) && value <= high; }
};

// The section dimensions of a girder; the table of the other unit system has no horizontal limit.
std::vector<RangeCheck> GirderChecks(const FormState& form)
{
    if (form.m_metric) {
        return {
            {form.m_beamHeight, 0.075, 6.0, false, "Beam Height must be between .075m and 6.0m", ids::kBeamHeight},
            {form.m_bottomCover, 10.0, 200.0, false, "Bottom Cover must be between 10mm and 200m", ids::kBottomCover},
            {form.m_sideCover, 10.0, 200.0, false, "Side Cover must be between 10mm and 200mm", ids::kSideCover},
            {form.m_vertSpacing, 25.0, 800.0, false, "Vertical Strand Spacing must be between 25mm and 800mm",
             ids::kVertSpacing},
        };
    }
    return {
        {form.m_beamHeight, 2.5, 18.0, false, "Beam Height must be between 2.5ft and 18.0ft", ids::kBeamHeight},
        {form.m_bottomCover, 0.5, 8.0, false, "Bottom Cover must be between .5in and 8in", ids::kBottomCover},
        {form.m_sideCover, 0.5, 8.0, false, "Side Cover must be between .5in and 8in", ids::kSideCover},
        {form.m_vertSpacing, 1.0, 31.0, false, "Vertical Strand Spacing must be between 1in and 31in", ids::kVertSpacing},
        {form.m_horzSpacing, 1.0, 31.0, false, "Horizontal Strand Spacing must be between 1in and 31in",
         ids::kHorzSpacing},
    };
}

// The section dimensions of the custom-style beam types and the slab beams, in both unit systems.
std::vector<RangeCheck> PositiveChecks(const FormState& form)
{
    return {
        {form.m_beamHeight, 0.0, kNoLimit, true, "Beam Height must be greater than 0", ids::kBeamHeight},
        {form.m_bottomCover, 0.0, kNoLimit, true, "Bottom Cover must be greater than 0", ids::kBottomCover},
        {form.m_sideCover, 0.0, kNoLimit, true, "Side Cover must be greater than 0", ids::kSideCover},
        {form.m_vertSpacing, 0.0, kNoLimit, true, "Vertical Strand Spacing must be greater than 0", ids::kVertSpacing},
        {form.m_horzSpacing, 0.0, kNoLimit, true, "Horizontal Strand Spacing must be greater than 0", ids::kHorzSpacing},
    };
}

std::vector<RangeCheck> DebondChecks(const FormState& form)
{
    std::vector<RangeCheck> checks;
    for (std::size_t group = 0; group < form.m_debondLength.size(); ++group)
        checks.push_back({form.m_debondLength[group], 0.0, 0.4 * form.m_beamLength, false,
                          "Debonding Length can be no longer than .4 x Beam Length", ids::kDebondLengthBoxes[group]});
    return checks;
}

std::vector<RangeCheck> DrapeChecks(const FormState& form)
{
    if (form.m_metric) {
        return {
            {form.m_drapeEndDepth, 0.01, form.m_beamHeight - form.m_bottomCover / 1000.0, false,
             "Bottom Draped Strand must be between .01m and Beam Height - Bottom Cover", ids::kDrapeEndDepth},
            {form.m_drapeEndSpacing, 10.0, form.m_beamHeight * 1000.0 - form.m_bottomCover, false,
             "Vertical Spacing between Draped Strands must be between 10mm and Beam Height - Bottom Cover",
             ids::kDrapeEndSpacing},
            {form.m_holdDownDistance, 0.01, form.m_beamLength / 2.0, false,
             "Hold Down distance must be between .01m and Beam Length/2", ids::kHoldDownDistance},
        };
    }
    const double clearHeight = form.m_beamHeight * 12.0 - form.m_bottomCover;  // in
    return {
        {form.m_drapeEndDepth, 4.0, clearHeight, false,
         "Bottom Draped Strand must be between 4in and Beam Height - Bottom Cover", ids::kDrapeEndDepth},
        {form.m_drapeEndSpacing, 4.0, clearHeight, false,
         "Vertical Spacing between Draped Strands must be between 4in and Beam Height - Bottom Cover",
         ids::kDrapeEndSpacing},
        {form.m_holdDownDistance, 0.33, form.m_beamLength / 2.0, false,
         "Hold Down distance must be between 4in and Beam Length/2", ids::kHoldDownDistance},
    };
}


// True when, in the working grid column of the mirror axis, a strand that is not draped stands
// at or above the lowest draped strand. A column outside the grid holds no strands.
bool NonDrapedAboveDraped(const Layout::Grid& grid, double centreLine)
{
    const double position = centreLine - 1.0;
    if (!(position > -1.0 && position < CTendraDoc::kGridColumns))
        return false;
    const int column = static_cast<int>(position);  // the integer part: 0 to 39
    const auto& cells = grid[static_cast<std::size_t>(column)];
    int row = 0;
    while (row < CTendraDoc::kFormRows && !IsLetterCode(cells[static_cast<std::size_t>(row)], 'D'))
        ++row;
    for (; row < CTendraDoc::kFormRows; ++row) {
        const std::string& cell = cells[static_cast<std::size_t>(row)];
        if (!IsLetterCode(cell, 'D') && !IsEmptyCell(cell))
            return true;
    }
    return false;
}

// The first failing check shows its message and takes the focus; false then.
bool RunChecks(fw::Ui& ui, const std::vector<RangeCheck>& checks)
{
    for (const RangeCheck& check : checks) {
        if (!check.Passes()) {
            ui.ShowMessage(check.message);
            ui.FocusControl(check.focus);
            return false;
        }
    }
    return true;
}

} // namespace

bool CTendraView::ValidateInputs()
{
    fw::Ui& ui = GetUi();

    // A custom grid size outside its range lays out no grid at all. Its files would describe a
    // grid that does not exist (the drawing data with up to ten thousand lines of ten thousand
    // cells), so Continue stops at the box. The form's read just before has shown the box's range.
    if (m_beamType == kCustomGridType) {
        if (const int sizeBox = CustomSizeBox(m_rows, m_columns); sizeBox != 0) {
            ui.FocusControl(sizeBox);
            return false;
        }
    }

    if (IsCustomStyle(m_beamType) || IsSlabBeam(m_beamType)) {
        // Only a warning: the checks go on after it.
        if (NonDrapedAboveDraped(m_grid, m_centreLine))
            ui.ShowMessage("Warning: Non-Draped Strand placed above Drape Strands");
        if (!RunChecks(ui, PositiveChecks(Form())))
            return false;
    } else if (!RunChecks(ui, GirderChecks(Form()))) {
        return false;
    }

    if (!RunChecks(ui, DebondChecks(Form())))
        return false;

    // A custom-style grid without draped strands has no draped-strand data to check.
    if (IsCustomStyle(m_beamType) && m_drapedCount == 0)
        m_drapeEnabled = false;
    if (!m_drapeEnabled)
        return true;
    return RunChecks(ui, DrapeChecks(Form()));
}

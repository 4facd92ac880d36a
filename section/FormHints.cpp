#include "section/FormHints.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "form/CellRules.h"
#include "form/CellSelection.h"
#include "form/TendraView.h"
#include "framework/Numbers.h"
#include "resources/ControlIds.h"

#include <algorithm>
#include <string_view>

namespace section {
namespace {

// The label that names each box on the form, with its unit.
struct BoxLabel {
    int box;
    int label;
};
constexpr BoxLabel kBoxLabels[] = {
    {ids::kBeamLength, ids::kLblBeamLength},         {ids::kBearingDistance, ids::kLblBearingDistance},
    {ids::kBeamHeight, ids::kLblBeamHeight},         {ids::kBottomCover, ids::kLblBottomCover},
    {ids::kSideCover, ids::kLblSideCover},           {ids::kVertSpacing, ids::kLblVertSpacing},
    {ids::kHorzSpacing, ids::kLblHorzSpacing},       {ids::kDrapeEndDepth, ids::kLblDrapeEndDepth},
    {ids::kDrapeEndSpacing, ids::kLblDrapeEndSpacing}, {ids::kHoldDownDistance, ids::kLblHoldDown},
    {ids::kRows, ids::kLblRows},                     {ids::kColumns, ids::kLblColumns},
};

// The boxes the form's read holds to a range of its own.
struct SizeRange {
    int box;
    const char* text;
};
constexpr SizeRange kSizeRanges[] = {
    {ids::kRows, "A whole number from 1 to 9; it takes effect when you leave the box or press Enter."},
    {ids::kColumns, "A whole number from 1 to 28; it takes effect when you leave the box or press Enter."},
};

constexpr const char* kContinueTip =
    "Checks the inputs, stores the layout in input.inp and writes tendsect.dat, shield.dat, area.dat, "
    "distance.dat, strand.dat and dgn.dat in the program folder for the worksheet; then the program closes.";

// A label's text on one line.
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' '))
            out += c;
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::string CellTip(const CTendraView& view, int row, int column)
{
    const fw::ControlModel& controls = view.Controls();
    const int id = ids::GridCellId(row, column);
    if (!controls.IsShown(id))
        return {};
    const std::string name = form::CellName(row, column);
    if (!controls.IsEnabled(id)) {
        if (IsLetterCode(view.Form().Cell(row, column), 'X'))
            return "Blocked position (X) at " + name + ". Enable All Strands opens every blocked position again.";
        return "The mirror image at " + name + ": it follows the cell of the left half that sets it.";
    }
    const form::CodesTaken codes = form::CellCodesTaken(view.Form().m_beamType, row, column);
    std::string tip = name + " takes S (straight)";
    if (codes.draped)
        tip += ", D (draped)";
    tip += ", 0 to 9 (debonded, by group)";
    if (codes.blocked)
        tip += ", X (blocked position)";
    return tip + " or nothing.";
}

std::string BoxTip(const CTendraView& view, int id)
{
    std::string label;
    for (const BoxLabel& entry : kBoxLabels)
        if (entry.box == id)
            label = OneLine(view.Controls().GetText(entry.label));
    for (std::size_t group = 0; group < ids::kDebondLengthBoxes.size(); ++group)
        if (ids::kDebondLengthBoxes[group] == id)
            label = OneLine(view.Controls().GetText(ids::kLblDebondLength)) + " " + std::to_string(group);
    std::string range = view.RangeText(id);
    for (const SizeRange& size : kSizeRanges)
        if (size.box == id)
            range = size.text;
    if (label.empty() || range.empty())
        return label.empty() ? range : label;
    return label + "\n" + range;
}

} // namespace

std::string ControlTip(const CTendraView& view, int controlId)
{
    if (controlId == ids::kContinue)
        return kContinueTip;
    if (const std::optional<GridCell> cell = GridCellOf(controlId))
        return CellTip(view, cell->row, cell->column);
    return BoxTip(view, controlId);
}

std::string StatusText(const CTendraView& view, std::optional<GridCell> pointed)
{
    // The strands as the result files would read them, each mirror image counted, with the lengths
    // the boxes show now (a box's number is in the working layout as soon as it is typed). It is
    // shown after every change, so it reads the working layout in place and copies nothing.
    const Layout& working = view.Working();
    int strands = 0;
    int debonded = 0;
    for (const auto& column : working.m_grid)
        for (const std::string& code : column) {
            if (IsEmptyCell(code) || IsLetterCode(code, 'X'))
                continue;
            ++strands;
            // A group without a length debonds nothing: its strands are bonded, as everywhere else.
            if (IsDigitCode(code) && working.m_debondLength[static_cast<std::size_t>(code[0] - '0')] > 0.0)
                ++debonded;
        }
    std::string text = "Strands: " + view.Controls().GetText(ids::kStrandCount);
    text += "    Debonded: " + std::to_string(debonded) + " of " + std::to_string(strands);
    if (strands > 0)
        text += " (" + fw::FormatFixed(100.0 * debonded / strands, 0, 1) + "%)";
    if (pointed)
        text += "    " + form::CellName(pointed->row, pointed->column);
    return text;
}

} // namespace section

#include "form/UndoStepNames.h"

#include "document/CellCodes.h"
#include "form/CellSelection.h"
#include "resources/ControlIds.h"

#include <string_view>

namespace form {
namespace {

struct Name {
    int id;
    std::string_view name;
};

// The boxes, by the names their labels on the form give them.
constexpr Name kBoxNames[] = {
    {ids::kBeamTypeName, "Beam Type"},
    {ids::kBeamLength, "Beam Length"},
    {ids::kBearingDistance, "Bearing Distance"},
    {ids::kBeamHeight, "Beam Height"},
    {ids::kRows, "Rows"},
    {ids::kColumns, "Columns"},
    {ids::kDrapeEndDepth, "Draped Strand Depth at Beam End"},
    {ids::kDrapeEndSpacing, "Draped Strand Spacing"},
    {ids::kHoldDownDistance, "Hold-down Distance"},
    {ids::kBottomCover, "Bottom Cover"},
    {ids::kSideCover, "Side Cover"},
    {ids::kVertSpacing, "Vert. Strand Spacing"},
    {ids::kHorzSpacing, "Horz. Strand Spacing"},
    {ids::kStrandCount, "Number of Strands"},
    {ids::kDebondLengthBoxes[0], "Debond Length 0"},
    {ids::kDebondLengthBoxes[1], "Debond Length 1"},
    {ids::kDebondLengthBoxes[2], "Debond Length 2"},
    {ids::kDebondLengthBoxes[3], "Debond Length 3"},
    {ids::kDebondLengthBoxes[4], "Debond Length 4"},
    {ids::kDebondLengthBoxes[5], "Debond Length 5"},
    {ids::kDebondLengthBoxes[6], "Debond Length 6"},
    {ids::kDebondLengthBoxes[7], "Debond Length 7"},
    {ids::kDebondLengthBoxes[8], "Debond Length 8"},
    {ids::kDebondLengthBoxes[9], "Debond Length 9"},
};

constexpr Name kCommandNames[] = {
    {ids::kFileNew, "New"},
    {ids::kFileOpen, kOpenStepName},
    {ids::kFileSave, "Save"},
    {ids::kFileSaveAs, "Save As"},
    {ids::kContinue, "Continue"},
    {ids::kEnableAllStrands, "Enable All Strands"},
    {ids::kAppExit, "Exit"},
};

std::string_view Find(const auto& table, int id, std::string_view otherwise)
{
    for (const Name& entry : table)
        if (entry.id == id)
            return entry.name;
    return otherwise;
}

} // namespace

std::string EditStepName(int id, const std::string& text)
{
    int row = 0;
    int column = 0;
    if (!ids::FindGridCell(id, row, column))
        return "typing in " + std::string(Find(kBoxNames, id, "a box"));
    const std::string place = CellName(row, column);
    return IsEmptyCell(text) ? "clearing " + place : "typing " + text + " in " + place;
}

std::string CommandStepName(int id) { return std::string(Find(kCommandNames, id, "the command")); }

} // namespace form

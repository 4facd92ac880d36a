// The grid's keys, clicks and Edit commands as the core decides them, whatever the window: what
// each input takes, where the focus goes, and what a block command does to the layout.
#include "section/GridKeys.h"

#include "resources/ControlIds.h"
#include "support/FormFixture.h"

#include <gtest/gtest.h>

namespace {

using section::FocusedBox;
using section::GridCell;
using section::GridKeys;
using section::GridReply;

constexpr res::KeyPress Key(std::string_view key, unsigned modifiers = res::kNoModifier) { return {modifiers, key}; }

std::string Focus(const GridReply& reply)
{
    return reply.focus ? std::to_string(reply.focus->row) + "," + std::to_string(reply.focus->column) : "-";
}

TEST(GridKeys, ArrowsMoveOverOpenCellsAndShiftArrowsSelectABlock)
{
    FormFixture form(Beam(0, "e"));  // AASHTO Type II: rows 1-2, entry columns 0-3, mirrors 4-6
    GridKeys keys(*form.view);
    keys.FocusIn({1, 0}, false);
    const struct {
        GridCell at;
        res::KeyPress key;
        bool taken;
        std::string focus;
        form::CellRange selection;
    } steps[] = {
        {{1, 0}, Key("Right"), true, "1,1", {1, 1, 1, 1}},
        {{1, 1}, Key("Up", res::kShift), true, "-", {1, 2, 1, 1}},
        {{1, 1}, Key("Right", res::kShift), true, "-", {1, 2, 1, 2}},
        {{1, 1}, Key("Left", res::kCtrl), false, "-", {1, 2, 1, 2}},  // no key of the grid's
        {{1, 1}, Key("Down"), false, "-", {1, 1, 1, 1}},              // the edge lets go of the block
        {{1, 1}, Key("Up"), true, "2,1", {2, 2, 1, 1}},
        {{2, 3}, Key("Right"), false, "-", {2, 2, 1, 1}},             // the mirrors take no code
        {{2, 1}, Key("Left"), true, "2,0", {2, 2, 0, 0}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.key.key) + " at " + std::to_string(step.at.row) + "," + std::to_string(step.at.column));
        const GridReply reply = keys.Key(step.at, step.key, "");
        EXPECT_EQ(reply.taken, step.taken);
        EXPECT_EQ(Focus(reply), step.focus);
        EXPECT_EQ(keys.Selection().Range(), step.selection);
    }

    // Focus coming back (after a message) keeps a block; Tab lets go of it.
    keys.Key({2, 0}, Key("Right", res::kShift), "");
    EXPECT_TRUE(keys.FocusIn({2, 0}, false).selectCode);
    EXPECT_FALSE(keys.Selection().IsSingleCell());
    keys.FocusIn({2, 1}, true);
    EXPECT_EQ(keys.Selection().Range(), (form::CellRange{2, 2, 1, 1}));

    // A drag from one cell over another selects the rectangle between them.
    EXPECT_EQ(Focus(keys.Press({1, 0}, false)), "1,0");
    keys.DragOver({2, 2});
    keys.Release();
    EXPECT_FALSE(keys.DragOver({2, 3}).taken);
    EXPECT_EQ(keys.Selection().Range(), (form::CellRange{1, 2, 0, 2}));
}

TEST(GridKeys, BlockCommandsActOnTheBlockAndLeaveOneCellToItsBox)
{
    FormFixture form(Beam(0, "e"));
    form.Type(1, 0, "S");
    form.Type(1, 1, "3");
    form.Type(2, 0, "S");
    GridKeys keys(*form.view);
    keys.FocusIn({1, 0}, false);
    keys.Key({1, 0}, Key("Right", res::kShift), "");
    keys.Key({1, 0}, Key("Up", res::kShift), "");

    // Ctrl+C and Ctrl+Insert copy; Shift+Delete cuts, through the rules (the mirror goes too).
    for (const res::KeyPress copy : {Key("C", res::kCtrl), Key("Insert", res::kCtrl)}) {
        EXPECT_TRUE(keys.Claims({1, 0}, copy, ""));
        EXPECT_EQ(keys.Key({1, 0}, copy, "").clipboard, "S\t\nS\t3\n");
    }
    EXPECT_EQ(keys.Key({1, 0}, Key("Delete", res::kShift), "").clipboard, "S\t\nS\t3\n");
    EXPECT_EQ(form.CellText(1, 1), "");
    EXPECT_EQ(form.CellText(1, 5), "");
    EXPECT_EQ(form.view->History().UndoText(), "Undo Cut");

    // Over one cell the box's own commands apply, but a block pastes in from it.
    keys.FocusIn({1, 0}, true);
    for (const res::KeyPress key : {Key("C", res::kCtrl), Key("Delete"), Key("Backspace"), Key("X", res::kCtrl)})
        EXPECT_FALSE(keys.Claims({1, 0}, key, "S")) << key.key;
    EXPECT_FALSE(keys.Claims({1, 0}, Key("V", res::kCtrl), "S"));
    EXPECT_TRUE(keys.Key({1, 0}, Key("V", res::kCtrl), "S\tS\n").taken);
    EXPECT_EQ(form.CellText(1, 1), "S");
    EXPECT_FALSE(keys.Command(ids::kEditPaste, std::nullopt, "S\tS\n").taken);  // the focus is not in the grid

    // Select All takes every cell the form shows; Backspace clears what the engineer could type into.
    EXPECT_TRUE(keys.Command(ids::kEditSelectAll, GridCell{1, 0}, "").taken);
    EXPECT_EQ(keys.Selection().Range(), (form::CellRange{1, 6, 0, 6}));  // the web reaches row 6
    EXPECT_TRUE(keys.Key({1, 0}, Key("Backspace"), "").taken);
    EXPECT_EQ(form.CellText(1, 0), "");
    EXPECT_EQ(form.Text(ids::kStrandCount), "0");
}

TEST(GridKeys, TheEditCommandsApplyToABlockOrToTheFocusedBox)
{
    FormFixture form(Beam(0, "e"));
    GridKeys keys(*form.view);
    const FocusedBox none;
    const FocusedBox filled{true, false, false};
    const FocusedBox selected{true, false, true};
    const struct {
        int id;
        bool inGrid;
        bool block;
        FocusedBox box;
        std::string clipboard;
        bool applies;
    } cases[] = {
        {ids::kEditCopy, true, true, filled, "", true},       {ids::kEditCopy, true, false, filled, "", false},
        {ids::kEditCopy, false, false, selected, "", true},   {ids::kEditCut, false, false, none, "", false},
        {ids::kEditPaste, false, false, filled, "", false},   {ids::kEditPaste, false, false, filled, "S", true},
        {ids::kEditPaste, true, false, none, "S\tS", true},   {ids::kEditClear, true, true, none, "", true},
        {ids::kEditClear, false, false, FocusedBox{true, true, false}, "", false},
        {ids::kEditSelectAll, true, false, none, "", true},   {ids::kEditUndo, true, true, filled, "", false},
    };
    for (const auto& c : cases) {
        keys.FocusIn({1, 0}, true);
        if (c.block)
            keys.Key({1, 0}, Key("Right", res::kShift), "");
        EXPECT_EQ(keys.Applies(c.id, c.inGrid ? std::optional(GridCell{1, 0}) : std::nullopt, c.box, c.clipboard), c.applies)
            << c.id << (c.inGrid ? " in the grid" : " in a box") << (c.block ? " over a block" : "");
    }
}

} // namespace

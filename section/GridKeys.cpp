#include "section/GridKeys.h"

#include "form/CellClipboard.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"

#include <algorithm>
#include <utility>

namespace section {
namespace {

// The arrows and the step each takes; up is +1, as rows count from the bottom.
struct ArrowKey {
    std::string_view key;
    GridStep step;
    int rows;
    int columns;
};
constexpr ArrowKey kArrows[] = {
    {"Up", GridStep::Up, 1, 0},
    {"Down", GridStep::Down, -1, 0},
    {"Left", GridStep::Left, 0, -1},
    {"Right", GridStep::Right, 0, 1},
};

const ArrowKey* FindArrow(std::string_view key)
{
    const auto it = std::ranges::find(kArrows, key, &ArrowKey::key);
    return it == std::end(kArrows) ? nullptr : &*it;
}

const ArrowKey& ArrowOf(GridStep step) { return *std::ranges::find(kArrows, step, &ArrowKey::step); }

constexpr int kBlockCommands[] = {ids::kEditCut, ids::kEditCopy, ids::kEditPaste, ids::kEditClear, ids::kEditSelectAll};

} // namespace

bool IsBlockCommand(int id) { return std::ranges::find(kBlockCommands, id) != std::end(kBlockCommands); }

std::span<const int> BlockCommands() { return kBlockCommands; }

GridKeys::GridKeys(CTendraView& view) : m_view(view) {}

GridKeys::Plan GridKeys::Decide(const res::KeyPress& key, std::string_view clipboard) const
{
    if (const ArrowKey* arrow = FindArrow(key.key)) {
        if (key.modifiers == res::kNoModifier)
            return {Action::Move, arrow->step};
        if (key.modifiers == res::kShift)
            return {Action::Extend, arrow->step};
        return {};
    }
    // Over a block, Backspace clears it as Delete does.
    if (key.modifiers == res::kNoModifier && key.key == "Backspace" && !m_selection.IsSingleCell())
        return {Action::Clear};
    return DecideCommand(res::CommandOfKey(key), clipboard);
}

GridKeys::Plan GridKeys::DecideCommand(int command, std::string_view clipboard) const
{
    const bool block = !m_selection.IsSingleCell();
    switch (command) {
    case ids::kEditCopy: return {block ? Action::Copy : Action::None};
    case ids::kEditCut: return {block ? Action::Cut : Action::None};
    case ids::kEditClear: return {block ? Action::Clear : Action::None};
    // One code into one cell is typing, which the cell's box takes.
    case ids::kEditPaste:
        return {form::BlockToPaste(clipboard, m_selection.Range()).empty() ? Action::None : Action::Paste};
    case ids::kEditSelectAll: return {Action::SelectAll};
    default: return {};
    }
}

bool GridKeys::Claims(GridCell, const res::KeyPress& key, std::string_view clipboard) const
{
    return Decide(key, clipboard).action != Action::None;
}

GridReply GridKeys::Key(GridCell at, const res::KeyPress& key, std::string_view clipboard)
{
    return Carry(Decide(key, clipboard), at, clipboard);
}

GridReply GridKeys::Command(int id, std::optional<GridCell> focused, std::string_view clipboard)
{
    if (!focused)
        return {};
    return Carry(DecideCommand(id, clipboard), *focused, clipboard);
}

GridReply GridKeys::Carry(const Plan& plan, GridCell at, std::string_view clipboard)
{
    const std::optional<GridCell> closed = std::exchange(m_closedCell, std::nullopt);
    GridReply reply;
    const form::CellRange range = m_selection.Range();
    switch (plan.action) {
    case Action::None:
        return reply;
    case Action::Move: {
        // A plain arrow lets go of a block, and moves on from the cell the focus last stood in.
        if (!m_selection.IsSingleCell()) {
            m_selection.Select(at.row, at.column);
            reply.shade = true;
        }
        const std::optional<GridCell> next = NextGridCell(m_view.Controls(), closed.value_or(at), plan.step);
        if (!next)
            return reply;  // the edge: the key is the cell's own
        m_selection.Select(next->row, next->column);
        reply.taken = true;
        reply.focus = next;
        reply.selectCode = true;
        reply.shade = true;
        return reply;
    }
    case Action::Extend: {
        const ArrowKey& arrow = ArrowOf(plan.step);
        m_selection.ExtendBy(arrow.rows, arrow.columns);
        reply.shade = true;
        break;
    }
    case Action::Copy:
        reply.clipboard = m_view.CopyCells(range);
        break;
    case Action::Cut:
        reply.clipboard = m_view.CopyCells(range);
        m_view.ClearCells(range, true);
        break;
    case Action::Paste:
        m_view.PasteIntoSelection(std::string(clipboard), range);
        break;
    case Action::Clear:
        m_view.ClearCells(range);
        break;
    case Action::SelectAll: {
        const form::CellRange all = ShownCells();
        m_selection.Select(all.bottomRow, all.leftColumn);
        m_selection.ExtendTo(all.topRow, all.rightColumn);
        reply.shade = true;
        break;
    }
    }
    reply.taken = true;
    return reply;
}

bool GridKeys::Applies(int id, std::optional<GridCell> focused, const FocusedBox& box, std::string_view clipboard) const
{
    if (focused && DecideCommand(id, clipboard).action != Action::None)
        return true;
    if (!box.editable)
        return false;
    switch (id) {
    case ids::kEditCut:
    case ids::kEditCopy: return box.textSelected;
    case ids::kEditPaste: return !clipboard.empty();
    case ids::kEditClear:
    case ids::kEditSelectAll: return !box.empty;
    default: return false;
    }
}

GridReply GridKeys::FocusIn(GridCell at, bool tabbed)
{
    // The focus pushed out of a cell its code closed: the next arrow moves on from that cell.
    const GridCell left{m_selection.Row(), m_selection.Column()};
    const int leftId = ids::GridCellId(left.row, left.column);
    m_closedCell.reset();
    if (!(left == at) && m_view.Controls().IsShown(leftId) && !m_view.Controls().IsEnabled(leftId))
        m_closedCell = left;
    // Tab moves to one cell; focus coming back (after a message) keeps a selected block.
    if (!m_dragging && (tabbed || !m_selection.Range().Contains(at.row, at.column)))
        m_selection.Select(at.row, at.column);
    GridReply reply;
    reply.selectCode = true;
    reply.shade = true;
    return reply;
}

GridReply GridKeys::Changed(GridCell) const
{
    GridReply reply;
    reply.selectCode = true;
    return reply;
}

GridReply GridKeys::Press(GridCell at, bool shift)
{
    m_closedCell.reset();
    GridReply reply;
    if (shift) {
        m_selection.ExtendTo(at.row, at.column);
    } else {
        m_selection.Select(at.row, at.column);
        reply.focus = at;
        reply.selectCode = true;
    }
    m_dragging = true;
    reply.taken = true;
    reply.shade = true;
    return reply;
}

GridReply GridKeys::DragOver(GridCell at)
{
    GridReply reply;
    if (!m_dragging)
        return reply;
    m_selection.ExtendTo(at.row, at.column);
    reply.taken = true;
    reply.shade = true;
    return reply;
}

GridReply GridKeys::Release()
{
    m_dragging = false;
    GridReply reply;
    reply.taken = true;
    return reply;
}

form::CellRange GridKeys::ShownCells() const
{
    std::optional<form::CellRange> all;
    for (int row = 1; row <= Layout::kFormRows; ++row)
        for (int column = 0; column < Layout::kFormColumns; ++column) {
            if (!m_view.Controls().IsShown(ids::GridCellId(row, column)))
                continue;
            if (!all) {
                all = form::CellRange{row, row, column, column};
                continue;
            }
            all->topRow = std::max(all->topRow, row);
            all->leftColumn = std::min(all->leftColumn, column);
            all->rightColumn = std::max(all->rightColumn, column);
        }
    return all.value_or(m_selection.Range());
}

} // namespace section

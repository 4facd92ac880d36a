#include "form/PasteCells.h"

#include "framework/Latin1Text.h"
#include "resources/ControlIds.h"

#include <algorithm>

namespace form {

namespace {

class Paste {
public:
    // The layout is copied once for the whole paste, not once per cell: a refused code is undone
    // from that copy, which follows every code taken.
    Paste(Layout& layout, double centreLine, const CellTakesCode& takesCode)
        : m_layout(layout), m_centreLine(centreLine), m_takesCode(takesCode), m_before(layout) {}

    void Put(int row, int column, const std::string& code)
    {
        const bool onForm = row >= 1 && row <= Layout::kFormRows && column >= 0 && column < Layout::kFormColumns;
        if (onForm && m_layout.Cell(row, column) == code)
            return;
        if (!onForm || column >= kRuleColumns || !TakesCode(row, column)) {
            if (!code.empty())
                m_result.notes.push_back({row, column, code, kNoCodeHereReason, true});
            return;
        }
        if (code.size() > 1) {
            m_result.notes.push_back({row, column, code, kOneCharacterReason, true});
            return;
        }
        // Typing a refused code empties its cell; a paste says the code was not pasted, so the
        // cell keeps what it held.
        CellRuleEffects effects = ApplyCellEdit(m_layout, m_centreLine, {row, column, code});
        for (const RuleMessage& message : effects.messages)
            m_result.notes.push_back({row, column, code, message.text, message.kind == RuleMessage::Kind::Refusal});
        if (effects.Refused()) {
            Follow(m_layout, m_before, effects.writtenCells);
            return;
        }
        Follow(m_before, m_layout, effects.writtenCells);
        CellRuleEffects& merged = m_result.effects;
        merged.boxes.insert(merged.boxes.end(), effects.boxes.begin(), effects.boxes.end());
        if (effects.drapeEnabled)
            merged.drapeEnabled = effects.drapeEnabled;
        merged.modified = merged.modified || effects.modified;
        merged.writtenCells.insert(merged.writtenCells.end(), effects.writtenCells.begin(), effects.writtenCells.end());
    }

    PasteResult Take() { return std::move(m_result); }

private:
    // `to` takes what one cell edit changed in `from`: the grid cells its rules wrote (they note
    // every cell they write) and the values beside the grid.
    static void Follow(Layout& to, const Layout& from, const std::vector<int>& writtenCells)
    {
        for (const int index : writtenCells) {
            const auto column = static_cast<std::size_t>(index / Layout::kGridRows);
            const auto row = static_cast<std::size_t>(index % Layout::kGridRows);
            to.m_grid[column][row] = from.m_grid[column][row];
        }
        static_cast<LayoutValues&>(to) = from;
    }

    // A box the rules switched during this paste counts as switched.
    bool TakesCode(int row, int column) const
    {
        const int id = ids::GridCellId(row, column);
        const auto& boxes = m_result.effects.boxes;
        const auto last = std::find_if(boxes.rbegin(), boxes.rend(), [id](const BoxSwitch& box) { return box.id == id; });
        return last != boxes.rend() ? last->enabled : m_takesCode(row, column);
    }

    Layout& m_layout;
    double m_centreLine;
    const CellTakesCode& m_takesCode;
    Layout m_before;  // m_layout before the cell being pasted
    PasteResult m_result;
};

} // namespace

PasteResult PasteCellBlock(Layout& layout, double centreLine, const CellBlock& block, int topRow, int leftColumn,
                           const CellTakesCode& takesCode)
{
    Paste paste(layout, centreLine, takesCode);
    for (std::size_t line = block.size(); line-- > 0;) {
        const int row = topRow - static_cast<int>(line);
        for (std::size_t field = 0; field < block[line].size(); ++field)
            paste.Put(row, leftColumn + static_cast<int>(field), block[line][field]);
    }
    return paste.Take();
}

PasteResult PasteCellCodes(Layout& layout, double centreLine, std::vector<CellEdit> codes, const CellTakesCode& takesCode)
{
    std::stable_sort(codes.begin(), codes.end(), [](const CellEdit& a, const CellEdit& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    Paste paste(layout, centreLine, takesCode);
    for (const CellEdit& edit : codes)
        paste.Put(edit.row, edit.column, edit.code);
    return paste.Take();
}

PasteResult ClearCellRange(Layout& layout, double centreLine, const CellRange& range, const CellTakesCode& takesCode)
{
    Paste paste(layout, centreLine, takesCode);
    for (int row = range.bottomRow; row <= range.topRow; ++row)
        for (int column = range.leftColumn; column <= range.rightColumn; ++column)
            paste.Put(row, column, std::string());
    return paste.Take();
}

std::string PasteReport(const std::vector<PasteNote>& notes)
{
    std::string report;
    for (const bool refused : {true, false}) {
        // Reasons in the order they first came up, each with its cells.
        std::vector<std::string> reasons;
        for (const PasteNote& note : notes)
            if (note.refused == refused && std::find(reasons.begin(), reasons.end(), note.reason) == reasons.end())
                reasons.push_back(note.reason);
        if (reasons.empty())
            continue;
        if (!report.empty())
            report += "\n\n";
        report += refused ? "These codes were not pasted:" : "These codes were pasted with a warning:";
        for (const std::string& reason : reasons) {
            report += "\n\n" + reason;
            for (const PasteNote& note : notes)
                if (note.refused == refused && note.reason == reason)
                    report += "\n    " + CellName(note.row, note.column) + ": \"" + fw::Utf8FromLatin1(note.code) + "\"";
        }
    }
    return report;
}

} // namespace form

// The grid cell rules: what happens each time one cell of columns 0 to 13 changes.
//
// Every built-in beam type has a shape (the catalogue's data): its centre column, the paired cells
// that mirror at once into the right half of the form, the web column that alone takes draped
// strands (above all straight and debonded ones), the centre cells of the slab beams, and the slab
// position that warns about debonding. Cells a shape does not list, and every cell of the
// custom-style beam types, follow the free rule, which mirrors within the working grid.
//
// A refused code empties its cell. So that the emptied cell leaves nothing behind (a mirror copy,
// a grid entry, a counted debond group or draped strand), the rule then runs once more
// as though the engineer had cleared the cell.
#include "form/CellRules.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "framework/ControlModel.h"
#include "resources/ControlIds.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr const char* kInvalidCodeMessage =
    "Invalid Strand Type \n\n Valid Strand types are: \n S = Straight Strand \n"
    " D = Depressed Strand (only available for Web strands) \n 0 - 9 Debonded Strand Group";
constexpr const char* kDrapedOrderMessage = "Depressed Strands cannot appear below Straight or Debonded strands";
constexpr const char* kDebondLocationMessage = "Warning n: \nUsing debonded strands at this location is not allowed";

constexpr int kGridRows = Layout::kFormRows;
using form::kRuleColumns;
constexpr int kDrapeBoxes[] = {ids::kHoldDownDistance, ids::kDrapeEndDepth, ids::kDrapeEndSpacing};

// --- the rule of a cell, from the beam type's shape (document/BeamShapes.h) ---

enum class RuleKind { Paired, Centre, Web, Free };

struct CellRule {
    RuleKind kind = RuleKind::Free;
    const BeamShape* shape = nullptr;
};

CellRule FindCellRule(int beamType, int row, int column)
{
    const BeamShape* shape = FindBeamKind(beamType).shape;
    if (!shape)
        return {};
    for (const CellArea& area : shape->paired)
        if (area.Contains(row, column))
            return {RuleKind::Paired, shape};
    if (column == shape->web.column && row >= shape->web.firstRow && row <= shape->web.lastRow)
        return {RuleKind::Web, shape};
    if (shape->centre.Contains(row, column))
        return {RuleKind::Centre, shape};
    // A cell the shape does not list (a mirror cell opened by Enable All Strands, every cell of
    // the U-beam and the double tees).
    return {};
}

// --- applying a rule ---

struct RuleOutcome {
    const char* refusal = nullptr;  // the message of a refused code; nullptr when accepted
    // After a refusal: the code the counters still hold for the cell (the previous code when the
    // code check refused, the typed code when the web column's order check refused it).
    std::string standing;
};

RuleOutcome Accepted() { return {}; }
RuleOutcome Refused(const char* message, const std::string& standing) { return {message, standing}; }

// One run of the rules over one layout, collecting the effects.
class RuleRun {
public:
    RuleRun(Layout& layout, double centreLine, form::CellRuleEffects& effects)
        : m_layout(layout), m_centreLine(centreLine), m_effects(effects) {}

    const std::string& Cell(int row, int column) const { return m_layout.Cell(row, column); }
    // Writes a form cell (row from 1), noted among the cells written.
    void Put(int row, int column, const std::string& code) { PutGrid(column, row - 1, code); }
    void PutGrid(int column, int gridRow, const std::string& code)
    {
        m_layout.m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(gridRow)] = code;
        m_effects.writtenCells.push_back(form::GridIndex(column, gridRow));
    }

    RuleOutcome Apply(const CellRule& rule, int row, int column, const std::string& previous, const std::string& code)
    {
        Put(row, column, code);
        const BeamShape* shape = rule.shape;
        switch (rule.kind) {
        case RuleKind::Paired:
            if (!ValidateUndrapedCode(previous, code))
                return Refused(kInvalidCodeMessage, previous);
            Put(row, shape->CentreTwice() - column, code);
            if (row == shape->warnRow && column == shape->warnColumn && IsDigitCode(code))
                m_effects.messages.push_back({form::RuleMessage::Kind::Warning, kDebondLocationMessage});
            return Accepted();
        case RuleKind::Centre:
            if (!ValidateUndrapedCode(previous, code))
                return Refused(kInvalidCodeMessage, previous);
            return Accepted();
        case RuleKind::Web:
            if (!ValidateCellCode(previous, code))
                return Refused(kInvalidCodeMessage, previous);
            // The code check has already counted the typed code.
            if (!CheckDrapedColumn(shape->web.column, shape->web.topTestedRow))
                return Refused(kDrapedOrderMessage, code);
            if (shape->web.copyColumn >= 0)
                Put(row, shape->web.copyColumn, code);
            return Accepted();
        case RuleKind::Free:
            break;
        }
        return ApplyFreeRule(row, column, previous, code);
    }

private:
    RuleOutcome ApplyFreeRule(int row, int column, const std::string& previous, const std::string& code)
    {
        if (!ValidateCellCode(previous, code))
            return Refused(kInvalidCodeMessage, previous);
        if (const int mirror = form::FreeRuleMirror(m_centreLine, column); mirror >= 0)
            PutGrid(mirror, row - 1, code);
        UpdateDrapedCount(previous, code, column, ids::GridCellId(row, column));
        return Accepted();
    }

    bool ValidateCellCode(const std::string& previous, const std::string& code)
    {
        const bool accepted = IsLetterCode(code, 'S') || IsLetterCode(code, 'D') || IsDigitCode(code) || code.empty() ||
                              (IsLetterCode(code, 'X') && IsCustomStyle(m_layout.m_beamType));
        return accepted && AcceptCode(previous, code);
    }

    bool ValidateUndrapedCode(const std::string& previous, const std::string& code)
    {
        const bool accepted = IsLetterCode(code, 'S') || IsDigitCode(code) || code.empty();
        return accepted && AcceptCode(previous, code);
    }

    // What both code checks do once a code is accepted: the previous code's group is released,
    // a debond code's group counted.
    bool AcceptCode(const std::string& previous, const std::string& code)
    {
        if (IsDigitCode(std::string_view(previous).substr(0, 1)))
            --m_layout.m_debondGroupCount[static_cast<std::size_t>(previous[0] - '0')];
        if (!previous.empty())
            SwitchDebondBoxes(false);
        if (IsDigitCode(code)) {
            ++m_layout.m_debondGroupCount[static_cast<std::size_t>(code[0] - '0')];
            SwitchDebondBoxes(true);
        }
        m_effects.modified = true;
        return true;
    }

    // Every group no code uses any more gives up its box and its length. After a code was
    // counted, the groups in use get their boxes back as well.
    void SwitchDebondBoxes(bool enableUsed)
    {
        for (std::size_t group = 0; group < m_layout.m_debondGroupCount.size(); ++group) {
            const bool used = m_layout.m_debondGroupCount[group] > 0;
            if (used && !enableUsed)
                continue;
            m_effects.boxes.push_back({ids::kDebondLengthBoxes[group], used});
            if (!used)
                m_layout.m_debondLength[group] = 0.0;
        }
    }

    void SetDrapeEnabled(bool enable)
    {
        for (int id : kDrapeBoxes)
            m_effects.boxes.push_back({id, enable});
        m_effects.drapeEnabled = enable;
        if (!enable) {
            m_layout.m_holdDownDistance = 0.0;
            m_layout.m_drapeEndDepth = 0.0;
            m_layout.m_drapeEndSpacing = 0.0;
        }
    }

    void UpdateDrapedCount(const std::string& previous, const std::string& code, int column, int boxId)
    {
        const int weight = form::DrapedWeight(m_centreLine, column);
        const bool wasDraped = IsLetterCode(previous, 'D');
        const bool isDraped = IsLetterCode(code, 'D');
        if (isDraped && !wasDraped) {
            m_layout.m_drapedCount += weight;
            if (m_layout.m_drapedCount > 0)
                SetDrapeEnabled(true);
        } else if (wasDraped && !isDraped) {
            m_layout.m_drapedCount -= weight;
            if (m_layout.m_drapedCount <= 0)
                SetDrapeEnabled(false);
        }
        if (IsLetterCode(code, 'X'))
            m_effects.boxes.push_back({boxId, false});
    }

    // Draped strands of the web column must sit above all straight and debonded ones, up to
    // `topRow`. Switches drape on or off by what the column holds.
    bool CheckDrapedColumn(int column, int topRow)
    {
        if (column < 0 || column >= Layout::kFormColumns)
            return true;
        topRow = std::min(topRow, kGridRows);
        int lowestDraped = 0;
        for (int row = 1; row <= topRow && lowestDraped == 0; ++row)
            if (IsLetterCode(Cell(row, column), 'D'))
                lowestDraped = row;
        if (lowestDraped == 0) {
            SetDrapeEnabled(false);
            return true;
        }
        for (int row = lowestDraped + 1; row <= topRow; ++row) {
            const std::string& cell = Cell(row, column);
            if (!IsLetterCode(cell, 'D') && !IsEmptyCell(cell))
                return false;
        }
        SetDrapeEnabled(true);
        return true;
    }

    Layout& m_layout;
    double m_centreLine;  // form columns from 1
    form::CellRuleEffects& m_effects;
};

} // namespace

namespace form {

CellRuleEffects ApplyCellEdit(Layout& layout, double centreLine, const CellEdit& edit)
{
    CellRuleEffects effects;
    const int row = edit.row;
    const int column = edit.column;
    if (row < 1 || row > kGridRows || column < 0 || column >= kRuleColumns)
        return effects;
    RuleRun run(layout, centreLine, effects);
    const std::string previous = run.Cell(row, column);
    const std::string code = edit.code == " " ? std::string() : edit.code;

    const CellRule rule = FindCellRule(layout.m_beamType, row, column);
    const RuleOutcome outcome = run.Apply(rule, row, column, previous, code);
    if (outcome.refusal) {
        effects.messages.push_back({RuleMessage::Kind::Refusal, outcome.refusal});
        // As though the engineer had cleared the cell: mirror, grid and counters follow.
        if (!IsEmptyCell(outcome.standing))
            run.Apply(rule, row, column, outcome.standing, std::string());
        run.Put(row, column, std::string());
        effects.focus = ids::GridCellId(row, column);
    }
    RecountStrands(layout);
    return effects;
}

int FreeRuleMirror(double centreLine, int column)
{
    // Never outside the grid, whatever the mirror axis holds (tested before the axis is made an integer).
    const double image = 2.0 * centreLine - column - 2;
    if (!(centreLine > column + 1) || !(image >= 0.0 && image <= Layout::kGridColumns - 1))
        return -1;
    return MirrorColumn(centreLine, column);
}

bool TakesCode(const fw::ControlModel& controls, int row, int column)
{
    const int id = ids::GridCellId(row, column);
    return controls.IsShown(id) && controls.IsEnabled(id);
}

void CountGrid(Layout& layout, double centreLine, int rows, int entryColumns)
{
    layout.m_debondGroupCount.fill(0);
    layout.m_drapedCount = 0;
    for (int column = 0; column < entryColumns; ++column)
        for (int row = 0; row < rows; ++row) {
            const std::string& code = layout.m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (IsDigitCode(code))
                ++layout.m_debondGroupCount[static_cast<std::size_t>(code[0] - '0')];
            else if (IsLetterCode(code, 'D'))
                layout.m_drapedCount += DrapedWeight(centreLine, column);
        }
    RecountStrands(layout);
}

void RecountStrands(Layout& layout) { layout.m_strandCount = layout.m_filledCount = CountStrands(layout); }

int CountStrands(const Layout& layout)
{
    int count = 0;
    if (FormHoldsSection(layout.m_beamType)) {
        for (int k = 0; k < Layout::kFormCells; ++k)
            if (!IsEmptyCell(layout.FormCell(k)))
                ++count;
    } else {
        for (const auto& column : layout.m_grid)
            for (const std::string& cell : column)
                if (!IsEmptyCell(cell) && !IsLetterCode(cell, 'X'))
                    ++count;
    }
    return count;
}

} // namespace form

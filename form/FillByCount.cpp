// The fill from a count. How many strands a cell stands for (a mirrored pair, or one strand of a
// centre column) and whether it takes a draped strand are asked of the cell rules on a scratch
// copy of the layout, so the fill knows no rule of its own.
#include "form/FillByCount.h"

#include "document/CellCodes.h"
#include "form/CellRules.h"

#include <algorithm>

namespace form {
namespace {

struct FillUnit {
    FillCell cell;
    int weight = 0;       // strands a straight code here stands for
    int drapedWeight = 0; // the same for a draped code; 0 where the rules refuse one
};

// What the rules make of one code in one cell of an otherwise empty fill.
int Weight(Layout& scratch, double centreLine, const FillCell& cell, const char* code)
{
    const int before = CountStrands(scratch);
    const CellRuleEffects effects = ApplyCellEdit(scratch, centreLine, {cell.row, cell.column, code});
    const int weight = effects.Refused() ? 0 : CountStrands(scratch) - before;
    ApplyCellEdit(scratch, centreLine, {cell.row, cell.column, ""});
    return weight;
}

struct Units {
    std::vector<std::vector<FillUnit>> rows;
    std::vector<FillUnit> web;
};

Units UnitsOf(const Layout& layout, double centreLine, const FillOrder& order)
{
    Layout scratch = layout;
    for (const auto& row : order.rows)
        for (const FillCell& cell : row)
            ApplyCellEdit(scratch, centreLine, {cell.row, cell.column, ""});
    Units units;
    for (const auto& row : order.rows) {
        std::vector<FillUnit>& out = units.rows.emplace_back();
        for (const FillCell& cell : row)
            out.push_back({cell, Weight(scratch, centreLine, cell, "S"), 0});
    }
    for (const FillCell& cell : order.web)
        units.web.push_back({cell, 0, Weight(scratch, centreLine, cell, "D")});
    return units;
}

// The codes of `count` over `units`, or nothing when it does not fit.
std::optional<std::vector<std::pair<FillCell, std::string>>> Place(const Units& units, FillCount count)
{
    if (count.draped < 0 || count.total < count.draped)
        return std::nullopt;
    std::vector<std::pair<FillCell, std::string>> codes;
    std::vector<FillCell> draped;
    int left = count.draped;
    for (const FillUnit& unit : units.web)
        if (unit.drapedWeight > 0 && unit.drapedWeight <= left) {
            draped.push_back(unit.cell);
            left -= unit.drapedWeight;
        }
    if (left != 0)
        return std::nullopt;

    left = count.total - count.draped;
    for (const auto& row : units.rows) {
        std::vector<const FillUnit*> free;
        int capacity = 0;
        for (const FillUnit& unit : row)
            if (std::find(draped.begin(), draped.end(), unit.cell) == draped.end() && unit.weight > 0) {
                free.push_back(&unit);
                capacity += unit.weight;
            }
        std::vector<const FillUnit*> taken;
        if (left >= capacity) {
            taken = free;
        } else {
            // A part row: the centre strand alone for an odd count, then pairs from the centre out.
            if (left % 2 == 1) {
                const auto single = std::find_if(free.begin(), free.end(), [](const FillUnit* u) { return u->weight == 1; });
                if (single != free.end())
                    taken.push_back(*single);
            }
            int room = left - (taken.empty() ? 0 : 1);
            for (const FillUnit* unit : free)
                if (unit->weight > 1 && unit->weight <= room) {
                    taken.push_back(unit);
                    room -= unit->weight;
                }
        }
        for (const FillUnit* unit : taken)
            left -= unit->weight;
        for (const FillUnit& unit : row) {
            const bool isDraped = std::find(draped.begin(), draped.end(), unit.cell) != draped.end();
            const bool isTaken = std::find(taken.begin(), taken.end(), &unit) != taken.end();
            codes.emplace_back(unit.cell, isDraped ? "D" : isTaken ? "S" : "");
        }
    }
    if (left != 0)
        return std::nullopt;
    return codes;
}

std::string Strands(FillCount count)
{
    std::string text = std::to_string(count.total) + (count.total == 1 ? " strand" : " strands");
    if (count.draped > 0)
        text += " with " + std::to_string(count.draped) + " draped";
    return text;
}

} // namespace

FillPlan PlanFill(const Layout& layout, double centreLine, FillCount count, const CellTakesCode& takesCode)
{
    const FillOrder order = FillOrderOf(layout.m_beamType, takesCode);
    const Units units = UnitsOf(layout, centreLine, order);
    FillPlan plan;
    if (auto codes = Place(units, count)) {
        plan.fits = true;
        plan.largest = count;
        plan.codes = std::move(*codes);
        return plan;
    }
    // The most draped strands that fit, then the most strands with them.
    for (int draped = std::max(0, std::min(count.draped, count.total)); draped >= 0; --draped) {
        if (!Place(units, {draped, draped}))
            continue;
        for (int total = std::max(count.total, draped); total >= draped; --total)
            if (Place(units, {total, draped})) {
                plan.largest = {total, draped};
                return plan;
            }
    }
    return plan;
}

FillResult FillByCount(Layout& layout, double centreLine, FillCount count, const CellTakesCode& takesCode)
{
    FillResult result;
    const FillPlan plan = PlanFill(layout, centreLine, count, takesCode);
    if (!plan.fits) {
        result.refusal = FillRefusal(count, plan.largest);
        return result;
    }
    std::vector<CellEdit> codes;
    for (const auto& [cell, code] : plan.codes)
        codes.push_back({cell.row, cell.column, code});
    result.paste = PasteCellCodes(layout, centreLine, codes, takesCode);
    result.filled = true;
    return result;
}

std::string FillRefusal(FillCount asked, FillCount largest)
{
    if (asked.total < asked.draped)
        return "The number of strands includes the draped ones: " + std::to_string(asked.draped)
               + " draped strands need at least " + std::to_string(asked.draped) + " strands.";
    return Strands(asked) + (asked.total == 1 ? " does" : " do") + " not fit the strand grid of this beam type. The largest count that fits is "
           + Strands(largest) + ".";
}

} // namespace form

// Random codes typed into random entry cells of every beam family, with the form's bookkeeping
// checked after each edit against what the cells themselves say: mirrors equal their entry cells,
// the strand count equals the occupied positions, each debond group counter equals the number of
// entry cells of that group, and the draped strands agree with the drape boxes.
#include "support/FormFixture.h"

#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kEditsPerFamily = 1200;

const std::vector<std::string> kCodes = {"", " ", "S", "s", "D", "d", "X", "x", "Q", "*", "0", "1", "2",
                                         "3", "4", "5", "6", "7", "8", "9"};

struct Family {
    int code;
    // Template types: the number of columns of the section on the form; the mirror of column c
    // is column n - 1 - c. Custom-style types: 0 (they mirror into the document grid).
    int sectionColumns;
    int customRows = 0;     // custom grid size (code 99 only)
    int customColumns = 0;
};

bool IsLetter(const std::string& code, char upper)
{
    return code.size() == 1 && (code[0] == upper || code[0] == upper - 'A' + 'a');
}
int DigitOf(const std::string& code) { return code.size() == 1 && code[0] >= '0' && code[0] <= '9' ? code[0] - '0' : -1; }

struct Cell {
    int row;
    int column;
};

class RandomEdits {
public:
    explicit RandomEdits(const Family& family) : m_family(family), m_form(MakeHandOver(family))
    {
        if (family.code == 99) {
            m_form.doc->m_rows = family.customRows;
            m_form.doc->m_columns = family.customColumns;
            m_form.doc->UpdateAllViews(nullptr);
        }
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column < CTendraView::kRuleColumns; ++column)
                if (m_form.Shown(ids::GridCellId(row, column)) && m_form.Enabled(ids::GridCellId(row, column)))
                    m_entries.push_back({row, column});
        m_axis = family.code == 99 ? (family.customColumns + 1) / 2.0 : 13.5;
    }

    std::size_t EntryCount() const { return m_entries.size(); }

    void Run(std::mt19937& random, int edits)
    {
        std::uniform_int_distribution<std::size_t> pickCell(0, m_entries.size() - 1);
        std::uniform_int_distribution<std::size_t> pickCode(0, kCodes.size() - 1);
        for (int edit = 0; edit < edits; ++edit) {
            if (CustomStyle() && edit % 300 == 299)
                m_form.view->OnCommand(ids::kEnableAllStrands);  // blocked cells given back
            const Cell cell = m_entries[pickCell(random)];
            if (!m_form.Enabled(ids::GridCellId(cell.row, cell.column)))
                continue;  // a blocked cell takes no typing
            const std::string& code = kCodes[pickCode(random)];
            m_form.Type(cell.row, cell.column, code);
            m_form.ui.Clear();
            Check(edit, cell, code);
            if (::testing::Test::HasFailure())
                return;
        }
    }

private:
    static HandOver MakeHandOver(const Family& family)
    {
        HandOver handOver;
        handOver.beamType = family.code;
        handOver.units = family.code % 2 == 0 ? "e" : "m";
        return handOver;
    }

    bool CustomStyle() const { return m_family.sectionColumns == 0; }

    // The mirror column of an entry column on the form, or -1 for the centre column.
    int FormMirror(int column) const
    {
        const int mirror = m_family.sectionColumns - 1 - column;
        return mirror == column ? -1 : mirror;
    }

    // The mirror column of an entry column in the document grid, or -1 when it has none.
    int GridMirror(int column) const
    {
        const double k = column + 1;
        return m_axis > k ? static_cast<int>(2 * m_axis - k - 1) : -1;
    }

    void Check(int edit, const Cell& edited, const std::string& typed)
    {
        SCOPED_TRACE("edit " + std::to_string(edit) + ": '" + typed + "' into row " + std::to_string(edited.row) +
                     ", column " + std::to_string(edited.column));
        const CTendraView& v = *m_form.view;
        const Layout& d = v.Working();  // the layout as it stands: the grid the cell rules write

        std::array<int, 10> groups{};
        int strands = 0;
        int drapedWeight = 0;
        bool anyDraped = false;
        for (const Cell& cell : m_entries) {
            const std::string& code = v.Form().Cell(cell.row, cell.column);
            ASSERT_EQ(m_form.CellText(cell.row, cell.column), code);
            if (DigitOf(code) >= 0)
                ++groups[static_cast<std::size_t>(DigitOf(code))];
            const bool occupied = !code.empty() && !IsLetter(code, 'X');
            const int mirror = CustomStyle() ? GridMirror(cell.column) : FormMirror(cell.column);
            if (occupied)
                strands += mirror >= 0 ? 2 : 1;
            if (IsLetter(code, 'D')) {
                anyDraped = true;
                drapedWeight += mirror >= 0 ? 2 : 1;
            }
            if (CustomStyle()) {
                const std::size_t row = static_cast<std::size_t>(cell.row - 1);
                ASSERT_EQ(d.m_grid[static_cast<std::size_t>(cell.column)][row], code);
                if (mirror >= 0) {
                    ASSERT_EQ(d.m_grid[static_cast<std::size_t>(mirror)][row], code);
                }
            } else {
                // Slab beams take no draped strands, girders none outside the web column, where
                // none may stand below a straight or debonded strand.
                ASSERT_FALSE(m_family.code >= 60 && IsLetter(code, 'D'));
                if (mirror >= 0) {
                    ASSERT_EQ(v.Form().Cell(cell.row, mirror), code) << "mirror of row " << cell.row << ", column " << cell.column;
                }
                if (IsLetter(code, 'D')) {
                    for (int row = cell.row + 1; row <= 9; ++row) {
                        ASSERT_TRUE(v.Form().Cell(row, cell.column).empty() || IsLetter(v.Form().Cell(row, cell.column), 'D'));
                    }
                }
            }
        }

        ASSERT_EQ(v.Form().m_strandCount, strands);
        ASSERT_EQ(m_form.Text(ids::kStrandCount), std::to_string(strands));
        for (std::size_t g = 0; g < groups.size(); ++g) {
            ASSERT_EQ(v.Form().m_debondGroupCount[g], groups[g]) << "group " << g;
            ASSERT_EQ(m_form.Enabled(kDebondBox[g]), groups[g] > 0) << "group " << g;
        }
        if (CustomStyle()) {
            ASSERT_EQ(v.Form().m_drapedCount, drapedWeight);
            ASSERT_EQ(v.Form().m_drapeEnabled, drapedWeight > 0);
        } else {
            ASSERT_EQ(v.Form().m_drapedCount, 0);
            ASSERT_EQ(v.Form().m_drapeEnabled, anyDraped);
        }
        ASSERT_EQ(m_form.Enabled(ids::kDrapeEndDepth), v.Form().m_drapeEnabled);
    }

    Family m_family;
    FormFixture m_form;
    std::vector<Cell> m_entries;
    double m_axis = 0.0;
};

} // namespace

TEST(RandomEdits, BookkeepingMatchesTheCellsAfterEveryEdit)
{
    const Family families[] = {
        {0, 7}, {1, 9}, {2, 11}, {3, 12}, {4, 12}, {6, 13}, {8, 11}, {10, 17}, {18, 17},
        {60, 15}, {70, 17}, {80, 19}, {98, 21},
        {30, 0}, {50, 0}, {51, 0}, {52, 0},
        {99, 0, 9, 27}, {99, 0, 9, 28}, {99, 0, 4, 5}, {99, 0, 3, 4}, {99, 0, 2, 1},
    };
    std::mt19937 random(20240611);
    for (const Family& family : families) {
        SCOPED_TRACE("beam type " + std::to_string(family.code) +
                     (family.code == 99 ? " " + std::to_string(family.customColumns) + " columns" : ""));
        RandomEdits edits(family);
        ASSERT_GT(edits.EntryCount(), 0u);
        edits.Run(random, kEditsPerFamily);
        if (HasFailure())
            return;
    }
}

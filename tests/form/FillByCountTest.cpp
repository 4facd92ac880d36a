// Filling the grid from a count: the pattern per beam family for a few counts (mirrored, the
// centre strand for an odd count, draped strands in the web from the top), counts that do not
// fit, and that a fill leaves what typing its codes would leave, as one undo step.
#include "support/FormFixture.h"

#include "document/BeamTypes.h"
#include "document/CellCodes.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct GridShape {
    int beamType;
    int width;          // columns of the whole section
    int rows = 0;       // a custom grid's size (0: the beam type's own)
    int columns = 0;
};

// The section's rows from the top, '.' for no strand: the form's grid where it holds the whole
// section, else the full grid.
std::vector<std::string> Pattern(const Layout& layout, int width, int topRow)
{
    std::vector<std::string> rows;
    for (int row = topRow; row >= 1; --row) {
        std::string line;
        for (int column = 0; column < width; ++column) {
            const std::string& cell = layout.m_grid[static_cast<std::size_t>(column)][static_cast<std::size_t>(row - 1)];
            line += IsEmptyCell(cell) ? '.' : cell[0];
        }
        rows.push_back(line);
    }
    return rows;
}

void SetCustomSize(FormFixture& f, int rows, int columns)
{
    f.TypeInto(ids::kRows, std::to_string(rows));
    f.TypeInto(ids::kColumns, std::to_string(columns));
    f.ui.Clear();
}

struct FillCase {
    const char* name;
    GridShape shape;
    form::FillCount count;
    std::vector<std::string> pattern;  // rows from the top down to row 1; empty: refused
    form::FillCount largest{};         // refused: the largest count that fits
    std::vector<std::pair<int, int>> blocked{};  // cells typed X first (row, column)
};

std::ostream& operator<<(std::ostream& out, const FillCase& c) { return out << c.name; }

const FillCase kCases[] = {
    // AASHTO Type II: 7 columns with a centre; the web column 3 runs up to row 6.
    {"TypeIIEvenLeavesTheCentre", {0, 7}, {6, 0}, {"SSS.SSS"}},
    {"TypeIIPairsFromTheCentre", {0, 7}, {9, 0}, {"..S.S..", "SSSSSSS"}},
    {"TypeIIOddTakesTheCentre", {0, 7}, {8, 0}, {"...S...", "SSSSSSS"}},
    {"TypeIIDrapedFromTheTop", {0, 7}, {10, 2},
     {"...D...", "...D...", ".......", ".......", "...S...", "SSSSSSS"}},
    {"TypeIIFull", {0, 7}, {24, 3},
     {"...D...", "...D...", "..SDS..", ".SSSSS.", "SSSSSSS", "SSSSSSS"}},
    {"TypeIITooMany", {0, 7}, {25, 0}, {}, {24, 0}},
    {"TypeIITooManyDraped", {0, 7}, {10, 7}, {}, {10, 6}},
    // Type V: 12 columns, no centre: the web column and its copy make a pair.
    {"TypeVOddDoesNotFit", {3, 12}, {11, 0}, {}, {10, 0}},
    {"TypeVDrapedPair", {3, 12}, {12, 2},
     {".....DD.....", "............", "............", "............", "............", "............",
      "............", ".SSSSSSSSSS."}},
    {"KibCentreAndPair", {10, 17}, {3, 0}, {".......SSS......."}},
    // Slab beams take no draped strand.
    {"SlabFromTheCentre", {60, 15}, {5, 0}, {".....SSSSS....."}},
    {"SlabRefusesDraped", {60, 15}, {10, 2}, {}, {10, 0}},
    // The custom grid fills the cells it offers; its web is the centre column.
    {"CustomRows", {99, 5, 3, 5}, {7, 0}, {".....", ".S.S.", "SSSSS"}},
    {"CustomDrapedInTheCentre", {99, 5, 3, 5}, {4, 1}, {"..D..", ".....", ".SSS."}},
    {"CustomSkipsBlocked", {99, 5, 3, 5}, {5, 0}, {".....", "..S..", "SSXSS"}, {}, {{1, 2}}},
    {"CustomEvenWidthOddCount", {99, 4, 2, 4}, {3, 0}, {}, {2, 0}},
    // The double tee's stems and the U-beam's webs take the draped strands.
    {"DoubleTeeStems", {50, 26}, {6, 2},
     {".D......................D.", "..........................", "..........................",
      "..........................", "..........................", "SS......................SS"}},
    {"UBeamWebs", {30, 26}, {4, 2},
     {"D........................D", "..........................", "..........................",
      "..........................", "..........................", "..........................",
      "..........................", "..........................", "............SS............"}},
};

class FillByCount : public testing::TestWithParam<FillCase> {};

std::unique_ptr<FormFixture> FormOf(const FillCase& c)
{
    auto f = std::make_unique<FormFixture>(Beam(c.shape.beamType, "e"));
    if (c.shape.rows > 0)
        SetCustomSize(*f, c.shape.rows, c.shape.columns);
    for (const auto& [row, column] : c.blocked)
        f->Type(row, column, "X");
    f->ui.Clear();
    return f;
}

TEST_P(FillByCount, FillsInTheFillOrderOrNamesTheLargestCountThatFits)
{
    const FillCase& c = GetParam();
    const auto f = FormOf(c);
    const Layout before = f->view->Working();
    const bool filled = f->view->FillByCount(c.count);
    if (c.pattern.empty()) {
        EXPECT_FALSE(filled);
        EXPECT_EQ(f->view->Working(), before);
        ASSERT_EQ(f->ui.messages.size(), 1u);
        EXPECT_EQ(f->ui.messages[0], form::FillRefusal(c.count, c.largest));
        EXPECT_TRUE(f->view->FillByCount(c.largest)) << "the largest count named fits";
        return;
    }
    ASSERT_TRUE(filled) << (f->ui.messages.empty() ? "" : f->ui.messages[0]);
    EXPECT_TRUE(f->ui.messages.empty());
    EXPECT_EQ(Pattern(f->view->Working(), c.shape.width, static_cast<int>(c.pattern.size())), c.pattern);
    EXPECT_EQ(f->view->Form().m_strandCount, c.count.total);
    EXPECT_EQ(f->Text(1058), std::to_string(c.count.total));
    for (int box : kDrapeBoxes)
        EXPECT_EQ(f->Enabled(box), c.count.draped > 0);
}

INSTANTIATE_TEST_SUITE_P(Families, FillByCount, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// Typing the codes the fill chose, cell by cell in typing order, leaves the same form.
TEST(FillByCountCommand, LeavesWhatTypingTheSameCodesLeaves)
{
    for (const FillCase& c : kCases) {
        if (c.pattern.empty())
            continue;
        SCOPED_TRACE(c.name);
        const auto filled = FormOf(c);
        const auto typed = FormOf(c);
        ASSERT_TRUE(filled->view->FillByCount(c.count));
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column < 14; ++column)
                if (typed->view->CellTakesCode(row, column)
                    && typed->view->Working().Cell(row, column) != filled->view->Working().Cell(row, column))
                    typed->Type(row, column, filled->view->Working().Cell(row, column));
        EXPECT_TRUE(typed->ui.messages.empty());
        EXPECT_EQ(filled->view->Working(), typed->view->Working());
        for (int id = 1000; id < 1400; ++id) {
            if (filled->view->Controls().Has(id)) {
                EXPECT_EQ(filled->Enabled(id), typed->Enabled(id)) << "control " << id;
            }
        }
    }
}

TEST(FillByCountCommand, ReplacesTheLayoutAsOneUndoStep)
{
    FormFixture f(Beam(0, "e"));
    f.Type(1, 0, "3");
    f.Type(3, 3, "D");
    ASSERT_TRUE(f.Enabled(kDebondBox[3]));
    const Layout before = f.view->Working();

    ASSERT_TRUE(f.view->FillByCount({7, 0}));
    EXPECT_EQ(Pattern(f.view->Working(), 7, 3), (std::vector<std::string>{".......", ".......", "SSSSSSS"}));
    EXPECT_EQ(f.view->Form().m_debondGroupCount[3], 0);
    EXPECT_FALSE(f.Enabled(kDebondBox[3]));
    EXPECT_FALSE(f.Enabled(kDrapeBoxes[0]));
    EXPECT_TRUE(f.doc->IsModified());

    EXPECT_EQ(f.view->History().UndoText(), "Undo Fill");
    ASSERT_TRUE(f.view->History().Undo());
    EXPECT_EQ(f.view->Working(), before);
}

// The refusal in words: draped strands named only when there are some, one strand in the
// singular, and all strands draped is a count like any other.
TEST(FillByCountCommand, TheRefusalNamesTheCountsAsAsked)
{
    struct Case {
        form::FillCount asked, largest;
        std::string text;
    };
    const std::string grid = " the strand grid of this beam type. The largest count that fits is ";
    const Case cases[] = {
        {{25, 0}, {24, 0}, "25 strands do not fit" + grid + "24 strands."},
        {{7, 7}, {7, 6}, "7 strands with 7 draped do not fit" + grid + "7 strands with 6 draped."},
        {{1, 0}, {0, 0}, "1 strand does not fit" + grid + "0 strands."},
        {{1, 2}, {0, 0}, "The number of strands includes the draped ones: 2 draped strands need at least 2 strands."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form::FillRefusal(c.asked, c.largest), c.text);
}

} // namespace

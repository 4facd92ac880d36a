// Undo and redo of the working layout: random edit scripts undone to their start and redone to
// their end, the names of the steps, the modified flag, what the rules zeroed, and the step scope
// other code wraps around a change of many cells.
#include "support/FormFixture.h"

#include "form/UndoHistory.h"
#include "resources/ControlIds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kDrapeEndDepthBox = 1009;
constexpr int kBottomCoverBox = 1062;
constexpr int kRowsBox = 1030;
constexpr int kColumnsBox = 1032;

// All the form shows and holds: its whole state (the working layout and the settings beside it)
// and every control's text, shown, enabled and check state and selection.
struct KeptForm {
    FormState form;
    std::vector<std::tuple<int, std::string, bool, bool, bool, int>> controls;
    bool operator==(const KeptForm&) const = default;
};

KeptForm Capture(const CTendraView& view)
{
    KeptForm state{view.Form(), {}};
    const fw::ControlModel& model = view.Controls();
    for (int id : model.Ids())
        state.controls.emplace_back(id, model.GetText(id), model.IsShown(id), model.IsEnabled(id), model.IsChecked(id),
                                    model.GetCurSel(id));
    return state;
}

// Where two states differ first, for the failure message.
std::string FirstDifference(const KeptForm& a, const KeptForm& b)
{
    if (!(a.form.Working() == b.form.Working()))
        return "the working layout";
    if (!(a.form.Settings() == b.form.Settings()))
        return "the form's settings";
    for (std::size_t i = 0; i < a.controls.size() && i < b.controls.size(); ++i)
        if (a.controls[i] != b.controls[i])
            return "control " + std::to_string(std::get<0>(a.controls[i])) + " ('" + std::get<1>(a.controls[i]) +
                   "' / '" + std::get<1>(b.controls[i]) + "')";
    return a == b ? "nothing" : "a member";
}

bool Undo(FormFixture& f) { return f.view->History().CanUndo() && f.view->OnCommand(ids::kEditUndo); }
bool Redo(FormFixture& f) { return f.view->History().CanRedo() && f.view->OnCommand(ids::kEditRedo); }

struct Script {
    int beamType;
    const char* units;
    bool custom;
};

// One random action of the engineer: a code into an entry cell, a text into a box, Enable All
// Strands, a grid size, New, a pasted block of codes or a deleted block.
void RandomAction(FormFixture& f, std::mt19937& random, bool custom)
{
    static const std::vector<std::string> kCodes = {"S", "D", "0", "3", "7", "X", "Q", "", "s", "d"};
    static const std::vector<std::string> kNumbers = {"", "2", "2.5", "10", "x", "0"};
    static const std::vector<int> kBoxes = {kBottomCoverBox, 1056, 1060, 1370, 1007, 1009, 1011, 1064,
                                            1039, 1044, 1046, 1048, 1050, 1052, 1054, 1035, 1036, 1037};
    const auto pick = [&random](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    const std::size_t kind = pick(22);
    if (kind < 12) {
        std::vector<int> cells;
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column < CTendraView::kRuleColumns; ++column)
                if (f.Shown(ids::GridCellId(row, column)) && f.Enabled(ids::GridCellId(row, column)))
                    cells.push_back(ids::GridCellId(row, column));
        if (!cells.empty())
            f.TypeInto(cells[pick(cells.size())], kCodes[pick(kCodes.size())]);
    } else if (kind < 17) {
        std::vector<int> boxes;
        for (int id : kBoxes)
            if (f.Shown(id) && f.Enabled(id))
                boxes.push_back(id);
        if (!boxes.empty())
            f.TypeInto(boxes[pick(boxes.size())], kNumbers[pick(kNumbers.size())]);
    } else if (kind == 17 && custom) {
        f.view->OnCommand(ids::kEnableAllStrands);
    } else if (kind == 18 && custom) {
        f.TypeInto(pick(2) == 0 ? kRowsBox : kColumnsBox, std::to_string(1 + pick(12)));
    } else if (kind == 19) {
        f.view->OnCommand(ids::kFileNew);  // the save question is answered No
    } else if (kind == 20) {
        std::string block;
        const std::size_t rows = 1 + pick(3);
        const std::size_t columns = 1 + pick(4);
        for (std::size_t row = 0; row < rows; ++row) {
            for (std::size_t column = 0; column < columns; ++column)
                block += (column ? "\t" : "") + kCodes[pick(kCodes.size())];
            block += '\n';
        }
        f.view->PasteCells(block, 1 + static_cast<int>(pick(9)), static_cast<int>(pick(14)));
    } else if (kind == 21) {
        const int row = 1 + static_cast<int>(pick(9));
        const int column = static_cast<int>(pick(14));
        f.view->ClearCells({row, std::min(9, row + static_cast<int>(pick(3))), column,
                            std::min(20, column + static_cast<int>(pick(4)))});
    }
    f.ui.Clear();
}

} // namespace

TEST(UndoHistory, RandomEditScriptsUndoToTheFirstStateAndRedoToTheLast)
{
    constexpr int kSteps = 60;  // below the depth the history keeps
    const Script scripts[] = {
        {2, "e", false}, {4, "m", false}, {8, "e", false}, {14, "m", false}, {70, "e", false},
        {30, "m", true}, {51, "e", true}, {99, "e", true}, {99, "m", true},
    };
    std::mt19937 random(20261216);
    for (const Script& script : scripts) {
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE("beam type " + std::to_string(script.beamType) + ", run " + std::to_string(run));
            FormFixture f(Beam(script.beamType, script.units));
            if (script.beamType == 99) {
                f.TypeInto(kRowsBox, "4");
                f.TypeInto(kColumnsBox, "9");
                f.view->History().Reset();
            }
            std::vector<KeptForm> seen = {Capture(*f.view)};
            for (int step = 0; step < kSteps; ++step) {
                RandomAction(f, random, script.custom);
                seen.push_back(Capture(*f.view));
            }

            // Each undo lands on a state the form was in, never later than the one before it.
            std::size_t at = seen.size() - 1;
            for (int step = 0; step < kSteps; ++step) {
                if (!Undo(f))
                    break;
                const KeptForm now = Capture(*f.view);
                std::size_t found = at;
                while (found > 0 && !(seen[found] == now))
                    --found;
                ASSERT_EQ(seen[found], now) << "undo " << step << " differs in " << FirstDifference(seen[found], now);
                at = found;
            }
            EXPECT_FALSE(f.view->History().CanUndo());
            const KeptForm first = Capture(*f.view);
            ASSERT_EQ(first, seen.front()) << FirstDifference(first, seen.front());

            for (int step = 0; step < kSteps; ++step)
                Redo(f);
            EXPECT_FALSE(f.view->History().CanRedo());
            const KeptForm last = Capture(*f.view);
            ASSERT_EQ(last, seen.back()) << FirstDifference(last, seen.back());
            EXPECT_TRUE(f.ui.messages.empty()) << "a restore ran a rule: " << f.ui.messages.front();
        }
    }
}

TEST(UndoHistory, StepsAreNamedForTheMenuAndTheModifiedFlagFollows)
{
    FormFixture f(Beam(2, "e"));
    form::UndoHistory& history = f.view->History();
    EXPECT_EQ(history.UndoText(), "Undo");
    EXPECT_EQ(history.RedoText(), "Redo");
    EXPECT_FALSE(history.CanUndo());

    struct Edit {
        int id;
        std::string text;
        const char* undo;
    };
    const Edit edits[] = {
        {ids::GridCellId(2, 2), "S", "Undo typing S in row 2, column 3"},
        {ids::GridCellId(1, 0), "3", "Undo typing 3 in row 1, column 1"},
        {ids::kDebondLengthBoxes[3], "1", "Undo typing in Debond Length 3"},
        {ids::kDebondLengthBoxes[3], "12", "Undo typing in Debond Length 3"},  // the same step
        {ids::GridCellId(2, 2), "", "Undo clearing row 2, column 3"},
        {kBottomCoverBox, "4", "Undo typing in Bottom Cover"},
    };
    for (const Edit& edit : edits) {
        f.TypeInto(edit.id, edit.text);
        EXPECT_EQ(history.UndoText(), edit.undo);
    }
    EXPECT_TRUE(f.doc->IsModified());

    // Five steps back: the two keystrokes in the length box are one.
    for (int step = 5; step > 0; --step)
        ASSERT_TRUE(Undo(f)) << step;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(f.doc->IsModified());  // back where the layout was saved
    EXPECT_EQ(history.RedoText(), "Redo typing S in row 2, column 3");
    ASSERT_TRUE(Redo(f));
    EXPECT_TRUE(f.doc->IsModified());
    EXPECT_EQ(history.UndoText(), "Undo typing S in row 2, column 3");

    // A new edit after an undo drops the steps that could be redone.
    ASSERT_TRUE(Redo(f));
    ASSERT_TRUE(Undo(f));
    f.TypeInto(ids::GridCellId(3, 1), "S");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.RedoText(), "Redo");

    // A save marks the saved state: undoing back to it clears the flag, undoing past it sets it.
    f.ui.savePaths.push_back(f.folder.File("saved.inp"));
    f.view->OnCommand(ids::kFileSave);
    ASSERT_FALSE(f.doc->IsModified());
    f.TypeInto(ids::GridCellId(3, 2), "S");
    EXPECT_TRUE(f.doc->IsModified());
    ASSERT_TRUE(Undo(f));
    EXPECT_FALSE(f.doc->IsModified());
    ASSERT_TRUE(Undo(f));
    EXPECT_TRUE(f.doc->IsModified());
    ASSERT_TRUE(Redo(f));
    EXPECT_FALSE(f.doc->IsModified());

    // Commands are steps of their own; New is undone as a whole.
    f.view->OnCommand(ids::kFileNew);  // the save question is answered No
    EXPECT_EQ(history.UndoText(), "Undo New");
    EXPECT_FALSE(f.doc->IsModified());
    EXPECT_EQ(f.CellText(3, 1), "");
    ASSERT_TRUE(Undo(f));
    EXPECT_EQ(f.CellText(3, 1), "S");
    EXPECT_TRUE(f.doc->IsModified());
}

TEST(UndoHistory, UndoBringsBackWhatTheRulesZeroed)
{
    FormFixture f(Beam(2, "e"));
    // A debond group with its length, and draped strands in the web column with their depth.
    f.Type(1, 1, "3");
    f.TypeInto(ids::kDebondLengthBoxes[3], "10");
    f.Type(7, 5, "D");
    f.TypeInto(kDrapeEndDepthBox, "8");
    f.Type(1, 0, "S");  // the rule reads the form: both numbers reach the members
    ASSERT_EQ(f.view->Form().m_debondLength[3], 10.0);
    ASSERT_EQ(f.view->Form().m_drapeEndDepth, 8.0);
    const KeptForm before = Capture(*f.view);

    // Clearing the last cell of the group releases it; clearing the draped strand turns the drape
    // boxes off and zeroes them.
    f.Type(1, 1, "");
    ASSERT_EQ(f.view->Form().m_debondLength[3], 0.0);
    ASSERT_FALSE(f.Enabled(ids::kDebondLengthBoxes[3]));
    f.Type(7, 5, "");
    ASSERT_EQ(f.view->Form().m_drapeEndDepth, 0.0);
    ASSERT_FALSE(f.view->Form().m_drapeEnabled);

    ASSERT_TRUE(Undo(f));
    ASSERT_TRUE(Undo(f));
    EXPECT_EQ(Capture(*f.view), before) << FirstDifference(Capture(*f.view), before);
    EXPECT_EQ(f.view->Form().m_debondLength[3], 10.0);
    EXPECT_EQ(f.view->Form().m_debondGroupCount[3], 1);
    EXPECT_EQ(f.Text(ids::kDebondLengthBoxes[3]), "10");
    EXPECT_TRUE(f.Enabled(ids::kDebondLengthBoxes[3]));
    EXPECT_EQ(f.view->Form().m_drapeEndDepth, 8.0);
    EXPECT_TRUE(f.view->Form().m_drapeEnabled);
    EXPECT_TRUE(f.Enabled(kDrapeEndDepthBox));
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(UndoHistory, AStepScopeMakesOneNamedStepOfManyEditsAndNoneOfNothing)
{
    FormFixture f(Beam(2, "e"));
    int notices = 0;
    f.view->Changes().Listen([&] { ++notices; });
    const KeptForm before = Capture(*f.view);
    {
        form::UndoStep paste(*f.view, "Paste");
        {
            form::UndoStep inner(*f.view, "inner");  // folds into the outer step
            f.Type(1, 0, "S");
        }
        f.Type(1, 1, "3");
        f.Type(1, 2, "Q");  // refused: its message is the paste's
        EXPECT_EQ(notices, 0);
        EXPECT_FALSE(f.view->History().CanUndo());  // no undo in the middle of a step
    }
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(f.view->History().UndoText(), "Undo Paste");
    const KeptForm after = Capture(*f.view);

    {
        form::UndoStep nothing(*f.view, "Paste");
        f.Type(1, 2, "Q");  // refused into an empty cell: nothing changes
    }
    EXPECT_EQ(f.view->History().UndoText(), "Undo Paste");

    notices = 0;
    ASSERT_TRUE(Undo(f));
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(Capture(*f.view), before);
    EXPECT_FALSE(f.view->History().CanUndo());
    ASSERT_TRUE(Redo(f));
    EXPECT_EQ(Capture(*f.view), after);
}

TEST(UndoHistory, KeepsTheLastHundredSteps)
{
    FormFixture f(Beam(2, "e"));
    for (int edit = 0; edit < 130; ++edit)
        f.Type(1, 0, edit % 2 == 0 ? "S" : "");
    int undone = 0;
    while (Undo(f))
        ++undone;
    EXPECT_EQ(undone, static_cast<int>(form::UndoHistory::kDepth));
    EXPECT_EQ(f.CellText(1, 0), "");  // the state after the thirtieth edit
    EXPECT_TRUE(f.doc->IsModified());  // the saved state was dropped
}

// A step keeps what it changed, not a copy of the form: a full history of typed codes stays small.
TEST(UndoHistory, AFullHistoryOfTypedCodesStaysSmall)
{
    FormFixture f(Beam(2, "e"));
    f.view->History().Reset();
    const std::size_t start = f.view->History().MemoryBytes();
    for (std::size_t edit = 0; edit < form::UndoHistory::kDepth; ++edit)
        f.Type(1, 0, edit % 2 == 0 ? "S" : "3");
    const std::size_t full = f.view->History().MemoryBytes();
    EXPECT_LE(full - start, form::UndoHistory::kDepth * 2048) << "bytes per typed code: " << (full - start) / 100;
    EXPECT_LE(full, 200u * 1024u);
}

// A grid size is one step with the keys that typed it; after its undo the same size lays the grid
// out again (the history takes the laid-out size back with the grid).
TEST(UndoHistory, AnUndoneGridSizeCanBeAppliedAgain)
{
    FormFixture f(Beam(99, "e"));
    f.TypeInto(kRowsBox, "4");
    f.TypeInto(kColumnsBox, "9");
    f.view->History().Reset();
    f.TypeInto(kRowsBox, "6");
    ASSERT_TRUE(f.Shown(ids::GridCellId(6, 0)));
    EXPECT_EQ(f.view->History().UndoText(), "Undo typing in Rows");
    ASSERT_TRUE(f.view->History().Undo());
    EXPECT_FALSE(f.view->History().CanUndo());
    EXPECT_FALSE(f.Shown(ids::GridCellId(6, 0)));
    f.TypeInto(kRowsBox, "6");
    EXPECT_TRUE(f.Shown(ids::GridCellId(6, 0)));
}

// The grid edited like a spreadsheet on screen: typing over a code, moving with the arrows,
// selecting a block by mouse and by Shift+arrows, and Copy, Paste and Delete over it.
#include "AppFixture.h"

#include "app/FormWindow.h"
#include "app/GridEditing.h"
#include "app/MainFrm.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr const char* kTypeIV = "aashto-type-iv-us";  // paired cells mirror about column 5

int Cell(int row, int column) { return ids::GridCellId(row, column); }
std::string Text(const AppFixture& run, int row, int column) { return run.Edit(Cell(row, column))->text().toStdString(); }

void ClickCell(AppFixture& run, int row, int column, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(run.Edit(Cell(row, column)), Qt::LeftButton, modifiers);
}

} // namespace

TEST(GridEditing, AClickedCellSelectsItsCodeSoTypingReplacesIt)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(Cell(1, 0), "S");
    ClickCell(*run, 1, 1);
    ClickCell(*run, 1, 0);
    EXPECT_EQ(run->Edit(Cell(1, 0))->selectedText(), "S");
    const QString shots = qEnvironmentVariable("TENDRA_SCREENSHOTS");
    if (!shots.isEmpty()) {
        EXPECT_TRUE(run->App().Form()->grab(QRect(300, 0, 420, 240)).save(shots + QStringLiteral("/grid-type-over.png")));
    }
    QTest::keyClicks(run->Edit(Cell(1, 0)), "3");
    EXPECT_EQ(Text(*run, 1, 0), "3");
    EXPECT_EQ(Text(*run, 1, 10), "3");  // through the rules: the mirror follows
    EXPECT_TRUE(run->boxes.empty());

    // The arrows move between cells, up being the next row.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(Cell(2, 0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(Cell(2, 1)));
}

TEST(GridEditing, ABlockIsCopiedPastedAndDeletedThroughTheRules)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(Cell(1, 0), "S");
    run->Type(Cell(1, 1), "3");
    run->Type(Cell(2, 0), "S");
    GridEditing& grid = *run->App().Grid();

    // Shift+arrows from row 1, column 0: two rows by two columns.
    ClickCell(*run, 1, 0);
    QTest::keyClick(run->Edit(Cell(1, 0)), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(run->Edit(Cell(1, 0)), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection().Range(), (form::CellRange{1, 2, 0, 1}));
    // The Edit menu's block commands are enabled over a block, and only where they apply.
    QMenu* edit = run->Frame().menuBar()->actions().at(1)->menu();
    emit edit->aboutToShow();
    for (const int id : {ids::kEditCut, ids::kEditCopy, ids::kEditClear, ids::kEditSelectAll})
        EXPECT_TRUE(run->Frame().Action(id)->isEnabled()) << id;
    QApplication::clipboard()->clear();
    emit edit->aboutToShow();
    EXPECT_FALSE(run->Frame().Action(ids::kEditPaste)->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "S\t\nS\t3\n");

    // A mouse drag selects too; the block pastes at its top left corner.
    QTest::mousePress(run->Edit(Cell(4, 1)), Qt::LeftButton);
    QTest::mouseMove(run->Edit(Cell(3, 3)));
    QTest::mouseRelease(run->Edit(Cell(3, 3)), Qt::LeftButton);
    EXPECT_EQ(grid.Selection().Range(), (form::CellRange{3, 4, 1, 3}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(*run, 4, 1), "S");
    EXPECT_EQ(Text(*run, 3, 1), "S");
    EXPECT_EQ(Text(*run, 3, 2), "3");
    EXPECT_EQ(Text(*run, 3, 8), "3");  // mirrored by the rules
    EXPECT_EQ(run->Edit(ids::kStrandCount)->text(), "12");
    EXPECT_TRUE(run->boxes.empty());

    // Refused codes come in one message.
    QApplication::clipboard()->setText("D\tD\nD\tD\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text.rfind("These codes were not pasted:", 0), 0u) << run->boxes[0].text;

    // Delete clears the block through the rules: the mirrors go with the codes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Text(*run, 3, 2), "");
    EXPECT_EQ(Text(*run, 3, 8), "");
    EXPECT_EQ(Text(*run, 1, 1), "3");

    const QString shots = qEnvironmentVariable("TENDRA_SCREENSHOTS");
    if (!shots.isEmpty()) {
        ClickCell(*run, 1, 0);
        QTest::keyClick(run->Edit(Cell(1, 0)), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(run->Edit(Cell(1, 0)), Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_TRUE(run->App().Form()->grab(QRect(300, 0, 420, 240)).save(shots + QStringLiteral("/grid-block-selected.png")));
    }
}

TEST(GridEditing, ACodeThatClosesItsCellLeavesTheNextArrowInItsRow)
{
    auto run = AppFixture::OnExample("custom-grid-metric");
    ASSERT_TRUE(run->Start());
    run->boxes.clear();  // no outline: the start's message
    for (const int box : {ids::kRows, ids::kColumns}) {
        run->Type(box, "5");
        run->PressEnter(box);
    }
    ASSERT_TRUE(run->boxes.empty()) << run->boxes[0].text;
    ClickCell(*run, 2, 1);
    QTest::keyClicks(run->Edit(Cell(2, 1)), "X");
    ASSERT_FALSE(run->Edit(Cell(2, 1))->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(Cell(2, 2)));
    QTest::keyClicks(QApplication::focusWidget(), "2");
    EXPECT_EQ(Text(*run, 2, 2), "2");
    EXPECT_EQ(Text(*run, 3, 1), "");
}

// Edit > Undo and Redo on screen: the keys reach them from a focused cell, and the items name
// the step they act on.
#include "AppFixture.h"

#include "app/MainFrm.h"
#include "resources/ControlIds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(UndoMenu, TheKeysUndoAndRedoThroughTheMenuWhoseItemsNameTheStep)
{
    auto run = AppFixture::OnHandOver("2 \"e\" 4.5");
    ASSERT_TRUE(run->Start());
    QAction* undo = run->Frame().Action(ids::kEditUndo);
    QAction* redo = run->Frame().Action(ids::kEditRedo);
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text().toStdString(), "&Undo\tCtrl+Z");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    const int cellId = ids::GridCellId(2, 2);
    QLineEdit* cell = run->Edit(cellId);
    QLineEdit* mirror = run->Edit(ids::GridCellId(2, 8));
    run->Type(cellId, "S");
    EXPECT_EQ(undo->text().toStdString(), "&Undo typing S in row 2, column 3\tCtrl+Z");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(run->WindowTitle(), "Untitled* - Tendra Pattern Generator");

    // From the focused cell the keys act on the layout, not on the cell's own text.
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell->text().toStdString(), "");
    EXPECT_EQ(mirror->text().toStdString(), "");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(redo->text().toStdString(), "&Redo typing S in row 2, column 3\tCtrl+Y");
    EXPECT_EQ(run->WindowTitle(), "Untitled - Tendra Pattern Generator");
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);  // nothing left to undo: nothing happens
    EXPECT_EQ(cell->text().toStdString(), "");

    QTest::keyClick(cell, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cell->text().toStdString(), "S");
    EXPECT_EQ(mirror->text().toStdString(), "S");
    // The code the history put back is selected: a typed code replaces it.
    EXPECT_EQ(cell->selectedText(), "S");
    QTest::keyClick(cell, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(mirror->text().toStdString(), "");
    QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(mirror->text().toStdString(), "S");
    QTest::keyClicks(cell, "3");
    EXPECT_EQ(mirror->text().toStdString(), "3");
    EXPECT_TRUE(run->boxes.empty());

    // The keys for text stay the box's: a length typed in a box is copied with Ctrl+C.
    run->Type(ids::GridCellId(1, 0), "3");
    QLineEdit* length = run->Edit(ids::kDebondLengthBoxes[3]);
    const QString before = length->text();
    run->Type(ids::kDebondLengthBoxes[3], "25");
    EXPECT_EQ(undo->text().toStdString(), "&Undo typing in Debond Length 3\tCtrl+Z");
    length->selectAll();
    QTest::keyClick(length, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "25");
    run->Command(ids::kEditUndo);  // both keystrokes
    EXPECT_EQ(length->text(), before);
}

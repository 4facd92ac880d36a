// The program on screen: start-up on an example folder, typing into the grid, the commands of the
// menu and the keys, Continue and closing.
#include "AppFixture.h"

#include "app/FormHints.h"
#include "app/StatusLine.h"
#include "section/FormHints.h"

#include "app/DialogWidgets.h"
#include "app/FormWindow.h"
#include "app/MainFrm.h"
#include "app/PictureDock.h"
#include "app/QtUi.h"
#include "framework/ControlModel.h"
#include "resources/ControlIds.h"
#include "resources/FormDialog.h"
#include "resources/IntentBoxes.h"
#include "section/FormHints.h"
#include "support/RunFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kTypeIV = "aashto-type-iv-us";
constexpr const char* kCustom = "custom-grid-metric";
const int kCell = ids::GridCellId(1, 0);
const int kMirror = ids::GridCellId(1, 10);  // the mirror of row 1, column 0 of an AASHTO Type IV
constexpr const char* kInvalidCodeStart = "Invalid Strand Type \n";

std::string Text(QLineEdit* edit) { return edit->text().toStdString(); }

std::vector<std::string> MenuTexts(const QMenu* menu)
{
    std::vector<std::string> texts;
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return texts;
}

const QMenu* FileMenu(const CMainFrame& frame) { return frame.menuBar()->actions().at(0)->menu(); }

} // namespace

TEST(Window, StartsOnTheExampleShowingItsBeamLabelsAndCells)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    EXPECT_TRUE(run->boxes.empty());
    EXPECT_EQ(run->WindowTitle(), "Untitled - Tendra Pattern Generator");
    EXPECT_EQ(Text(run->Edit(ids::kBeamTypeName)), "TypeIV");
    EXPECT_EQ(Text(run->Edit(ids::kBeamLength)), "100");
    EXPECT_EQ(Text(run->Edit(ids::kBearingDistance)), "9");
    EXPECT_EQ(qobject_cast<QLabel*>(run->Control(ids::kLblBeamLength))->text().toStdString(), "Beam Length (ft)");
    EXPECT_FALSE(run->Edit(ids::kBeamLength)->isEnabled());

    // Entry cells take input, mirror cells show it only, cells outside the section are hidden.
    EXPECT_TRUE(run->Edit(kCell)->isVisible());
    EXPECT_TRUE(run->Edit(kCell)->isEnabled());
    EXPECT_TRUE(run->Edit(kMirror)->isVisible());
    EXPECT_FALSE(run->Edit(kMirror)->isEnabled());
    EXPECT_FALSE(run->Shown(ids::GridCellId(9, 0)));
    EXPECT_FALSE(run->Shown(ids::kBeamTypeCombo));
    EXPECT_TRUE(run->Control(ids::kContinue)->isVisible());
}

TEST(Window, PlacesTheFormInDialogUnitsOfItsFontAndFitsTheWindowToIt)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    FormWindow* form = run->App().Form();
    const shell::DialogUnits units = DialogUnitsFor(form->font(), res::kFormDialog);
    const shell::PixelRect cell = units.ToPixels(169, 119, 11, 14);
    EXPECT_EQ(run->Control(kCell)->geometry(), QRect(cell.x, cell.y, cell.width, cell.height));
    const shell::PixelRect button = units.ToPixels(401, 246, 50, 14);
    EXPECT_EQ(run->Control(ids::kContinue)->geometry(), QRect(button.x, button.y, button.width, button.height));
    EXPECT_EQ(form->size(), QSize(units.X(471), units.Y(267)));

    // No toolbar; a status line with the core's text; and with the section picture hidden a window
    // that cannot grow beyond the form.
    EXPECT_EQ(run->Frame().findChild<QToolBar*>(), nullptr);
    ASSERT_NE(run->Frame().findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(run->App().Hints()->Status()->text().toStdString(),
              section::StatusText(run->App().Session().View(), std::nullopt));
    // A control's tip is the core's, asked for when it is due.
    QWidget* continueButton = run->Control(ids::kContinue);
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), continueButton->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(continueButton, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), section::ControlTip(run->App().Session().View(), ids::kContinue));
    run->App().Picture()->ViewAction()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(run->Frame().minimumSize(), run->Frame().maximumSize());
    EXPECT_GE(run->Frame().width(), form->width());

    // The texts of the form fit their controls in this font.
    const QFontMetrics metrics(form->font());
    for (int id : {ids::kLblBeamLength, ids::kLblBearingDistance, ids::kLblBeamHeight}) {
        const QLabel* label = qobject_cast<QLabel*>(run->Control(id));
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << id;
    }
}

TEST(Window, ALargerFontGivesALargerFormOfTheSameLayout)
{
    const QFont original = QApplication::font();
    std::vector<QSize> sizes;
    std::vector<QRect> cells;
    for (int points : {9, 18}) {
        QFont font = original;
        font.setPointSize(points);
        QApplication::setFont(font);
        fw::ControlModel model(res::kFormDialog);
        FormWindow form(model, res::kFormDialog, nullptr);
        sizes.push_back(form.size());
        cells.push_back(form.Control(ids::kBottomCover)->geometry());
    }
    QApplication::setFont(original);
    const double ratio = static_cast<double>(sizes[1].width()) / sizes[0].width();
    EXPECT_GT(ratio, 1.6);
    EXPECT_LT(ratio, 2.4);
    EXPECT_NEAR(static_cast<double>(sizes[1].height()) / sizes[0].height(), 2.0, 0.4);
    // A control stays at the same place relative to the form.
    EXPECT_NEAR(static_cast<double>(cells[1].x()) / sizes[1].width(), static_cast<double>(cells[0].x()) / sizes[0].width(), 0.01);
}

TEST(Window, MenuAndKeysComeFromTheResources)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    const QList<QAction*> menus = run->Frame().menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);  // the View menu of the section picture before Help
    EXPECT_EQ(menus[0]->text().toStdString(), "&File");
    EXPECT_EQ(menus[1]->text().toStdString(), "&Edit");
    EXPECT_EQ(menus[3]->text().toStdString(), "&Help");
    EXPECT_EQ(MenuTexts(FileMenu(run->Frame())),
              (std::vector<std::string>{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S",
                                        "Save &As...\tCtrl+Shift+S", "Export Section &Picture...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(MenuTexts(menus[1]->menu()),
              (std::vector<std::string>{"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C",
                                        "&Paste\tCtrl+V", "&Delete\tDel", "-", "Select &All\tCtrl+A", "-",
                                        "&Fill by Count", "Find a &Debonding"}));
    EXPECT_EQ(MenuTexts(menus[2]->menu()), (std::vector<std::string>{"&Section Picture", "&Larger Section Picture\tF11", "-", "Check &Settings..."}));
    EXPECT_EQ(MenuTexts(menus[3]->menu()), std::vector<std::string>{"&About tendra..."});
    EXPECT_EQ(run->Frame().Action(ids::kFileOpen)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(run->Frame().Action(ids::kFileSaveAs)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    for (const QAction* action : FileMenu(run->Frame())->actions()) {
        if (action->text() == "Recent File") {
            EXPECT_FALSE(action->isEnabled());
        }
    }
}

TEST(Window, StartUpMessagesAppearBeforeTheWindow)
{
    auto run = AppFixture::OnExample(kCustom);  // no coord.dat
    ASSERT_TRUE(run->Start());
    ASSERT_EQ(run->boxes.size(), 1u);
    const ShownBox& box = run->boxes[0];
    EXPECT_EQ(box.text, "Unable to Open Coord.dat File!\nMicroStation output will not be created.");
    EXPECT_EQ(box.caption, "Tendra Pattern Generator");
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_TRUE(box.modal);
    EXPECT_FALSE(box.windowVisible);
    // The custom grid's size boxes are on the form.
    EXPECT_TRUE(run->Edit(ids::kRows)->isVisible());
    EXPECT_TRUE(run->Edit(ids::kColumns)->isVisible());
}

TEST(Window, CellsFirstShownLaterGetWidgetsInTheTemplatesTabOrder)
{
    auto run = AppFixture::OnExample(kCustom);
    ASSERT_TRUE(run->Start());
    const fw::ControlModel& model = run->App().Session().View().Controls();
    const auto cellsShown = [&] {
        std::vector<int> shown;
        for (int row = 1; row <= 9; ++row)
            for (int column = 0; column <= 20; ++column)
                if (model.Get(ids::GridCellId(row, column)).shown)
                    shown.push_back(ids::GridCellId(row, column));
        return shown;
    };
    const std::vector<int> before = cellsShown();
    run->Type(ids::kRows, "9");
    run->PressEnter(ids::kRows);
    run->Type(ids::kColumns, "28");
    run->PressEnter(ids::kColumns);
    const std::vector<int> after = cellsShown();
    ASSERT_GT(after.size(), before.size());

    std::vector<const QWidget*> created;  // every widget of the form, in the template's order
    for (const fw::ControlTemplate& control : res::kFormDialog.controls)
        if (const QWidget* widget = run->Control(control.id); widget && !std::count(created.begin(), created.end(), widget))
            created.push_back(widget);
    for (int id : after) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(run->Shown(id));
        EXPECT_EQ(Text(run->Edit(id)), model.GetText(id));
        EXPECT_EQ(run->Control(id)->isEnabled(), model.Get(id).enabled);
        // Tab leaves the previous control of the template that takes focus for this one.
        auto at = std::find(created.begin(), created.end(), run->Control(id));
        ASSERT_NE(at, created.end());
        const QWidget* previous = nullptr;
        while (at != created.begin() && !previous)
            if ((*--at)->focusPolicy() != Qt::NoFocus)
                previous = *at;
        ASSERT_NE(previous, nullptr);
        const QWidget* next = previous->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, run->Control(id));
    }

    // A cell created now takes the engineer's codes like one created at start.
    const int entry = ids::GridCellId(9, 0);
    ASSERT_TRUE(std::find(before.begin(), before.end(), entry) == before.end());
    run->Type(entry, "S");
    EXPECT_EQ(model.GetText(entry), "S");
}

TEST(Window, AGridSizeIsAppliedOnEnterAndAskedAboutWhenItRemovesStrands)
{
    auto run = AppFixture::OnExample(kCustom);
    ASSERT_TRUE(run->Start());
    run->Type(ids::kRows, "2");
    run->PressEnter(ids::kRows);
    ASSERT_TRUE(run->Shown(ids::GridCellId(2, 0)));
    run->Type(ids::GridCellId(2, 0), "S");
    run->boxes.clear();

    run->Type(ids::kRows, "1");  // typed only: the grid stays
    EXPECT_TRUE(run->Shown(ids::GridCellId(2, 0)));
    EXPECT_TRUE(run->boxes.empty());

    run->PressEnter(ids::kRows);  // answered No
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text, "The new grid size removes strands from the layout.\nChange the grid size anyway?");
    EXPECT_EQ(run->boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Text(run->Edit(ids::kRows)), "2");
    EXPECT_EQ(Text(run->Edit(ids::GridCellId(2, 0))), "S");
}

TEST(Window, StartFailsWhenTheLayoutFileCannotBeOpened)
{
    auto run = AppFixture::OnExample(kTypeIV);
    EXPECT_FALSE(run->Start(run->folder.File("missing.inp")));
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text, "Failed to open document.");
    EXPECT_EQ(run->App().MainFrame(), nullptr);  // no window was built
}

TEST(Window, ATypedCodeShowsItsMirrorAndTheStrandCount)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(kCell, "S");
    EXPECT_EQ(Text(run->Edit(kCell)), "S");
    EXPECT_EQ(Text(run->Edit(kMirror)), "S");
    EXPECT_EQ(Text(run->Edit(ids::kStrandCount)), "2");
    EXPECT_TRUE(run->boxes.empty());

    // A cell takes one typed character: a second one is refused by the box itself.
    QTest::keyClick(run->Edit(kCell), Qt::Key_End);
    QTest::keyClicks(run->Edit(kCell), "D");
    EXPECT_EQ(Text(run->Edit(kCell)), "S");

    // Deleting the code takes the strand pair away again.
    QTest::keyClick(run->Edit(kCell), Qt::Key_Backspace);
    EXPECT_EQ(Text(run->Edit(kCell)), "");
    EXPECT_EQ(Text(run->Edit(kMirror)), "");
    EXPECT_EQ(Text(run->Edit(ids::kStrandCount)), "0");
}

TEST(Window, ALongerTextThatTheProgramSetIsShownWholeAndCanOnlyShrink)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    fw::ControlModel& model = run->App().Session().View().Controls();
    {
        fw::ControlModel::ScopedSuppression quiet(model);
        model.SetText(kCell, "SD");
    }
    QLineEdit* cell = run->Edit(kCell);
    EXPECT_EQ(Text(cell), "SD");
    cell->setFocus();
    QTest::keyClick(cell, Qt::Key_End);
    QTest::keyClicks(cell, "S");
    EXPECT_EQ(Text(cell), "SD");
    QTest::keyClick(cell, Qt::Key_Backspace);
    EXPECT_EQ(Text(cell), "S");
    EXPECT_EQ(Text(run->Edit(kMirror)), "S");  // the edit reached the cell's rule
}

TEST(Window, ARefusedCodeIsReportedAndTheCellIsEmptiedAndFocused)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(ids::GridCellId(1, 1), "S");
    run->Type(kCell, "Q");
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text.rfind(kInvalidCodeStart, 0), 0u) << run->boxes[0].text;
    EXPECT_EQ(run->boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(run->boxes[0].caption, "Tendra Pattern Generator");
    EXPECT_TRUE(run->boxes[0].windowVisible);
    EXPECT_EQ(Text(run->Edit(kCell)), "");
    EXPECT_EQ(Text(run->Edit(ids::kStrandCount)), "2");
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(kCell));
}

TEST(Window, EditingKeysWorkInTheFocusedCell)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    QLineEdit* cell = run->Edit(kCell);
    run->Type(kCell, "S");
    ASSERT_EQ(Text(run->Edit(kMirror)), "S");

    // Alt+Backspace undoes, as Ctrl+Z does, and the cell's rule follows.
    QTest::keyClick(cell, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Text(cell), "");
    EXPECT_EQ(Text(run->Edit(kMirror)), "");

    // Shift+Insert pastes.
    QApplication::clipboard()->setText("s");
    QTest::keyClick(cell, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Text(cell), "s");
    EXPECT_EQ(Text(run->Edit(kMirror)), "s");

    // Pasting two characters is refused like typing them.
    QApplication::clipboard()->setText("SS");
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(cell), "s");
}

TEST(Window, ContinueWritesTheFilesAndEndsTheProgramWithoutAsking)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(kCell, "S");
    ASSERT_TRUE(run->App().Session().Document().IsModified());
    run->Click(ids::kContinue);
    EXPECT_TRUE(run->boxes.empty());
    EXPECT_FALSE(run->Frame().isVisible());
    for (const std::string& file : kRunFiles)
        EXPECT_TRUE(run->folder.Exists(file)) << file;
}

TEST(Window, ContinueRefusedByTheCheckKeepsTheWindowOpen)
{
    auto run = AppFixture::OnExample(kCustom);
    ASSERT_TRUE(run->Start());
    run->boxes.clear();
    run->Type(ids::kBottomCover, "0");
    run->Click(ids::kContinue);
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text, "Bottom Cover must be greater than 0");
    EXPECT_TRUE(run->Frame().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(ids::kBottomCover));
    EXPECT_TRUE(run->Edit(ids::kBottomCover)->hasSelectedText());
    EXPECT_FALSE(run->folder.Exists("input.inp"));
}

TEST(Window, EnableAllStrandsClearsTheBlockedPositions)
{
    auto run = AppFixture::OnExample(kCustom);
    ASSERT_TRUE(run->Start());
    run->Type(kCell, "X");
    ASSERT_EQ(Text(run->Edit(kCell)), "X");
    ASSERT_TRUE(run->Control(ids::kEnableAllStrands)->isVisible());
    run->Click(ids::kEnableAllStrands);
    EXPECT_EQ(Text(run->Edit(kCell)), "");
    EXPECT_TRUE(run->Edit(kCell)->isEnabled());
}

TEST(Window, SaveAsThenSaveShowsTheDialogAgainAndKeepsTheRecentFile)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(kCell, "S");
    const std::string first = run->folder.File("first.inp");
    run->filePaths.push_back(first);
    run->Command(ids::kFileSaveAs);
    ASSERT_EQ(run->fileDialogModes, std::vector<int>{QFileDialog::AcceptSave});
    EXPECT_TRUE(run->folder.Exists("first.inp"));
    EXPECT_EQ(run->WindowTitle(), first + " - Tendra Pattern Generator");
    ASSERT_NE(run->Frame().Action(ids::kFileMru1), nullptr);
    EXPECT_EQ(run->Frame().Action(ids::kFileMru1)->text().toStdString(), "&1 " + first);
    EXPECT_EQ(MenuTexts(FileMenu(run->Frame()))[6], "&1 " + first);  // in place of "Recent File"
    EXPECT_EQ(run->settings->value("Recent File List/File1").toString().toStdString(), first);

    // Save has no path name to go to after Save As: the dialog comes again (here by its key).
    QTest::keyClick(&run->Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(run->fileDialogModes.size(), 2u);

    // The next run finds the file in its recent-file list.
    AppFixture next;
    next.settings = std::make_unique<QSettings>(run->settings->fileName(), QSettings::IniFormat);
    CTendraApp again(*next.settings);
    again.Ui().SetDialogRunner([](QDialog&) { return int(QMessageBox::Ok); });
    ASSERT_TRUE(again.InitInstance(run->folder.Path(), std::nullopt));
    ASSERT_NE(again.MainFrame()->Action(ids::kFileMru1), nullptr);
    EXPECT_EQ(again.MainFrame()->Action(ids::kFileMru1)->text().toStdString(), "&1 " + first);
}

TEST(Window, TheTitleMarksUnsavedChangesOfCellsAndBoxes)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    EXPECT_EQ(run->WindowTitle(), "Untitled - Tendra Pattern Generator");
    run->Type(kCell, "3");
    EXPECT_EQ(run->WindowTitle(), "Untitled* - Tendra Pattern Generator");
    const std::string path = run->folder.File("layout.inp");
    run->filePaths.push_back(path);
    run->Command(ids::kFileSaveAs);
    EXPECT_EQ(run->WindowTitle(), path + " - Tendra Pattern Generator");
    run->Type(ids::kDebondLengthBoxes[3], "12");
    EXPECT_EQ(run->WindowTitle(), path + "* - Tendra Pattern Generator");
}

TEST(Window, FileDialogsStartInTheProgramFolderThenInTheFolderLastUsed)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    std::filesystem::create_directory(run->folder.File("jobs"));
    const std::string jobs = run->folder.File("jobs/");

    run->Command(ids::kFileOpen);  // cancelled: no folder used
    run->filePaths.push_back(jobs + "girder.inp");
    run->Command(ids::kFileSaveAs);
    run->Command(ids::kFileOpen);
    QAction* exportAction = run->Frame().Action(ids::kFileExportPicture);
    ASSERT_NE(exportAction, nullptr);
    exportAction->trigger();
    EXPECT_EQ(run->fileDialogFolders, (std::vector<std::string>{run->folder.Path(), run->folder.Path(), jobs, jobs}));

    // Remembered with the recent files: the next run starts there too.
    EXPECT_EQ(run->settings->value("Recent File List/Last Folder").toString().toStdString(), jobs);
    AppFixture next;
    next.settings = std::make_unique<QSettings>(run->settings->fileName(), QSettings::IniFormat);
    CTendraApp again(*next.settings);
    std::vector<std::string> folders;
    again.Ui().SetDialogRunner([&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog))
            folders.push_back(files->directory().absolutePath().toStdString() + "/");
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(again.InitInstance(run->folder.Path(), std::nullopt));
    again.MainFrame()->Action(ids::kFileOpen)->trigger();
    EXPECT_EQ(folders, std::vector<std::string>{jobs});
}

TEST(Window, OpenLoadsTheFileIntoTheFormAndTheTitle)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(kCell, "S");
    run->filePaths.push_back(run->folder.File("layout.inp"));
    run->Command(ids::kFileSaveAs);
    run->Command(ids::kFileNew);
    EXPECT_EQ(Text(run->Edit(kCell)), "");
    EXPECT_EQ(run->WindowTitle(), "Untitled - Tendra Pattern Generator");

    run->filePaths.push_back(run->folder.File("layout.inp"));
    run->Command(ids::kFileOpen);
    EXPECT_EQ(run->fileDialogModes.back(), QFileDialog::AcceptOpen);
    EXPECT_EQ(run->fileDialogFilters.back(), "All Files (*)");
    EXPECT_EQ(Text(run->Edit(kCell)), "S");
    EXPECT_EQ(Text(run->Edit(kMirror)), "S");
    EXPECT_EQ(run->WindowTitle(), "layout.inp - Tendra Pattern Generator");

    // Started with the file on the command line, the window opens on it.
    auto second = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(second->Start(run->folder.File("layout.inp")));
    EXPECT_EQ(Text(second->Edit(kMirror)), "S");
    EXPECT_EQ(second->WindowTitle(), "layout.inp - Tendra Pattern Generator");
}

TEST(Window, ClosingAfterAnAcceptedCodeAsksWhetherToSave)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(kCell, "S");
    run->questionAnswers.push_back(QMessageBox::Cancel);
    run->Frame().close();
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text, "Save changes to Untitled?");
    EXPECT_EQ(run->boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(run->boxes[0].caption, "Tendra Pattern Generator");
    EXPECT_TRUE(run->Frame().isVisible());

    // Exit asks the same; No closes without saving.
    run->questionAnswers.push_back(QMessageBox::No);
    run->Command(ids::kAppExit);
    EXPECT_EQ(run->boxes.size(), 2u);
    EXPECT_FALSE(run->Frame().isVisible());
    EXPECT_FALSE(run->folder.Exists("input.inp"));
}

TEST(Window, AMessageShowsAPathBeyondAsciiAndATypedTextWhole)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->boxes.clear();
    run->Type(kCell, "S");
    // A folder that is not there yet: the failed save names it as it is.
    const std::string folder = run->folder.File("Br\xc3\xbc" "cke \xce\xa9");
    const std::string layout = folder + "/Tr\xc3\xa4ger \xce\xa9.inp";
    run->filePaths.push_back(layout);
    run->Command(ids::kFileSaveAs);
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text.rfind("Unable to write " + layout + ": ", 0), 0u) << run->boxes[0].text;

    // Saved there once it is; then the save question names the file whole.
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    run->filePaths.push_back(layout);
    run->Command(ids::kFileSaveAs);
    ASSERT_EQ(run->boxes.size(), 1u);
    run->Type(ids::GridCellId(2, 0), "S");
    run->questionAnswers.push_back(QMessageBox::Cancel);
    run->Frame().close();
    ASSERT_EQ(run->boxes.size(), 2u);
    EXPECT_EQ(run->boxes[1].text, "Save changes to " + layout + "?");

    // A count with a letter beyond ASCII (pasted: the test's key clicks are ASCII only): the
    // message quotes the box as it reads.
    run->Edit(res::kFillCountBox)->setText(QStringLiteral("St\u00fcck"));
    run->Click(res::kFillButton);
    ASSERT_EQ(run->boxes.size(), 3u);
    EXPECT_NE(run->boxes[2].text.find("('St\xc3\xbc" "ck')"), std::string::npos) << run->boxes[2].text;
}

TEST(Window, ClosingAfterAnEditOfABoxAsks)
{
    auto run = AppFixture::OnExample(kCustom);
    ASSERT_TRUE(run->Start());
    run->boxes.clear();
    run->Type(ids::kBottomCover, "80");
    run->Frame().close();  // the question answered No
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text, "Save changes to Untitled?");
    EXPECT_FALSE(run->Frame().isVisible());
}

TEST(Window, AboutBoxShowsTheIconAndAnOkButton)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Command(ids::kAppAbout);
    ASSERT_EQ(run->dialogs.size(), 1u);
    EXPECT_EQ(run->dialogs[0].title, "About tendra");
    EXPECT_EQ(run->dialogs[0].buttons, std::vector<std::string>{"OK"});
    EXPECT_TRUE(run->dialogs[0].showsIcon);
    EXPECT_FALSE(run->Frame().windowIcon().isNull());
}

TEST(Window, AMessageBoxIsModalAndClosedByOk)
{
    QtUi ui;  // the real dialog runner
    std::string seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = box->windowTitle().toStdString() + "|" + box->text().toStdString() + "|" +
               std::to_string(box->icon() == QMessageBox::Warning);
        box->button(QMessageBox::Ok)->click();
    });
    ui.ShowMessage("first\rsecond");
    EXPECT_EQ(seen, "Tendra Pattern Generator|first\nsecond|1");
}

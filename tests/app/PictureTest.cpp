// The section picture on screen: shown beside the form and hidden from the View menu, redrawn
// after cell edits, box edits, File New and Open, a click on a strand position focusing its entry cell, the arrow
// keys over the grid, the offscreen rendering of picture and elevation, and the export to PNG,
// PDF and SVG through the answerable file dialog.
#include "AppFixture.h"

#include "app/ChecksSettings.h"
#include "app/ElevationView.h"
#include "app/MainFrm.h"
#include "app/PictureDock.h"
#include "app/PictureExport.h"
#include "app/PicturePanel.h"
#include "app/SectionPicture.h"
#include "document/TendraDoc.h"
#include "section/Elevation.h"
#include "section/SectionDrawing.h"
#include "form/TendraView.h"
#include "resources/ControlIds.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <set>

namespace {

constexpr const char* kTypeIV = "aashto-type-iv-us";  // US units, with coord.dat

PicturePanel& Panel(AppFixture& run) { return *run.App().Picture()->Panel(); }

QAction* ViewAction(const CMainFrame& frame, const QString& text)
{
    for (QAction* menu : frame.menuBar()->actions())
        if (menu->menu())
            for (QAction* action : menu->menu()->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

// Distinct colours in an image: a blank or single-colour picture has one or two.
std::size_t Colours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST(Picture, ShownBesideTheFormAndHiddenFromTheViewMenu)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    QWidget* panel = run->App().Picture()->Panel();
    EXPECT_TRUE(panel->isVisible());
    const QList<QAction*> menus = run->Frame().menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[2]->text().toStdString(), "&View");
    QAction* toggle = ViewAction(run->Frame(), QStringLiteral("&Section Picture"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());

    // While shown the window can grow and the picture with it; hidden, the window fits the form.
    const QSize before = Panel(*run).Picture()->size();
    run->Frame().resize(run->Frame().width() + 200, run->Frame().height() + 100);
    QApplication::processEvents();
    EXPECT_GT(Panel(*run).Picture()->width(), before.width());
    toggle->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(run->Frame().minimumSize(), run->Frame().maximumSize());
    toggle->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(panel->isVisible());
}

TEST(Picture, RedrawnAfterEveryAcceptedCellEditAndFileNew)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    EXPECT_TRUE(Panel(*run).Picture()->Geometry().strands.empty());
    EXPECT_FALSE(Panel(*run).Picture()->Geometry().schematic);  // the outline of coord.dat

    run->Type(ids::GridCellId(1, 0), "3");
    ASSERT_EQ(Panel(*run).Picture()->Geometry().strands.size(), 2u);  // the strand and its mirror
    EXPECT_EQ(Panel(*run).Picture()->Geometry().strands[0].group, 3);
    EXPECT_TRUE(Panel(*run).Summary()->text().contains(QStringLiteral("Strands:")));
    EXPECT_FALSE(Panel(*run).Elevation()->Elevation().lines.empty());

    run->Type(ids::GridCellId(1, 1), "Q");  // refused: the picture keeps what the form holds
    EXPECT_EQ(Panel(*run).Picture()->Geometry().strands.size(), 2u);

    run->Command(ids::kFileNew);
    EXPECT_TRUE(Panel(*run).Picture()->Geometry().strands.empty());
}

TEST(Picture, ABoxEditNewAndOpenEachRedrawThePictureAndTheSummary)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    PicturePanel& panel = Panel(*run);
    const CTendraView& view = run->App().Session().View();
    run->Type(ids::GridCellId(1, 5), "D");  // the web column: the drape boxes open
    run->Type(ids::kDrapeEndDepth, "8");
    const QString at8 = panel.Summary()->text();

    // A number typed into a box is drawn at once: it is the form's member as soon as it is typed.
    run->Type(ids::kDrapeEndDepth, "20");
    EXPECT_NE(panel.Summary()->text(), at8);
    EXPECT_DOUBLE_EQ(panel.Input().drapeEndDepth, 20.0 / 12.0);
    EXPECT_EQ(view.Form().m_drapeEndDepth, 20.0);
    EXPECT_TRUE(panel.UnreadBoxes()->isHidden());

    // A text that is no number: the last number stays in the picture and the panel names the box.
    run->Type(ids::kDrapeEndDepth, "20x");
    EXPECT_DOUBLE_EQ(panel.Input().drapeEndDepth, 20.0 / 12.0);
    EXPECT_FALSE(panel.UnreadBoxes()->isHidden());
    EXPECT_TRUE(panel.UnreadBoxes()->text().contains(QStringLiteral("Top of Beam to Bottom Draped Strand at Beam End (in)")));
    run->Type(ids::kDrapeEndDepth, "20");

    const std::string path = run->folder.File("layout.inp");
    run->filePaths.push_back(path);
    run->Command(ids::kFileSaveAs);
    const QString saved = panel.Summary()->text();

    run->Command(ids::kFileNew);
    EXPECT_TRUE(panel.Picture()->Geometry().strands.empty());
    EXPECT_NE(panel.Summary()->text(), saved);

    run->filePaths.push_back(path);
    run->Command(ids::kFileOpen);
    EXPECT_EQ(panel.Picture()->Geometry().strands.size(), 1u);
    EXPECT_DOUBLE_EQ(panel.Input().drapeEndDepth, 20.0 / 12.0);
    EXPECT_EQ(panel.Summary()->text(), saved);
    EXPECT_TRUE(run->boxes.empty());
}

TEST(Picture, AClickOnAPositionFocusesItsEntryCellAndTheArrowKeysMoveOverTheGrid)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Frame().activateWindow();
    SectionPicture* picture = Panel(*run).Picture();

    // Row 1, column 10 of a Type IV is the read-only mirror of column 0.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, picture->PointOf(10, 0).toPoint());
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(ids::GridCellId(1, 0)));

    QTest::keyClick(run->Edit(ids::GridCellId(1, 0)), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(ids::GridCellId(1, 1)));
    QTest::keyClick(run->Edit(ids::GridCellId(1, 1)), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(ids::GridCellId(2, 1)));
    QTest::keyClick(run->Edit(ids::GridCellId(2, 1)), Qt::Key_Left);
    QTest::keyClick(run->Edit(ids::GridCellId(2, 0)), Qt::Key_Left);  // the edge: stays
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(ids::GridCellId(2, 0)));
}

TEST(Picture, CellsShownAfterTheStartRedrawThePictureAndMoveWithTheArrowKeys)
{
    auto run = AppFixture::OnExample("custom-grid-metric");
    ASSERT_TRUE(run->Start());
    run->Frame().activateWindow();
    ASSERT_FALSE(run->Shown(ids::GridCellId(9, 0)));
    run->Type(ids::kRows, "9");
    run->PressEnter(ids::kRows);
    run->Type(ids::kColumns, "28");
    run->PressEnter(ids::kColumns);
    ASSERT_TRUE(run->Shown(ids::GridCellId(9, 0)));

    run->Type(ids::GridCellId(9, 0), "S");
    EXPECT_EQ(Panel(*run).Picture()->Geometry().strands.size(), 2u);  // the strand and its mirror
    QTest::keyClick(run->Edit(ids::GridCellId(9, 0)), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(ids::GridCellId(8, 0)));
}

TEST(Picture, TheWheelAndTheKeysZoomAndALargerWindowFollowsTheEdits)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    SectionPicture* picture = Panel(*run).Picture();
    const double fitted = picture->Layout().mapping.scale;

    // Two notches in about a strand position: it stays under the cursor, drawn larger.
    const QPointF at = picture->PointOf(3, 0);
    QWheelEvent wheel(at, picture->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(picture, &wheel);
    EXPECT_DOUBLE_EQ(picture->Zoom().Factor(), 1.25 * 1.25);
    EXPECT_NEAR(picture->PointOf(3, 0).x(), at.x(), 1e-6);
    EXPECT_NEAR(picture->PointOf(3, 0).y(), at.y(), 1e-6);
    EXPECT_GT(picture->Layout().strandRadius, section::kMinStrandRadius);
    QTest::keyClick(picture, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(picture->Layout().mapping.scale, fitted * 1.25 * 1.25 * 1.25);
    QTest::keyClick(picture, Qt::Key_0);
    EXPECT_TRUE(picture->Zoom().Fitted());
    EXPECT_DOUBLE_EQ(picture->Layout().mapping.scale, fitted);

    // The larger window draws the same section larger and follows a typed code.
    QAction* larger = run->Frame().Action(ids::kViewLargerPicture);
    ASSERT_NE(larger, nullptr);
    larger->trigger();
    QWidget* window = run->App().Picture()->LargerView();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    SectionPicture* big = run->App().Picture()->LargerPicture();
    EXPECT_GT(big->Layout().mapping.scale, fitted);
    run->Type(ids::GridCellId(1, 0), "S");
    EXPECT_EQ(big->Geometry().strands.size(), 2u);
}

TEST(Picture, PictureAndElevationDrawOffscreen)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(ids::GridCellId(1, 0), "S");
    run->Type(ids::GridCellId(1, 1), "2");
    run->Type(ids::GridCellId(5, 5), "D");

    PicturePanel& panel = Panel(*run);
    const QImage section = panel.Picture()->grab().toImage();
    EXPECT_GT(Colours(section), 10u);
    panel.Tabs()->setCurrentIndex(1);
    const QImage elevation = panel.Elevation()->grab().toImage();
    EXPECT_GT(Colours(elevation), 10u);
    // A panel squeezed to almost nothing still draws.
    panel.Picture()->resize(3, 3);
    EXPECT_FALSE(panel.Picture()->grab().isNull());
}

TEST(Picture, TheKeptGroundNeverShowsAStalePicture)
{
    // The picture keeps its drawn outline between edits: what it shows must still equal a fresh
    // drawing after a typed code and after a resize.
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    SectionPicture* picture = Panel(*run).Picture();
    const auto fresh = [picture] {
        QImage image(picture->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setFont(picture->font());
        PaintSection(painter, QRectF(image.rect()), picture->Input(), picture->Geometry());
        return image;
    };
    const auto shown = [picture] { return picture->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    const QImage empty = shown();
    EXPECT_EQ(empty, fresh());

    run->Type(ids::GridCellId(1, 0), "S");
    const QImage typed = shown();
    EXPECT_NE(typed, empty);
    EXPECT_EQ(typed, fresh());

    picture->resize(picture->width() - 40, picture->height() + 30);
    EXPECT_EQ(shown(), fresh());
}

TEST(Picture, ExportWritesPngPdfOrSvgThroughTheFileDialogAndSaysWhatItWrote)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(ids::GridCellId(1, 0), "S");
    QAction* exportAction = ViewAction(run->Frame(), QStringLiteral("Export Section &Picture..."));
    ASSERT_NE(exportAction, nullptr);

    // No extension: PNG, the first type, as two images; the message names both.
    run->filePaths.push_back(run->folder.File("picture"));
    exportAction->trigger();
    ASSERT_EQ(run->fileDialogFilters.size(), 1u);
    EXPECT_EQ(run->fileDialogFilters[0], "PNG image (*.png);PDF document (*.pdf);SVG drawing (*.svg)");
    QImage written(QString::fromStdString(run->folder.File("picture.png")));
    ASSERT_FALSE(written.isNull());
    EXPECT_GT(Colours(written), 10u);
    EXPECT_FALSE(QImage(QString::fromStdString(run->folder.File("picture-elevation.png"))).isNull());
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text, "The section picture was written to these files:\n" + run->folder.File("picture.png") + "\n"
                                      + run->folder.File("picture-elevation.png"));

    run->filePaths.push_back(run->folder.File("picture.PDF"));
    exportAction->trigger();
    EXPECT_EQ(run->folder.Read("picture.PDF").substr(0, 5), "%PDF-");
    run->filePaths.push_back(run->folder.File("picture.svg"));
    exportAction->trigger();
    const std::string svg = run->folder.Read("picture.svg");
    EXPECT_NE(svg.find("<svg xmlns="), std::string::npos);
    EXPECT_NE(svg.find(">TypeIV - Untitled</text>"), std::string::npos);
    ASSERT_EQ(run->boxes.size(), 3u);
    EXPECT_EQ(run->boxes[2].text, "The section picture was written to:\n" + run->folder.File("picture.svg"));

    // A folder that does not exist: the engineer is told; nothing claims success.
    run->filePaths.push_back(run->folder.File("missing/picture.png"));
    exportAction->trigger();
    ASSERT_EQ(run->boxes.size(), 4u);
    EXPECT_NE(run->boxes[3].text.find("Unable to write the section picture"), std::string::npos);

    // Cancelled: nothing written, nothing said.
    exportAction->trigger();
    EXPECT_EQ(run->boxes.size(), 4u);

    // The result files are untouched by all of this.
    EXPECT_FALSE(run->folder.Exists("dgn.dat"));
    EXPECT_FALSE(run->folder.Exists("input.inp"));
}

// The value of the checks' setting row `name`.
std::string SettingShown(AppFixture& run, const char* name)
{
    for (const section::TableRow& row : Panel(run).Checks()->Shown().rows)
        if (row.left.front().text == name)
            return row.right.front().text;
    return "<no such row>";
}

TEST(Picture, CheckSettingsAreEditedKeptAndShownWithTheChecks)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    EXPECT_EQ(SettingShown(*run, "Debonding rules"), "AASHTO LRFD 9th Edition (2020)");
    // The line above the table counts what failed; a rule not checked comes before those kept.
    const section::Table& checks = Panel(*run).Checks()->Shown();
    EXPECT_EQ(checks.title + checks.note, "Advisory checks: 0 breached, 1 not checked, of 14 rules");
    EXPECT_EQ(checks.rows.front().right.front().text.substr(0, 13), "Not checked: ");
    QAction* edit = ViewAction(run->Frame(), QStringLiteral("Check &Settings..."));
    ASSERT_NE(edit, nullptr);

    // The engineer picks the 8th edition and a 2 in cover, and confirms.
    run->App().Ui().SetDialogRunner([](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("Edition"))->setCurrentIndex(1);
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("MinClearCover"))->setValue(2.0);
        return static_cast<int>(QDialog::Accepted);
    });
    edit->trigger();
    EXPECT_EQ(SettingShown(*run, "Debonding rules"), "AASHTO LRFD 8th Edition (2017)");
    const section::CheckSettings kept = LoadCheckSettings(*run->settings);
    EXPECT_EQ(kept.edition, section::DebondEdition::Eighth2017);
    EXPECT_EQ(kept.minClearCover, 2.0);
    EXPECT_EQ(kept.fps, 270.0);

    // Cancelled: nothing changes.
    run->App().Ui().SetDialogRunner([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    edit->trigger();
    EXPECT_EQ(LoadCheckSettings(*run->settings), kept);
}

} // namespace

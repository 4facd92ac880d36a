// The section picture on screen: shown beside the form and hidden from the View menu, redrawn
// after cell edits, box edits, File New and Open, a click on a strand position focusing its entry cell, the arrow
// keys over the grid, the offscreen rendering of picture and elevation, and the export to PNG
// and PDF through the answerable file dialog.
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

TEST(Picture, ExportWritesPngOrPdfThroughTheFileDialogAndReportsAFailure)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(ids::GridCellId(1, 0), "S");
    QAction* exportAction = ViewAction(run->Frame(), QStringLiteral("Export Section &Picture..."));
    ASSERT_NE(exportAction, nullptr);

    run->filePaths.push_back(run->folder.File("picture"));  // no extension: PNG, the first type
    exportAction->trigger();
    ASSERT_EQ(run->fileDialogFilters.size(), 1u);
    EXPECT_EQ(run->fileDialogFilters[0], "PNG image (*.png);PDF document (*.pdf)");
    QImage written(QString::fromStdString(run->folder.File("picture.png")));
    ASSERT_FALSE(written.isNull());
    EXPECT_GT(Colours(written), 10u);
    EXPECT_FALSE(QImage(QString::fromStdString(run->folder.File("picture-elevation.png"))).isNull());

    run->filePaths.push_back(run->folder.File("picture.PDF"));
    exportAction->trigger();
    EXPECT_EQ(run->folder.Read("picture.PDF").substr(0, 5), "%PDF-");

    // A folder that does not exist: the engineer is told; nothing claims success.
    run->filePaths.push_back(run->folder.File("missing/picture.png"));
    exportAction->trigger();
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_NE(run->boxes[0].text.find("Unable to write the section picture"), std::string::npos);

    // Cancelled: nothing written, nothing said.
    exportAction->trigger();
    EXPECT_EQ(run->boxes.size(), 1u);

    // The result files are untouched by all of this.
    EXPECT_FALSE(run->folder.Exists("dgn.dat"));
    EXPECT_FALSE(run->folder.Exists("input.inp"));
}

TEST(Picture, CheckSettingsAreEditedKeptAndShownAboveTheChecks)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    EXPECT_EQ(Panel(*run).Checks()->Rows().front().right.front().text.toStdString(), "AASHTO LRFD 9th Edition (2020)");
    QAction* edit = ViewAction(run->Frame(), QStringLiteral("Check &Settings..."));
    ASSERT_NE(edit, nullptr);

    // The engineer picks the 8th edition and a 1.5 in cover, and confirms.
    run->App().Ui().SetDialogRunner([](QDialog& dialog) {
        dialog.findChild<QComboBox*>(QStringLiteral("Edition"))->setCurrentIndex(1);
        dialog.findChild<QDoubleSpinBox*>(QStringLiteral("MinClearCover"))->setValue(1.5);
        return static_cast<int>(QDialog::Accepted);
    });
    edit->trigger();
    EXPECT_EQ(Panel(*run).Checks()->Rows().front().right.front().text.toStdString(), "AASHTO LRFD 8th Edition (2017)");
    const section::CheckSettings kept = LoadCheckSettings(*run->settings);
    EXPECT_EQ(kept.edition, section::DebondEdition::Eighth2017);
    EXPECT_EQ(kept.minClearCover, 1.5);
    EXPECT_EQ(kept.fps, 270.0);

    // Cancelled: nothing changes.
    run->App().Ui().SetDialogRunner([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    edit->trigger();
    EXPECT_EQ(LoadCheckSettings(*run->settings), kept);
}

} // namespace

TEST(Picture, GroupDigitsSitBesideTheirStrandsOverNoOther)
{
    // A dense row of debonded strands 8 px apart, with a straight one among them: rings too
    // small for a digit put it above or below, clear of every strand and every other digit.
    std::vector<QPointF> centres;
    std::vector<bool> debonded;
    for (int i = 0; i < 6; ++i) {
        centres.emplace_back(20 + 8 * i, 40);
        debonded.push_back(i != 2);
    }
    const std::vector<QRectF> boxes = GroupDigitBoxes(centres, debonded, 3.0, QSizeF(7, 11));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].isEmpty(), !debonded[i]) << i;
        if (!debonded[i])
            continue;
        EXPECT_LT(QLineF(boxes[i].center(), centres[i]).length(), 3.0 + 11) << i;  // beside its own ring
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].intersects(QRectF(centres[j] - QPointF(3, 3), QSizeF(6, 6)))) << i << " over " << j;
            if (j != i && debonded[j]) {
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
            }
        }
    }
    // A ring large enough holds its digit.
    const std::vector<QRectF> large = GroupDigitBoxes({QPointF(50, 50)}, {true}, 9.0, QSizeF(7, 11));
    EXPECT_EQ(large[0].center(), QPointF(50, 50));
}

TEST(Picture, TheElevationLabelsEachLineOnce)
{
    // Five row groups end on three lines: a straight and a debond group in each of the two
    // bottom rows, and a draped one higher up. Each line gets one label beside it.
    section::Elevation elevation;
    elevation.beamLength = 100;
    elevation.beamHeight = 4.5;
    elevation.stations = {0, 50, 100};
    const auto line = [](int row, int kind, int count, double depth) {
        return section::ElevationLine{row, kind, count, {depth, depth, depth}, kind < 10 ? 10.0 : 0.0};
    };
    elevation.lines = {line(0, CTendraDoc::kStraightKind, 8, 4.25), line(0, 3, 2, 4.25),
                       line(1, CTendraDoc::kStraightKind, 6, 4.0833), line(1, 5, 2, 4.0833),
                       line(5, CTendraDoc::kDrapedKind, 1, 3.0)};
    const QFont font = QApplication::font();
    const QRectF area(0, 0, 420, 260);
    const ElevationTexts texts = LayOutElevationTexts(QFontMetricsF(font), area, elevation, true);
    ASSERT_EQ(texts.labels.size(), 3u);
    EXPECT_EQ(texts.labels[0].text.toStdString(), "Row 6 D x1");
    EXPECT_EQ(texts.labels[1].text.toStdString(), "Row 2 S x6, 5 x2");
    EXPECT_EQ(texts.labels[2].text.toStdString(), "Row 1 S x8, 3 x2");
    for (std::size_t i = 0; i < texts.labels.size(); ++i) {
        const ElevationText& label = texts.labels[i];
        EXPECT_TRUE(area.contains(label.box)) << i;
        EXPECT_GE(label.box.left(), texts.plot.right()) << i;  // beyond the beam's end
        EXPECT_LE(std::abs(label.box.center().y() - label.lineY), QFontMetricsF(font).height()) << i;
        if (i > 0) {
            EXPECT_GE(label.box.top(), texts.labels[i - 1].box.bottom()) << i;
        }
    }
    // The caption wraps rather than running past a narrow picture.
    const ElevationTexts narrow = LayOutElevationTexts(QFontMetricsF(font), QRectF(0, 0, 200, 260), elevation, true);
    EXPECT_TRUE(QRectF(0, 0, 200, 260).contains(narrow.caption.box));
    EXPECT_GT(narrow.caption.box.height(), QFontMetricsF(font).height());
}

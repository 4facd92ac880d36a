// The window on the screens engineers use: laid out for each screen size and scale factor, it
// fits the free area, nothing lies over the form, the whole form shows wherever it fits (and
// scrolls where it does not), and every text of the panel fits its place. A scale factor shrinks
// the screen in logical pixels while fonts and the form keep their logical size, so a scale is
// laid out here as the screen it leaves. With TENDRA_SCREENSHOTS=FOLDER set, the README's
// screenshots of the window are written there.
#include "AppFixture.h"

#include "app/DrawingPainter.h"
#include "app/ElevationView.h"
#include "app/FormWindow.h"
#include "app/MainFrm.h"
#include "app/PictureDock.h"
#include "app/PicturePanel.h"
#include "app/SectionPicture.h"
#include "app/TextTable.h"
#include "resources/ControlIds.h"
#include "section/ElevationDrawing.h"
#include "section/TableLayout.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Two bottom rows with two debond groups and a draped strand in the web: long numbers and
// several lines in the elevation.
std::unique_ptr<AppFixture> StartWithAPattern()
{
    auto run = AppFixture::OnExample("aashto-type-iv-us");
    if (!run->Start())
        return nullptr;
    const char* const bottom[] = {"S", "3", "S", "S", "S", "S"};
    const char* const second[] = {"5", "S", "S", "S", "S", "S"};
    for (int column = 0; column < 6; ++column) {
        run->Type(ids::GridCellId(1, column), bottom[column]);
        run->Type(ids::GridCellId(2, column), second[column]);
    }
    run->Type(ids::GridCellId(5, 5), "D");
    return run;
}

// A widget's rectangle in its window's coordinates.
QRect InWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()); }

// Every text of the open panel fits its place: the tables are no narrower than their texts need,
// the tabs are not elided, the elevation's labels and caption lie inside it apart from each other.
void ExpectPanelTextsFit(PicturePanel& panel)
{
    for (const TextTable* table : {panel.Summary(), panel.Checks()})
        EXPECT_GE(table->width(), table->minimumSizeHint().width()) << table->text().left(40).toStdString();
    // The tables where the core puts them across the details' width.
    const QWidget& details = *panel.Checks()->parentWidget();
    const int gap = details.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, &details);
    const section::DetailsPlace place =
        section::PlaceDetails(panel.Checks()->Layouts(), panel.Summary()->Layouts(), details.width(), gap);
    const QRect checks = panel.Checks()->geometry();
    const QRect summary = panel.Summary()->geometry();
    EXPECT_EQ(checks.width(), static_cast<int>(place.checks.width));
    EXPECT_EQ(summary.width(), static_cast<int>(place.summary.width));
    if (place.sideBySide) {
        EXPECT_GT(summary.left(), checks.right());
        EXPECT_EQ(summary.top(), checks.top());
    } else {
        EXPECT_GT(summary.top(), checks.bottom());
    }
    const QTabBar* tabs = panel.Tabs()->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i))) << i;
    panel.Tabs()->setCurrentIndex(1);  // a page hidden behind its tab is laid out when shown
    QApplication::processEvents();
    const ElevationView& view = *panel.Elevation();
    const section::Box area{0, 0, static_cast<double>(view.width()), static_cast<double>(view.height())};
    const section::Canvas canvas = CanvasFor(area.width, area.height, view.font());
    const section::ElevationTexts texts = section::LayOutElevationTexts(canvas, view.Elevation(), true);
    ASSERT_FALSE(texts.labels.empty());
    for (std::size_t i = 0; i < texts.labels.size(); ++i) {
        const section::ElevationLabel& label = texts.labels[i];
        EXPECT_TRUE(area.Contains(label.box)) << label.text;
        EXPECT_GE(label.box.width, canvas.measure(label.text, canvas.textSize).width);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(label.box.Intersects(texts.labels[j].box)) << label.text;
    }
    EXPECT_TRUE(area.Contains(texts.captionBox)) << texts.caption.front();
    panel.Tabs()->setCurrentIndex(0);
}

} // namespace

TEST(WindowLayout, FitsEveryScreenAndScaleWithNoTextCutAndNothingOverTheForm)
{
    const auto run = StartWithAPattern();
    ASSERT_TRUE(run);
    CMainFrame& frame = run->Frame();
    PicturePanel& panel = *run->App().Picture()->Panel();
    QWidget& form = *frame.FormArea()->widget();
    const QSize formSize = form.size();
    struct Screen {
        int width, height;
    };
    for (const Screen screen : {Screen{1280, 720}, Screen{1366, 768}, Screen{1280, 1024}, Screen{1920, 1080}, Screen{2560, 1440}}) {
        for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
            const QRect available(0, 0, static_cast<int>(screen.width / scale), static_cast<int>(screen.height / scale));
            SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) + " at " + std::to_string(scale));
            frame.FitToScreen(available);
            QApplication::processEvents();
            const shell::WindowNeeds needs = frame.Needs();

            // On the screen with its title bar, the form at its own size, nothing over it.
            EXPECT_TRUE(available.contains(frame.geometry()));
            EXPECT_GE(frame.geometry().top() - available.top(), needs.decorations.height - needs.decorations.width / 2);
            EXPECT_EQ(form.size(), formSize);
            const QRect formArea = InWindow(frame.FormArea());
            if (panel.width() > 0 && panel.height() > 0) {
                EXPECT_FALSE(formArea.intersects(InWindow(&panel)));
            }
            const bool formFits = formSize.width() <= available.width() - needs.decorations.width
                                  && formSize.height() + needs.menuHeight <= available.height() - needs.decorations.height;
            if (formFits) {
                EXPECT_GE(frame.FormArea()->viewport()->width(), formSize.width());
                EXPECT_GE(frame.FormArea()->viewport()->height(), formSize.height());
            } else {
                EXPECT_TRUE(frame.FormArea()->horizontalScrollBar()->isVisible()
                            || frame.FormArea()->verticalScrollBar()->isVisible());
            }
            // Where the panel opens, its texts fit; on a desktop it opens beside the form.
            if (panel.width() > 0 && panel.height() > 0) {
                ExpectPanelTextsFit(panel);
            }
            if (screen.width >= 1920 && scale <= 1.25) {
                EXPECT_EQ(frame.Splitter()->orientation(), Qt::Horizontal);
            }

        }
    }
    // The panel drawn wide on a large screen holds the checks and the summary side by side.
    frame.FitToScreen(QRect(0, 0, 2560, 1440));
    frame.Splitter()->setSizes({1, frame.Splitter()->width()});
    panel.SetWide(false);
    QApplication::processEvents();
    ExpectPanelTextsFit(panel);
    EXPECT_EQ(panel.Summary()->geometry().top(), panel.Checks()->geometry().top());
    EXPECT_GT(panel.Summary()->geometry().left(), panel.Checks()->geometry().right());

    // A larger window gives the picture the room; the form keeps its own.
    frame.FitToScreen(QRect(0, 0, 1920, 1080));
    QApplication::processEvents();
    const int formWidth = frame.FormArea()->width();
    const QSize picture = panel.Picture()->size();
    frame.resize(frame.width() + 300, frame.height() + 200);
    QApplication::processEvents();
    EXPECT_EQ(frame.FormArea()->width(), formWidth);
    EXPECT_GT(panel.Picture()->width(), picture.width());
}

TEST(WindowLayout, TheSizePlaceAndDividerAreKeptWithTheRecentFiles)
{
    auto run = AppFixture::OnExample("aashto-type-iv-us");
    ASSERT_TRUE(run->Start());
    CMainFrame& frame = run->Frame();
    frame.FitToScreen(QRect(0, 0, 1920, 1080));
    frame.setGeometry(120, 90, 1700, 900);
    QApplication::processEvents();
    const QList<int> panes{frame.Splitter()->sizes()[0] + 40, frame.Splitter()->sizes()[1] - 40};
    frame.Splitter()->setSizes(panes);
    ASSERT_TRUE(frame.close());

    // The next start opens as this one closed.
    CTendraApp again(*run->settings);
    ASSERT_TRUE(again.InitInstance(run->folder.Path(), std::nullopt));
    QApplication::processEvents();
    EXPECT_EQ(again.MainFrame()->geometry(), QRect(120, 90, 1700, 900));
    EXPECT_EQ(again.MainFrame()->Splitter()->orientation(), Qt::Horizontal);
    EXPECT_EQ(again.MainFrame()->Splitter()->sizes(), panes);
    // The recent-file list keeps its own keys beside the window's.
    EXPECT_TRUE(run->settings->contains(QStringLiteral("Window/Geometry")));
}

TEST(WindowLayout, Screenshots)
{
    const QString folder = qEnvironmentVariable("TENDRA_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "set TENDRA_SCREENSHOTS=FOLDER to write the README's screenshots";
    const auto run = StartWithAPattern();
    ASSERT_TRUE(run);
    CMainFrame& frame = run->Frame();
    // As it opens on a laptop, and filling a desktop screen (as maximised).
    frame.FitToScreen(QRect(0, 0, 1366, 768));
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(folder + QStringLiteral("/window-laptop.png")));
    // The picture alone as a laptop shows it, for this pattern and the dense debonded Type VI.
    EXPECT_TRUE(run->App().Picture()->Panel()->Picture()->grab().save(folder + QStringLiteral("/screenshots/picture-laptop-type-iv.png")));
    {
        auto dense = AppFixture::OnExample("type-vi-debonded");
        ASSERT_TRUE(dense->Start());
        dense->Frame().FitToScreen(QRect(0, 0, 1366, 768));
        QApplication::processEvents();
        SectionPicture* picture = dense->App().Picture()->Panel()->Picture();
        EXPECT_TRUE(picture->grab().save(folder + QStringLiteral("/screenshots/picture-laptop-type-vi.png")));
        // Six notches of the wheel over the bottom rows.
        const QPointF at = picture->PointOf(4, 1);
        QWheelEvent wheel(at, picture->mapToGlobal(at), QPoint(), QPoint(0, 720), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(picture, &wheel);
        EXPECT_TRUE(picture->grab().save(folder + QStringLiteral("/screenshots/picture-laptop-type-vi-zoomed.png")));
    }
    frame.FitToScreen(QRect(0, 0, 1920, 1080));
    frame.setGeometry(4, 30, 1912, 1046);
    QApplication::processEvents();
    EXPECT_TRUE(frame.grab().save(folder + QStringLiteral("/window-large.png")));
}

TEST(WindowLayout, TheCustomGridNoteReadsInTheFormsFont)
{
    auto run = AppFixture::OnExample("custom-grid-metric");
    ASSERT_TRUE(run->Start());
    const auto* note = qobject_cast<QLabel*>(run->Control(ids::kCustomNote));
    ASSERT_TRUE(note && note->isVisible());
    EXPECT_EQ(note->font(), run->App().Form()->font());
    const QRect needed = note->fontMetrics().boundingRect(QRect(0, 0, note->width(), 10000), Qt::TextWordWrap, note->text());
    EXPECT_LE(needed.height(), note->height());
    EXPECT_LE(needed.width(), note->width());
    // Inside its group, clear of the size boxes above it.
    const QRect group = run->Control(ids::kCustomGroup)->geometry();
    EXPECT_TRUE(group.contains(note->geometry()));
    EXPECT_LE(run->Control(ids::kColumns)->geometry().bottom(), note->geometry().top());
}

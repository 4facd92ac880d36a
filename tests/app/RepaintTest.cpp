// What a typed code repaints besides the cells it changed: the status line from its first changed
// character on, and not the cell above for the pixel row they share.
#include "AppFixture.h"

#include "app/StatusLine.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The line as it stands on screen, shown with `text` alone, or with `before` first and then `text`.
QImage Shown(const QString& text, const std::optional<QString>& before = std::nullopt)
{
    StatusLine line;
    line.setFixedSize(260, line.sizeHint().height());
    line.setText(before.value_or(text));
    line.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&line));
    QApplication::processEvents();
    line.setText(text);
    QApplication::processEvents();
    return line.screen()->grabWindow(line.winId()).toImage();
}

// Counts the paint events of one widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

TEST(Repaint, AStatusLineRepaintedInPartLooksAsIfDrawnWhole)
{
    struct Change {
        const char* before;
        const char* after;
    };
    // A number near the end changed, shorter and longer; the first character; a text cut at the
    // right; a text removed.
    const Change changes[] = {
        {"Strands: 34    Debonded: 4 of 34 (11.8%)", "Strands: 34    Debonded: 2 of 34 (5.9%)"},
        {"Strands: 34    Debonded: 2 of 34 (5.9%)", "Strands: 34    Debonded: 4 of 34 (11.8%)"},
        {"Strands: 6", "Xtrands: 6"},
        {"Strands: 34    Debonded: 4 of 34 (11.8%)    row 2, column 4",
         "Strands: 34    Debonded: 4 of 34 (11.8%)    row 9, column 14"},
        {"Strands: 34    Debonded: 4 of 34 (11.8%)", ""},
    };
    for (const Change& change : changes) {
        const QImage whole = Shown(QString::fromLatin1(change.after));
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(Shown(QString::fromLatin1(change.after), QString::fromLatin1(change.before)), whole)
            << change.before << " -> " << change.after;
    }
}

TEST(Repaint, ATypedCodeRepaintsNotTheCellAboveThatSharesItsTopPixelRow)
{
    auto run = AppFixture::OnExample("aashto-type-iv-us");
    ASSERT_TRUE(run->Start());
    QApplication::processEvents();
    // Column 0 from row 1 up: a code typed into each cell leaves the cell above it alone, whether
    // or not that cell's frame reaches into it.
    int overlapping = 0;
    for (int row = 1; row <= 8; ++row) {
        QLineEdit* cell = run->Edit(ids::GridCellId(row, 0));
        QLineEdit* above = run->Edit(ids::GridCellId(row + 1, 0));
        if (!cell || !above || !above->isVisible())
            break;
        if (above->geometry().bottom() >= cell->geometry().top())
            ++overlapping;
        PaintCount abovePaints(*above);
        PaintCount cellPaints(*cell);
        run->Type(ids::GridCellId(row, 0), cell->text() == "S" ? "1" : "S");
        QApplication::processEvents();
        EXPECT_GT(cellPaints.count, 0) << row;
        EXPECT_EQ(abovePaints.count, 0) << row;
    }
    EXPECT_GT(overlapping, 0);  // the test's font puts some rows into the row below
}

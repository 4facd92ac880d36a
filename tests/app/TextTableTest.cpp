// The picture panel's text table: a grid's wrapped texts are measured at several widths while a
// layout settles, and what it draws must never depend on which widths were asked before.
#include "app/TextTable.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

std::vector<TextTable::Row> CheckRows()
{
    const QString rule = QStringLiteral("Debonded strands in a row: at most 40% of the row's strands");
    const QString source = QStringLiteral("AASHTO LRFD 8th edition, 5.9.4.3.3");
    return {
        {{{rule}, {source, TextTable::Style::Note}}, {{QStringLiteral("OK")}}},
        {{{rule + rule}}, {{QStringLiteral("Row 1: 6 of 10 debonded"), TextTable::Style::Warning}}},
    };
}

QImage Drawn(TextTable& table, int width)
{
    table.resize(width, table.heightForWidth(width));
    QImage image(table.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    table.render(&image);
    return image;
}

} // namespace

TEST(TextTable, AGridDrawsTheSameWhateverWidthsWereMeasuredBefore)
{
    TextTable fresh(TextTable::Form::Grid);
    fresh.SetHeading(QStringLiteral("Advisory checks"), QStringLiteral(" (never block anything)"));
    fresh.SetRows(CheckRows());
    const QImage expected = Drawn(fresh, 300);

    TextTable table(TextTable::Form::Grid);
    table.SetHeading(QStringLiteral("Advisory checks"), QStringLiteral(" (never block anything)"));
    table.SetRows(CheckRows());
    Drawn(table, 300);
    EXPECT_GT(table.heightForWidth(150), table.heightForWidth(300));  // narrower wraps to more lines
    EXPECT_EQ(Drawn(table, 300), expected);
    Drawn(table, 520);
    EXPECT_EQ(Drawn(table, 300), expected);
}

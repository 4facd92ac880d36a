// The picture panel's text table: a grid's wrapped texts are measured at several widths while a
// layout settles, and what it draws must never depend on which widths were asked before.
#include "app/TextTable.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

section::Table Checks()
{
    const std::string rule = "Debonded strands in a row: at most 40% of the row's strands";
    const std::string source = "AASHTO LRFD 8th edition, 5.9.4.3.3";
    return {"Advisory checks",
            " (never block anything)",
            {
                {{{rule}, {source, section::Tone::Note}}, {{"OK"}}},
                {{{rule + rule}}, {{"Row 1: 6 of 10 debonded", section::Tone::Breach}}},
            }};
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
    fresh.SetTable(Checks());
    const QImage expected = Drawn(fresh, 300);

    TextTable table(TextTable::Form::Grid);
    table.SetTable(Checks());
    Drawn(table, 300);
    EXPECT_GT(table.heightForWidth(150), table.heightForWidth(300));  // narrower wraps to more lines
    EXPECT_EQ(Drawn(table, 300), expected);
    Drawn(table, 520);
    EXPECT_EQ(Drawn(table, 300), expected);
}

// Laying out by intent on screen: the count typed beside the grid fills it (one undo step), the
// Edit menu puts the focus in the boxes, and a debonding found is shown in the picture, its
// strands ringed, while the engineer is asked; No leaves the layout, Yes takes it. With
// TENDRA_SCREENSHOTS set, renders the README's pictures of a fill and of a proposal.
#include "AppFixture.h"

#include "app/MainFrm.h"
#include "app/PictureDock.h"
#include "app/PicturePanel.h"
#include "app/SectionPicture.h"
#include "resources/ControlIds.h"
#include "resources/IntentBoxes.h"
#include "shell/LayoutIntent.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr const char* kTypeIV = "aashto-type-iv-us";  // paired cells mirror about column 5

std::string CellText(const AppFixture& run, int row, int column)
{
    return run.Edit(ids::GridCellId(row, column))->text().toStdString();
}

QString Shots() { return qEnvironmentVariable("TENDRA_SCREENSHOTS"); }

} // namespace

TEST(IntentBoxes, TheCountBesideTheGridFillsItAsOneUndoStep)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Command(res::kEditFillByCount);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(res::kFillCountBox));

    run->Type(res::kFillCountBox, "23");
    run->PressEnter(res::kFillCountBox);
    EXPECT_TRUE(run->boxes.empty());
    EXPECT_EQ(run->Edit(ids::kStrandCount)->text(), "23");
    EXPECT_EQ(CellText(*run, 1, 0), "S");
    EXPECT_EQ(CellText(*run, 1, 10), "S");  // mirrored by the rules
    EXPECT_EQ(CellText(*run, 3, 5), "S");   // the odd strand in the centre of the next row
    EXPECT_EQ(CellText(*run, 3, 4), "");
    EXPECT_EQ(run->Frame().Action(ids::kEditUndo)->text().toStdString(), "&Undo Fill\tCtrl+Z");
    EXPECT_EQ(run->App().Picture()->Panel()->Picture()->Geometry().strands.size(), 23u);

    // Draped strands go into the web from the top down, the straight ones below them.
    run->Type(res::kFillCountBox, "27:3");
    run->Click(res::kFillButton);
    EXPECT_TRUE(run->boxes.empty());
    for (int row : {8, 7, 6})
        EXPECT_EQ(CellText(*run, row, 5), "D") << "row " << row;
    EXPECT_EQ(CellText(*run, 5, 5), "");
    EXPECT_EQ(CellText(*run, 3, 4), "S");
    EXPECT_EQ(CellText(*run, 3, 5), "");
    EXPECT_TRUE(run->Edit(1009)->isEnabled());  // the drape end depth may be typed now
    if (!Shots().isEmpty()) {
        run->Frame().FitToScreen(QRect(0, 0, 1600, 900));
        QApplication::processEvents();
        EXPECT_TRUE(run->Frame().grab().save(Shots() + QStringLiteral("/fill-by-count.png")));
    }

    // A count that does not fit is refused with the largest that does; nothing changes.
    run->Type(res::kFillCountBox, "200");
    run->Click(res::kFillButton);
    ASSERT_EQ(run->boxes.size(), 1u);
    EXPECT_EQ(run->boxes[0].text, form::FillRefusal({200, 0}, {58, 0}));
    EXPECT_EQ(run->Edit(ids::kStrandCount)->text(), "27");
}

TEST(IntentBoxes, AProposedDebondingIsRingedInThePictureAndTakenOnlyOnYes)
{
    auto run = AppFixture::OnExample(kTypeIV);
    ASSERT_TRUE(run->Start());
    run->Type(res::kFillCountBox, "22");
    run->Click(res::kFillButton);
    SectionPicture& picture = *run->App().Picture()->Panel()->Picture();

    // While the question is asked, the picture shows the layout the debonding would leave.
    std::vector<std::pair<int, int>> ringed;
    std::size_t debondedShown = 0;
    std::size_t rings = 0;
    int answer = QMessageBox::No;
    run->App().Ui().SetDialogRunner([&](QDialog& dialog) {
        ringed = picture.Input().marked;
        rings = 0;
        for (const section::Primitive& item : picture.Layout().drawing.items)
            if (const auto* circle = std::get_if<section::Circle>(&item); circle && circle->pen.role == section::Role::Proposal)
                ++rings;
        debondedShown = 0;
        for (const section::StrandMark& strand : picture.Geometry().strands)
            debondedShown += strand.kind == section::StrandKind::Debonded ? 1 : 0;
        if (answer == QMessageBox::Yes && !Shots().isEmpty()) {
            run->Frame().FitToScreen(QRect(0, 0, 1600, 900));
            QApplication::processEvents();
            EXPECT_TRUE(run->Frame().grab().save(Shots() + QStringLiteral("/debond-proposal.png")));
        }
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_TRUE(box && box->text().endsWith(QString::fromLatin1(shell::kTakeDebondingQuestion)));
        return answer;
    });

    run->Command(res::kEditFindDebonding);
    EXPECT_EQ(QApplication::focusWidget(), run->Edit(res::kDebondRequestBox));
    QTest::keyClicks(run->Edit(res::kDebondRequestBox), "2@6,2@12");
    run->PressEnter(res::kDebondRequestBox);
    EXPECT_EQ(ringed.size(), 4u);
    EXPECT_EQ(rings, 4u);
    EXPECT_EQ(debondedShown, 4u);
    EXPECT_TRUE(picture.Input().marked.empty());  // No: back to the layout as it is
    EXPECT_EQ(CellText(*run, 1, 4), "S");

    answer = QMessageBox::Yes;
    run->Click(res::kDebondButton);
    EXPECT_TRUE(picture.Input().marked.empty());
    EXPECT_EQ(CellText(*run, 1, 4), "1");
    EXPECT_EQ(CellText(*run, 1, 6), "1");
    EXPECT_EQ(CellText(*run, 1, 2), "2");
    EXPECT_EQ(CellText(*run, 1, 8), "2");
    EXPECT_EQ(run->Edit(1044)->text(), "6");   // group 1's length
    EXPECT_EQ(run->Edit(1046)->text(), "12");  // group 2's
    EXPECT_EQ(run->Frame().Action(ids::kEditUndo)->text().toStdString(), "&Undo Debonding\tCtrl+Z");
}

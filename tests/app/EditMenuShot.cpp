// Renders the main window with its Edit menu open, Undo naming the last step, to a PNG: the
// screenshot of undo in the docs. Usage: edit_menu_shot OUTPUT.png
#include "AppFixture.h"

#include "app/MainFrm.h"
#include "resources/ControlIds.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <iostream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: edit_menu_shot OUTPUT.png\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    auto run = AppFixture::OnHandOver("2 \"e\" 4.5");
    if (!run->Start())
        return 1;
    // A bottom row of straight strands with a debonded pair, then one code typed and undone.
    for (int column = 0; column <= 5; ++column)
        run->Type(ids::GridCellId(1, column), column == 2 ? "3" : "S");
    run->Type(ids::GridCellId(2, 2), "S");
    run->Type(ids::GridCellId(2, 1), "S");
    run->Command(ids::kEditUndo);

    CMainFrame& frame = run->Frame();
    QAction* editEntry = frame.menuBar()->actions().at(1);
    QMenu* edit = editEntry->menu();
    edit->popup(frame.menuBar()->mapToGlobal(frame.menuBar()->actionGeometry(editEntry).bottomLeft()));
    if (!QTest::qWaitForWindowExposed(edit))
        return 1;
    QApplication::processEvents();

    QPixmap shot = frame.grab();
    QPainter painter(&shot);
    painter.drawPixmap(edit->pos() - frame.mapToGlobal(QPoint(0, 0)), edit->grab());
    painter.end();
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

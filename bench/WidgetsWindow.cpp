// A second floor of the window's start-up: the Qt widgets the program's first frame shows, with
// none of the program's own work. A main window of the given size with a menu bar of three menus,
// the form's controls named on the command line made from the form's template as the program
// makes them, in a scroll area, and beside it across a splitter a panel holding an empty tab
// widget and an empty scroll area where the section picture sits. It ends as soon as it has been painted, as `tendra` does with
// TENDRA_QUIT_AFTER_FIRST_PAINT=1, which prints the list of controls its window shows.
//
//   tendra_widgets_window WIDTHxHEIGHT ID,ID,...
#include "EndAfterFirstPaint.h"
#include "app/DialogWidgets.h"
#include "resources/FormDialog.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

int main(int argc, char* argv[])
{
    int width = 0;
    int height = 0;
    if (argc != 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: tendra_widgets_window WIDTHxHEIGHT ID,ID,...\n");
        return 2;
    }
    std::set<int> shown;
    std::istringstream ids(argv[2]);
    for (std::string id; std::getline(ids, id, ',');)
        shown.insert(std::atoi(id.c_str()));

    QApplication application(argc, argv);
    EndAfterFirstPaint quit;
    application.installEventFilter(&quit);

    QMainWindow window;
    for (const char* title : {"&File", "&View", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));

    auto* form = new QWidget(&window);
    const shell::DialogUnits units = DialogUnitsOf(form->font());
    for (const fw::ControlTemplate& control : res::kFormDialog.controls) {
        const bool named = control.id >= 0 && shown.contains(control.id);
        if (named || (control.id < 0 && control.visible))
            CreateControlWidget(control, units, form)->setHidden(false);
    }
    form->setFixedSize(units.X(res::kFormDialog.width), units.Y(res::kFormDialog.height));
    auto* splitter = new QSplitter(Qt::Horizontal, &window);
    auto* formArea = new QScrollArea(splitter);
    formArea->setFrameShape(QFrame::NoFrame);
    formArea->setWidget(form);
    splitter->addWidget(formArea);
    window.setCentralWidget(splitter);

    auto* panel = new QWidget(splitter);
    auto* layout = new QVBoxLayout(panel);
    auto* tabs = new QTabWidget(panel);
    tabs->addTab(new QWidget(tabs), QStringLiteral("Section"));
    tabs->addTab(new QWidget(tabs), QStringLiteral("Elevation"));
    layout->addWidget(tabs, 3);
    layout->addWidget(new QScrollArea(panel), 2);
    splitter->addWidget(panel);
    splitter->setStretchFactor(1, 1);

    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}

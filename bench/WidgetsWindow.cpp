// A second floor of the window's start-up: the Qt widgets the program's first frame shows, with
// none of the program's own work. A main window of the given size with the program's menu bar
// (its menus and items as plain actions), the form's controls named on the command line made from
// the form's template as the program makes them, with the boxes and buttons of laying out by
// intent beside the grid, in a scroll area; beside it across a splitter a panel holding an empty
// tab widget and an empty scroll area where the section picture sits; and the status bar with its
// one line of text. It ends as soon as it has been painted, as `tendra` does with
// TENDRA_QUIT_AFTER_FIRST_PAINT=1, which prints the list of controls its window shows.
//
//   tendra_widgets_window WIDTHxHEIGHT ID,ID,...
#include "EndAfterFirstPaint.h"
#include "app/DialogWidgets.h"
#include "app/StatusLine.h"
#include "app/TextConversions.h"
#include "resources/FormDialog.h"
#include "resources/IntentBoxes.h"
#include "resources/MainMenu.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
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
    for (const res::MenuPopup& popup : res::kMainMenu.popups) {
        QMenu* menu = window.menuBar()->addMenu(ControlText(popup.text));
        for (const res::MenuItem& item : popup.items) {
            if (item.IsSeparator())
                menu->addSeparator();
            else
                menu->addAction(ControlText(item.text));
        }
    }

    auto* form = new QWidget(&window);
    const shell::DialogUnits units = DialogUnitsOf(form->font());
    for (const fw::ControlTemplate& control : res::kFormDialog.controls) {
        const bool named = control.id >= 0 && shown.contains(control.id);
        if (named || (control.id < 0 && control.visible))
            CreateControlWidget(control, units, form)->setHidden(false);
    }
    for (const fw::ControlTemplate& control : res::IntentBoxes())
        CreateControlWidget(control, units, form)->setHidden(false);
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

    auto* status = new StatusLine(&window);
    status->setText(QStringLiteral("Strands: 34    Debonded: 4 of 34 (11.8%)"));
    window.statusBar()->addWidget(status, 1);

    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}

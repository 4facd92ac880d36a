// The floor of the window's start-up: a Qt program that shows one empty window of a given size
// and ends as soon as it has been painted (without a teardown), as `tendra` does with
// TENDRA_QUIT_AFTER_FIRST_PAINT=1.
// With --label the window shows one line of text as well, so that it also pays for Qt's font
// system (font configuration, one font, its glyphs), which any window with text pays once.
//
//   tendra_empty_window [WIDTHxHEIGHT] [--label]     (default size: 712x430)
#include "EndAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <optional>

int main(int argc, char* argv[])
{
    int width = 712;
    int height = 430;
    bool label = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--label") == 0) {
            label = true;
        } else if (std::sscanf(argv[i], "%dx%d", &width, &height) != 2) {
            std::fprintf(stderr, "usage: tendra_empty_window [WIDTHxHEIGHT] [--label]\n");
            return 2;
        }
    }
    QApplication application(argc, argv);
    EndAfterFirstPaint quit;
    application.installEventFilter(&quit);
    QWidget window;
    window.setFixedSize(width, height);
    std::optional<QLabel> text;
    if (label) {
        text.emplace(QStringLiteral("Center of Lowest Strand to Bottom of Beam (in)"), &window);
        text->move(10, 10);
    }
    window.show();
    return QApplication::exec();
}

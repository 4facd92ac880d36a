// Renders the program's icon into PNG files at build time, so the installed icons are the very
// drawing the window uses: tendra_icon_files DIR NAME writes DIR/SIZExSIZE/apps/NAME.png.
#include "app/TendraIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace {

// The sizes desktops look for in the hicolor theme.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tendra_icon_files DIR NAME\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");  // drawing needs no display
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (const int size : kIconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, name);
        if (!QDir().mkpath(folder) || !DrawBeamSection(size).save(file, "PNG")) {
            std::fprintf(stderr, "tendra_icon_files: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

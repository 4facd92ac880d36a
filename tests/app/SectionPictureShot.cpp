// Renders the picture panel for the AASHTO Type IV example with a sample layout to a PNG: the
// screenshot in README.md. Usage: section_picture_shot OUTPUT.png
#include "app/PicturePanel.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QPixmap>

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: section_picture_shot OUTPUT.png\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::ifstream coord(std::string(TENDRA_SOURCE_DIR) + "/examples/aashto-type-iv-us/coord.dat", std::ios::binary);
    std::ostringstream bytes;
    bytes << coord.rdbuf();
    HandOver handOver;
    handOver.beamType = 2;
    handOver.units.assign(1, 'e');
    handOver.beamHeight = 4.5;
    handOver.locations = {0, 0.75, 10, 20, 30, 40, 50, 60, 70, 80, 90, 99.25, 100};
    handOver.coord = bytes.str();
    FormFixture form(handOver);

    // Two full bottom rows with two debond groups, and three draped strands in the web.
    for (int column = 0; column <= 5; ++column) {
        form.Type(1, column, column == 1 ? "3" : "S");
        form.Type(2, column, column == 0 ? "5" : "S");
    }
    for (int row = 6; row <= 8; ++row)
        form.Type(row, 5, "D");
    FormProbe::Of(*form.view).m_drapeEndDepth = 8.0;
    FormProbe::Of(*form.view).m_drapeEndSpacing = 2.0;
    FormProbe::Of(*form.view).m_holdDownDistance = 40.0;
    FormProbe::Of(*form.view).m_debondLength[3] = 10.0;
    FormProbe::Of(*form.view).m_debondLength[5] = 25.0;

    PicturePanel panel;
    panel.resize(500, 720);
    panel.Refresh(*form.view);
    panel.show();
    return panel.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

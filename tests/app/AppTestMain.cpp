// The GUI tests share one QApplication, made here before any test runs. They never need a
// display: without one the offscreen platform stands in, with one desktop screen of 1920 x 1080
// (its default screen of 800 x 800 is smaller than any desktop the program opens on).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TENDRA_TEST_SCREEN);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

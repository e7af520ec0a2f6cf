#include <gtest/gtest.h>

#include <QApplication>

#include "qt/run_gui.h"

// The widget tests need an application object and no screen: they run on Qt's offscreen platform, in the
// style the program itself uses.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    virav::ConfigureApplication();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

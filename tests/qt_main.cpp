// Test main for tests that draw or open windows: the application object
// exists before any test runs. Without a platform chosen, tests run offscreen.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cstdlib>

#ifdef ZENOVAL_TEST_WIDGETS
#include <QApplication>
using App = QApplication;
#else
#include <QGuiApplication>
using App = QGuiApplication;
#endif

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    // Settings the tests store go to a test location, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    App app(argc, argv);
    return RUN_ALL_TESTS();
}

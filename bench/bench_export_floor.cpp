// The floor of the export benchmark: a bare Qt Widgets program on the
// offscreen platform, built with the program's flags, that starts and ends.
#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::processEvents();
    return 0;
}

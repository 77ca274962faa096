// The floor of the export benchmark: a bare Qt Widgets program on the
// offscreen platform, built with the program's flags, that starts and ends.
// Built a second time with ZENOVAL_FLOOR_TEXT (zenoval_export_floor_text),
// it also writes one line of text into a picture: the floor of any export
// that holds a word.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::processEvents();
#ifdef ZENOVAL_FLOOR_TEXT
    QImage picture(200, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawText(20, 30, QStringLiteral("Wahrscheinlichkeit"));
#endif
    return 0;
}

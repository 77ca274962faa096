// The floor of the start benchmark: a minimal Qt Widgets program, built with
// the program's flags, that shows one 1016 x 714 widget and ends as soon as
// its first paint has reached the display (as zenoval
// --quit-after-first-paint does). Built a second time with
// ZENOVAL_FLOOR_TEXT (zenoval_start_floor_text), its first paint writes one
// line of text: the floor of any window that shows a word, with the font
// set-up and the first glyphs that every such window pays for.
#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
#ifdef ZENOVAL_FLOOR_TEXT
        QPainter painter(this);
        painter.drawText(20, 40, QStringLiteral("Wahrscheinlichkeit"));
#endif
        if (painted_) return;
        painted_ = true;
        QTimer::singleShot(0, qApp, [] {
            QGuiApplication::sync();
            std::fflush(nullptr);
            std::_Exit(0);
        });
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.setFixedSize(1016, 714);
    window.show();
    return app.exec();
}

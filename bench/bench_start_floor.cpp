// The floors of the start benchmark: a minimal Qt Widgets program, built with
// the program's flags, that shows one 1016 x 714 widget and ends as soon as
// its first paint has reached the display (as zenoval
// --quit-after-first-paint does). What its first paint writes is chosen when
// it is built:
// - nothing (zenoval_start_floor);
// - ZENOVAL_FLOOR_TEXT (zenoval_start_floor_text): one line of text, the
//   floor of any window that shows a word, with the font set-up and the first
//   glyphs that every such window pays for;
// - ZENOVAL_FLOOR_LINES (zenoval_start_floor_lines): 30 lines of text in
//   three fonts, a window's worth of text.
#include <QApplication>
#include <QFont>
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
#if defined(ZENOVAL_FLOOR_TEXT)
        QPainter painter(this);
        painter.drawText(20, 40, QStringLiteral("Wahrscheinlichkeit"));
#elif defined(ZENOVAL_FLOOR_LINES)
        QPainter painter(this);
        const QFont fonts[3] = {QFont(QStringLiteral("Arial"), 20, QFont::Bold), QFont(QStringLiteral("Arial"), 12),
                                QFont(QStringLiteral("Courier New"), 10, QFont::Bold)};
        for (int i = 0; i < 30; ++i) {
            painter.setFont(fonts[i % 3]);
            painter.drawText(20, 22 + 23 * i, QStringLiteral("Zeile %1: Binomial– und Normalverteilung").arg(i + 1));
        }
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

// The text floor of the start benchmark with a window's worth of text: a
// small Qt Widgets program, built with the program's flags, that shows one
// 1016 x 714 widget painting 30 lines of text in three fonts, and ends as
// soon as its first paint has reached the display (as zenoval
// --quit-after-first-paint does).
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFont fonts[3] = {QFont(QStringLiteral("Arial"), 20, QFont::Bold), QFont(QStringLiteral("Arial"), 12),
                                QFont(QStringLiteral("Courier New"), 10, QFont::Bold)};
        for (int i = 0; i < 30; ++i) {
            painter.setFont(fonts[i % 3]);
            painter.drawText(20, 22 + 23 * i, QStringLiteral("Zeile %1: Binomial– und Normalverteilung").arg(i + 1));
        }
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

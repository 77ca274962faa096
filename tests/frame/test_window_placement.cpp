// Where windows and dialogs appear: their outer frame in the middle of the
// screen, on the first showing of the process and on every later one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>
#include <algorithm>
#include <cstdlib>

#include "distributions/BinomialWindow.h"
#include "frame/ModuleWindow.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// How far the frame's centre lies from the screen's (0 for a centred frame;
// an odd size leaves half a pixel, counted as 1). A frame wider or taller
// than the screen belongs at its left or top edge instead, so that its
// title bar stays in reach (the offscreen screen is 800 x 800).
int OffCentre(const QWidget& w) {
    const QRect area = w.screen()->availableGeometry(), frame = w.frameGeometry();
    QPoint d = (frame.topLeft() * 2 + QPoint(frame.width(), frame.height())) -
               (area.topLeft() * 2 + QPoint(area.width(), area.height()));
    if (frame.width() > area.width()) d.setX(frame.left() - area.left());
    if (frame.height() > area.height()) d.setY(frame.top() - area.top());
    return std::max(std::abs(d.x()), std::abs(d.y()));
}

bool Centred(const QWidget& w) { return w.frameGeometry().size() != QSize(0, 0) && OffCentre(w) <= 1; }

}  // namespace

TEST(Placement, AModuleWindowIsCentredWithItsRealSizeOnEveryOpening) {
    BinomialWindow window;
    const QSize size = window.sizeHint();
    ASSERT_GT(size.width(), 1000);
    for (int opening = 1; opening <= 40; ++opening) {
        window.show();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return window.isVisible() && Centred(window); }))
            << "opening " << opening << ": frame " << window.frameGeometry().x() << "," << window.frameGeometry().y()
            << " " << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        EXPECT_EQ(window.size(), size);
        // Moved away meanwhile, the next opening is centred again.
        window.hide();
        window.move(3, 5);
    }
}

TEST(Placement, ADialogOpensCentredFirstAndEveryLaterTime) {
    ModalDialog dialog(QStringLiteral("dlg"), QStringLiteral("Startwerte"), {492, 443});
    std::vector<QPoint> places;
    for (int showing = 1; showing <= 5; ++showing) {
        dialog.show();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return dialog.isVisible() && Centred(dialog); })) << showing;
        places.push_back(dialog.frameGeometry().topLeft());
        dialog.hide();
    }
    for (const QPoint& p : places) EXPECT_EQ(p, places.front());
}

TEST(Placement, AWindowWithoutASizeYetIsNotPlacedAtTheCentreByItsCorner) {
    QWidget empty(nullptr, Qt::Window);
    empty.resize(0, 0);
    empty.move(7, 9);
    CentreOnScreen(&empty);
    // Nothing known about its size: it stays where it was, instead of having
    // its top-left corner put at the middle of the screen.
    EXPECT_EQ(empty.pos(), QPoint(7, 9));
}

namespace {

// The geometry a window had when its native window was made, on each making.
class MadeAt : public QObject {
public:
    explicit MadeAt(QWidget& w) : w_(w) { w.installEventFilter(this); }
    std::vector<QRect> places;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::WinIdChange && w_.internalWinId()) places.push_back(w_.geometry());
        return false;
    }

private:
    QWidget& w_;
};

}  // namespace

// A window moved after its native window exists is moved on a server that
// may still be reporting the earlier place and size; made at its place, it
// is never moved before it is mapped.
TEST(Placement, ModuleWindowsAndTheirDialogsAreMadeNativelyWhereTheyBelong) {
    BinomialWindow window;
    ModalDialog dialog(QStringLiteral("dlg"), QStringLiteral("Startwerte"), {492, 443});
    // Their kinds' frames seen once, as the start window shows the program's
    // before any module window opens.
    for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&dialog)}) {
        w->show();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return w->isVisible() && Centred(*w); }));
        w->hide();
    }
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !window.internalWinId(); }));
    const MadeAt windowMade(window), dialogMade(dialog);
    std::vector<QRect> windowShown, dialogShown;
    for (int opening = 1; opening <= 2; ++opening) {
        QTimer::singleShot(0, &window, [&] {
            ASSERT_TRUE(testing_ui::WaitFor([&] { return window.isVisible() && Centred(window); }));
            windowShown.push_back(window.geometry());
            QTimer::singleShot(0, &dialog, [&] {
                ASSERT_TRUE(testing_ui::WaitFor([&] { return dialog.isVisible() && Centred(dialog); }));
                dialogShown.push_back(dialog.geometry());
                dialog.reject();
            });
            dialog.ShowModalFor(&window);
            window.close();
        });
        window.ShowModal();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return !window.internalWinId(); }));  // the hidden window's is given back
        window.move(3, 5);  // moved away meanwhile
    }
    ASSERT_EQ(windowShown.size(), 2u);
    ASSERT_EQ(dialogShown.size(), 2u);
    ASSERT_EQ(windowMade.places.size(), 2u);
    ASSERT_GE(dialogMade.places.size(), 1u);
    auto text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(text(windowMade.places[i]), text(windowShown[i])) << "opening " << i + 1;
    for (const QRect& made : dialogMade.places) EXPECT_EQ(text(made), text(dialogShown.front()));
}

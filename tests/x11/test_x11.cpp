// What needs a real X server: the screen grab of a framed window, the
// clipboard, and the Caps Lock state.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <cstdlib>
#include <QTest>

#include "distributions/BinomialDialog.h"
#include "distributions/BinomialModel.h"
#include "distributions/BinomialWindow.h"
#include "export/PictureExport.h"
#include "toolkit/DrawHelpers.h"
#include "frame/ModuleWindow.h"
#include "toolkit/Platform.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// A window manager under load can take seconds to put its frame round a window.
constexpr int FrameWait = 20000;

// A window on the screen. Only the tests about the frame wait for it: a
// window manager may frame a window late, and a test about something else
// does not depend on that.
struct OnScreen : ::testing::Test {
    BinomialDialog dialog;
    BinomialWindow window;
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        window.SetProbabilityDialog(&dialog);
    }
    void Show() {
        window.onActivated();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, FrameWait));
    }
    void ShowFramed() {
        Show();
        // The window manager puts its frame around the window shortly after showing.
        ASSERT_TRUE(testing_ui::WaitFor([&] { return window.frameGeometry() != window.geometry(); }, FrameWait));
        QTest::qWait(300);
    }
};

}  // namespace

namespace {

// The frame's centre against the screen's, in half pixels.
QPoint OffCentre(const QWidget& w) {
    const QRect area = w.screen()->availableGeometry(), frame = w.frameGeometry();
    return (frame.topLeft() * 2 + QPoint(frame.width(), frame.height())) -
           (area.topLeft() * 2 + QPoint(area.width(), area.height()));
}
bool Centred(const QWidget& w) {
    const QPoint d = OffCentre(w);
    return w.frameGeometry() != w.geometry() && std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
}

}  // namespace

TEST(DialogPlacement, WindowAndItsFirstDialogAreCentredWithTheirFramesOnEveryShowing) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    BinomialWindow window;
    ModalDialog dialog(QStringLiteral("dlg"), QStringLiteral("Startwerte"), {492, 443});
    std::vector<QPoint> dialogPlaces;
    for (int opening = 1; opening <= 12; ++opening) {
        SCOPED_TRACE(opening);
        window.show();
        // The dialog follows at once, before the window manager has framed the window.
        dialog.setParent(&window, dialog.windowFlags());
        dialog.show();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return dialog.frameGeometry() != dialog.geometry(); }, FrameWait));
        const QPoint framedAt = dialog.frameGeometry().topLeft();
        QTest::qWait(150);
        // Once a dialog has been framed, its later showings do not move after framing.
        if (opening > 1) {
            EXPECT_EQ(dialog.frameGeometry().topLeft(), framedAt);
        }
        EXPECT_TRUE(Centred(dialog)) << OffCentre(dialog).x() << "," << OffCentre(dialog).y();
        dialogPlaces.push_back(dialog.frameGeometry().topLeft());
        dialog.hide();
        dialog.setParent(nullptr, dialog.windowFlags());
        EXPECT_TRUE(testing_ui::WaitFor([&] { return Centred(window); }, FrameWait))
            << OffCentre(window).x() << "," << OffCentre(window).y();
        EXPECT_EQ(window.size(), window.sizeHint());
        window.hide();
        QTest::qWait(50);
    }
    for (const QPoint& p : dialogPlaces) EXPECT_EQ(p, dialogPlaces.front());
}

TEST_F(OnScreen, ClipboardHoldsTheWindowWithItsFrame) {
    ShowFramed();
    window.onCopy();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), window.frameGeometry().size());
    EXPECT_GT(copied.height(), window.Client()->height() + 20);  // title and menu bar included
    // The graph as the screen shows it: white inside, the black axis at x = 50.
    const QPoint graph = window.Client()->mapTo(&window, QPoint(5, 150)) +
                         (window.geometry().topLeft() - window.frameGeometry().topLeft());
    const QImage rgb = copied.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rgb.pixel(graph + QPoint(600, 100)), qRgb(255, 255, 255));
    EXPECT_EQ(rgb.pixel(graph + QPoint(50, 300)), qRgb(0, 0, 0));
}

// The window is maximised from the start, as the start window opens it: no
// frame of a normal showing is waited for first.
TEST_F(OnScreen, MaximisedWindowGivesAPictureOfItsMaximisedSize) {
    window.SetMaximise(true);
    window.onActivated();
    window.SetMaximise(false);
    window.showMaximized();
    ASSERT_TRUE(testing_ui::WaitFor(
        [&] { return window.frameGeometry() != window.geometry() && window.frameGeometry().width() > 1100; },
        FrameWait));
    QTest::qWait(300);
    const QImage picture = window.Exporter()->ScreenPicture();
    EXPECT_EQ(picture.size(), window.frameGeometry().size());
    EXPECT_GT(picture.width(), 1100);
    // The maximised window's graph, where the screen shows it now.
    const QPoint graph = window.Client()->mapTo(&window, QPoint(5, 150)) +
                         (window.geometry().topLeft() - window.frameGeometry().topLeft());
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rgb.pixel(graph + QPoint(600, 100)), qRgb(255, 255, 255));
    EXPECT_EQ(rgb.pixel(graph + QPoint(50, 300)), qRgb(0, 0, 0));
}

TEST_F(OnScreen, APopupJustClosedIsNotInThePicture) {
    ShowFramed();
    QWidget popup(nullptr, Qt::Popup);
    popup.setStyleSheet(QStringLiteral("background: black;"));
    popup.setAutoFillBackground(true);
    const QPoint graph = window.Client()->mapToGlobal(QPoint(5, 150));
    popup.setGeometry(QRect(graph + QPoint(500, 50), QSize(200, 150)));
    popup.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return popup.isVisible(); }, FrameWait));
    QTest::qWait(200);
    popup.hide();
    const QImage picture = window.Exporter()->ScreenPicture();
    const QPoint inPicture = graph - window.frameGeometry().topLeft() + QPoint(600, 100);
    EXPECT_EQ(picture.pixel(inPicture), qRgb(255, 255, 255));
}

// Caps Lock is the keyboard's state on the display: no window, and no window
// manager's frame, is needed for it.
struct CapsLock : ::testing::Test {
    BinomialDialog dialog;
    void SetUp() override { ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")); }
};

TEST_F(CapsLock, ReleaseCapsLockSwitchesItOff) {
    ASSERT_TRUE(SetCapsLockForTest(true));
    EXPECT_TRUE(CapsLockOn());
    ReleaseCapsLock();
    EXPECT_FALSE(CapsLockOn());
    ReleaseCapsLock();  // already off: nothing changes
    EXPECT_FALSE(CapsLockOn());
}

TEST_F(CapsLock, RejectedKeyAndDialogActivationReleaseCapsLock) {
    dialog.State().BinomialN = 40;
    ASSERT_TRUE(SetCapsLockForTest(true));
    dialog.show();
    EXPECT_FALSE(CapsLockOn());
    dialog.choiceButtons[0]->click();
    ASSERT_TRUE(SetCapsLockForTest(true));
    QTest::keyClick(dialog.lowerField, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_FALSE(CapsLockOn());
    EXPECT_TRUE(dialog.lowerField->text().isEmpty());
    dialog.hide();
}

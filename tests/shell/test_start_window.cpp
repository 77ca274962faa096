/*
 * Drives the start window and the windows it opens through the real program object, with a faked
 * screen size and with the help viewer as state shared by the tests. It checks when windows are
 * created, how they are laid out, which help topic belongs to which control, and how a module
 * takes over from the start window and hands back. Opening a module returns only after its window
 * has closed, so those tests first register a callback that acts on the window and closes it.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QAction>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTest>
#include <QTextBrowser>

#include "distributions/BinomialDialog.h"
#include "distributions/BinomialWindow.h"
#include "shell/App.h"
#include "frame/Help.h"
#include "shell/StartWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "distributions/TransitionWindow.h"
#include "distributions/NormalWindow.h"
#include "simulations/WheelWindow.h"
#include "simulations/GaltonWindow.h"
#include "frame/ModuleWindow.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Read anew at every call of Fake(), so a test can change the screen while it runs. The value
// outlives the test that set it; a test that depends on the screen sets it first.
QSize FakeScreen;
QSize Fake() { return FakeScreen; }

// Each test gets a program of its own, but the help viewer is reached through free functions and
// would stay open into the next test, hence HelpQuit() in TearDown.
struct StartWindowTest : ::testing::Test {
    Zenoval app;
    void SetUp() override { StartWindow::ScreenSize = Fake; }
    void TearDown() override {
        HelpQuit();
    }
};

// Gives "objectName=text" for each action in menu order, with the & of the keyboard shortcut kept,
// so one comparison covers names, captions, shortcuts and order.
QStringList Captions(QMenuBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) out << a->objectName() + QLatin1Char('=') + a->text();
    return out;
}

}  // namespace

TEST_F(StartWindowTest, WindowsAreCreatedOnceWhenFirstAskedFor) {
    // At start only the start window; each other window with the dialogs it
    // works with when it is first asked for, and only once.
    EXPECT_EQ(app.CreationOrder(), QStringList{"startWindow"});
    // Made() only asks whether the window exists, whereas get() creates it at the first call.
    // Using get() here would spoil the creation order checked below.
    EXPECT_FALSE(app.wheel.Made());
    GaltonWindow* galton = app.galton.get();
    EXPECT_EQ(app.CreationOrder(), (QStringList{"startWindow", "galton", "galtonStartDialog", "keyFiguresDialog"}));
    EXPECT_EQ(app.galton.get(), galton);
    app.wheel.get();
    // The wheel adds only itself and its start dialog, because keyFiguresDialog was already made
    // together with the Galton window.
    EXPECT_EQ(app.CreationOrder(), (QStringList{"startWindow", "galton", "galtonStartDialog", "keyFiguresDialog",
                                                "wheel", "wheelStartDialog"}));
    EXPECT_FALSE(app.normal.Made());
    const std::tuple<ModuleWindow*, QString, QSize> windows[] = {
        {app.wheel.get(), QStringLiteral("Glücksrad"), QSize(1016, 714)},
        {app.galton.get(), QStringLiteral("Nagelbrett"), QSize(1016, 722)},
        {app.binomial.get(), QStringLiteral("Binomialverteilung"), QSize(1016, 714)},
        {app.transition.get(), QStringLiteral("Von der Binomialverteilung zur Normalverteilung"), QSize(1016, 716)},
        {app.normal.get(), QStringLiteral("Normalverteilung"), QSize(1016, 714)},
    };
    for (auto& [w, caption, size] : windows) {
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->Client()->size(), size) << caption.toStdString();
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
    EXPECT_EQ(app.keyFiguresDialog->windowTitle(), QStringLiteral("Kennzahlen von Zenoval"));
    EXPECT_EQ(app.binomialDialog->size(), QSize(547, 403));
}

TEST_F(StartWindowTest, LayoutMenuAndLabels) {
    StartWindow& w = *app.startWindow;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zenoval"));
    EXPECT_EQ(w.centralWidget()->size(), QSize(1016, 714));
    EXPECT_EQ(Captions(w.menuBar()),
              (QStringList{"Beenden=&Beenden", "Glcksrad1=&Glücksrad", "Nagelbrett=&Nagelbrett",
                           "Binomial=B&inomialverteilung", "Uebergang=&Übergang", "Normal=N&ormalverteilung",
                           "Erklaerung=&Erklärung (F1)", "UeberZenoval=Über &Zenoval", "Optionen=O&ptionen"}));
    auto* version = w.findChild<QLabel*>(QStringLiteral("lblVersion"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), QStringLiteral("Version 4.0"));
    EXPECT_EQ(version->geometry(), QRect(0, 669, 1016, 19));
    // In a larger (maximised) window the labels stay at the bottom edge and
    // the picture stays where it is.
    w.centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.centralWidget()->resize(1272, 950);
    QResizeEvent resized(QSize(1272, 950), QSize(1016, 714));
    QApplication::sendEvent(w.centralWidget(), &resized);  // a hidden widget gets it only when shown
    // Both labels keep their distance from the bottom and take the new width: the version label's
    // top was 45 above the edge (714 - 669) and is so again (950 - 905). It ends at 905 + 19 =
    // 924, where the label below it begins.
    EXPECT_EQ(version->geometry(), QRect(0, 905, 1272, 19));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblHinweis"))->geometry(), QRect(0, 924, 1272, 26));
    auto* picture = w.findChild<QLabel*>(QStringLiteral("imgWahr"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->geometry(), QRect(125, 192, 752, 419));
    EXPECT_TRUE(picture->pixmap().isNull());  // drawn at its first paint, not with the window
    picture->grab();
    EXPECT_EQ(picture->pixmap().size(), QSize(752, 419));
}

TEST_F(StartWindowTest, OnlyAScreenOfExactly1024By768MaximisesWindows) {
    const std::pair<QSize, bool> screens[] = {
        {{1024, 768}, true}, {{1280, 1024}, false}, {{800, 600}, false}, {{1024, 769}, false}};
    for (auto [screen, maximise] : screens) {
        // The size is looked up again on activation, so each round needs onActivated() after the
        // change. The last case, 1024 x 769, shows that one pixel more is enough to rule out
        // maximising.
        FakeScreen = screen;
        app.startWindow->onActivated();
        EXPECT_EQ(app.startWindow->MaximisesWindows(), maximise) << screen.width() << "x" << screen.height();
    }
}

TEST_F(StartWindowTest, ModuleWindowOpensModallyAndHandsBackWithoutNewActivation) {
    FakeScreen = {1280, 1024};
    app.startWindow->show();
    // Activation arrives through the event loop some time after show(), so the count is taken only
    // once the first one has come in.
    testing_ui::WaitFor([&] { return app.startWindow->ActivationCount() > 0; }, 2000);
    const int activations = app.startWindow->ActivationCount();
    // Help is opened beforehand, so that the callback can see whether opening the module closed
    // it.
    HelpContext(100);
    bool startHiddenMeanwhile = false, helpClosedMeanwhile = false;
    // Has to be registered before onBinomial(), which does not return until this callback has
    // closed the window.
    testing_ui::OnNext<BinomialWindow>([&](BinomialWindow* w) {
        startHiddenMeanwhile = !app.startWindow->isVisible();
        helpClosedMeanwhile = !HelpIsOpen();
        w->onClose();
    });
    app.startWindow->onBinomial();
    EXPECT_TRUE(startHiddenMeanwhile);
    EXPECT_TRUE(helpClosedMeanwhile);
    EXPECT_TRUE(app.startWindow->isVisible());
    EXPECT_FALSE(app.binomial->isVisible());
    // Lets a late activation event arrive, so that one caused by the return to the start window
    // would be counted.
    QApplication::processEvents();
    EXPECT_EQ(app.startWindow->ActivationCount(), activations);
}

TEST_F(StartWindowTest, ModuleWindowsCloseTheHelpViewerWhenTheyClose) {
    testing_ui::OnNext<ModuleWindow>([](ModuleWindow* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("galton"));
        w->onHelp();
        EXPECT_EQ(HelpCurrentContext(), 102);
        w->close();
    });
    app.startWindow->onGalton();
    EXPECT_FALSE(HelpIsOpen());
}

TEST_F(StartWindowTest, HelpContextsOfCommandsAndF1) {
    app.startWindow->onHelp();
    EXPECT_EQ(HelpCurrentContext(), 100);
    ASSERT_TRUE(HelpBrowser());
    EXPECT_TRUE(HelpBrowser()->toPlainText().contains(QStringLiteral("Glücksrad")));

    // F1 searches from the focused control outwards to its window.
    EXPECT_EQ(HelpContextFrom(app.galton->Client()), 106);
    EXPECT_EQ(HelpContextFrom(app.binomial->findChild<QWidget*>(QStringLiteral("nBar"))), 103);
    EXPECT_EQ(HelpContextFrom(app.binomialDialog->lowerField), 0);
    EXPECT_EQ(HelpContextFrom(app.startWindow->centralWidget()), 100);
    EXPECT_EQ(HelpContextFrom(app.keyFiguresDialog.get()), 107);

    // Closes the viewer, so that the 106 checked below can only come from the key press and not
    // from an earlier call.
    HelpQuit();
    app.galton->show();
    QTest::keyClick(app.galton->Client(), Qt::Key_F1);
    EXPECT_EQ(HelpCurrentContext(), 106);
    app.galton->onHelp();
    EXPECT_EQ(HelpCurrentContext(), 102);
    app.galton->hide();

    // A dialog shown on its own, without its window, has no topic.
    HelpQuit();
    app.binomialDialog->show();
    QTest::keyClick(app.binomialDialog->lowerField, Qt::Key_F1);
    EXPECT_FALSE(HelpIsOpen());
    app.binomialDialog->hide();
}

TEST_F(StartWindowTest, EveryContextHasATopicAndAMissingOneSaysSo) {
    for (int ctx = 100; ctx <= 107; ++ctx) {
        HelpContext(ctx);
        EXPECT_FALSE(HelpBrowser()->toPlainText().contains(QStringLiteral("kein Thema"))) << ctx;
        // A topic that exists but holds next to no text would pass the check above; the minimum
        // length catches it.
        EXPECT_GT(HelpBrowser()->toPlainText().size(), 200) << ctx;
    }
    HelpContext(199);
    EXPECT_TRUE(HelpIsOpen());
    EXPECT_TRUE(HelpBrowser()->toPlainText().contains(QStringLiteral("kein Thema")));
}

TEST_F(StartWindowTest, StandardDialogsSpeakGerman) {
    // translate() gives back the English source text where no translation is found, so missing
    // German texts for Qt's own dialogs show up here.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Speichern unter"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
}

TEST_F(StartWindowTest, KeyFiguresDialogClosesHelpWhenItCloses) {
    HelpContext(107);
    app.keyFiguresDialog->show();
    // The dialog is shown first because hiding a widget that is not visible sends no hide event.
    app.keyFiguresDialog->hide();
    EXPECT_FALSE(HelpIsOpen());
}

// The command line's --modul opens a module the way its menu command does,
// once the start window has been painted.
TEST_F(StartWindowTest, CommandLineModuleOpensAfterTheFirstPaintLikeItsMenuCommand) {
    FakeScreen = {1280, 1024};
    const std::pair<StartModule, QString> modules[] = {
        {StartModule::Wheel, QStringLiteral("wheel")},
        {StartModule::Galton, QStringLiteral("galton")},
        {StartModule::Binomial, QStringLiteral("binomial")},
        {StartModule::Transition, QStringLiteral("transition")},
        {StartModule::Normal, QStringLiteral("normal")},
    };
    for (auto& [module, name] : modules) {
        // Reset for each module: if no window appears, the name stays empty and the comparison
        // below fails.
        QString opened;
        bool startHidden = false;
        testing_ui::OnNext<ModuleWindow>([&](ModuleWindow* w) {
            opened = w->objectName();
            startHidden = !app.startWindow->isVisible();
            // The simulations open their start-values dialog on activation:
            // leave it first, then close the window.
            // Owned by the window, so that it ends with it.
            auto* closer = new QTimer(w);
            QObject::connect(closer, &QTimer::timeout, [closer, w] {
                // The dialog comes first because it is modal and blocks the window behind it. One
                // tick handles one step, so the window is closed on a later tick, when no dialog
                // is left.
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    d->reject();
                } else if (w->isVisible()) {
                    w->close();
                } else {
                    closer->stop();
                    // The window object lives on after closing, so the timer has to end itself.
                    // deleteLater() is used because the timer must not be destroyed inside its own
                    // signal.
                    closer->deleteLater();
                }
            });
            closer->start(10);
        });
        OpenModule(*app.startWindow, module);
        EXPECT_EQ(opened, name);
        EXPECT_TRUE(startHidden) << name.toStdString();
        EXPECT_TRUE(app.startWindow->isVisible()) << name.toStdString();
    }
    // With the window hidden, no paint can come before show() below, so the count must still be 0
    // after the events are processed.
    app.startWindow->hide();

    // Nothing happens before the start window is painted; then the module opens once.
    int painted = 0;
    AfterFirstPaint(*app.startWindow, [&] { ++painted; });
    QApplication::processEvents();
    EXPECT_EQ(painted, 0);
    app.startWindow->show();
    // Ends as soon as the callback has run; the five seconds only keep a missing paint from
    // hanging the test.
    for (QDeadlineTimer deadline(5000); painted == 0 && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(painted, 1);
    app.startWindow->update();
    // repaint() paints at once and update() queues a paint; neither may run the callback a second
    // time.
    app.startWindow->repaint();
    QApplication::processEvents();
    EXPECT_EQ(painted, 1);
}

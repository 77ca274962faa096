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

#include "distributions/BinomialDlgU.h"
#include "distributions/BinomialU.h"
#include "shell/App.h"
#include "frame/Help.h"
#include "shell/StartU.h"
#include "simulations/KennzahlenDlgU.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/NormalU.h"
#include "simulations/GluecksradU.h"
#include "simulations/NagelbrettU.h"
#include "frame/ModuleWindow.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

QSize FakeScreen;
QSize Fake() { return FakeScreen; }

struct StartWindow : ::testing::Test {
    Zenoval app;
    void SetUp() override { TfrmStart::ScreenSize = Fake; }
    void TearDown() override {
        HelpQuit();
    }
};

QStringList Captions(QMenuBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) out << a->objectName() + QLatin1Char('=') + a->text();
    return out;
}

}  // namespace

TEST_F(StartWindow, WindowsAreCreatedOnceWhenFirstAskedFor) {
    // At start only the start window; each other window with the dialogs it
    // works with when it is first asked for, and only once.
    EXPECT_EQ(app.CreationOrder(), QStringList{"frmStart"});
    EXPECT_FALSE(app.frmGluecksrad.Made());
    TfrmNagelbrett* galton = app.frmNagelbrett.get();
    EXPECT_EQ(app.CreationOrder(), (QStringList{"frmStart", "frmNagelbrett", "frmNagelbrettDlg", "frmKennzahlenDlg"}));
    EXPECT_EQ(app.frmNagelbrett.get(), galton);
    app.frmGluecksrad.get();
    EXPECT_EQ(app.CreationOrder(), (QStringList{"frmStart", "frmNagelbrett", "frmNagelbrettDlg", "frmKennzahlenDlg",
                                                "frmGluecksrad", "frmGluecksradDlg"}));
    EXPECT_FALSE(app.frmNormal.Made());
    const std::tuple<ModuleWindow*, QString, QSize> windows[] = {
        {app.frmGluecksrad.get(), QStringLiteral("Glücksrad"), QSize(1016, 714)},
        {app.frmNagelbrett.get(), QStringLiteral("Nagelbrett"), QSize(1016, 722)},
        {app.frmBinomial.get(), QStringLiteral("Binomialverteilung"), QSize(1016, 714)},
        {app.frmBinomialNormal.get(), QStringLiteral("Von der Binomialverteilung zur Normalverteilung"), QSize(1016, 716)},
        {app.frmNormal.get(), QStringLiteral("Normalverteilung"), QSize(1016, 714)},
    };
    for (auto& [w, caption, size] : windows) {
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->Client()->size(), size) << caption.toStdString();
        EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    }
    EXPECT_EQ(app.frmKennzahlenDlg->windowTitle(), QStringLiteral("Kennzahlen von Zenoval"));
    EXPECT_EQ(app.frmBinomialDlg->size(), QSize(547, 403));
}

TEST_F(StartWindow, LayoutMenuAndLabels) {
    TfrmStart& w = *app.frmStart;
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
    EXPECT_EQ(version->geometry(), QRect(0, 905, 1272, 19));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblHinweis"))->geometry(), QRect(0, 924, 1272, 26));
    auto* picture = w.findChild<QLabel*>(QStringLiteral("imgWahr"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->geometry(), QRect(125, 192, 752, 419));
    EXPECT_TRUE(picture->pixmap().isNull());  // drawn at its first paint, not with the window
    picture->grab();
    EXPECT_EQ(picture->pixmap().size(), QSize(752, 419));
}

TEST_F(StartWindow, OnlyAScreenOfExactly1024By768MaximisesWindows) {
    const std::pair<QSize, bool> screens[] = {
        {{1024, 768}, true}, {{1280, 1024}, false}, {{800, 600}, false}, {{1024, 769}, false}};
    for (auto [screen, maximise] : screens) {
        FakeScreen = screen;
        app.frmStart->FormActivate();
        EXPECT_EQ(app.frmStart->MaximisesWindows(), maximise) << screen.width() << "x" << screen.height();
    }
}

TEST_F(StartWindow, ModuleWindowOpensModallyAndHandsBackWithoutNewActivation) {
    FakeScreen = {1280, 1024};
    app.frmStart->show();
    testing_ui::WaitFor([&] { return app.frmStart->ActivationCount() > 0; }, 2000);
    const int activations = app.frmStart->ActivationCount();
    HelpContext(100);
    bool startHiddenMeanwhile = false, helpClosedMeanwhile = false;
    testing_ui::OnNext<TfrmBinomial>([&](TfrmBinomial* w) {
        startHiddenMeanwhile = !app.frmStart->isVisible();
        helpClosedMeanwhile = !HelpIsOpen();
        w->menSchliessenClick();
    });
    app.frmStart->BinomialClick();
    EXPECT_TRUE(startHiddenMeanwhile);
    EXPECT_TRUE(helpClosedMeanwhile);
    EXPECT_TRUE(app.frmStart->isVisible());
    EXPECT_FALSE(app.frmBinomial->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(app.frmStart->ActivationCount(), activations);
}

TEST_F(StartWindow, ModuleWindowsCloseTheHelpViewerWhenTheyClose) {
    testing_ui::OnNext<ModuleWindow>([](ModuleWindow* w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("frmNagelbrett"));
        w->ErklaerungClick();
        EXPECT_EQ(HelpCurrentContext(), 102);
        w->close();
    });
    app.frmStart->NagelbrettClick();
    EXPECT_FALSE(HelpIsOpen());
}

TEST_F(StartWindow, HelpContextsOfCommandsAndF1) {
    app.frmStart->ErklaerungClick();
    EXPECT_EQ(HelpCurrentContext(), 100);
    ASSERT_TRUE(HelpBrowser());
    EXPECT_TRUE(HelpBrowser()->toPlainText().contains(QStringLiteral("Glücksrad")));

    // F1 searches from the focused control outwards to its window.
    EXPECT_EQ(HelpContextFrom(app.frmNagelbrett->Client()), 106);
    EXPECT_EQ(HelpContextFrom(app.frmBinomial->findChild<QWidget*>(QStringLiteral("scrN"))), 103);
    EXPECT_EQ(HelpContextFrom(app.frmBinomialDlg->edtU), 0);
    EXPECT_EQ(HelpContextFrom(app.frmStart->centralWidget()), 100);
    EXPECT_EQ(HelpContextFrom(app.frmKennzahlenDlg.get()), 107);

    HelpQuit();
    app.frmNagelbrett->show();
    QTest::keyClick(app.frmNagelbrett->Client(), Qt::Key_F1);
    EXPECT_EQ(HelpCurrentContext(), 106);
    app.frmNagelbrett->ErklaerungClick();
    EXPECT_EQ(HelpCurrentContext(), 102);
    app.frmNagelbrett->hide();

    // A dialog shown on its own, without its window, has no topic.
    HelpQuit();
    app.frmBinomialDlg->show();
    QTest::keyClick(app.frmBinomialDlg->edtU, Qt::Key_F1);
    EXPECT_FALSE(HelpIsOpen());
    app.frmBinomialDlg->hide();
}

TEST_F(StartWindow, EveryContextHasATopicAndAMissingOneSaysSo) {
    for (int ctx = 100; ctx <= 107; ++ctx) {
        HelpContext(ctx);
        EXPECT_FALSE(HelpBrowser()->toPlainText().contains(QStringLiteral("kein Thema"))) << ctx;
        EXPECT_GT(HelpBrowser()->toPlainText().size(), 200) << ctx;
    }
    HelpContext(199);
    EXPECT_TRUE(HelpIsOpen());
    EXPECT_TRUE(HelpBrowser()->toPlainText().contains(QStringLiteral("kein Thema")));
}

TEST_F(StartWindow, StandardDialogsSpeakGerman) {
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Speichern unter"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drucken"));
}

TEST_F(StartWindow, KeyFiguresDialogClosesHelpWhenItCloses) {
    HelpContext(107);
    app.frmKennzahlenDlg->show();
    app.frmKennzahlenDlg->hide();
    EXPECT_FALSE(HelpIsOpen());
}

// The command line's --modul opens a module the way its menu command does,
// once the start window has been painted.
TEST_F(StartWindow, CommandLineModuleOpensAfterTheFirstPaintLikeItsMenuCommand) {
    FakeScreen = {1280, 1024};
    const std::pair<StartModule, QString> modules[] = {
        {StartModule::Gluecksrad, QStringLiteral("frmGluecksrad")},
        {StartModule::Nagelbrett, QStringLiteral("frmNagelbrett")},
        {StartModule::Binomial, QStringLiteral("frmBinomial")},
        {StartModule::Uebergang, QStringLiteral("frmBinomialNormal")},
        {StartModule::Normal, QStringLiteral("frmNormal")},
    };
    for (auto& [module, name] : modules) {
        QString opened;
        bool startHidden = false;
        testing_ui::OnNext<ModuleWindow>([&](ModuleWindow* w) {
            opened = w->objectName();
            startHidden = !app.frmStart->isVisible();
            // The simulations open their start-values dialog on activation:
            // leave it first, then close the window.
            // Owned by the window, so that it ends with it.
            auto* closer = new QTimer(w);
            QObject::connect(closer, &QTimer::timeout, [closer, w] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    d->reject();
                } else if (w->isVisible()) {
                    w->close();
                } else {
                    closer->stop();
                    closer->deleteLater();
                }
            });
            closer->start(10);
        });
        OpenModule(*app.frmStart, module);
        EXPECT_EQ(opened, name);
        EXPECT_TRUE(startHidden) << name.toStdString();
        EXPECT_TRUE(app.frmStart->isVisible()) << name.toStdString();
    }
    app.frmStart->hide();

    // Nothing happens before the start window is painted; then the module opens once.
    int painted = 0;
    AfterFirstPaint(*app.frmStart, [&] { ++painted; });
    QApplication::processEvents();
    EXPECT_EQ(painted, 0);
    app.frmStart->show();
    for (QDeadlineTimer deadline(5000); painted == 0 && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(painted, 1);
    app.frmStart->update();
    app.frmStart->repaint();
    QApplication::processEvents();
    EXPECT_EQ(painted, 1);
}

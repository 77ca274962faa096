// Whole pictures of every module window, compared pixel for pixel with the
// references: start values accepted, after a seeded run, an event shaded, and
// the transition window's three views.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "distributions/BinomialDialog.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalWindow.h"
#include "image_compare.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"
#include "toolkit/Random.h"
#include "frame/ModuleWindow.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Every activation seeds the program's generator with the same number.
struct SeededRun : ::testing::Test {
    void SetUp() override {
        SetRandomSource(nullptr);
        SeedOverride() = 4711;
    }
    void TearDown() override { SeedOverride().reset(); }
};

using WindowPictures = SeededRun;

TEST_F(WindowPictures, WheelAfterStartValuesAndAfterARun) {
    WheelStartDialog dialog;
    KeyFiguresDialog keyFigures;
    WheelWindow window;
    window.SetDialogs(&dialog, &keyFigures);
    window.show();
    testing_ui::OnNext<WheelStartDialog>([](WheelStartDialog* d) {
        d->angleBar->setValue(130);
        d->spinsBar->setValue(12);
        d->speedBar->setValue(0);
        d->distributionCheck->setChecked(true);
        d->countField->setText(QStringLiteral("200"));
        d->okButton->click();
    });
    window.onActivated();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.Action(QStringLiteral("Simulation"))->isEnabled(); }));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_wheel_start", 0, 0));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_wheel_run", 0, 0));
    window.hide();
}

TEST_F(WindowPictures, GaltonBoardAfterStartValuesAndAfterARun) {
    GaltonStartDialog dialog;
    GaltonWindow window;
    window.SetStartValuesDialog(&dialog);
    testing_ui::OnNext<GaltonStartDialog>([](GaltonStartDialog* d) {
        d->rowButtons[5]->click();
        d->pBar->setValue(40);
        d->speedBar->setValue(0);
        d->countField->setText(QStringLiteral("15"));
        d->coefficientsCheck->setChecked(true);
        d->okButton->click();
    });
    window.onActivated();
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.Action(QStringLiteral("Simulation"))->isEnabled(); }));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_galton_start", 0, 0));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_galton_run", 0, 0));
    window.hide();
}

TEST(WindowPicturesOfDistributions, BinomialWithAnEventShaded) {
    BinomialDialog dialog;
    BinomialWindow window;
    window.SetProbabilityDialog(&dialog);
    window.onActivated();
    testing_ui::OnNext<BinomialDialog>([](BinomialDialog* d) {
        d->choiceButtons[0]->click();
        d->lowerField->setText(QStringLiteral("16"));
        d->okButton->click();
    });
    window.onProbabilities();
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_binomial_event", 0, 0));
}

TEST(WindowPicturesOfDistributions, NormalWithAnEventShaded) {
    NormalDialog dialog;
    NormalWindow window;
    window.SetProbabilityDialog(&dialog);
    window.onActivated();
    window.nBar->setValue(300);
    window.pBar->setValue(30);
    testing_ui::OnNext<NormalDialog>([](NormalDialog* d) {
        d->choiceButtons[5]->click();
        d->okButton->click();
    });
    window.onProbabilities();
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_normal_event", 0, 0));
}

TEST(WindowPicturesOfDistributions, TransitionInItsThreeViews) {
    TransitionWindow window;
    window.onViewBoxClicked(0);
    window.onActivated();
    window.nBar->setValue(60);
    window.pBar->setValue(30);
    window.onCurveToggled();
    for (int view = 0; view < 3; ++view) {
        window.onViewBoxClicked(view);
        EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window),
                                                     QStringLiteral("window_transition_view%1").arg(view + 1), 0, 0))
            << view;
    }
}

}  // namespace

// The style keeps its pictures of a dialog's buttons and frames keyed by the
// dialog's palette, and with the program's palette each new dialog has a key
// no later widget has: what was kept for it is gone once it has closed, or
// each opening adds to the store.
TEST(WindowPicturesKept, AClosedDialogLeavesNoPicturesKeyedByItsPalette) {
    ApplyProgramLook(false);
    BinomialWindow window;
    window.show();
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    std::vector<qint64> keys;
    for (int opening = 1; opening <= 2; ++opening) {
        ModalDialog dialog(QStringLiteral("dlg"), QStringLiteral("Startwerte"), {300, 200});
        QString kept;
        QTimer::singleShot(0, &dialog, [&] {
            ASSERT_TRUE(testing_ui::WaitFor([&] { return dialog.isVisible(); }));
            keys.push_back(dialog.palette().cacheKey());
            kept = QStringLiteral("button-%1").arg(dialog.palette().cacheKey());
            ASSERT_TRUE(QPixmapCache::insert(kept, picture));
            dialog.reject();
        });
        dialog.ShowModalFor(&window);
        ASSERT_FALSE(kept.isEmpty());
        QPixmap found;
        EXPECT_FALSE(QPixmapCache::find(kept, &found)) << "opening " << opening;
    }
    // Why it matters: the second dialog's pictures are keyed anew.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NE(keys[0], keys[1]);
    window.hide();
}

// The ties of a signal to its receivers, counted as QObject counts them.
struct Ties : QObject {
    static int Of(const QObject* sender, const char* signal) { return (sender->*(&Ties::receivers))(signal); }
};

// The application follows the focus inside the focus window: one tie from
// the window to the application while it is active. A dialog kept for its
// next opening gathers no more ties than that, or every opening adds one
// more call at each focus change in it.
TEST(WindowPicturesKept, ADialogKeptForItsNextOpeningIsTiedToTheApplicationOnce) {
    BinomialWindow window;
    ModalDialog dialog(QStringLiteral("dlg"), QStringLiteral("Startwerte"), {300, 200});
    window.show();
    std::vector<int> ties;
    for (int opening = 1; opening <= 3; ++opening) {
        QTimer::singleShot(0, &dialog, [&] {
            ASSERT_TRUE(testing_ui::WaitFor([&] { return dialog.isActiveWindow() && dialog.windowHandle(); }));
            ties.push_back(Ties::Of(dialog.windowHandle(), SIGNAL(focusObjectChanged(QObject*))));
            dialog.reject();
        });
        dialog.ShowModalFor(&window);
        ASSERT_TRUE(testing_ui::WaitFor([&] { return QGuiApplication::focusWindow() != dialog.windowHandle(); }));
    }
    EXPECT_EQ(ties, (std::vector<int>{1, 1, 1}));
    window.hide();
}

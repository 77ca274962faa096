// Whole pictures of every module window, compared pixel for pixel with the
// references: start values accepted, after a seeded run, an event shaded, and
// the transition window's three views.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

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
#include "frame/RunController.h"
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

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

#include "distributions/BinomialDlgU.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalDlgU.h"
#include "distributions/NormalU.h"
#include "image_compare.h"
#include "simulations/GluecksradDlgU.h"
#include "simulations/GluecksradU.h"
#include "simulations/KennzahlenDlgU.h"
#include "simulations/NagelbrettDlgU.h"
#include "simulations/NagelbrettU.h"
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
    TfrmGluecksradDlg dialog;
    TfrmKennzahlenDlg keyFigures;
    TfrmGluecksrad window;
    window.SetDialogs(&dialog, &keyFigures);
    window.show();
    testing_ui::OnNext<TfrmGluecksradDlg>([](TfrmGluecksradDlg* d) {
        d->scrA->setValue(130);
        d->ScrDrehung->setValue(12);
        d->scrFaktor->setValue(0);
        d->chkVerteilung->setChecked(true);
        d->edtAnzahl->setText(QStringLiteral("200"));
        d->BitBtnOk->click();
    });
    window.FormActivate();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.Action(QStringLiteral("Simulation"))->isEnabled(); }));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_wheel_start", 0, 0));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_wheel_run", 0, 0));
    window.hide();
}

TEST_F(WindowPictures, GaltonBoardAfterStartValuesAndAfterARun) {
    TfrmNagelbrettDlg dialog;
    TfrmNagelbrett window;
    window.SetStartValuesDialog(&dialog);
    testing_ui::OnNext<TfrmNagelbrettDlg>([](TfrmNagelbrettDlg* d) {
        d->rbtnEbenen[5]->click();
        d->scrP->setValue(40);
        d->scrFaktor->setValue(0);
        d->edtAnzahl->setText(QStringLiteral("15"));
        d->chkKoeff->setChecked(true);
        d->btnOk->click();
    });
    window.FormActivate();
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.Action(QStringLiteral("Simulation"))->isEnabled(); }));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_galton_start", 0, 0));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_galton_run", 0, 0));
    window.hide();
}

TEST(WindowPicturesOfDistributions, BinomialWithAnEventShaded) {
    TfrmBinomialDlg dialog;
    TfrmBinomial window;
    window.SetProbabilityDialog(&dialog);
    window.FormActivate();
    testing_ui::OnNext<TfrmBinomialDlg>([](TfrmBinomialDlg* d) {
        d->R[0]->click();
        d->edtU->setText(QStringLiteral("16"));
        d->btnOk->click();
    });
    window.WahrscheinlichkeitenClick();
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_binomial_event", 0, 0));
}

TEST(WindowPicturesOfDistributions, NormalWithAnEventShaded) {
    TfrmNormalDlg dialog;
    TfrmNormal window;
    window.SetProbabilityDialog(&dialog);
    window.FormActivate();
    window.scrN->setValue(300);
    window.scrP->setValue(30);
    testing_ui::OnNext<TfrmNormalDlg>([](TfrmNormalDlg* d) {
        d->R[5]->click();
        d->btnOk->click();
    });
    window.WahrscheinlichkeitenClick();
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window), "window_normal_event", 0, 0));
}

TEST(WindowPicturesOfDistributions, TransitionInItsThreeViews) {
    TfrmBinomialNormal window;
    window.pntVClick(0);
    window.FormActivate();
    window.scrN->setValue(60);
    window.scrP->setValue(30);
    window.VerteilungskurveClick();
    for (int view = 0; view < 3; ++view) {
        window.pntVClick(view);
        EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(window),
                                                     QStringLiteral("window_transition_view%1").arg(view + 1), 0, 0))
            << view;
    }
}

}  // namespace

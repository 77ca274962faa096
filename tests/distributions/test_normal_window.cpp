/*
 * Drives the normal distribution window together with its dialog and checks what ends up in the
 * state, the labels and the painted graph. The fixture owns both; a request opens the dialog from
 * the window, and a callback makes the choice and accepts or cancels. An accepted event lands in
 * the window's state, from which the result text and the shading follow. Moving a scroll bar,
 * activating the window again or cancelling a later dialog takes the result away.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "distributions/NormalDialog.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalWindow.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

const QRgb Apricot = zenoval::Rgb::Apricot.rgb();

// Members are destroyed in reverse order, so the window goes before the dialog it was given, and s
// must be declared after the window it is bound to. As a reference, s shows the window's changes
// without being fetched again.
struct NormalWindowTest : ::testing::Test {
    NormalDialog dialog;
    NormalWindow window;
    const NormalState& s = window.State();

    void SetUp() override {
        window.SetProbabilityDialog(&dialog);
        window.onActivated();
    }
    long ApricotPixels() {
        // In Format_RGB32 pixels read back as opaque, so a plain comparison with the colour's QRgb
        // value works.
        const QImage image = window.graphBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == Apricot;
        return n;
    }
    // Opens the dialog from the menu and lets `inDialog` act in it.
    void Request(const std::function<void(NormalDialog*)>& inDialog) {
        // The callback has to be in place before the dialog opens; the tests read the result as
        // soon as the request returns.
        testing_ui::OnNext<NormalDialog>([inDialog](NormalDialog* d) { inDialog(d); });
        window.onProbabilities();
    }
};

}  // namespace

TEST_F(NormalWindowTest, LayoutAndMenu) {
    const std::pair<const char*, QRect> boxes[] = {
        {"headingPanel", {5, 5, 1005, 50}}, {"nGroup", {5, 60, 220, 80}},  {"nBar", {10, 26, 200, 25}},
        {"probabilityGroup", {240, 60, 280, 80}},       {"pBar", {10, 26, 260, 25}},      {"muPanel", {530, 68, 100, 72}},
        {"sigmaPanel", {640, 68, 100, 72}},      {"resultGroup", {750, 60, 260, 80}},   {"resultBox", {2, 21, 256, 57}},
        {"graphBox", {5, 150, 1005, 560}},
    };
    for (const auto& [name, rect] : boxes) {
        auto* w = window.findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->geometry(), rect) << name;
    }
    EXPECT_EQ(window.Client()->size(), QSize(1016, 714));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Normalverteilung"));
    EXPECT_EQ(window.nBar->minimum(), 10);
    EXPECT_EQ(window.nBar->maximum(), 1000);
    EXPECT_EQ(window.nBar->pageStep(), 100);
    EXPECT_EQ(window.pBar->minimum(), 10);
    EXPECT_EQ(window.pBar->maximum(), 90);
    EXPECT_EQ(window.pBar->pageStep(), 10);
    EXPECT_EQ(window.resultGroup->title(), QStringLiteral(" Wahrscheinlichkeiten  "));
    QStringList items;
    // Joining name and text in one list checks the order and number of the menu entries as well; &
    // marks the access key.
    for (QAction* a : window.menuBar()->actions()) items << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(items, (QStringList{"menSchliessen=Schließen", "Formular=&Formular",
                                  "Wahrscheinlichkeiten=&Wahrscheinlichkeiten", "Erklaerung=&Erklärung (F1)"}));
}

TEST_F(NormalWindowTest, ActivationKeepsTheScrollPositions) {
    EXPECT_EQ(window.nGroup->title(), QStringLiteral(" Anzahl (10–1000) "));
    EXPECT_EQ(window.probabilityGroup->title(), QStringLiteral(" Wahrscheinlichkeit (0,10–0,90) "));
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,5"));  // until the first move
    EXPECT_EQ(s.NormalN, 500);
    EXPECT_EQ(s.NormalMu, 250.0f);
    window.pBar->setValue(10);
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,10"));
    window.nBar->setValue(37);
    EXPECT_EQ(window.nLabel->text(), QStringLiteral("n = 37"));
    Request([](NormalDialog* d) {
        d->onChoice(4);
        d->onOkClicked();
    });
    ASSERT_TRUE(s.NormalResultValid);
    // A second activation drops the result but must not put n and p back to 500 and 0,5.
    window.onActivated();
    EXPECT_FALSE(s.NormalResultValid);
    EXPECT_EQ(window.nBar->value(), 37);
    EXPECT_EQ(s.NormalN, 37);
    EXPECT_EQ(s.NormalP, 0.1f);
    EXPECT_EQ(window.nLabel->text(), QStringLiteral("n = 37"));
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,10"));
    window.nBar->setValue(500);
    window.pBar->setValue(50);
}

TEST_F(NormalWindowTest, AcceptedResultIsShownAndShadedUntilNOrPChanges) {
    window.show();
    EXPECT_EQ(ApricotPixels(), 0);
    Request([](NormalDialog* d) {
        // Index 5 is choice 6, mu ± sigma: 250 - 11,18 = 238,82 and 250 + 11,18 = 261,18. In the
        // result text ~£ is the markup for ≤.
        d->choiceButtons[5]->click();
        d->okButton->click();
    });
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_EQ(NormalResultText(s), QStringLiteral("P(238,82 ~£ H ~£ 261,18) = 0,6826"));
    EXPECT_GT(ApricotPixels(), 10000);
    window.nBar->setValue(501);
    EXPECT_FALSE(s.NormalResultValid);
    EXPECT_TRUE(NormalResultText(s).isEmpty());
    EXPECT_EQ(ApricotPixels(), 0);  // the shading goes with the result
    EXPECT_NEAR(s.NormalSigma, 11.1915f, 1e-4f);
    window.nBar->setValue(500);
    window.hide();
}

TEST_F(NormalWindowTest, CancelledDialogLeavesNoResult) {
    window.show();
    Request([](NormalDialog* d) {
        d->choiceButtons[0]->click();
        d->lowerField->setText(QStringLiteral("240"));
        d->okButton->click();
    });
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_EQ(s.NormalLower, 240);
    // z = -10 / 11,18 is -0,89 to two decimals, and 1 - 0,8133 = 0,1867.
    EXPECT_EQ(NormalResultText(s), QStringLiteral("P(H ~£ 240) = 0,1867"));
    EXPECT_GT(ApricotPixels(), 1000);
    // Cancelling does not bring the earlier event back: the accepted P(H ≤ 240) is gone as well.
    Request([](NormalDialog* d) { d->cancelButton->click(); });
    EXPECT_FALSE(s.NormalResultValid);
    EXPECT_EQ(ApricotPixels(), 0);
    window.hide();
}

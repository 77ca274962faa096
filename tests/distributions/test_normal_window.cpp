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

#include "distributions/NormalDlgU.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalU.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

const QRgb Apricot = qRgb(255, 220, 153);

struct NormalWindow : ::testing::Test {
    TfrmNormalDlg dialog;
    TfrmNormal window;
    const NormalState& s = window.State();

    void SetUp() override {
        window.SetProbabilityDialog(&dialog);
        window.FormActivate();
    }
    long ApricotPixels() {
        const QImage image = window.pntGrafik->grab().toImage().convertToFormat(QImage::Format_RGB32);
        long n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == Apricot;
        return n;
    }
    // Opens the dialog from the menu and lets `inDialog` act in it.
    void Request(const std::function<void(TfrmNormalDlg*)>& inDialog) {
        testing_ui::OnNext<TfrmNormalDlg>([inDialog](TfrmNormalDlg* d) { inDialog(d); });
        window.WahrscheinlichkeitenClick();
    }
};

}  // namespace

TEST_F(NormalWindow, LayoutAndMenu) {
    const std::pair<const char*, QRect> boxes[] = {
        {"pnlUeberschrift", {5, 5, 1005, 50}}, {"grpAnzahl", {5, 60, 220, 80}},  {"scrN", {10, 26, 200, 25}},
        {"grpWahr", {240, 60, 280, 80}},       {"scrP", {10, 26, 260, 25}},      {"pnlMy", {530, 68, 100, 72}},
        {"pnlSigma", {640, 68, 100, 72}},      {"grpErg", {750, 60, 260, 80}},   {"pntErg", {2, 21, 256, 57}},
        {"pntGrafik", {5, 150, 1005, 560}},
    };
    for (const auto& [name, rect] : boxes) {
        auto* w = window.findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->geometry(), rect) << name;
    }
    EXPECT_EQ(window.Client()->size(), QSize(1016, 714));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Normalverteilung"));
    EXPECT_EQ(window.scrN->minimum(), 10);
    EXPECT_EQ(window.scrN->maximum(), 1000);
    EXPECT_EQ(window.scrN->pageStep(), 100);
    EXPECT_EQ(window.scrP->minimum(), 10);
    EXPECT_EQ(window.scrP->maximum(), 90);
    EXPECT_EQ(window.scrP->pageStep(), 10);
    EXPECT_EQ(window.grpErg->title(), QStringLiteral(" Wahrscheinlichkeiten  "));
    QStringList items;
    for (QAction* a : window.menuBar()->actions()) items << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(items, (QStringList{"menSchliessen=Schließen", "Formular=&Formular",
                                  "Wahrscheinlichkeiten=&Wahrscheinlichkeiten", "Erklaerung=&Erklärung (F1)"}));
}

TEST_F(NormalWindow, ActivationKeepsTheScrollPositions) {
    EXPECT_EQ(window.grpAnzahl->title(), QStringLiteral(" Anzahl (10–1000) "));
    EXPECT_EQ(window.grpWahr->title(), QStringLiteral(" Wahrscheinlichkeit (0,10–0,90) "));
    EXPECT_EQ(window.lblP->text(), QStringLiteral("p = 0,5"));  // until the first move
    EXPECT_EQ(s.NormalN, 500);
    EXPECT_EQ(s.NormalMu, 250.0f);
    window.scrP->setValue(10);
    EXPECT_EQ(window.lblP->text(), QStringLiteral("p = 0,10"));
    window.scrN->setValue(37);
    EXPECT_EQ(window.lblN->text(), QStringLiteral("n = 37"));
    Request([](TfrmNormalDlg* d) {
        d->RClick(4);
        d->BitBtnOkClick();
    });
    ASSERT_TRUE(s.NormalResultValid);
    window.FormActivate();
    EXPECT_FALSE(s.NormalResultValid);
    EXPECT_EQ(window.scrN->value(), 37);
    EXPECT_EQ(s.NormalN, 37);
    EXPECT_EQ(s.NormalP, 0.1f);
    EXPECT_EQ(window.lblN->text(), QStringLiteral("n = 37"));
    EXPECT_EQ(window.lblP->text(), QStringLiteral("p = 0,10"));
    window.scrN->setValue(500);
    window.scrP->setValue(50);
}

TEST_F(NormalWindow, AcceptedResultIsShownAndShadedUntilNOrPChanges) {
    window.show();
    EXPECT_EQ(ApricotPixels(), 0);
    Request([](TfrmNormalDlg* d) {
        d->R[5]->click();
        d->btnOk->click();
    });
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_EQ(NormalResultText(s), QStringLiteral("P(238,82 ~£ H ~£ 261,18) = 0,6826"));
    EXPECT_GT(ApricotPixels(), 10000);
    window.scrN->setValue(501);
    EXPECT_FALSE(s.NormalResultValid);
    EXPECT_TRUE(NormalResultText(s).isEmpty());
    EXPECT_EQ(ApricotPixels(), 0);  // the shading goes with the result
    EXPECT_NEAR(s.NormalSigma, 11.1915f, 1e-4f);
    window.scrN->setValue(500);
    window.hide();
}

TEST_F(NormalWindow, CancelledDialogLeavesNoResult) {
    window.show();
    Request([](TfrmNormalDlg* d) {
        d->R[0]->click();
        d->edtU->setText(QStringLiteral("240"));
        d->btnOk->click();
    });
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_EQ(s.NormalLower, 240);
    EXPECT_EQ(NormalResultText(s), QStringLiteral("P(H ~£ 240) = 0,1867"));
    EXPECT_GT(ApricotPixels(), 1000);
    Request([](TfrmNormalDlg* d) { d->btnAbbrechen->click(); });
    EXPECT_FALSE(s.NormalResultValid);
    EXPECT_EQ(ApricotPixels(), 0);
    window.hide();
}

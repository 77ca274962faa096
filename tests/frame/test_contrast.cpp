// The high-contrast look of the pictures and the widgets, measured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "contrast_helpers.h"
#include "distributions/BinomialDialog.h"
#include "distributions/BinomialDraw.h"
#include "distributions/TransitionDraw.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalWindow.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "shell/App.h"
#include "simulations/WheelDraw.h"
#include "simulations/WheelWindow.h"
#include "toolkit/Random.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {
struct Contrast : ::testing::Test {
    Zenoval app;
    void TearDown() override {
        SeedOverride().reset();
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
};
}  // namespace

// Item: the high-contrast pictures, measured from their pixels.
TEST_F(Contrast, HighContrastPicturesDrawEveryTextAtSevenToOne) {
    BinomialWindow& b = *app.binomial;
    b.onActivated();
    testing_ui::OnNext<BinomialDialog>([](BinomialDialog* d) {
        d->onChoice(1);
        d->lowerField->setText(QStringLiteral("16"));
        d->onOkClicked();
    });
    b.onProbabilities();
    b.onCurveToggled();
    TransitionWindow& t = *app.transition;
    t.onActivated();
    t.onCurveToggled();
    NormalWindow& n = *app.normal;
    n.onActivated();
    testing_ui::OnNext<NormalDialog>([](NormalDialog* d) {
        d->onChoice(1);
        d->lowerField->setText(QStringLiteral("260"));
        d->onOkClicked();
    });
    n.onProbabilities();
    WheelWindow wheel;
    wheel.show();
    SeedOverride() = 1;
    SeedForActivation();
    wheel.TakeStartValues({WheelSettings{180, 20, true, 0}, 100});
    wheel.RunWhole();

    struct Picture {
        const char* what;
        QSize size;
        std::function<void(Canvas&)> draw;
    };
    const std::vector<Picture> pictures = {
        {"binomial graph", BinomialGraphSize, [&](Canvas& c) { PaintBinomialGraph(c, b.State()); }},
        {"binomial mu", {100, 72}, [&](Canvas& c) { PaintBinomialMu(c, b.State()); }},
        {"binomial sigma", {100, 72}, [&](Canvas& c) { PaintBinomialSigma(c, b.State()); }},
        {"binomial result", {256, 57}, [&](Canvas& c) { PaintBinomialResult(c, b.State()); }},
        {"transition k", TransitionGraphSize, [&](Canvas& c) { PaintTransitionGraph(c, t.State(), TransitionView::KScale); }},
        {"transition mu fixed", TransitionGraphSize, [&](Canvas& c) { PaintTransitionGraph(c, t.State(), TransitionView::MuFixed); }},
        {"transition z", TransitionGraphSize, [&](Canvas& c) { PaintTransitionGraph(c, t.State(), TransitionView::ZScale); }},
        {"transition sigma", {100, 72}, [&](Canvas& c) { PaintTransitionSigma(c, t.State()); }},
        {"normal heading", {1005, 50}, [&](Canvas& c) { PaintNormalHeading(c); }},
        {"normal sigma", {100, 72}, [&](Canvas& c) { PaintNormalSigma(c, n.State()); }},
        {"normal result", {256, 57}, [&](Canvas& c) { PaintNormalResult(c, n.State()); }},
        {"wheel table", WheelTableSize, [&](Canvas& c) { PaintWheelTable(c, wheel.State(), 100, 100, true); }},
        {"wheel chart", WheelChartSize, [&](Canvas& c) { PaintWheelChart(c, wheel.State(), 100, wheel.Run()->ChartMaximum(), true); }},
    };
    double normalSmallest = 21;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.what);
        std::string worst;
        const double ratio = testing_ui::SmallestTextContrast(p.size, ColourScheme::HighContrast, p.draw, &worst);
        EXPECT_GE(ratio, 7.0) << worst;
        normalSmallest = std::min(normalSmallest, testing_ui::SmallestTextContrast(p.size, ColourScheme::Normal, p.draw));
    }
    // The measure finds the weak colours of the default look, which stays as it is.
    EXPECT_LT(normalSmallest, 7.0);
}

TEST(HighContrastInk, InksKeepTheirHueAndReachSevenToOne) {
    const QColor inks[] = {Rgb::Green, Rgb::Red, Rgb::Crimson, Rgb::Navy, Rgb::Maroon, QColor(102, 153, 51)};
    const QColor backgrounds[] = {Qt::white, QColor(0xef, 0xef, 0xef), QColor(255, 220, 153), QColor(30, 30, 90)};
    for (const QColor& ink : inks)
        for (const QColor& background : backgrounds) {
            const QColor shown = HighContrastInk(ink, background);
            EXPECT_GE(ContrastRatio(shown, background), 7.0) << ink.name().toStdString() << " on " << background.name().toStdString();
            if (ContrastRatio(ink, background) >= 7.1 && background.lightness() > 128 && ink.lightness() < 64) {
                EXPECT_EQ(shown, ink) << ink.name().toStdString();  // dark enough already
            }
            if (ink.hslSaturation() > 0 && shown != QColor(Qt::black) && shown != QColor(Qt::white)) {
                EXPECT_NEAR(shown.hslHue(), ink.hslHue(), 3) << ink.name().toStdString();
            }
        }
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0, 128, 0), Qt::white), 5.14, 0.01);
}


TEST(WheelChartSummary, NamesTheNormalCurve) {
    WheelState s;
    s.WheelSpins = 20;
    s.ShowDistribution = true;
    EXPECT_TRUE(WheelChartSummary(s, 100, true).contains(QStringLiteral("Kurve der Normalverteilung")));
}

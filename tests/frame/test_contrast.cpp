// The high-contrast look of the pictures and the widgets, measured.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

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
#include "shell/StartPaint.h"
#include "simulations/GaltonDraw.h"
#include "simulations/GaltonFigure.h"
#include "simulations/SimulationRuns.h"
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

namespace {
// A picture of the program: how it is drawn and on what. On the windows'
// paper (the boxes of mu, sigma and the results), on a colour of its own
// or on white.
struct Picture {
    const char* what;
    QSize size;
    std::function<void(Canvas&)> draw;
    bool onWindowPaper = false;
    QColor ownPaper = Qt::white;
};

QColor PaperOf(const Picture& p, ColourScheme scheme) {
    return p.onWindowPaper ? ProgramPalette(scheme == ColourScheme::HighContrast).color(QPalette::Window) : p.ownPaper;
}

// The pictures of every module with what makes them colourful: an event
// with its marked bars and shaded area, the curves, a wheel after a run.
struct ContrastPictures : Contrast {
    std::unique_ptr<WheelWindow> wheel;
    std::vector<Picture> pictures;
    void SetUp() override {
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
        wheel = std::make_unique<WheelWindow>();
        wheel->show();
        SeedOverride() = 1;
        SeedForActivation();
        wheel->TakeStartValues({WheelSettings{180, 20, true, 0}, 100});
        wheel->RunWhole();
        WheelWindow& w = *wheel;
        const GaltonRunState galton = GaltonRunOf(GaltonValues{10, 0.3f, true, 0}, 1000, 7);
        pictures = {
            {"binomial graph", BinomialGraphSize, [&](Canvas& c) { PaintBinomialGraph(c, b.State()); }},
            {"binomial mu", {100, 72}, [&](Canvas& c) { PaintBinomialMu(c, b.State()); }, true},
            {"binomial sigma", {100, 72}, [&](Canvas& c) { PaintBinomialSigma(c, b.State()); }, true},
            {"binomial result", {256, 57}, [&](Canvas& c) { PaintBinomialResult(c, b.State()); }, true},
            {"transition k", TransitionGraphSize, [&](Canvas& c) { PaintTransitionGraph(c, t.State(), TransitionView::KScale); }},
            {"transition mu fixed", TransitionGraphSize, [&](Canvas& c) { PaintTransitionGraph(c, t.State(), TransitionView::MuFixed); }},
            {"transition z", TransitionGraphSize, [&](Canvas& c) { PaintTransitionGraph(c, t.State(), TransitionView::ZScale); }},
            {"transition sigma", {100, 72}, [&](Canvas& c) { PaintTransitionSigma(c, t.State()); }, true},
            {"normal graph", NormalGraphSize, [&](Canvas& c) { PaintNormalGraph(c, n.State()); }},
            {"normal heading", {1005, 50}, [&](Canvas& c) { PaintNormalHeading(c); }, true},
            {"normal sigma", {100, 72}, [&](Canvas& c) { PaintNormalSigma(c, n.State()); }, true},
            {"normal result", {256, 57}, [&](Canvas& c) { PaintNormalResult(c, n.State()); }, true},
            {"wheel table", WheelTableSize, [&](Canvas& c) { PaintWheelTable(c, w.State(), 100, 100, true); }},
            {"wheel chart", WheelChartSize, [&](Canvas& c) { PaintWheelChart(c, w.State(), 100, w.Run()->ChartMaximum(), true); }},
            {"galton board", {GaltonBoxWidth, GaltonBoxHeight},
             [galton](Canvas& c) { GaltonFigure(galton, c.Surface()).Paint(c, ModulePart::Graph); }, true},
            {"start picture", StartPictureSize, [](Canvas& c) { DrawStartPicture(c.Painter()); }},
            {"wheel picture", WheelPictureSize, [](Canvas& c) { DrawWheelPicture(c.Painter(), 120, 30); }, false,
             QColor(255, 255, 204)},
        };
    }
};
}  // namespace

// Every text of every picture: 4.5:1 in the normal look, 7:1 in the high-contrast one.
TEST_F(ContrastPictures, EveryTextReachesItsLooksContrast) {
    const struct {
        ColourScheme scheme;
        double least;
    } looks[] = {{ColourScheme::Normal, TextContrast}, {ColourScheme::HighContrast, HighContrastTextContrast}};
    double normalSmallest = 21;
    for (const auto& look : looks)
        for (const Picture& p : pictures) {
            SCOPED_TRACE(std::string(p.what) + (look.scheme == ColourScheme::Normal ? " (normal)" : " (high contrast)"));
            std::string worst;
            const double ratio = testing_ui::SmallestTextContrast(
                testing_ui::DrawPicture(p.size, look.scheme, PaperOf(p, look.scheme), p.draw), &worst);
            EXPECT_GE(ratio, look.least) << worst;
            if (look.scheme == ColourScheme::Normal) normalSmallest = std::min(normalSmallest, ratio);
        }
    // The normal look keeps its colours where they are readable: it is not
    // the high-contrast one.
    EXPECT_LT(normalSmallest, HighContrastTextContrast);
}

// Every bar, marked bar, shaded area, curve and mark line against its paper,
// 3:1 in both looks.
TEST_F(ContrastPictures, EveryFillAndLineStandsOutFromItsPaper) {
    for (ColourScheme scheme : {ColourScheme::Normal, ColourScheme::HighContrast})
        for (const Picture& p : pictures) {
            SCOPED_TRACE(std::string(p.what) + (scheme == ColourScheme::Normal ? " (normal)" : " (high contrast)"));
            std::string worst;
            const double ratio = testing_ui::SmallestFillContrast(
                testing_ui::DrawPicture(p.size, scheme, PaperOf(p, scheme), p.draw), 40, &worst);
            EXPECT_GE(ratio, FillContrast) << worst;
        }
}

// The measure itself: a light fill and a light text on white are found.
TEST(ContrastMeasure, FindsAPaleFillAndAPaleText) {
    const auto pale = testing_ui::DrawPicture({60, 40}, ColourScheme::Normal, Qt::white, [](Canvas& c) {
        c.SetBrushColor(QColor(255, 220, 153));
        c.FillRect(0, 0, 30, 40);
    });
    EXPECT_NEAR(testing_ui::SmallestFillContrast(pale, 40), 1.32, 0.01);
    const auto small = testing_ui::DrawPicture({60, 40}, ColourScheme::Normal, Qt::white, [](Canvas& c) {
        c.SetBrushColor(QColor(255, 220, 153));
        c.FillRect(0, 0, 6, 6);  // fewer pixels than a bar or a curve has
    });
    EXPECT_EQ(testing_ui::SmallestFillContrast(small, 40), 21);
}

// The start window's two titles on its grey gradient, in both looks.
TEST(StartWindowTitles, AreReadableOnTheGradientInBothLooks) {
    const struct {
        ColourScheme scheme;
        double least;
    } looks[] = {{ColourScheme::Normal, TextContrast}, {ColourScheme::HighContrast, HighContrastTextContrast}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.scheme == ColourScheme::Normal ? "normal" : "high contrast");
        SetProgramColourScheme(look.scheme);
        QImage image(StartClientSize, QImage::Format_RGB32);
        {
            QPainter p(&image);
            PaintStartWindow(p, StartClientSize.width(), StartClientSize.height() + 50);
        }
        SetProgramColourScheme(ColourScheme::Normal);
        // The lines of text: rows where a pixel differs from the gradient at the left edge.
        std::vector<std::pair<int, double>> rows;  // row, largest contrast of a pixel on its row's grey
        for (int y = 0; y < image.height(); ++y) {
            const QColor grey = image.pixelColor(2, y);
            double best = 1;
            for (int x = StartTextBox.left(); x < StartTextBox.right(); ++x)
                best = std::max(best, ContrastRatio(image.pixelColor(x, y), grey));
            if (best > 1.05) rows.emplace_back(y, best);
        }
        std::vector<double> lines;  // the best ink of each run of rows
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == 0 || rows[i].first != rows[i - 1].first + 1) lines.push_back(1);
            lines.back() = std::max(lines.back(), rows[i].second);
        }
        ASSERT_EQ(lines.size(), 2u) << "the title and the subtitle";
        for (double ratio : lines) EXPECT_GE(ratio, look.least);
    }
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

namespace {
// A dark desktop theme as Qt gets it from the desktop's settings.
QPalette DarkDesktopPalette() {
    QPalette p;
    const QColor window(35, 38, 41), text(239, 240, 241), base(27, 30, 32), button(49, 54, 59);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, button);
        p.setColor(g, QPalette::ButtonText, text);
    }
    return p;
}

struct DarkDesktop : Contrast {
    QPalette before;
    void SetUp() override {
        before = DesktopPalette();
        FollowDesktopPalette(DarkDesktopPalette());
    }
    void TearDown() override {
        FollowDesktopPalette(before);
        ApplyProgramLook(false);
        Contrast::TearDown();
    }
};
}  // namespace

TEST(DesktopPaletteRule, ADarkPaletteIsOneWithLightTextOnADarkWindow) {
    EXPECT_TRUE(IsDarkPalette(DarkDesktopPalette()));
    EXPECT_FALSE(IsDarkPalette(ProgramPalette(false)));
    EXPECT_FALSE(IsDarkPalette(ProgramPalette(true)));
    // A light desktop keeps the program's own light palettes.
    EXPECT_EQ(WindowPalette(false, ProgramPalette(false)), ProgramPalette(false));
    EXPECT_EQ(WindowPalette(true, QPalette(QColor(200, 230, 200))), ProgramPalette(true));
}

// The windows, dialogs and menus take the dark palette; the pictures keep
// their light paper and their texts' contrast; the windows' coloured texts
// stay readable on the dark windows.
TEST_F(DarkDesktop, WindowsFollowItWhilePicturesKeepTheirPaper) {
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "high contrast" : "normal");
        ApplyProgramLook(highContrast);
        const QColor window = QApplication::palette().color(QPalette::Window);
        EXPECT_EQ(window, highContrast ? QColor(Qt::black) : DarkDesktopPalette().color(QPalette::Window));

        BinomialWindow& b = *app.binomial;
        b.onActivated();
        b.show();
        QMenu* menu = b.menuBar()->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(IsDarkPalette(menu->palette()));
        EXPECT_TRUE(IsDarkPalette(b.menuBar()->palette()));
        BinomialDialog& d = *app.binomialDialog;
        EXPECT_TRUE(IsDarkPalette(d.palette()));
        EXPECT_GE(ContrastRatio(d.lowerField->palette().color(QPalette::Text), d.lowerField->palette().color(QPalette::Base)),
                  highContrast ? 7.0 : 4.5);

        // Drawn: the window around the pictures dark, the pictures on light paper.
        const QImage shot = b.grab().toImage();
        const QColor paper = ProgramPalette(highContrast).color(QPalette::Window);
        auto* sigma = b.findChild<PaintBox*>(QStringLiteral("sigmaBox"));
        auto* graph = b.findChild<PaintBox*>(QStringLiteral("graphBox"));
        ASSERT_TRUE(sigma && graph);
        EXPECT_EQ(shot.pixelColor(b.centralWidget()->mapTo(&b, QPoint(1, b.centralWidget()->height() - 2))), window);
        EXPECT_EQ(shot.pixelColor(sigma->mapTo(&b, QPoint(1, 1))), paper);
        EXPECT_EQ(shot.pixelColor(graph->mapTo(&b, QPoint(1, 1))), QColor(Qt::white));
        // The sigma box's text measured on its paper, as the screen shows it.
        std::string worst;
        const double ratio = testing_ui::SmallestTextContrast(
            testing_ui::DrawPicture({100, 72}, ProgramColourScheme(), sigma->Paper(),
                                    [&](Canvas& c) { PaintBinomialSigma(c, b.State()); }),
            &worst);
        EXPECT_GE(ratio, highContrast ? 7.0 : 4.5) << worst;

        b.hide();
    }
    // A heading's colour set before the look changes is lightened to be read
    // on the dark window, in both looks.
    QWidget client;
    QLabel* heading = MakeHeading(&client);
    SetHeading(heading, QStringLiteral("Glücksrad"), Rgb::Maroon, 32, Qt::AlignHCenter);
    for (const bool highContrast : {false, true}) {
        ApplyProgramLook(highContrast);
        const QColor shown = heading->palette().color(QPalette::WindowText);
        EXPECT_GE(ContrastRatio(shown, QApplication::palette().color(QPalette::Window)), highContrast ? 7.0 : 4.5);
        EXPECT_NEAR(shown.hslHue(), Rgb::Maroon.hslHue(), 3);
    }
    // Back under a light desktop, the program's light palette again.
    FollowDesktopPalette(ProgramPalette(false));
    ApplyProgramLook(false);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), ProgramPalette(false).color(QPalette::Window));
}

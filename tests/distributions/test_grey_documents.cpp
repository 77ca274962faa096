// Documents in greyscale as a black-and-white copier sees them: every figure
// drawn for a document, turned to grey by its luminance (0,299 R + 0,587 G +
// 0,114 B), keeps what it marks apart from what it does not.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <functional>

#include "distributions/BinomialFigure.h"
#include "distributions/NormalFigure.h"
#include "distributions/TransitionFigure.h"
#include "simulations/SimulationRuns.h"
#include "simulations/WheelFigure.h"

using namespace zenoval;

namespace {

// The figure drawn for a document at its own size, as a copier's grey levels.
QImage GreyCopy(const ModuleFigures& figures, DocumentScheme scheme) {
    const QSize size = figures.OwnSize(ModulePart::Graph);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        figures.Draw(painter, Medium::Document, ModulePart::Graph, scheme);
    }
    QImage grey(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            grey.scanLine(y)[x] =
                static_cast<uchar>(std::lround(0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)));
        }
    return grey;
}

int Grey(const QImage& grey, int x, int y) { return grey.constScanLine(y)[x]; }

// The mean grey of a rectangle.
double Mean(const QImage& grey, QRect r) {
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) sum += Grey(grey, x, y);
    return sum / (r.width() * r.height());
}

// The pixels where two pictures of the same figure differ (what one of them
// adds: a curve, a marked event), read in `from`: their mean grey and the
// share of them darker than 100.
struct Added {
    int count = 0;
    double mean = 0, darkShare = 0;
};
Added AddedIn(const QImage& from, const QImage& other) {
    Added a;
    double sum = 0;
    int dark = 0;
    for (int y = 0; y < from.height(); ++y)
        for (int x = 0; x < from.width(); ++x)
            if (Grey(from, x, y) != Grey(other, x, y)) {
                ++a.count;
                sum += Grey(from, x, y);
                dark += Grey(from, x, y) < 100;
            }
    if (a.count > 0) {
        a.mean = sum / a.count;
        a.darkShare = double(dark) / a.count;
    }
    return a;
}

BinomialState Binomial(bool curve, bool event) {
    BinomialState s;
    s.BinomialN = 40;
    s.BinomialP = 0.5f;
    BinomialRefresh(s);
    s.CurveVisible = curve;
    return event ? WithAcceptedEvent(s, 1, 16, 0) : s;  // P(H <= 16)
}

// The inside of bar k of the window's binomial graph (its outline left out),
// for bars tall enough to have one.
std::optional<QRect> BarInside(const BinomialState& s, int k) {
    const int h = BinomialBarHeight(s.BinomialTable[static_cast<std::size_t>(k)]);
    if (h < 12) return std::nullopt;
    const int axisY = BinomialGraphFrame.y0 + BinomialGraphFrame.height;
    const int x = BinomialX(k);
    return QRect(QPoint(x - 2, axisY - h + 3), QPoint(x + 2, axisY - 3));
}

}  // namespace

// Each marked bar (k <= 16) against each unmarked one, even and odd k: at
// least 60 grey levels apart (dark red and dark blue come out nearly the
// same grey).
TEST(GreyDocuments, MarkedBarsStayApartFromUnmarkedOnesInGrey) {
    const BinomialState s = Binomial(true, true);
    const QImage grey = GreyCopy(BinomialFigure(s), DocumentScheme::Greyscale);
    std::vector<double> marked, plain;
    for (int k = 0; k <= s.BinomialN; ++k)
        if (const std::optional<QRect> inside = BarInside(s, k))
            (k <= 16 ? marked : plain).push_back(Mean(grey, *inside));
    ASSERT_GE(marked.size(), 4u);
    ASSERT_GE(plain.size(), 8u);
    double closest = 255;
    for (double m : marked)
        for (double p : plain) closest = std::min(closest, std::fabs(m - p));
    EXPECT_GE(closest, 60);
    // The marked ones are the dark ones.
    EXPECT_LT(*std::max_element(marked.begin(), marked.end()), *std::min_element(plain.begin(), plain.end()));
}

// A curve over the bars: black dashes against light bars in greyscale, where
// in colour the crimson curve and the blue bars are both mid grey.
TEST(GreyDocuments, CurvesAreDarkAgainstLightBars) {
    TransitionState t;
    t.TransitionN = 50;
    t.TransitionP = 0.5f;
    TransitionRefresh(t);
    t.TransitionCurveVisible = true;
    TransitionState bare = t;
    bare.TransitionCurveVisible = false;
    const struct {
        const char* name;
        std::function<std::unique_ptr<ModuleFigures>(bool)> figure;
    } cases[] = {
        {"binomial", [](bool curve) { return std::make_unique<BinomialFigure>(Binomial(curve, false)); }},
        {"transition",
         [&](bool curve) { return std::make_unique<TransitionFigure>(curve ? t : bare, TransitionView::KScale); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage withCurve = GreyCopy(*c.figure(true), DocumentScheme::Greyscale);
        const QImage without = GreyCopy(*c.figure(false), DocumentScheme::Greyscale);
        const Added curve = AddedIn(withCurve, without);
        ASSERT_GT(curve.count, 500);
        EXPECT_LT(curve.mean, 40);
        // What the curve covers was light: the bars and the white ground.
        EXPECT_GT(AddedIn(without, withCurve).mean, curve.mean + 60);
    }
    // The curve is dashed: along its steep flank, some rows have no curve.
    const QImage withCurve = GreyCopy(BinomialFigure(Binomial(true, false)), DocumentScheme::Greyscale);
    const QImage without = GreyCopy(BinomialFigure(Binomial(false, false)), DocumentScheme::Greyscale);
    const int axisY = BinomialGraphFrame.y0 + BinomialGraphFrame.height;
    int gaps = 0;
    for (int y = axisY - 200; y < axisY - 20; ++y) {
        bool drawn = false;
        for (int x = BinomialX(10); x < BinomialX(20); ++x) drawn = drawn || Grey(withCurve, x, y) != Grey(without, x, y);
        gaps += !drawn;
    }
    EXPECT_GT(gaps, 10);
}

// The shaded event under the normal curve is hatched: dark lines over light
// grey, where the plain area beside it stays white (a light tint alone would
// be lost on a copy).
TEST(GreyDocuments, TheShadedNormalAreaIsHatched) {
    NormalState plain;
    plain.NormalN = 500;
    plain.NormalP = 0.5f;
    NormalRecomputeMuSigma(plain);
    const NormalState shaded = WithAcceptedEvent(plain, 3, 240, 260);
    const QImage grey = GreyCopy(NormalFigure(shaded), DocumentScheme::Greyscale);
    const Added area = AddedIn(grey, GreyCopy(NormalFigure(plain), DocumentScheme::Greyscale));
    ASSERT_GT(area.count, 5000);
    EXPECT_GT(area.darkShare, 0.08);  // more than the two bound lines: a hatching
    EXPECT_LT(area.mean, 255 - 60);
    // A patch inside the area has both dark lines and light ground.
    const int axisY = NormalGraphFrame.top + NormalGraphFrame.height;
    const int centre = NormalGraphFrame.left + NormalGraphFrame.width / 2;
    int dark = 0, light = 0;
    for (int y = axisY - 120; y < axisY - 80; ++y)
        for (int x = centre - 20; x < centre + 20; ++x) {
            dark += Grey(grey, x, y) < 100;
            light += Grey(grey, x, y) > 150;
        }
    EXPECT_GT(dark, 100);
    EXPECT_GT(light, 400);
}

// The wheel's bars and its curve in greyscale: plain light bars, a dark curve.
TEST(GreyDocuments, TheWheelsBarsArePlainAndItsCurveDark) {
    WheelSettings settings;
    settings.SectorAngle = 120;
    settings.WheelSpins = 15;
    settings.ShowDistribution = true;
    const WheelFigure withCurve(WheelRunOf(settings, 300, 7));
    settings.ShowDistribution = false;
    const WheelFigure without(WheelRunOf(settings, 300, 7));
    const QImage grey = GreyCopy(withCurve, DocumentScheme::Greyscale);
    const QImage bare = GreyCopy(without, DocumentScheme::Greyscale);
    EXPECT_LT(AddedIn(grey, bare).mean, 40);
    // A bar's inside: the tallest bar, k = 5, half-way up.
    const int x = BarCentre(15, 5);
    EXPECT_GT(Grey(bare, x, ChartBase - 40), 150);
}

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
#include <vector>

#include "distributions/BinomialFigure.h"
#include "distributions/NormalFigure.h"
#include "distributions/TransitionFigure.h"
#include "simulations/SimulationRuns.h"
#include "simulations/WheelFigure.h"
#include "toolkit/Canvas.h"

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

namespace {

// A figure drawn for a document laid out at `size`, as it stands on a sheet.
QImage DrawnAt(const ModuleFigures& figures, QSize size, DocumentScheme scheme) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    figures.Draw(painter, Medium::Document, ModulePart::Graph, size, scheme);
    return image;
}

QImage Luminance(const QImage& image) {
    QImage grey(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            grey.scanLine(y)[x] =
                static_cast<uchar>(std::lround(0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)));
        }
    return grey;
}

// Pixels of a colour of their own (the bars, steps and marks), where the
// grid, axes and labels are grey or black.
bool Coloured(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 60; }

// The sizes a figure is laid out at: its own and a sheet's half-page column.
const QSize LaidOutSizes[] = {BinomialGraphSize, QSize(430, 240)};

// A fitted or cumulative binomial figure with p as a sheet gives it.
BinomialFigure SheetFigure(int n, long double p, int choice, int k1, int k2, bool cumulative, bool hideResult,
                           bool curve = false) {
    BinomialState s;
    s.BinomialN = n;
    s.BinomialP = static_cast<float>(p);
    BinomialRefresh(s);
    s.CurveVisible = curve;
    if (choice > 0) s = WithAcceptedEvent(s, choice, k1, k2);
    BinomialFigureOptions o;
    o.fit = !cumulative;
    o.cumulative = cumulative;
    o.hideResult = hideResult;
    o.p = p;
    return BinomialFigure(s, o);
}

struct FittedCase {
    const char* name;
    int n;
    long double p;
    int choice, k1;
};
const FittedCase FittedCases[] = {
    {"n = 10, p = 1/6, P(H >= 3)", 10, 1.0L / 6, 2, 3},
    {"n = 60, p = 0,3, P(H >= 20)", 60, 0.3L, 2, 20},
    {"n = 20, p = 0,25, P(H <= 4)", 20, 0.25L, 1, 4},
};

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
        {"fitted binomial",
         [](bool curve) {
             return std::make_unique<BinomialFigure>(SheetFigure(60, 0.3L, 2, 20, 0, false, true, curve));
         }},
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

// The fitted graph marks the event's bars: what changes when the event is
// chosen is in the event's red in colour, and in grey at least 60 levels
// darker than the plain bars it replaces, at the figure's own size and laid
// out small.
TEST(GreyDocuments, FittedGraphsMarkTheEventsBarsInBothSchemes) {
    for (const FittedCase& c : FittedCases)
        for (const QSize size : LaidOutSizes) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size.width() << " x " << size.height());
            const BinomialFigure marked = SheetFigure(c.n, c.p, c.choice, c.k1, 0, false, true);
            const BinomialFigure plain = SheetFigure(c.n, c.p, 0, 0, 0, false, true);
            const QImage colour = DrawnAt(marked, size, DocumentScheme::Colour);
            const QImage colourPlain = DrawnAt(plain, size, DocumentScheme::Colour);
            int changed = 0, red = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (colour.pixel(x, y) != colourPlain.pixel(x, y)) {
                        ++changed;
                        red += qRed(colour.pixel(x, y)) > qBlue(colour.pixel(x, y)) + 60;
                    }
            EXPECT_GT(changed, 300);
            EXPECT_GT(red, changed * 95 / 100);
            const QImage grey = Luminance(DrawnAt(marked, size, DocumentScheme::Greyscale));
            const QImage greyPlain = Luminance(DrawnAt(plain, size, DocumentScheme::Greyscale));
            const Added now = AddedIn(grey, greyPlain), before = AddedIn(greyPlain, grey);
            EXPECT_GT(now.count, 300);
            EXPECT_GE(before.mean - now.mean, 60);
        }
}

// Each comparison's legend stands where it covers no bar: below the box, in
// every column it spans, no bar reaches up into it (a bar under the box would
// be cut off at its lower edge). Distributions to the left, the middle and
// the right of the axis, in both schemes and sizes.
TEST(GreyDocuments, TheComparisonsLegendCoversNoBar) {
    const struct {
        const char* name;
        std::vector<ComparedSeries> series;
    } cases[] = {
        {"three in the middle",
         {ComparedSeriesOf(20, 0.5L, QStringLiteral("n = 20, p = 0,5")),
          ComparedSeriesOf(40, 0.25L, QStringLiteral("n = 40, p = 0,25")),
          ComparedSeriesOf(30, 1.0L / 3, QStringLiteral("n = 30, p = 1/3"))}},
        {"to the right",
         {ComparedSeriesOf(30, 0.8L, QStringLiteral("n = 30, p = 0,8")),
          ComparedSeriesOf(30, 0.9L, QStringLiteral("n = 30, p = 0,9"))}},
        {"to the left",
         {ComparedSeriesOf(30, 0.1L, QStringLiteral("n = 30, p = 0,1")),
          ComparedSeriesOf(30, 0.2L, QStringLiteral("n = 30, p = 0,2"))}},
    };
    for (const auto& c : cases)
        for (const QSize size : LaidOutSizes)
            for (const DocumentScheme scheme : {DocumentScheme::Colour, DocumentScheme::Greyscale}) {
                SCOPED_TRACE(testing::Message() << c.name << " at " << size.width() << (scheme == DocumentScheme::Colour ? " in colour" : " in grey"));
                const QImage grey = Luminance(DrawnAt(BinomialComparisonFigure(c.series), size, scheme));
                QImage scratch(size, QImage::Format_RGB32);
                QPainter painter(&scratch);
                Canvas canvas(painter, Medium::Document, Qt::white);
                const QRect legend = LayOutBinomialComparison(canvas, c.series, BinomialFrameOf(size)).legend;
                // The legend is drawn there: its black frame.
                ASSERT_LT(Grey(grey, legend.left(), legend.center().y()), 60);
                ASSERT_LT(Grey(grey, legend.right(), legend.center().y()), 60);
                ASSERT_LT(legend.bottom() + 4, size.height() - 60);
                int barColumns = 0;
                for (int x = legend.left(); x <= legend.right(); ++x) {
                    int below = 0;
                    for (int y = legend.bottom() + 2; y <= legend.bottom() + 4; ++y) below += Grey(grey, x, y) < 235;
                    barColumns += below >= 2;
                }
                EXPECT_EQ(barColumns, 0);
            }
}

// The cumulative graph writes its result in a white box that covers no step,
// jump or bound: without the text, the box's place holds none of the graph's
// coloured pixels. In grey the steps and the marked bound are dark.
TEST(GreyDocuments, TheCumulativeResultCrossesNoStepAndItsStepsAreDarkInGrey) {
    const struct {
        const char* name;
        int n;
        long double p;
        int choice, k1, k2;
    } cases[] = {
        {"P(H <= 16)", 40, 0.5L, 1, 16, 0},
        {"P(H >= 25), bound high up", 40, 0.5L, 2, 25, 0},
        {"P(15 <= H <= 25)", 40, 0.5L, 3, 15, 25},
        {"P(H <= 2), few steps", 8, 0.3L, 1, 2, 0},
    };
    for (const auto& c : cases)
        for (const QSize size : LaidOutSizes) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size.width());
            const BinomialFigure shown = SheetFigure(c.n, c.p, c.choice, c.k1, c.k2, true, false);
            const BinomialFigure hidden = SheetFigure(c.n, c.p, c.choice, c.k1, c.k2, true, true);
            QImage scratch(size, QImage::Format_RGB32);
            QPainter painter(&scratch);
            Canvas canvas(painter, Medium::Document, Qt::white);
            const QRect box = BinomialCumulativeTextBox(canvas, shown.State(), shown.Distribution(), shown.ShownSpan(),
                                                        BinomialFrameOf(size));
            ASSERT_FALSE(box.isEmpty());
            const QImage with = DrawnAt(shown, size, DocumentScheme::Colour);
            const QImage without = DrawnAt(hidden, size, DocumentScheme::Colour);
            int covered = 0, text = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    covered += Coloured(without.pixel(x, y));
                    text += with.pixel(x, y) != without.pixel(x, y);
                }
            EXPECT_EQ(covered, 0);
            EXPECT_GT(text, 200);  // the box and its text are there
            // In grey what differs from the colour picture (the steps, their
            // points and the bound) is dark.
            const QImage grey = Luminance(DrawnAt(hidden, size, DocumentScheme::Greyscale));
            const Added dark = AddedIn(grey, Luminance(without));
            EXPECT_GT(dark.count, 500);
            EXPECT_LT(dark.mean, 60);
        }
}

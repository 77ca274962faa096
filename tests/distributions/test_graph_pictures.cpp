// Whole pictures of the graphs and the start picture, drawn through their drawing routines and compared pixel for pixel
// with the reference images in tests/reference.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "distributions/BinomialDraw.h"
#include "distributions/TransitionDraw.h"
#include "distributions/NormalDraw.h"
#include "image_compare.h"
#include "shell/StartPaint.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/LayerCache.h"

using namespace zenoval;
using testing_images::MatchesReference;

namespace {

template <class Paint>
QImage Draw(QSize size, Paint paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);  // anything left unpainted shows
    QPainter painter(&image);
    paint(painter);
    return image;
}

QImage BinomialGraph(bool curve, int choice, int lower, int upper, LayerCache* still = nullptr, int n = 40) {
    BinomialState s;
    s.BinomialN = n;
    s.BinomialP = 0.5f;
    BinomialRefresh(s);
    s.CurveVisible = curve;
    s.BinomialChoice = static_cast<std::uint8_t>(choice);
    s.BinomialLower = lower;
    s.BinomialUpper = upper;
    s.BinomialResultValid = choice != 0;
    return Draw(BinomialGraphSize, [&](QPainter& p) {
        Canvas canvas(p, Qt::white);
        PaintBinomialGraph(canvas, s, still);
    });
}

QImage NormalGraph(int choice, float z1, float z2, LayerCache* cache = nullptr) {
    NormalState s;
    s.NormalN = 500;
    s.NormalP = 0.5f;
    NormalRecomputeMuSigma(s);
    s.NormalChoice = static_cast<std::uint8_t>(choice);
    s.NormalZ1 = z1;
    s.NormalZ2 = z2;
    s.NormalResultValid = choice != 0;
    return Draw(NormalGraphSize, [&](QPainter& p) {
        Canvas canvas(p);
        PaintNormalGraph(canvas, s, cache);
    });
}

// First and last column holding the colour above the row `below`.
std::pair<int, int> Columns(const QImage& image, QRgb colour, int below) {
    int first = image.width(), last = -1;
    for (int y = 0; y < below; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) first = std::min(first, x), last = std::max(last, x);
    return {first, last};
}

QImage TransitionGraph(TransitionView view, int n, float p, LayerCache* still = nullptr) {
    TransitionState s;
    s.TransitionN = n;
    s.TransitionP = p;
    s.TransitionCentreX = TransitionCentreColumn;
    s.TransitionCurveVisible = true;
    TransitionRefresh(s);
    return Draw(TransitionGraphSize, [&](QPainter& painter) {
        Canvas canvas(painter, Qt::white);
        PaintTransitionGraph(canvas, s, view, still);
    });
}

}  // namespace

TEST(GraphPictures, Binomial) {
    EXPECT_TRUE(MatchesReference(BinomialGraph(false, 0, 0, 0), "binomial_plain"));
    EXPECT_TRUE(MatchesReference(BinomialGraph(true, 0, 0, 0), "binomial_curve"));
    // Choice 3: an interval of entered bounds, 15 <= H <= 24.
    EXPECT_TRUE(MatchesReference(BinomialGraph(true, 3, 15, 24), "binomial_event"));
}

TEST(GraphPictures, Normal) {
    EXPECT_TRUE(MatchesReference(NormalGraph(0, 0, 0), "normal_plain"));
    EXPECT_TRUE(MatchesReference(NormalGraph(3, -0.8f, 1.3f), "normal_between"));
    EXPECT_TRUE(MatchesReference(NormalGraph(1, 0.5f, 0), "normal_at_most"));
}

TEST(GraphPictures, TransitionViews) {
    EXPECT_TRUE(MatchesReference(TransitionGraph(TransitionView::KScale, 40, 0.3f), "transition_k_scale"));
    EXPECT_TRUE(MatchesReference(TransitionGraph(TransitionView::MuFixed, 40, 0.3f), "transition_mu_fixed"));
    EXPECT_TRUE(MatchesReference(TransitionGraph(TransitionView::ZScale, 40, 0.3f), "transition_z_scale"));
}

TEST(GraphPictures, Start) {
    EXPECT_TRUE(MatchesReference(Draw(StartPictureSize, [](QPainter& p) { DrawStartPicture(p); }), "start_picture"));
    EXPECT_TRUE(
        MatchesReference(Draw(QSize(1024, 760), [](QPainter& p) { PaintStartWindow(p, 1024, 760); }), "start_window"));
}

// Each curve runs from its first to its last point, both drawn: the binomial
// and view 1 curves over k = 0..n, the normal curve over columns 50..960,
// view 2 over mu -+ 4 sigma (n = 50, p = 0,5: 219..785) and view 3 over
// z = -4..4 (102..902).
TEST(GraphPictures, CurvesIncludeBothEndPoints) {
    const QRgb crimson = qRgb(255, 0, 102), red = qRgb(255, 0, 0);
    struct Case {
        const char* name;
        QImage image;
        QRgb colour;
        int axisY, first, last;
    };
    const Case cases[] = {
        {"binomial", BinomialGraph(true, 0, 0, 0), crimson, 514, 70, 70 + 9 * 40},
        {"normal", NormalGraph(0, 0, 0), crimson, 514, 50, 960},
        {"view 1", TransitionGraph(TransitionView::KScale, 40, 0.5f), crimson, 514, 70, 70 + 11 * 40},
        {"view 2", TransitionGraph(TransitionView::MuFixed, 50, 0.5f), crimson, 494, 219, 785},
        {"view 3", TransitionGraph(TransitionView::ZScale, 73, 0.41f), red, 494, 102, 902},
    };
    for (const Case& c : cases) {
        const auto [first, last] = Columns(c.image, c.colour, c.axisY + 1);
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
    }
}

// The binomial curve passes through every one of its points: column 70 + i
// at the height of the density at k = i / 9.
TEST(GraphPictures, BinomialCurveHitsEveryPoint) {
    const QImage image = BinomialGraph(true, 0, 0, 0);
    for (int i = 0; i <= 9 * 40; ++i) {
        const float t = static_cast<float>(i * 5 / 45.0L);
        const int y = 515 - BinomialBarHeight(NormalDensity(40, 0.5f, t));
        if (y > 514) continue;  // on the axis
        EXPECT_EQ(image.pixel(70 + i, y), qRgb(255, 0, 102)) << i;
    }
}

// Repaints through a kept still layer give the same pictures as drawing
// everything afresh, also when n, p, the view or the result change between
// them; the layer is drawn again only when its size, pixel ratio or key
// changes.
TEST(GraphPictures, RepaintsThroughTheStillLayerMatch) {
    LayerCache binomial;
    BinomialGraph(false, 0, 0, 0, &binomial, 75);
    EXPECT_FALSE(binomial.LastPaintCopied());
    EXPECT_TRUE(MatchesReference(BinomialGraph(true, 3, 15, 24, &binomial), "binomial_event"));
    EXPECT_TRUE(binomial.LastPaintCopied());
    EXPECT_TRUE(MatchesReference(BinomialGraph(false, 0, 0, 0, &binomial), "binomial_plain"));

    LayerCache transition;
    for (const auto& [view, name] : {std::pair{TransitionView::KScale, "transition_k_scale"},
                                     std::pair{TransitionView::MuFixed, "transition_mu_fixed"},
                                     std::pair{TransitionView::ZScale, "transition_z_scale"}}) {
        TransitionGraph(view, 90, 0.7f, &transition);
        EXPECT_FALSE(transition.LastPaintCopied()) << name;  // another view before
        EXPECT_TRUE(MatchesReference(TransitionGraph(view, 40, 0.3f, &transition), name));
        EXPECT_TRUE(transition.LastPaintCopied()) << name;
    }

    LayerCache normal;
    EXPECT_TRUE(MatchesReference(NormalGraph(3, -0.8f, 1.3f, &normal), "normal_between"));
    EXPECT_TRUE(MatchesReference(NormalGraph(1, 0.5f, 0, &normal), "normal_at_most"));
    EXPECT_TRUE(normal.LastPaintCopied());
    EXPECT_TRUE(MatchesReference(NormalGraph(0, 0, 0, &normal), "normal_plain"));
    EXPECT_TRUE(MatchesReference(NormalGraph(3, -0.8f, 1.3f, &normal), "normal_between"));
}

// Repainting the same curve fills it from the runs kept on the second
// paint, and the whole pictures stay as they were.
TEST(GraphPictures, CurvesRepaintedFromKeptRunsMatch) {
    LayerCache binomial, kScale, muFixed;
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_TRUE(MatchesReference(BinomialGraph(true, 0, 0, 0, &binomial), "binomial_curve"));
        EXPECT_EQ(binomial.LastCurveFromRuns(), pass > 0);
        EXPECT_TRUE(MatchesReference(TransitionGraph(TransitionView::KScale, 40, 0.3f, &kScale),
                                     "transition_k_scale"));
        EXPECT_EQ(kScale.LastCurveFromRuns(), pass > 0);
        // Drawn in two halves, each kept.
        EXPECT_TRUE(MatchesReference(TransitionGraph(TransitionView::MuFixed, 40, 0.3f, &muFixed),
                                     "transition_mu_fixed"));
        EXPECT_EQ(muFixed.LastCurveFromRuns(), pass > 0);
    }
}

// On a screen of pixel ratio 2 the layer is kept at that density, and drawn
// again for a device of another ratio.
TEST(GraphPictures, StillLayerFollowsThePixelRatio) {
    LayerCache still;
    auto paint = [&](qreal dpr) {
        QImage image((QSizeF(BinomialGraphSize) * dpr).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        QPainter painter(&image);
        Canvas canvas(painter, Qt::white);
        BinomialState s;
        BinomialRefresh(s);
        PaintBinomialGraph(canvas, s, &still);
        return image;
    };
    const QImage sharp = paint(2);
    EXPECT_FALSE(still.LastPaintCopied());
    // The axis' corner at (50, 515) in logical pixels lies at (100, 1030).
    EXPECT_EQ(sharp.pixel(100, 1029), qRgb(0, 0, 0));
    paint(2);
    EXPECT_TRUE(still.LastPaintCopied());
    const QImage plain = paint(1);
    EXPECT_FALSE(still.LastPaintCopied());
    EXPECT_EQ(plain.pixel(50, 514), qRgb(0, 0, 0));
}

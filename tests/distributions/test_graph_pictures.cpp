// Whole pictures of the graphs and the start picture, drawn through their drawing routines and compared pixel for pixel
// with the reference images in tests/reference.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "distributions/BinomialDraw.h"
#include "distributions/BinomialNormalDraw.h"
#include "distributions/NormalDraw.h"
#include "image_compare.h"
#include "shell/StartPaint.h"
#include "toolkit/Canvas.h"
#include "toolkit/FontU.h"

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

QImage BinomialGraph(bool curve, int choice, int lower, int upper) {
    BinomialState s;
    s.BinomialN = 40;
    s.BinomialP = 0.5f;
    BinomialRefresh(s);
    s.CurveVisible = curve;
    s.BinomialChoice = static_cast<std::uint8_t>(choice);
    s.BinomialLower = lower;
    s.BinomialUpper = upper;
    s.BinomialResultValid = choice != 0;
    return Draw(BinomialGraphSize, [&](QPainter& p) {
        Canvas canvas(p, Qt::white);
        PaintBinomialGraph(canvas, s);
    });
}

QImage NormalGraph(int choice, float z1, float z2) {
    NormalState s;
    s.NormalN = 500;
    s.NormalP = 0.5f;
    NormalRecomputeMuSigma(s);
    s.NormalChoice = static_cast<std::uint8_t>(choice);
    s.NormalZ1 = z1;
    s.NormalZ2 = z2;
    s.NormalResultValid = choice != 0;
    return Draw(NormalGraphSize, [&](QPainter& p) { PaintNormalGraph(p, s); });
}

QImage TransitionGraph(TransitionView view, int n, float p) {
    TransitionState s;
    s.TransitionN = n;
    s.TransitionP = p;
    s.TransitionCentreX = TransitionCentreColumn;
    s.TransitionCurveVisible = true;
    TransitionRefresh(s);
    return Draw(TransitionGraphSize, [&](QPainter& painter) {
        Canvas canvas(painter, Qt::white);
        PaintTransitionGraph(canvas, s, view);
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

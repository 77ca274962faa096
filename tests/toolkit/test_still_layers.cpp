// Every picture part kept between repaints on the screen (still layers, the
// normal graph's shading, the Galton board without ball, thick curves) is
// kept by a key of the values it shows. Each case paints a picture through
// a cache, then again with one value of the key changed alone: the result
// must be the picture drawn afresh for that value. A value left out of a
// key shows here as a stale picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "distributions/BinomialDraw.h"
#include "distributions/BinomialModel.h"
#include "distributions/TransitionDraw.h"
#include "distributions/TransitionModel.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalModel.h"
#include "simulations/WheelDraw.h"
#include "simulations/WheelModel.h"
#include "simulations/galton_layer.h"
#include "toolkit/Canvas.h"
#include "toolkit/LayerCache.h"

using namespace zenoval;

namespace {

// A picture of a state onto a canvas, through a cache or (nullptr) afresh.
template <class State>
using Painter = std::function<void(Canvas&, const State&, LayerCache*)>;

// The device pixel ratio of the screen a state is shown on: 1, or the
// state's own where it has one.
template <class State>
qreal RatioOf(const State& s) {
    if constexpr (requires { s.ratio; })
        return s.ratio;
    else
        return 1;
}

template <class State>
QImage Paint(QSize size, const Painter<State>& paint, const State& s, LayerCache* cache) {
    const qreal ratio = RatioOf(s);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);  // the paint box's background
    QPainter painter(&image);
    Canvas canvas(painter, Medium::Screen, Qt::white);
    paint(canvas, s, cache);
    return image;
}

template <class State>
struct Variation {
    std::string field;
    std::function<void(State&)> change;
};

// The base picture twice through the cache (the second copies what was
// kept), then each variation alone: through the cache equals afresh, and the
// base again after it too.
template <class State>
void CheckLayer(const char* layer, QSize size, const State& base, const Painter<State>& paint,
                const std::vector<Variation<State>>& variations) {
    SCOPED_TRACE(layer);
    LayerCache cache;
    const QImage basePicture = Paint(size, paint, base, nullptr);
    Paint(size, paint, base, &cache);
    ASSERT_EQ(Paint(size, paint, base, &cache), basePicture);
    for (const Variation<State>& v : variations) {
        SCOPED_TRACE(v.field);
        State changed = base;
        v.change(changed);
        const QImage fresh = Paint(size, paint, changed, nullptr);
        ASSERT_NE(fresh, basePicture) << "the picture does not show this value: is it left out of the key?";
        EXPECT_EQ(Paint(size, paint, changed, &cache), fresh);
        EXPECT_EQ(Paint(size, paint, changed, &cache), fresh);  // from what was kept
        EXPECT_EQ(Paint(size, paint, base, &cache), basePicture);
    }
}

BinomialState Binomial(int n, float p) {
    BinomialState s;
    s.BinomialN = n;
    s.BinomialP = p;
    s.CurveVisible = true;
    BinomialRefresh(s);
    return s;
}

TransitionState Transition(int n, float p) {
    TransitionState s;
    s.TransitionN = n;
    s.TransitionP = p;
    s.TransitionCentreX = TransitionCentreColumn;
    s.TransitionCurveVisible = true;
    TransitionRefresh(s);
    return s;
}

struct WheelPicture {
    WheelState wheel;
    std::int32_t repetitions = 200, current = 200, chartMaximum = 0;
};

WheelPicture Wheel() {
    WheelPicture w;
    w.wheel.SectorAngle = 180;
    w.wheel.WheelSpins = 12;
    w.wheel.ShowDistribution = true;
    FillWheelPercent(w.wheel);
    for (std::int32_t k = 0; k <= 12; ++k) w.wheel.HitCounts[static_cast<std::size_t>(k)] = (k * 7) % 30;
    w.chartMaximum = WheelChartMaximum(w.wheel, w.repetitions);
    return w;
}

}  // namespace

TEST(StillLayers, EachKeyValueChangedAloneGivesTheFreshPicture) {
    CheckLayer<BinomialState>(
        "binomial graph and curve", BinomialGraphSize, Binomial(40, 0.5f),
        [](Canvas& c, const BinomialState& s, LayerCache* k) { PaintBinomialGraph(c, s, k); },
        {{"n", [](BinomialState& s) { s = Binomial(60, s.BinomialP); }},
         {"p", [](BinomialState& s) { s = Binomial(s.BinomialN, 0.6f); }}});

    for (const TransitionView view : {TransitionView::KScale, TransitionView::MuFixed, TransitionView::ZScale}) {
        struct Shown {
            TransitionState s;
            TransitionView view;
        };
        std::vector<Variation<Shown>> variations{
            {"view", [](Shown& v) { v.view = v.view == TransitionView::KScale ? TransitionView::ZScale
                                                                               : TransitionView::KScale; }},
            {"n", [](Shown& v) { v.s = Transition(70, v.s.TransitionP); }},
            {"p", [](Shown& v) { v.s = Transition(v.s.TransitionN, 0.5f); }}};
        // The k scale does not place by the centre column.
        if (view != TransitionView::KScale)
            variations.push_back({"centre column", [](Shown& v) { v.s.TransitionCentreX += 40; }});
        CheckLayer<Shown>(
            "transition graph and curves", TransitionGraphSize, Shown{Transition(40, 0.3f), view},
            [](Canvas& c, const Shown& v, LayerCache* k) { PaintTransitionGraph(c, v.s, v.view, k); }, variations);
    }

    CheckLayer<WheelPicture>(
        "wheel table", WheelTableSize, Wheel(),
        [](Canvas& c, const WheelPicture& w, LayerCache* k) {
            PaintWheelTable(c, w.wheel, w.repetitions, w.current, true, k);
        },
        {{"n", [](WheelPicture& w) {
              w.wheel.WheelSpins = 15;
              FillWheelPercent(w.wheel);
          }},
         {"sector angle (the probabilities)", [](WheelPicture& w) {
              w.wheel.SectorAngle = 90;
              FillWheelPercent(w.wheel);
          }},
         {"a count", [](WheelPicture& w) { ++w.wheel.HitCounts[3]; }},
         {"the repetitions", [](WheelPicture& w) { w.repetitions = 400; }},
         {"the current repetition", [](WheelPicture& w) { w.current = 150; }}});

    CheckLayer<WheelPicture>(
        "wheel chart and curve", WheelChartSize, Wheel(),
        [](Canvas& c, const WheelPicture& w, LayerCache* k) {
            PaintWheelChart(c, w.wheel, w.repetitions, w.chartMaximum, true, k);
        },
        {{"n", [](WheelPicture& w) {
              w.wheel.WheelSpins = 15;
              FillWheelPercent(w.wheel);
          }},
         {"sector angle", [](WheelPicture& w) {
              w.wheel.SectorAngle = 200;
              FillWheelPercent(w.wheel);
          }},
         {"chart maximum", [](WheelPicture& w) { w.chartMaximum *= 2; }},
         {"repetitions", [](WheelPicture& w) { w.repetitions = 300; }}});

    NormalState normal;
    normal.NormalN = 500;
    normal.NormalP = 0.5f;
    NormalRecomputeMuSigma(normal);
    normal.NormalChoice = 3;
    normal.NormalZ1 = -0.8f;
    normal.NormalZ2 = 1.3f;
    normal.NormalResultValid = true;
    CheckLayer<NormalState>(
        "normal graph and shading", NormalGraphSize, normal,
        [](Canvas& c, const NormalState& s, LayerCache* k) { PaintNormalGraph(c, s, k); },
        {{"result valid", [](NormalState& s) { s.NormalResultValid = false; }},
         {"choice", [](NormalState& s) { s.NormalChoice = 2; }},
         {"z1", [](NormalState& s) { s.NormalZ1 = -0.3f; }},
         {"z2", [](NormalState& s) { s.NormalZ2 = 0.4f; }}});

    using testing_galton::PinsShown;
    CheckLayer<PinsShown>("Galton board without ball", testing_galton::BoardSize(), PinsShown{},
                          testing_galton::PaintPins,
                          {{"rows", [](PinsShown& g) { g.rows = 9; }},
                           {"centre", [](PinsShown& g) { g.centreX = testing_galton::BoardSize().width() / 2 + 80; }},
                           {"background", [](PinsShown& g) { g.background = Qt::white; }},
                           {"device pixel ratio", [](PinsShown& g) { g.ratio = 2; }}});

    using testing_galton::PictureShown;
    CheckLayer<PictureShown>("Galton board's coefficients and table frame", testing_galton::BoardSize(),
                             PictureShown{}, testing_galton::PaintPicture,
                             {{"rows", [](PictureShown& g) { g.rows = 9; }},
                              {"centre", [](PictureShown& g) { g.centreX = testing_galton::BoardSize().width() / 2 + 80; }},
                              {"background", [](PictureShown& g) { g.background = Qt::white; }},
                              {"coefficients", [](PictureShown& g) { g.coefficients = false; }},
                              {"p", [](PictureShown& g) { g.p = 0.3f; }},
                              {"device pixel ratio", [](PictureShown& g) { g.ratio = 2; }}});
}

// A kept curve is known by its key: drawn from what was kept, its points are
// not even made.
TEST(StillLayers, AKeptCurveNeedsNoPoints) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter, Medium::Screen, Qt::white);
    canvas.Pen() = Canvas::PenState{Qt::red, 2, Canvas::PenStyle::Solid};
    LayerCache cache;
    int made = 0;
    const auto points = [&made] {
        ++made;
        return std::vector<QPoint>{{10, 90}, {100, 10}, {190, 90}};
    };
    for (int i = 0; i < 4; ++i) cache.PaintCurve(canvas, 7, points);
    EXPECT_TRUE(cache.LastCurveFromRuns());
    EXPECT_EQ(made, 2);  // stroked once, made into runs once
    cache.PaintCurve(canvas, 8, points);
    EXPECT_FALSE(cache.LastCurveFromRuns());
    EXPECT_EQ(made, 3);
}

// A document keeps nothing: every paint draws afresh.
TEST(StillLayers, ADocumentIsDrawnAfresh) {
    LayerCache cache;
    int drawn = 0;
    static int* counter = nullptr;
    counter = &drawn;
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    Canvas canvas(painter, Medium::Document, Qt::white);
    for (int i = 0; i < 3; ++i)
        cache.PaintStill(canvas, QSize(50, 50), 1, [](Canvas&, const int&) { ++*counter; });
    EXPECT_EQ(drawn, 3);
    EXPECT_FALSE(cache.LastPaintCopied());
}

// The modules' figures as values: their parts and sizes, p written as a
// person writes it, a part laid out afresh only where it can be, and a
// simulation without a finished run showing no numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "distributions/BinomialFigure.h"
#include "distributions/NormalFigure.h"
#include "distributions/TransitionFigure.h"
#include "simulations/GaltonFigure.h"
#include "simulations/WheelFigure.h"
#include "toolkit/Language.h"

using namespace zenoval;

namespace {

QImage Drawn(const ModuleFigures& figures, ModulePart part, QSize size, Medium medium = Medium::Screen) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    figures.Draw(painter, medium, part, size);
    return image;
}

BinomialState Binomial(std::int32_t n, float p) {
    BinomialState s;
    s.BinomialN = n;
    s.BinomialP = p;
    BinomialRefresh(s);
    return s;
}

}  // namespace

TEST(ModuleFigures, PIsWrittenAsAPersonWritesIt) {
    const struct {
        std::int32_t hundredths;
        const char* text;
    } cases[] = {{50, "0,5"}, {25, "0,25"}, {5, "0,05"}, {100, "1"}, {0, "0"}, {99, "0,99"}};
    for (const auto& c : cases) EXPECT_EQ(HundredthsText(c.hundredths), QString::fromUtf8(c.text)) << c.hundredths;
    // Every p a scroll bar gives comes back as its hundredths.
    for (std::int32_t h = 1; h <= 99; ++h) EXPECT_EQ(Hundredths(static_cast<float>(h / 100.0L)), h) << h;
}

TEST(ModuleFigures, EachModuleNamesItsPartsAndSizes) {
    const BinomialFigure binomial(Binomial(40, 0.5f));
    NormalState normalState;
    normalState.NormalN = 100;
    normalState.NormalP = 0.5f;
    NormalRecomputeMuSigma(normalState);
    const NormalFigure normal(normalState);
    TransitionState transitionState;
    transitionState.TransitionN = 50;
    transitionState.TransitionP = 0.5f;
    TransitionRefresh(transitionState);
    const TransitionFigure transition(transitionState, TransitionView::ZScale);
    const WheelFigure wheel(WheelRunOf(WheelSettings{}, 20, 1));
    const GaltonFigure galton(GaltonRunOf(GaltonValues{}, 20, 1), QColor(0xef, 0xef, 0xef));
    const struct {
        const ModuleFigures& figures;
        std::vector<ModulePart> parts;
        QSize graph;
        bool laidOut;
    } cases[] = {
        {binomial, {ModulePart::Graph}, BinomialGraphSize, true},
        {normal, {ModulePart::Graph}, NormalGraphSize, true},
        {transition, {ModulePart::Graph}, TransitionGraphSize, true},
        {wheel, {ModulePart::Graph, ModulePart::Table}, WheelChartSize, true},
        {galton, {ModulePart::Graph}, QSize(GaltonBoxWidth, GaltonBoxHeight), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figures.Title().toStdString());
        EXPECT_EQ(c.figures.Parts(), c.parts);
        EXPECT_EQ(c.figures.OwnSize(ModulePart::Graph), c.graph);
        EXPECT_EQ(c.figures.CanLayOut(ModulePart::Graph), c.laidOut);
        EXPECT_FALSE(c.figures.Caption().isEmpty());
        EXPECT_TRUE(c.figures.Table());
        EXPECT_FALSE(c.figures.Summary(ModulePart::Graph).isEmpty());
    }
    EXPECT_EQ(wheel.OwnSize(ModulePart::Table), WheelTableSize);
}

// A graph laid out at another size fills that size; a part that cannot be
// laid out is drawn at its own size, the rest of the picture left alone.
TEST(ModuleFigures, OnlyGraphsAreLaidOutAfresh) {
    const BinomialFigure binomial(Binomial(40, 0.5f));
    const QSize small(500, 300);
    const QImage laidOut = Drawn(binomial, ModulePart::Graph, small);
    const QImage scaled = Drawn(binomial, ModulePart::Graph, BinomialGraphSize).copy(QRect(QPoint(), small));
    EXPECT_NE(laidOut, scaled);
    // Its axes reach the far corner of the smaller picture's frame.
    const BinomialFrame frame = BinomialFrameOf(small);
    EXPECT_NE(QColor(laidOut.pixel(frame.x0, frame.y0 + frame.height / 2)), QColor(Qt::white));

    const WheelFigure wheel(WheelRunOf(WheelSettings{}, 50, 3));
    const QImage own = Drawn(wheel, ModulePart::Graph, WheelChartSize);
    const QImage larger = Drawn(wheel, ModulePart::Graph, WheelChartSize * 2);
    EXPECT_EQ(larger.copy(QRect(QPoint(), WheelChartSize)), own);
    EXPECT_EQ(QColor(larger.pixel(WheelChartSize.width() + 10, 10)), QColor(Qt::white));
}

// A part of the k axis is laid out also at the graph's own size.
TEST(ModuleFigures, AKRangeIsLaidOutAtTheOwnSize) {
    const BinomialState s = Binomial(40, 0.5f);
    EXPECT_NE(Drawn(BinomialFigure(s, KRange{10, 30}), ModulePart::Graph, BinomialGraphSize),
              Drawn(BinomialFigure(s), ModulePart::Graph, BinomialGraphSize));
    TransitionState t;
    t.TransitionN = 50;
    t.TransitionP = 0.5f;
    TransitionRefresh(t);
    EXPECT_NE(Drawn(TransitionFigure(t, TransitionView::KScale, KRange{15, 50}), ModulePart::Graph, TransitionGraphSize),
              Drawn(TransitionFigure(t, TransitionView::KScale), ModulePart::Graph, TransitionGraphSize));
}

// Before a run has ended a simulation shows no numbers, and its figure no counts.
TEST(ModuleFigures, ASimulationWithoutAFinishedRunHasNoTable) {
    WheelRunState wheelRun = WheelRunOf(WheelSettings{}, 0, 1);
    EXPECT_FALSE(WheelFigure(wheelRun).Table());
    GaltonRunState board = GaltonRunOf(GaltonValues{}, 0, 1);
    EXPECT_FALSE(GaltonFigure(board, Qt::white).Table());
    // The seed a finished run was drawn with is in its table, none without one.
    const auto seedRow = [](const std::optional<CsvTable>& t) {
        return t && t->parameters.size() > 0 && std::get<std::string>(t->parameters.back()[0].value()) ==
                                                     Tr("WheelWindow", "Startwert");
    };
    EXPECT_TRUE(seedRow(WheelFigure(WheelRunOf(WheelSettings{}, 10, 4)).Table()));
    EXPECT_FALSE(seedRow(WheelFigure(WheelRunOf(WheelSettings{}, 10, std::nullopt)).Table()));
}

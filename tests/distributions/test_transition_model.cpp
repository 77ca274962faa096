#include <gtest/gtest.h>

#include "distributions/TransitionModel.h"
#include "toolkit/Format.h"

using namespace zenoval;

namespace {
TransitionState With(int n, float p) {
    TransitionState s;
    s.TransitionN = n;
    s.TransitionP = p;
    TransitionRefresh(s);
    return s;
}
}  // namespace

TEST(TransitionModel, MuAndSigmaAsTheBoxesShowThem) {
    struct Case {
        int n;
        float p;
        const char* mu;
        const char* sigma;
    };
    const Case cases[] = {
        {50, 0.5f, "25,00", "3,536"},
        {100, 0.7f, "70,00", "4,583"},
        {30, 0.3f, "9,00", "2,510"},
        {45, 0.5f, "22,50", "3,354"},
        {32, 0.3f, "9,60", "2,592"},
    };
    for (const Case& c : cases) {
        const TransitionState s = With(c.n, c.p);
        EXPECT_EQ(FormatFixed(s.TransitionMu, 2, 7), c.mu) << c.n << " " << c.p;
        EXPECT_EQ(FormatFixed(s.TransitionSigma, 3, 7), c.sigma) << c.n << " " << c.p;
    }
}

TEST(TransitionModel, SigmaIsTakenFromTheStoredSingleMu) {
    // sqrt(9 * 0,7) from the single mu differs in the last place from
    // sqrt(30 * 0,3 * 0,7) formed in extended precision (2,50998020).
    const TransitionState s = With(30, 0.3f);
    EXPECT_EQ(s.TransitionMu, 9.0f);
    EXPECT_EQ(s.TransitionSigma, 2.50997996f);
    EXPECT_EQ(With(100, 0.7f).TransitionMu, 70.0f);
}

TEST(TransitionModel, TableHoldsNothingBeyondNAfterALargerN) {
    TransitionState s = With(100, 0.5f);
    EXPECT_GT(s.TransitionTable[60], 0.0f);
    s.TransitionN = 30;
    TransitionRefresh(s);
    EXPECT_GT(s.TransitionTable[30], 0.0f);
    for (int k = 31; k <= 100; ++k) EXPECT_EQ(s.TransitionTable[static_cast<size_t>(k)], 0.0f) << k;
    double sum = 0;
    for (float b : s.TransitionTable) sum += b;
    EXPECT_NEAR(sum, 1.0, 1e-5);
}

TEST(TransitionModel, NearestWholeNumberWithHalvesGoingDown) {
    EXPECT_EQ(NearestHalfDown(22.5f), 22);
    EXPECT_EQ(NearestHalfDown(9.6f), 10);
    EXPECT_EQ(NearestHalfDown(22.49f), 22);
    EXPECT_EQ(NearestHalfDown(23.5f), 23);  // not to the even neighbour
    EXPECT_EQ(NearestHalfDown(70.0f), 70);
    EXPECT_EQ(NearestHalfDown(0.0f), 0);
}

// A figure laid out to its numbers: the span around mu, and the y axis to the
// peak of what the view draws (sigma P on the z scale), the standard curve's
// peak included when the z scale draws it.
TEST(TransitionModel, FitSpansMuPlusMinusFourSigmaAndTopsThePeak) {
    struct Case {
        int n;
        long double p;
        TransitionView view;
        bool curve;
        KSpan span;
        long double step;
        int steps;
    };
    const Case cases[] = {
        // peak b(1) = 0,323; the curve's 0,339 rounds to the same top.
        {10, 1.0L / 6, TransitionView::KScale, false, {0, 7}, 0.05L, 7},
        {10, 1.0L / 6, TransitionView::KScale, true, {0, 7}, 0.05L, 7},
        // peak 0,0252 on a finer step; sigma times it 0,399.
        {1000, 0.5L, TransitionView::MuFixed, false, {436, 564}, 0.005L, 6},
        {1000, 0.5L, TransitionView::ZScale, false, {436, 564}, 0.05L, 8},
        {1000, 0.01L, TransitionView::KScale, false, {0, 23}, 0.02L, 7},
        {1000, 0.99L, TransitionView::MuFixed, false, {977, 1000}, 0.02L, 7},
        // sigma = 0,0995: sigma P(H = 0) = 0,0985, the standard curve's 0,399;
        // on the k scale the curve's peak 4,0 is cut, not made the top.
        {1, 0.01L, TransitionView::ZScale, false, {0, 1}, 0.01L, 10},
        {1, 0.01L, TransitionView::ZScale, true, {0, 1}, 0.05L, 8},
        {1, 0.01L, TransitionView::KScale, true, {0, 1}, 0.1L, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n = " << c.n << ", p = " << static_cast<double>(c.p) << ", view "
                                        << static_cast<int>(c.view) << (c.curve ? ", curve" : ""));
        const TransitionFit fit = TransitionFitOf(c.n, c.p, c.view, c.curve);
        EXPECT_EQ(fit.span, c.span);
        EXPECT_NEAR(static_cast<double>(fit.y.step), static_cast<double>(c.step), 1e-15);
        EXPECT_EQ(fit.y.steps, c.steps);
        EXPECT_NEAR(static_cast<double>(fit.mu), static_cast<double>(c.n * c.p), 1e-12);
        ASSERT_EQ(fit.distribution.size(), static_cast<std::size_t>(c.n) + 1);
        long double sum = 0;
        for (const long double b : fit.distribution) sum += b;
        EXPECT_NEAR(static_cast<double>(sum), 1.0, 1e-15);
    }
}

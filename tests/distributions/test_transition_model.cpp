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

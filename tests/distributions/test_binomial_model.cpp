/*
 * Checks the arithmetic of binomial events without a window. A state made for n and p supplies mu
 * and sigma; bounds are derived from these or read from entered text, and the event's probability
 * is then summed from the choice and bounds held in the state. The expected values fix the
 * precision of each step, because a tiny rounding difference can move a bound to the next whole k.
 */
#include <gtest/gtest.h>

#include "distributions/BinomialModel.h"
#include "toolkit/Format.h"
#include "binomial_state.h"

using namespace zenoval;

using testing_binomial::With;

TEST(BinomialModel, MuAndSigmaInSinglePrecision) {
    const BinomialState s = With(40, 0.5f);
    EXPECT_EQ(s.BinomialMu, 20.0f);
    EXPECT_EQ(FormatFixed(s.BinomialSigma, 3, 7), "3,162");
    // 0.9f lies just below 0.9, so n * p * (1 - p) comes out slightly above 9 and its root
    // slightly above 3.
    const BinomialState t = With(100, 0.9f);
    EXPECT_EQ(t.BinomialMu, 90.0f);
    EXPECT_EQ(t.BinomialSigma, 3.00000024f);  // sigma is 3,0000002, not 3
    // 90 - 3.0000002 is 86.9999998, which a float would round to 87, so MuPlus has to return a
    // wider type.
    EXPECT_LT(MuPlus(t.BinomialMu, t.BinomialSigma, -1), 87.0L);
}

TEST(BinomialModel, DerivedBoundsOfChoicesFourToEight) {
    struct Case {
        int n;
        float p;
        int choice;
        EventBounds bounds;
    };
    // Choices 6, 7 and 8 reach 1, 2 and 3 sigma to both sides and round inwards: at n = 40 the
    // range 16.84 to 23.16 becomes 17 to 23. A negative lower end becomes 0, but the upper end is
    // not cut at n: 18 + 4.02 gives 22 for n = 20.
    const Case cases[] = {
        {40, 0.5f, 4, {16, 0}},   {40, 0.5f, 5, {23, 0}},   {40, 0.5f, 6, {17, 23}},
        {40, 0.5f, 7, {14, 26}},  {40, 0.5f, 8, {11, 29}},  {20, 0.3f, 8, {0, 12}},
        {20, 0.2f, 8, {0, 9}},    {100, 0.9f, 4, {86, 0}},  {100, 0.9f, 6, {87, 93}},
        {60, 0.5f, 4, {26, 0}},   {20, 0.9f, 8, {14, 22}},
    };
    for (const Case& c : cases) {
        const BinomialState s = With(c.n, c.p);
        EXPECT_EQ(DerivedBounds(static_cast<std::uint8_t>(c.choice), s.BinomialMu, s.BinomialSigma), c.bounds)
            << "n = " << c.n << ", p = " << c.p << ", choice " << c.choice;
    }
}

TEST(BinomialModel, UpBoundOfWholeNegativeAndFractionalValues) {
    EXPECT_EQ(UpBound(16.0L), 16);
    EXPECT_EQ(UpBound(16.0001L), 17);
    // This is mu - 3 sigma for n = 20, p = 0.3: 6 - 6.148.
    EXPECT_EQ(UpBound(-0.148L), 0);
    EXPECT_EQ(UpBound(0.0L), 0);
}

TEST(BinomialModel, EventProbabilities) {
    BinomialState s = With(40, 0.5f);
    s.BinomialChoice = 4;
    s.BinomialLower = 16;
    EXPECT_EQ(FormatFixed(BinomialEventProbability(s), 4, 7), "0,1341");
    s.BinomialChoice = 6;
    s.BinomialLower = 17;
    s.BinomialUpper = 23;
    // At p = 0.5 the tails up to 16 and from 24 are equal, so 1 - 2 * 0.1341 gives the same
    // 0.7318.
    EXPECT_EQ(FormatFixed(BinomialEventProbability(s), 4, 7), "0,7318");

    BinomialState t = With(20, 0.9f);
    t.BinomialChoice = 2;
    t.BinomialLower = 18;
    EXPECT_EQ(FormatFixed(BinomialEventProbability(t), 4, 7), "0,6769");
    t.BinomialChoice = 8;  // upper bound beyond n: the sum stops at n
    t.BinomialLower = 13;
    t.BinomialUpper = 22;
    const long double within = BinomialEventProbability(t);
    t.BinomialUpper = 20;
    EXPECT_EQ(within, BinomialEventProbability(t));
}

TEST(BinomialModel, EnteredBoundChecksInOrder) {
    struct Case {
        int choice;
        const char* lower;
        const char* upper;
        BoundError error;
    };
    // With n = 40, the lower text is judged completely before the upper one, and choices 1 and 2
    // accept an empty upper text. Digits too large for 32 bits count as no number instead of
    // wrapping round, while -1 is a number and fails on range.
    const Case cases[] = {
        {3, "", "", BoundError::LowerEmpty},          // only the first failure counts
        {1, "40", "", BoundError::None},              // n itself is allowed
        {1, "41", "", BoundError::LowerRange},
        {2, "0", "", BoundError::None},
        {3, "17", "17", BoundError::None},            // k1 = k2
        {3, "17", "16", BoundError::UpperRange},
        {3, "17", "", BoundError::UpperEmpty},
        {3, "17", "41", BoundError::UpperRange},
        {1, "99999999999", "", BoundError::LowerNotNumber},
        {1, "1a", "", BoundError::LowerNotNumber},
        {3, "3", "4294967296", BoundError::UpperNotNumber},
        {1, "-1", "", BoundError::LowerRange},
    };
    for (const Case& c : cases) {
        // The check writes parsed bounds into the state, so each case gets a new one.
        BinomialState s = With(40, 0.5f);
        EXPECT_EQ(CheckEnteredBounds(static_cast<std::uint8_t>(c.choice), c.lower, c.upper, s), c.error)
            << c.lower << " / " << c.upper;
    }
    BinomialState s = With(40, 0.5f);
    s.BinomialLower = 7;
    CheckEnteredBounds(1, "99999999999", "", s);
    EXPECT_EQ(s.BinomialLower, 7);  // a text that is no number is never written
    CheckEnteredBounds(1, "41", "", s);
    EXPECT_EQ(s.BinomialLower, 41);  // a number out of range is written, then rejected
}

/*
 * Pins down eight numbered probability events about H, from the k they contain to the text shown
 * for them. EventOf turns a choice into its event, which then drives the formula, the check of
 * typed bounds and the wording of a refusal. Typed bounds go in as text and come back as integers
 * through two reference arguments, with an error code as the result.
 */
#include <gtest/gtest.h>

#include "toolkit/ProbabilityEvents.h"

using namespace zenoval;

TEST(Events, EachChoiceCoversItsKRange) {
    struct Case {
        int choice, lower, upper, k;
        bool in;
    };
    // Choices 1 and 2 take their one limit from lower, and the 0 in upper plays no part: with
    // lower 5, choice 1 holds k = 5 but not 6, while choice 2 holds 100 but not 4.
    const Case cases[] = {
        {1, 5, 0, 5, true},  {1, 5, 0, 6, false},  {2, 5, 0, 100, true}, {2, 5, 0, 4, false},
        {3, 3, 4, 3, true},  {3, 3, 4, 5, false},  {4, 16, 0, 16, true}, {5, 23, 0, 24, false},
        {7, 3, 4, 4, true},  {8, 3, 4, 2, false},  {6, 17, 23, 23, true},
    };
    for (const Case& c : cases) EXPECT_EQ(EventContains(c.choice, c.lower, c.upper, c.k), c.in) << c.choice;
    EXPECT_FALSE(EventContains(0, 3, 4, 3));
    EXPECT_FALSE(EventContains(9, 3, 4, 3));
}

TEST(Events, FieldsAndDerivedBoundsByChoice) {
    for (int i = 1; i <= 8; ++i) {
        const ProbabilityEvent& e = EventOf(i);
        EXPECT_EQ(e.choice, i);
        EXPECT_EQ(e.entered, i <= 3);
        EXPECT_EQ(e.upperField, i == 3);
    }
    EXPECT_EQ(EventOf(4).sigmaLower, -1);
    EXPECT_EQ(EventOf(5).sigmaLower, 1);
    EXPECT_EQ(EventOf(8).sigmaLower, -3);
    EXPECT_EQ(EventOf(8).sigmaUpper, 3);
    EXPECT_STREQ(EventOf(7).formula, "P(~m – 2·~s ~£ H ~£ ~m + 2·~s)");
    EXPECT_EQ(EventText(EventOf(2), "18", ""), "P(H ~³ 18)");
    EXPECT_EQ(EventText(EventOf(6), "17", "23"), "P(17 ~£ H ~£ 23)");
}

TEST(Events, EnteredBoundsAreCheckedInOrder) {
    struct Case {
        int choice;
        const char* lower;
        const char* upper;
        bool strict;
        BoundError error;
    };
    // The lower bound is judged first, so two empty fields give LowerEmpty. The limit 40 itself is
    // allowed and 41 is not. Choice 1 accepts an empty upper field because it has no use for one.
    // A number too large for 32 bits counts as no number, not as out of range.
    const Case cases[] = {
        {3, "", "", false, BoundError::LowerEmpty},
        {1, "40", "", false, BoundError::None},
        {1, "41", "", false, BoundError::LowerRange},
        {1, "-1", "", false, BoundError::LowerRange},
        {3, "17", "17", false, BoundError::None},
        {3, "17", "17", true, BoundError::UpperRange},  // equal bounds refused where the upper must lie above
        {3, "17", "16", false, BoundError::UpperRange},
        {3, "17", "", false, BoundError::UpperEmpty},
        {3, "17", "41", false, BoundError::UpperRange},
        {1, "99999999999", "", false, BoundError::LowerNotNumber},
        {1, "-", "", false, BoundError::LowerNotNumber},
        {3, "3", "x", false, BoundError::UpperNotNumber},
    };
    for (const Case& c : cases) {
        std::int32_t lower = -7, upper = -7;
        EXPECT_EQ(CheckEnteredBounds(EventOf(c.choice), 40, c.lower, c.upper, lower, upper, c.strict), c.error)
            << c.choice << " " << c.lower << " " << c.upper;
    }
    // An error does not mean the outputs are untouched: a text that parses is stored before its
    // range is checked, so callers must go by the returned code.
    std::int32_t lower = 0, upper = 0;
    CheckEnteredBounds(EventOf(1), 40, "41", "", lower, upper);
    EXPECT_EQ(lower, 41);  // written before it is refused
    lower = 5;
    CheckEnteredBounds(EventOf(1), 40, "1a", "", lower, upper);
    EXPECT_EQ(lower, 5);  // never written
    EXPECT_EQ(BoundErrorMessage(BoundError::UpperRange, "", EventOf(3), 40, 17), "Die obere Grenze ist nicht im erlaubten Bereich.");
    // The quoted input sits between Unicode isolate marks, so right-to-left characters typed by
    // the user cannot reorder the sentence around it.
    EXPECT_EQ(BoundErrorMessage(BoundError::LowerNotNumber, "1a", EventOf(1), 40, 0), "„\u20681a\u2069“ ist keine gültige ganze Zahl.");
}

// The fields' and the command line's whole numbers: one sign at most.
TEST(Events, AWholeNumberHasAtMostOneSign) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"40", 40}, {"+40", 40}, {"-3", -3}, {" 7 ", 7}, {"0", 0},
        {"+-0", std::nullopt}, {"+-40", std::nullopt}, {"-+4", std::nullopt}, {"++4", std::nullopt},
        {"--4", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text;
}

TEST(Events, PlainTextHasTheRelationSignsInUnicode) {
    EXPECT_EQ(EventPlainText(EventOf(1), "16", ""), "P(H ≤ 16)");
    EXPECT_EQ(EventPlainText(EventOf(2), "16", ""), "P(H ≥ 16)");
    EXPECT_EQ(EventPlainText(EventOf(3), "17", "23"), "P(17 ≤ H ≤ 23)");
}

// The texts that tell assistive tools what the distribution windows' pictures
// show: they carry the same numbers the pictures paint.
#include <gtest/gtest.h>

#include "distributions/BinomialDraw.h"
#include "distributions/BinomialModel.h"
#include "distributions/TransitionDraw.h"
#include "distributions/TransitionModel.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalModel.h"
#include "binomial_state.h"
#include "toolkit/FormulaText.h"

using namespace zenoval;

TEST(FormulaPlainText, TurnsTheMarkupIntoWhatIsShown) {
    // A ~ gives the next character its meaning in the Symbol font, so m becomes μ and £ becomes ≤;
    // ! and ^ drop out. A raised 2 turns into ², but a raised 4 into a plain 4.
    const std::pair<const char*, const char*> cases[] = {
        {"~m = 20,00", "μ = 20,00"},
        {"P(H ~£ 16) = 0,1341", "P(H ≤ 16) = 0,1341"},
        {"P(17 ~£ H ~£ 23)", "P(17 ≤ H ≤ 23)"},
        {"P(H ~³ 5)", "P(H ≥ 5)"},
        {"( !s^2 )", "( s² )"},
        {"x!1 + x^4", "x1 + x4"},
        {"", ""},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(FormulaPlainText(QString::fromUtf8(markup)), QString::fromUtf8(plain)) << markup;
}

using testing_binomial::With;

TEST(BinomialSummary, NamesParametersMuSigmaAndTheMarkedEvent) {
    BinomialState s = With(40, 0.5f);
    EXPECT_EQ(BinomialSummary(s), QStringLiteral("Binomialverteilung n = 40, p = 0,50; μ = 20,00, σ = 3,162"));
    // Until this flag is set the summary leaves the event out, as above. mu = 40 · 0,5 = 20 and
    // sigma = sqrt(10) = 3,162 are named in both cases.
    s.BinomialResultValid = true;
    s.BinomialChoice = 1;
    s.BinomialLower = 16;
    s.CurveVisible = true;
    EXPECT_EQ(BinomialSummary(s), QStringLiteral("Binomialverteilung n = 40, p = 0,50; μ = 20,00, σ = 3,162; "
                                                 "mit Normalverteilungskurve; markiert: P(H ≤ 16) = 0,1341"));
}

TEST(BinomialSummary, CarriesWhatTheBoxesPaintForEveryEvent) {
    BinomialState s = With(73, 0.37f);
    s.BinomialResultValid = true;
    for (int choice = 1; choice <= 8; ++choice) {
        s.BinomialChoice = static_cast<std::uint8_t>(choice);
        s.BinomialLower = 20;
        s.BinomialUpper = 30;
        // Choices 1 to 3 use the entered bounds 20 and 30, set afresh in each round; from 4 on the
        // bounds follow from mu and sigma, so they have to be derived before the texts are made.
        if (choice > 3) {
            const EventBounds b = DerivedBounds(s.BinomialChoice, s.BinomialMu, s.BinomialSigma);
            s.BinomialLower = b.lower;
            s.BinomialUpper = b.upper;
        }
        const QString summary = BinomialSummary(s);
        for (const QString& painted : {BinomialMuText(s), BinomialSigmaText(s), BinomialResultText(s)}) {
            // The painted texts carry markup and the summary does not, so they are converted
            // before the search; a leftover ~ would mean that markup got through.
            const QString plain = FormulaPlainText(painted);
            EXPECT_TRUE(summary.contains(plain)) << choice << ": " << summary.toStdString() << " / " << plain.toStdString();
        }
        EXPECT_FALSE(summary.contains(u'~')) << choice;
    }
}

TEST(NormalSummary, NamesTheShadedEventWithItsZRange) {
    NormalState s;
    // With n = 100 and p = 0,5, mu is 50 and sigma 5, so the bounds 45 and 55 lie exactly at z =
    // -1 and z = 1.
    s.NormalN = 100;
    s.NormalP = 0.5f;
    NormalRecomputeMuSigma(s);
    EXPECT_EQ(NormalSummary(s), QStringLiteral("Standardnormalverteilung als Näherung der Binomialverteilung "
                                               "n = 100, p = 0,50; μ = 50, σ = 5,000"));
    struct Case {
        int choice, lower, upper;
        const char* result;  // what follows "schraffiert: "
    };
    const Case cases[] = {
        {1, 45, 0, "P(H ≤ 45) = "},
        {2, 55, 0, "P(H ≥ 55) = "},
        {3, 45, 55, "P(45 ≤ H ≤ 55) = "},
    };
    for (const Case& c : cases) {
        s.NormalResultValid = true;
        s.NormalChoice = static_cast<std::uint8_t>(c.choice);
        s.NormalLower = c.lower;
        s.NormalUpper = c.upper;
        s.NormalZ1 = StandardZ(c.lower, s.NormalMu, s.NormalSigma);
        // For choices 1 and 2 the upper bound 0 gives z = (0 - 50) / 5 = -10; the check on the
        // ending shows that this unused value stays out of the text.
        s.NormalZ2 = StandardZ(c.upper, s.NormalMu, s.NormalSigma);
        const QString summary = NormalSummary(s);
        EXPECT_TRUE(summary.contains(QStringLiteral("schraffiert: ") + QString::fromUtf8(c.result))) << summary.toStdString();
        EXPECT_TRUE(summary.contains(FormulaPlainText(NormalResultText(s)))) << summary.toStdString();
        // The z range closes the summary: one bound for a one-sided event, two for choice 3, with
        // an en dash for minus.
        const QString z = c.choice == 1   ? QStringLiteral("z bis –1,00")
                          : c.choice == 2 ? QStringLiteral("z ab 1,00")
                                          : QStringLiteral("z von –1,00 bis 1,00");
        EXPECT_TRUE(summary.endsWith(z)) << summary.toStdString();
    }
}

// μ and σ must come out as Greek letters, not as the markup ~m and ~s.
TEST(NormalSummary, HeadingReadsAsOneSentence) {
    EXPECT_TRUE(NormalHeadingText().endsWith(QStringLiteral("annähernd normalverteilt mit den Parametern μ und σ.")))
        << NormalHeadingText().toStdString();
}

TEST(TransitionSummary, NamesTheViewAndTheCurve) {
    TransitionState s;
    s.TransitionN = 50;
    s.TransitionP = 0.5f;
    // The refresh works out mu and sigma, so it follows n and p; sqrt(50 · 0,25) = 3,536. The
    // curve flag set further down takes effect without a second refresh.
    TransitionRefresh(s);
    EXPECT_EQ(TransitionSummary(s, TransitionView::KScale),
              QStringLiteral("Histogramm der Binomialverteilung n = 50, p = 0,50 über der k-Skala; μ = 25,00, σ = 3,536"));
    s.TransitionCurveVisible = true;
    const QString z = TransitionSummary(s, TransitionView::ZScale);
    EXPECT_TRUE(z.contains(QStringLiteral("über der z-Skala, μ und σ fixiert"))) << z.toStdString();
    EXPECT_TRUE(z.endsWith(QStringLiteral("; mit Normalverteilungskurve"))) << z.toStdString();
    EXPECT_TRUE(TransitionSummary(s, TransitionView::MuFixed).contains(QStringLiteral("μ fixiert")));
}

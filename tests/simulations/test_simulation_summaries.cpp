// The texts that tell assistive tools what the wheel's table and chart and
// the key figures show.
#include <gtest/gtest.h>

#include "simulations/WheelDraw.h"
#include "simulations/WheelModel.h"
#include "simulations/KeyFiguresDraw.h"

using namespace zenoval;

namespace {
struct WheelFixture : ::testing::Test {
    WheelState s;
    void SetUp() override {
        s.SectorAngle = 90;
        s.WheelSpins = 2;
        // Comes after angle and spins, from which the percentages follow: 90 of 360 degrees is p =
        // 1/4, so two spins give 9/16, 6/16 and 1/16.
        FillWheelPercent(s);
    }
};
}  // namespace

TEST_F(WheelFixture, TableReadsRowByRowWithTheCountsOnceThereAreResults) {
    // Without results the counts, the relative frequencies and the sum are left out, not written
    // as zeros.
    EXPECT_EQ(WheelTableSummary(s, 8, 0, false), QStringLiteral("Tabelle für n = 2 Drehungen, Winkel 90°; k = 0: P(H = k) = 56,25%; "
                                                      "k = 1: P(H = k) = 37,50%; k = 2: P(H = k) = 6,25%"));
    s.HitCounts = {};
    // 5 + 2 + 1 = 8 matches the repetitions passed below, so h is 5/8, 2/8 and 1/8 and the sum
    // reaches 100%.
    s.HitCounts[0] = 5;
    s.HitCounts[1] = 2;
    s.HitCounts[2] = 1;
    EXPECT_EQ(WheelTableSummary(s, 8, 8, true),
              QStringLiteral("Tabelle für n = 2 Drehungen, Winkel 90°; nach 8 von 8 Wiederholungen; "
                             "k = 0: H = 5, h = 62,50%, P(H = k) = 56,25%; k = 1: H = 2, h = 25,00%, P(H = k) = 37,50%; "
                             "k = 2: H = 1, h = 12,50%, P(H = k) = 6,25%; Summe: H = 8, h = 100,00%"));
    const QString chart = WheelChartSummary(s, 10, true);
    EXPECT_TRUE(chart.contains(QStringLiteral("höchste Säule bei k = 0 mit H = 5"))) << chart.toStdString();
    EXPECT_FALSE(chart.contains(QStringLiteral("Kurve")));
    s.ShowDistribution = true;
    EXPECT_TRUE(WheelChartSummary(s, 10, true).contains(QStringLiteral("Kurve")));
    // The results flag decides here: the counts are still filled and the curve is still switched
    // on.
    EXPECT_TRUE(WheelChartSummary(s, 10, false).contains(QStringLiteral("noch keine Ergebnisse")));
}

TEST(KeyFiguresText, CarriesTheFiguresAsThePictureWritesThem) {
    // Only mean and variance go in; the deviation is worked out as the root of 4, and below as the
    // root of 2.25.
    EXPECT_EQ(FrequencyFiguresText(2.5f, 4.0f),
              QStringLiteral("Mittelwert x̄ = 2,50; empirische Varianz s² = 4,00; empirische Standardabweichung s = 2,00"));
    EXPECT_EQ(ProbabilityFiguresText(5.0f, 2.25f),
              QStringLiteral("Erwartungswert μ = 5,00; Varianz σ² = 2,25; Standardabweichung σ = 1,50"));
}

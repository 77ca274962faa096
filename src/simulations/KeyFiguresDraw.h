#pragma once
// The two boxes of the key-figures dialog: the simulated frequency
// distribution (mean, empirical variance and deviation) and the probability
// distribution (expectation, variance and deviation).
#include <QColor>
#include <QSize>
#include <QString>

namespace zenoval {

class Canvas;

inline constexpr QSize KeyFiguresBoxSize{406, 107};
inline const QColor KeyFiguresNavy{0, 0, 128};
inline const QColor KeyFiguresMaroon{128, 0, 0};

// A figure as the dialog writes it: two decimals with the decimal comma.
QString KeyFigureText(long double value);

void PaintFrequencyFigures(Canvas& canvas, float empMean, float empVariance);
void PaintProbabilityFigures(Canvas& canvas, float expMean, float expVariance);
// The two boxes' figures as plain text for assistive tools.
QString FrequencyFiguresText(float empMean, float empVariance);
QString ProbabilityFiguresText(float expMean, float expVariance);

}  // namespace zenoval

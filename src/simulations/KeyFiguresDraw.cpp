#include "KeyFiguresDraw.h"
#include <QCoreApplication>

#include <cmath>

#include "simulations/KeyFigures.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/KeyFigureWriting.h"

namespace zenoval {
namespace {

constexpr int Size = 12;

void Leader(Canvas& canvas, const QColor& colour, int x1, int y) {
    Canvas::PenState& pen = canvas.Pen();
    pen.color = colour;
    pen.width = 1;
    pen.style = Canvas::PenStyle::Dot;
    canvas.MoveTo(x1, y);
    canvas.LineTo(350, y);
}

void Numbers(Canvas& canvas, const QColor& colour, float mean, float variance) {
    DrawKeyFigureFormula(canvas, 360, 20, colour, KeyFigureText(mean), Size);
    DrawKeyFigureFormula(canvas, 360, 50, colour, KeyFigureText(variance), Size);
    DrawKeyFigureFormula(canvas, 360, 80, colour, KeyFigureText(DeviationOf(variance)), Size);
}

}  // namespace

QString KeyFigureText(long double value) {
    // A value that is not a number (nothing to divide by) shows as 0,00.
    if (!std::isfinite(static_cast<double>(value))) value = 0;
    return FixedText(value, 2, 7);
}

void PaintFrequencyFigures(Canvas& canvas, float empMean, float empVariance) {
    const QColor navy = KeyFiguresNavy;
    DrawKeyFigureLabel(canvas, QCoreApplication::translate("KeyFiguresDraw", "Mittelwert ( x )"), 10, 10, navy, Size, true);
    DrawKeyFigureLabel(canvas, QCoreApplication::translate("KeyFiguresDraw", "Empirische Varianz ( s^2 )"), 10, 40, navy, Size, true);
    DrawKeyFigureLabel(canvas, QCoreApplication::translate("KeyFiguresDraw", "Empirische Standardabweichung ( s )"), 10, 70, navy, Size, true);
    Leader(canvas, navy, 120, 25);
    Leader(canvas, navy, 205, 55);
    Leader(canvas, navy, 305, 85);
    // The bar over the x: x-bar.
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 2;
    pen.style = Canvas::PenStyle::Solid;
    canvas.MoveTo(95, 12);
    canvas.LineTo(105, 12);
    Numbers(canvas, navy, empMean, empVariance);
}

void PaintProbabilityFigures(Canvas& canvas, float expMean, float expVariance) {
    const QColor maroon = KeyFiguresMaroon;
    DrawKeyFigureLabel(canvas, QCoreApplication::translate("KeyFiguresDraw", "Erwartungswert ( !m )"), 10, 10, maroon, Size, true);
    DrawKeyFigureLabel(canvas, QCoreApplication::translate("KeyFiguresDraw", "Varianz ( !s^2 )"), 10, 40, maroon, Size, true);
    DrawKeyFigureLabel(canvas, QCoreApplication::translate("KeyFiguresDraw", "Standardabweichung ( !s )"), 10, 70, maroon, Size, true);
    Leader(canvas, maroon, 170, 25);
    Leader(canvas, maroon, 115, 55);
    Leader(canvas, maroon, 215, 85);
    canvas.Pen().width = 2;
    canvas.Pen().style = Canvas::PenStyle::Solid;
    Numbers(canvas, maroon, expMean, expVariance);
}

QString FrequencyFiguresText(float empMean, float empVariance) {
    return QCoreApplication::translate("KeyFiguresDraw", "Mittelwert x̄ = %1; empirische Varianz s² = %2; empirische Standardabweichung s = %3")
        .arg(KeyFigureText(empMean), KeyFigureText(empVariance), KeyFigureText(DeviationOf(empVariance)));
}

QString ProbabilityFiguresText(float expMean, float expVariance) {
    return QCoreApplication::translate("KeyFiguresDraw", "Erwartungswert μ = %1; Varianz σ² = %2; Standardabweichung σ = %3")
        .arg(KeyFigureText(expMean), KeyFigureText(expVariance), KeyFigureText(DeviationOf(expVariance)));
}

}  // namespace zenoval

#include "KeyFiguresDraw.h"
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "simulations/KeyFigures.h"
#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/KeyFigureWriting.h"

namespace zenoval {
namespace {

constexpr int Size = 12;

// A label of the box at x = 10; its German words keep the places the
// reference gives for the leader (and the bar over the x), a translation is
// measured: the leader starts a little after its last letter.
struct Label {
    const char* german;
    int y;
    int referenceLeader;
};

constexpr int LabelX = 10;
constexpr int LeaderGap = 8;
constexpr int LeaderEnd = 350;

bool Translated(const char* german, const QString& shown) { return shown != QString::fromUtf8(german); }

void Leader(Canvas& canvas, const QColor& colour, int x1, int y) {
    Canvas::PenState& pen = canvas.Pen();
    pen.color = colour;
    pen.width = 1;
    pen.style = Canvas::PenStyle::Dot;
    canvas.MoveTo(x1, y);
    canvas.LineTo(LeaderEnd, y);
}

// Draws the label; returns where its leader starts.
int DrawLabel(Canvas& canvas, const QColor& colour, const Label& label) {
    const QString shown = QCoreApplication::translate("KeyFiguresDraw", label.german);
    const int width = DrawKeyFigureLabel(canvas, shown, LabelX, label.y, colour, Size, true);
    return Translated(label.german, shown) ? std::min(LabelX + width + LeaderGap, LeaderEnd) : label.referenceLeader;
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
    static const char* const mean = QT_TRANSLATE_NOOP("KeyFiguresDraw", "Mittelwert ( x )");
    const QString meanShown = QCoreApplication::translate("KeyFiguresDraw", mean);
    // The bar over the x makes it x-bar: over the x of the words shown.
    int barLeft = 95, barRight = 105, meanLeader = 120;
    const int xAt = meanShown.lastIndexOf(QStringLiteral("( x )"));
    if (Translated(mean, meanShown) && xAt >= 0) {
        // Drawn in three runs, letter by letter as one run would be, to know where the x stands.
        const int before = DrawKeyFigureLabel(canvas, meanShown.left(xAt + 2), LabelX, 10, navy, Size, true);
        const int x = DrawKeyFigureLabel(canvas, QStringLiteral("x"), LabelX + before, 10, navy, Size, true);
        const int after = DrawKeyFigureLabel(canvas, meanShown.mid(xAt + 3), LabelX + before + x, 10, navy, Size, true);
        barLeft = LabelX + before;
        barRight = barLeft + x;
        meanLeader = std::min(LabelX + before + x + after + LeaderGap, LeaderEnd);
    } else {
        meanLeader = DrawLabel(canvas, navy, {mean, 10, meanLeader});
    }
    const int varianceLeader = DrawLabel(canvas, navy, {QT_TRANSLATE_NOOP("KeyFiguresDraw", "Empirische Varianz ( s^2 )"), 40, 205});
    const int deviationLeader =
        DrawLabel(canvas, navy, {QT_TRANSLATE_NOOP("KeyFiguresDraw", "Empirische Standardabweichung ( s )"), 70, 305});
    Leader(canvas, navy, meanLeader, 25);
    Leader(canvas, navy, varianceLeader, 55);
    Leader(canvas, navy, deviationLeader, 85);
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 2;
    pen.style = Canvas::PenStyle::Solid;
    canvas.MoveTo(barLeft, 12);
    canvas.LineTo(barRight, 12);
    Numbers(canvas, navy, empMean, empVariance);
}

void PaintProbabilityFigures(Canvas& canvas, float expMean, float expVariance) {
    const QColor maroon = KeyFiguresMaroon;
    const int meanLeader = DrawLabel(canvas, maroon, {QT_TRANSLATE_NOOP("KeyFiguresDraw", "Erwartungswert ( !m )"), 10, 170});
    const int varianceLeader = DrawLabel(canvas, maroon, {QT_TRANSLATE_NOOP("KeyFiguresDraw", "Varianz ( !s^2 )"), 40, 115});
    const int deviationLeader =
        DrawLabel(canvas, maroon, {QT_TRANSLATE_NOOP("KeyFiguresDraw", "Standardabweichung ( !s )"), 70, 215});
    Leader(canvas, maroon, meanLeader, 25);
    Leader(canvas, maroon, varianceLeader, 55);
    Leader(canvas, maroon, deviationLeader, 85);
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

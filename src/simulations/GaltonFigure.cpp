/*
 * Turns one Galton run into a picture, a caption, a table of numbers and a text summary, all read
 * from the same run state without changing it. Painting splits on the canvas: a document gets
 * vectors, a screen gets the board snapshot with the ball sprite composed over it. The table
 * exists only when the run has results, while caption and summary do without them.
 */
#include "GaltonFigure.h"

#include <QCoreApplication>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>

#include "toolkit/Canvas.h"
#include "toolkit/Language.h"
#include "toolkit/Probability.h"

namespace zenoval {

void GaltonFigure::Paint(Canvas& canvas, ModulePart, LayerCache*) const {
    if (canvas.ForDocument()) {
        DrawGaltonDocument(canvas, run_.board, background_);
        return;
    }
    QPainter& painter = canvas.Painter();
    // A painter without a device counts as density 1. The same ratio goes to the sprite and to the
    // snapshot, because the ball is composed over the board pixel by pixel.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const BallSprite sprite = SpriteFor(MakeBallPicture(1), MakeBallMask(1), MakeBallPicture(2), MakeBallMask(2), ratio);
    DrawGaltonPicture(painter, run_.board, MakeBoardSnapshot(run_.board, background_, ratio), sprite);
}

QString GaltonFigure::Caption() const {
    return QCoreApplication::translate("GaltonFigure", "Nagelbrett mit %1 Reihen, p = %2: %3 Kugeln")
        .arg(run_.board.PinRows)
        .arg(HundredthsText(Hundredths(run_.board.RightProbability)))
        .arg(run_.board.Balls);
}

std::optional<CsvTable> GaltonFigure::Table() const {
    if (!run_.resultsPresent) return std::nullopt;
    const GaltonBoard& b = run_.board;
    // The clamp bounds k, which indexes RightCounts below. R rows give R + 1 columns, since a ball
    // can turn right 0 to R times.
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    // Each row begins with its name (emplaced: GCC 12 warns of an initializer
    // list of variants as maybe uninitialised).
    CsvRow rightRow, countRow, simulatedRow, computedRow;
    rightRow.emplace_back(Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Rechts")));
    countRow.emplace_back(Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Anzahl")));
    simulatedRow.emplace_back(Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Simuliert in %")));
    computedRow.emplace_back(Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Berechnet in %")));
    for (std::int32_t k = 0; k <= R; ++k) {
        const std::int32_t count = b.RightCounts[static_cast<std::size_t>(k)];
        rightRow.push_back(k);
        countRow.push_back(count);
        // Divided last, so that the share is the double nearest the exact ratio.
        simulatedRow.push_back(b.Balls > 0 ? 100.0 * count / b.Balls : 0.0);
        // Multiplied by 100 in long double and narrowed to float last.
        computedRow.push_back(static_cast<float>(
            static_cast<long double>(BinomProb(R, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100));
    }
    CsvTable t{{{Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Modul")), Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Nagelbrett"))},
                {Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Reihen")), R},
                {"p", b.RightProbability},
                {Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Kugeln")), b.Balls}},
               {rightRow, countRow, simulatedRow, computedRow}};
    // Only a run that has a seed gets this parameter, after the fixed ones.
    if (run_.seed) t.parameters.push_back({Tr("GaltonFigure", QT_TRANSLATE_NOOP("GaltonFigure", "Startwert")), std::to_string(*run_.seed)});
    return t;
}

// Row r lists C(r - 1, 0) to C(r - 1, r - 1), so row 4 reads 1 3 3 1.
QString GaltonCoefficients(const GaltonBoard& b) {
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    QStringList rows;
    for (std::int32_t row = 1; row <= R; ++row) {
        QStringList numbers;
        for (std::int32_t m = 1; m <= row; ++m) numbers << QString::number(BinomCoeffInt(row - 1, m - 1));
        rows << QCoreApplication::translate("GaltonFigure", "Reihe %1: %2").arg(row).arg(numbers.join(QLatin1Char(' ')));
    }
    return QCoreApplication::translate("GaltonFigure", "Binomialkoeffizienten über den Stiften: %1").arg(rows.join(QStringLiteral("; ")));
}

QString GaltonFigure::Summary(ModulePart) const {
    const GaltonBoard& b = run_.board;
    // The two-argument arg fills both places in one pass, so a percent sign before a digit in the
    // first text is not taken for a place marker.
    return b.ShowCoefficients ? QCoreApplication::translate("GaltonFigure", "%1; %2").arg(GaltonSummary(b), GaltonCoefficients(b))
                              : GaltonSummary(b);
}

}  // namespace zenoval

#include "NormalFigure.h"

#include <QCoreApplication>

#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

namespace zenoval {

void NormalFigure::Paint(Canvas& canvas, ModulePart, LayerCache* kept) const { PaintNormalGraph(canvas, state_, kept); }

void NormalFigure::PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const {
    PaintNormalGraph(canvas, state_, nullptr, NormalFrameOf(size));
}

QString NormalFigure::Caption() const {
    const QString values = QCoreApplication::translate("NormalFigure", "Normalverteilung n = %1, p = %2")
                               .arg(state_.NormalN)
                               .arg(HundredthsText(Hundredths(state_.NormalP)));
    const QString result = Result();
    return result.isEmpty() ? values : QStringLiteral("%1; %2").arg(values, FormulaPlainText(result));
}

QString NormalFigure::Result() const { return NormalResultText(state_); }

std::optional<CsvTable> NormalFigure::Table() const { return NormalCsvTable(state_); }

QString NormalFigure::Summary(ModulePart) const { return NormalSummary(state_); }

}  // namespace zenoval

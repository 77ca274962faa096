/*
 * Passes the stored normal state to the drawing and model functions and adds the figure options on
 * top. Both painting routes draw the graph first and then, on request, the bound values over it.
 * The caption takes its result part from Result, so hiding the result shortens both.
 */
#include "NormalFigure.h"

#include <QCoreApplication>

#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

namespace zenoval {

void NormalFigure::Paint(Canvas& canvas, ModulePart, LayerCache* kept) const {
    PaintNormalGraph(canvas, state_, kept);
    if (options_.boundValues) DrawNormalBoundValues(canvas, state_);
}

void NormalFigure::PaintLaidOut(Canvas& canvas, ModulePart, QSize size) const {
    PaintNormalGraph(canvas, state_, nullptr, NormalFrameOf(size));
    // The values need the same frame as the graph, or they would miss their bound lines.
    if (options_.boundValues) DrawNormalBoundValues(canvas, state_, NormalFrameOf(size));
}

QString NormalFigure::Caption() const {
    const QString values = QCoreApplication::translate("NormalFigure", "Normalverteilung n = %1, p = %2")
                               .arg(state_.NormalN)
                               .arg(options_.pText.isEmpty() ? HundredthsText(Hundredths(state_.NormalP)) : options_.pText);
    const QString result = Result();
    return result.isEmpty() ? values : QStringLiteral("%1; %2").arg(values, FormulaPlainText(result));
}

QString NormalFigure::Result() const { return options_.hideResult ? QString() : NormalResultText(state_); }

std::optional<CsvTable> NormalFigure::Table() const { return NormalCsvTable(state_); }

QString NormalFigure::Summary(ModulePart) const { return NormalSummary(state_); }

}  // namespace zenoval

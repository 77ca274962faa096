#include "EventDraw.h"

#include "Canvas.h"
#include "FontU.h"

namespace zenoval {

void DrawEventFormula(Canvas& canvas, int choice) {
    if (!IsEventChoice(choice)) return;
    FontSymbolTextOut(canvas, QString::fromUtf8(EventOf(choice).formula), 25, 6, Qt::black, 12, true);
}

QString EventResultLine(const ProbabilityEvent& e, std::int32_t lower, std::int32_t upper, const QString& value) {
    return QString::fromStdString(EventText(e, std::to_string(lower), std::to_string(upper))) +
           QStringLiteral(" = ") + value;
}

}  // namespace zenoval

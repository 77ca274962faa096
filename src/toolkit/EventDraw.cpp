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

QString EventPlainFormula(int choice) {
    return IsEventChoice(choice) ? FormulaPlainText(QString::fromUtf8(EventOf(choice).formula)) : QString();
}

QString EventSpokenFormula(int choice) {
    QString text = EventPlainFormula(choice);
    const std::pair<const char16_t*, const char16_t*> words[] = {
        {u"P(", u"P von "}, {u")", u""},          {u" ≤ ", u" kleiner gleich "}, {u" ≥ ", u" größer gleich "},
        {u" – ", u" minus "}, {u" + ", u" plus "}, {u"·", u" "},                  {u"μ", u"mü"},
        {u"σ", u"sigma"},
    };
    for (const auto& [sign, word] : words) text.replace(QString::fromUtf16(sign), QString::fromUtf16(word));
    return text;
}

}  // namespace zenoval

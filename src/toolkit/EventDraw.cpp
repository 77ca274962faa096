/*
 * Turns a numbered event choice into its formula, either drawn, as plain text or as spoken words.
 * All three start from the markup of EventFormula; the spoken form is built from the plain one,
 * and a number that is no event choice draws nothing or gives an empty text.
 */
#include "EventDraw.h"
#include <QCoreApplication>

#include "Canvas.h"
#include "FormulaText.h"

namespace zenoval {

void DrawEventFormula(Canvas& canvas, int choice) {
    if (!IsEventChoice(choice)) return;
    DrawSymbolFormula(canvas, QString::fromStdString(EventFormula(EventOf(choice))), 25, 6, Qt::black, 12, true);
}

QString EventResultLine(const ProbabilityEvent& e, std::int32_t lower, std::int32_t upper, const QString& value) {
    return QString::fromStdString(EventText(e, std::to_string(lower), std::to_string(upper))) +
           QStringLiteral(" = ") + value;
}

QString EventPlainFormula(int choice) {
    return IsEventChoice(choice) ? FormulaPlainText(QString::fromStdString(EventFormula(EventOf(choice)))) : QString();
}

QString EventSpokenFormula(int choice) {
    QString text = EventPlainFormula(choice);
    const std::pair<const char16_t*, const char*> words[] = {
        {u"P(", QT_TRANSLATE_NOOP("EventDraw", "P von ")}, {u")", ""},          {u" ≤ ", QT_TRANSLATE_NOOP("EventDraw", " kleiner gleich ")}, {u" ≥ ", QT_TRANSLATE_NOOP("EventDraw", " größer gleich ")},
        {u" – ", QT_TRANSLATE_NOOP("EventDraw", " minus ")}, {u" + ", QT_TRANSLATE_NOOP("EventDraw", " plus ")}, {u"·", " "},                  {u"μ", QT_TRANSLATE_NOOP("EventDraw", "mü")},
        {u"σ", QT_TRANSLATE_NOOP("EventDraw", "sigma")},
    };
    // Each sign is replaced throughout the text in table order, so "H ≤ k" becomes "H kleiner
    // gleich k" before translation. The signs must match the plain text exactly, including the
    // spaces around them.
    for (const auto& [sign, word] : words) text.replace(QString::fromUtf16(sign), QCoreApplication::translate("EventDraw", word));
    return text;
}

}  // namespace zenoval

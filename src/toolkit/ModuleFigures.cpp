/*
 * Draws a module's part onto a painter in one of two ways, and converts between probabilities and
 * whole hundredths. Draw asks LaidOutAt first: a part laid out at the wanted size gets a white
 * ground and PaintLaidOut, while any other is painted at its own size through Background and
 * Paint, whatever size was asked for.
 */
#include "ModuleFigures.h"

#include <QFont>
#include <QPainter>
#include <cmath>

#include "toolkit/Language.h"

namespace zenoval {

void ModuleFigures::Draw(QPainter& painter, Medium medium, ModulePart part, QSize size, DocumentScheme scheme) const {
    if (LaidOutAt(part, size)) {
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        Canvas canvas(painter, medium, Qt::white);
        canvas.SetDocumentScheme(scheme);
        PaintLaidOut(canvas, part, size);
        return;
    }
    // As the window's box paints: with the window's font until the picture
    // routine sets its own, the painter's state given back afterwards.
    painter.save();
    painter.setFont(ModuleWindowFont());
    const QColor background = Background(part, medium);
    if (background.isValid()) painter.fillRect(QRect(QPoint(), OwnSize(part)), background);
    {
        // The inner scope ends the canvas before the painter it draws on is restored.
        Canvas canvas(painter, medium);
        canvas.SetDocumentScheme(scheme);
        Paint(canvas, part);
    }
    painter.restore();
}

QFont ModuleWindowFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

QString HundredthsText(std::int32_t hundredths) {
    // 50 gives "0.50" and then "0.5"; 100 gives "1.00", "1." and then "1".
    QString text = QString::number(hundredths / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
}

// Rounds because a float can lie just below its decimal: 0.29f times 100 is about 28.999999, which
// truncation would turn into 28.
std::int32_t Hundredths(float p) { return static_cast<std::int32_t>(std::lround(static_cast<double>(p) * 100.0)); }

}  // namespace zenoval

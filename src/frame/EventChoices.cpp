#include "EventChoices.h"
#include <QCoreApplication>

#include <QLabel>
#include <QLineEdit>

#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <QRadioButton>

#include "Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/EventDraw.h"

namespace zenoval {

int EventChoices::Selected() const {
    for (int i = 0; i < 8; ++i)
        if (R[static_cast<size_t>(i)] && R[static_cast<size_t>(i)]->isChecked()) return i + 1;
    return 0;
}

EventChoices BuildEventChoices(QWidget* dialog, std::function<void(int choice)> onChoice) {
    EventChoices c;
    c.grpWahr = new QGroupBox(QCoreApplication::translate("EventChoices", " Wahrscheinlichkeiten "), dialog);
    c.grpWahr->setObjectName(QStringLiteral("grpWahr"));
    c.grpWahr->setGeometry(6, 8, 260, 390);
    const QColor face = dialog->palette().color(QPalette::Button);
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<size_t>(i);
        c.bevR[k] = new QFrame(c.grpWahr);
        c.bevR[k]->setObjectName(QStringLiteral("bevR%1").arg(i + 1));
        c.bevR[k]->setFrameStyle(QFrame::Box | QFrame::Sunken);
        c.bevR[k]->setGeometry(8, 25 + 45 * i, 240, 40);
        const QRect box = i < 5 ? QRect(10, 30 + 45 * i, 230, 30) : QRect(11, 255 + 45 * (i - 5), 230, 30);
        c.pntR[k] = new PaintBox(c.grpWahr, QStringLiteral("pntR%1").arg(i + 1), box, face);
        c.pntR[k]->onPaint = [i](Canvas& canvas) {
            DrawEventFormula(canvas, i + 1);
        };
        c.pntR[k]->onClick = [onChoice, i] { onChoice(i + 1); };
        c.pntR[k]->describe = [i] { return EventPlainFormula(i + 1); };
        c.R[k] = new QRadioButton(c.grpWahr);
        c.R[k]->setObjectName(QStringLiteral("R%1").arg(i + 1));
        c.R[k]->setProperty("Tag", i + 1);
        // The event's text is painted beside the button: a reader gets it as its name.
        c.R[k]->setAccessibleName(EventPlainFormula(i + 1));
        c.R[k]->setAccessibleDescription(EventSpokenFormula(i + 1));
        c.R[k]->setGeometry(i < 5 ? QRect(12, 33 + 45 * i, 17, 25) : QRect(14, 258 + 45 * (i - 5), 17, 25));
        QObject::connect(c.R[k], &QRadioButton::clicked, dialog, [onChoice, i] { onChoice(i + 1); });
    }
    c.R[0]->setChecked(true);
    return c;
}

BoundFields BuildBoundFields(QWidget* pnlGrenzen, const QString& lowerCaption, QRect lowerLabel,
                             const QString& upperCaption, QRect upperLabel) {
    BoundFields f;
    f.lblU = MakeLabel(pnlGrenzen, QStringLiteral("lblU"), lowerCaption, lowerLabel, Qt::AlignCenter);
    f.lblO = MakeLabel(pnlGrenzen, QStringLiteral("lblO"), upperCaption, upperLabel, Qt::AlignCenter);
    f.lblO->hide();
    f.edtU = new QLineEdit(pnlGrenzen);
    f.edtU->setObjectName(QStringLiteral("edtU"));
    f.edtU->setGeometry(18, 40, 100, 27);
    f.edtO = new QLineEdit(pnlGrenzen);
    f.edtO->setObjectName(QStringLiteral("edtO"));
    f.edtO->setGeometry(144, 40, 100, 27);
    f.edtO->hide();
    // A reader names each field by its caption.
    f.lblU->setBuddy(f.edtU);
    f.lblO->setBuddy(f.edtO);
    f.edtU->setAccessibleName(lowerCaption);
    f.edtO->setAccessibleName(upperCaption);
    return f;
}

}  // namespace zenoval

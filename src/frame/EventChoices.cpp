/*
 * Builds the widgets with which a probability dialog asks for its event: eight radio buttons, each
 * with a painted formula box on a bevel, and two bound fields with captions. Both builders return
 * plain structs of pointers that delete nothing themselves. A click on a button or on a formula
 * box reaches the same onChoice callback with a number 1..8, one more than the array index.
 */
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

// Asks the buttons themselves, so no stored choice can differ from the screen. A struct not yet
// built holds null pointers, which are skipped and give 0.
int EventChoices::Selected() const {
    for (int i = 0; i < 8; ++i)
        if (choiceButtons[static_cast<size_t>(i)] && choiceButtons[static_cast<size_t>(i)]->isChecked()) return i + 1;
    return 0;
}

EventChoices BuildEventChoices(QWidget* dialog, std::function<void(int choice)> onChoice) {
    EventChoices c;
    c.probabilityGroup = new QGroupBox(QCoreApplication::translate("EventChoices", " Wahrscheinlichkeiten "), dialog);
    c.probabilityGroup->setObjectName(QStringLiteral("probabilityGroup"));
    c.probabilityGroup->setGeometry(6, 8, 260, 390);
    const QColor face = dialog->palette().color(QPalette::Button);
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<size_t>(i);
        c.choiceFrames[k] = new QFrame(c.probabilityGroup);
        c.choiceFrames[k]->setObjectName(QStringLiteral("bevR%1").arg(i + 1));
        c.choiceFrames[k]->setFrameStyle(QFrame::Box | QFrame::Sunken);
        c.choiceFrames[k]->setGeometry(8, 25 + 45 * i, 240, 40);
        // The sixth row goes on in the same 45-pixel steps (i = 5: 30 + 225 = 255); from there the
        // boxes merely stand one pixel further right.
        const QRect box = i < 5 ? QRect(10, 30 + 45 * i, 230, 30) : QRect(11, 255 + 45 * (i - 5), 230, 30);
        c.choiceBoxes[k] = new PaintBox(c.probabilityGroup, QStringLiteral("pntR%1").arg(i + 1), box, face);
        c.choiceBoxes[k]->onPaint = [i](Canvas& canvas) {
            DrawEventFormula(canvas, i + 1);
        };
        // Reports the choice but leaves the radio buttons as they are: checking the matching one
        // is up to the callback.
        c.choiceBoxes[k]->onClick = [onChoice, i] { onChoice(i + 1); };
        c.choiceBoxes[k]->describe = [i] { return EventPlainFormula(i + 1); };
        c.choiceButtons[k] = new QRadioButton(c.probabilityGroup);
        c.choiceButtons[k]->setObjectName(QStringLiteral("R%1").arg(i + 1));
        c.choiceButtons[k]->setProperty("Tag", i + 1);
        // The event's text is painted beside the button: a reader gets it as its name.
        c.choiceButtons[k]->setAccessibleName(EventPlainFormula(i + 1));
        c.choiceButtons[k]->setAccessibleDescription(EventSpokenFormula(i + 1));
        c.choiceButtons[k]->setGeometry(i < 5 ? QRect(12, 33 + 45 * i, 17, 25) : QRect(14, 258 + 45 * (i - 5), 17, 25));
        // clicked, unlike toggled, is not sent by setChecked(), so a check set from code does not
        // come back through onChoice.
        QObject::connect(c.choiceButtons[k], &QRadioButton::clicked, dialog, [onChoice, i] { onChoice(i + 1); });
    }
    // This first check does not call onChoice; the caller starts with choice 1 without being told.
    c.choiceButtons[0]->setChecked(true);
    return c;
}

BoundFields BuildBoundFields(QWidget* boundsPanel, const QString& lowerCaption, QRect lowerLabel,
                             const QString& upperCaption, QRect upperLabel) {
    BoundFields f;
    f.lowerLabel = MakeLabel(boundsPanel, QStringLiteral("lowerLabel"), lowerCaption, lowerLabel, Qt::AlignCenter);
    f.upperLabel = MakeLabel(boundsPanel, QStringLiteral("upperLabel"), upperCaption, upperLabel, Qt::AlignCenter);
    f.upperLabel->hide();
    f.lowerField = new QLineEdit(boundsPanel);
    f.lowerField->setObjectName(QStringLiteral("lowerField"));
    f.lowerField->setGeometry(18, 40, 100, 27);
    f.upperField = new QLineEdit(boundsPanel);
    f.upperField->setObjectName(QStringLiteral("upperField"));
    f.upperField->setGeometry(144, 40, 100, 27);
    f.upperField->hide();
    // A reader names each field by its caption.
    f.lowerLabel->setBuddy(f.lowerField);
    f.upperLabel->setBuddy(f.upperField);
    // These names are fixed here: a later setText() on a caption does not change them.
    f.lowerField->setAccessibleName(lowerCaption);
    f.upperField->setAccessibleName(upperCaption);
    return f;
}

}  // namespace zenoval

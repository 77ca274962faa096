/*
 * Lays out a fixed-size dialog for choosing an event and entering one or two bounds. The
 * constructor builds the choices, panels, bound fields and buttons; ShowBoundFields then switches
 * between one bound and two, and ShowError reports a message and leads back to a field.
 * FinishControls comes last, once the controls exist.
 */
#include "ProbabilityDialog.h"
#include <QCoreApplication>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "Widgets.h"

namespace zenoval {

ProbabilityDialog::ProbabilityDialog(const QString& objectName, const BoundCaptions& captions)
    : ModalDialog(objectName, QCoreApplication::translate("ProbabilityDialog", "Berechnung von Wahrscheinlichkeiten"), {547, 403}) {
    choices_ = BuildEventChoices(this, [this](int i) { ChoiceClicked(i); });
    choiceButtons = choices_.choiceButtons;
    choiceBoxes = choices_.choiceBoxes;

    nPanel = new Panel(this, QStringLiteral("nPanel"), QRect(280, 16, 260, 40));
    boundsPanel = new Panel(this, QStringLiteral("boundsPanel"), QRect(280, 80, 260, 80));
    const BoundFields bounds =
        BuildBoundFields(boundsPanel, captions.lower, captions.lowerLabel, captions.upper, captions.upperLabel);
    // Kept because ShowBoundFields swaps these two captions on the same label.
    lowerCaption_ = captions.lower;
    singleCaption_ = captions.single;
    lowerLabel = bounds.lowerLabel;
    upperLabel = bounds.upperLabel;
    lowerField = bounds.lowerField;
    upperField = bounds.upperField;

    cancelButton = MakeButton(QStyle::SP_DialogCancelButton, QCoreApplication::translate("ProbabilityDialog", "Abbrechen"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(280, 362, 120, 35);
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
    okButton = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    // Ends at 538 by 397, just inside the fixed 547 by 403 client area.
    okButton->setGeometry(418, 362, 120, 35);
    okButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, [this] { OkClicked(); });
}

// With one bound the lower field holds the single value under its own caption; the upper field is
// only hidden, so its text stays.
void ProbabilityDialog::ShowBoundFields(bool twoBounds) {
    const QString& caption = twoBounds ? lowerCaption_ : singleCaption_;
    lowerLabel->setText(caption);
    lowerField->setAccessibleName(caption);
    upperLabel->setVisible(twoBounds);
    upperField->setVisible(twoBounds);
}

// SetKeyRules filters only the children that exist at the call, so a control made later would miss
// the Enter rule.
void ProbabilityDialog::FinishControls(std::initializer_list<QWidget*> noFocus) {
    for (QWidget* w : noFocus) w->setFocusPolicy(Qt::NoFocus);
    // Enter presses a focused button and moves on from any other control.
    SetKeyRules({.enterMovesOn = true});
}

void ProbabilityDialog::ShowError(const QString& message, QLineEdit* field) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ProbabilityDialog", "Fehler"), message, QMessageBox::Ok, this);
    // Blocks until the box is closed, so the focus set next is not lost to it.
    box.exec();
    field->setFocus();
}

}  // namespace zenoval

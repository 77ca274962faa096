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
    R = choices_.R;
    pntR = choices_.pntR;

    pnlN = new Panel(this, QStringLiteral("pnlN"), QRect(280, 16, 260, 40));
    pnlGrenzen = new Panel(this, QStringLiteral("pnlGrenzen"), QRect(280, 80, 260, 80));
    const BoundFields bounds =
        BuildBoundFields(pnlGrenzen, captions.lower, captions.lowerLabel, captions.upper, captions.upperLabel);
    lblU = bounds.lblU;
    lblO = bounds.lblO;
    edtU = bounds.edtU;
    edtO = bounds.edtO;

    btnAbbrechen = MakeButton(QStyle::SP_DialogCancelButton, QCoreApplication::translate("ProbabilityDialog", "Abbrechen"));
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    btnAbbrechen->setGeometry(280, 362, 120, 35);
    btnAbbrechen->setAutoDefault(false);
    connect(btnAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
    btnOk = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(418, 362, 120, 35);
    btnOk->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClicked(); });
}

void ProbabilityDialog::FinishControls(std::initializer_list<QWidget*> noFocus) {
    for (QWidget* w : noFocus) w->setFocusPolicy(Qt::NoFocus);
    // Enter presses a focused button and moves on from any other control.
    SetKeyRules({.enterMovesOn = true});
}

void ProbabilityDialog::ShowError(const QString& message, QLineEdit* field) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("ProbabilityDialog", "Fehler"), message, QMessageBox::Ok, this);
    box.exec();
    field->setFocus();
}

}  // namespace zenoval

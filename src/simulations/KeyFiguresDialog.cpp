/*
 * Shows two painted boxes, one with the simulated figures and one with those of the distribution,
 * from the dialog's own copy of the four values. The constructor only installs functions that read
 * this copy when they run, so one dialog object can serve run after run: Show replaces the copy
 * and opens the dialog, and activation sets the focus and repaints both boxes.
 */
#include "KeyFiguresDialog.h"
#include <QCoreApplication>

#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

#include "KeyFiguresDraw.h"
#include "frame/Accessibility.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"

namespace zenoval {
namespace {

QGroupBox* BlackGroup(QWidget* parent, const QString& name, const QString& title, QRect geometry) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    SetTextColour(box, Qt::black);
    return box;
}

}  // namespace

KeyFiguresDialog::KeyFiguresDialog()
    : ModalDialog(QStringLiteral("keyFiguresDialog"), QCoreApplication::translate("KeyFiguresDialog", "Kennzahlen von Zenoval"), {422, 333}) {
    SetHelpContext(this, HelpTopic::KeyFigures);
    frequencyGroup = BlackGroup(this, QStringLiteral("frequencyGroup"), QCoreApplication::translate("KeyFiguresDialog", " Häufigkeitsverteilung "),
                               {5, 10, 410, 130});
    frequencyBox = new PaintBox(frequencyGroup, QStringLiteral("frequencyBox"), QRect(QPoint(2, 21), KeyFiguresBoxSize));
    // Captures this rather than values: figures_ is read at paint time, so a later Show needs no
    // new function. Until the first Show the four figures are 0.
    frequencyBox->onPaint = [this](Canvas& canvas) {
        PaintFrequencyFigures(canvas, figures_.EmpMean, figures_.EmpVariance);
    };
    probabilityGroup = BlackGroup(this, QStringLiteral("probabilityGroup"),
                                       QCoreApplication::translate("KeyFiguresDialog", " Wahrscheinlichkeitsverteilung "), {5, 150, 410, 130});
    probabilityBox = new PaintBox(probabilityGroup, QStringLiteral("probabilityBox"), QRect(QPoint(2, 21), KeyFiguresBoxSize));
    probabilityBox->onPaint = [this](Canvas& canvas) {
        PaintProbabilityFigures(canvas, figures_.ExpMean, figures_.ExpVariance);
    };

    frequencyBox->describe = [this] { return FrequencyFiguresText(figures_.EmpMean, figures_.EmpVariance); };
    probabilityBox->describe = [this] { return ProbabilityFiguresText(figures_.ExpMean, figures_.ExpVariance); };

    helpButton = MakeButton(QStyle::SP_DialogHelpButton, QCoreApplication::translate("KeyFiguresDialog", "&Erklärung"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setGeometry(155, 290, 120, 35);
    // Push buttons in a Qt dialog are automatic defaults, so a focused help button would otherwise
    // take Enter from OK.
    helpButton->setAutoDefault(false);
    connect(helpButton, &QPushButton::clicked, this, [this] { onHelpClicked(); });
    okButton = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(295, 290, 120, 35);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { accept(); });
    // The figures are texts a reader reaches by Tab, the first of them with
    // the focus when the dialog opens.
    MakeReachable(frequencyBox);
    MakeReachable(probabilityBox);
    // The three links form one chain, figures, OK, help, although help is created before OK.
    setTabOrder(frequencyBox, probabilityBox);
    setTabOrder(probabilityBox, okButton);
    setTabOrder(okButton, helpButton);
}

void KeyFiguresDialog::Show(QWidget* owner, const KeyFigures& figures) {
    // Must come before ShowModalFor, since painting and descriptions read figures_ once the dialog
    // is up.
    figures_ = figures;
    ShowModalFor(owner);
}

void KeyFiguresDialog::onActivated() {
    // Enter still presses OK (the default button) from the figures.
    frequencyBox->setFocus();
    // The boxes may still hold the numbers of an earlier run.
    frequencyBox->update();
    probabilityBox->update();
}

}  // namespace zenoval

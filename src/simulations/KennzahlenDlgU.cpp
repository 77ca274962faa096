/*
 * Shows the mean and variance figures of a finished run, the observed ones above those expected
 * from the probabilities. Show stores the figures and opens the dialog modally; the paint and
 * describe handlers read figures_ whenever they are called, so one dialog object can serve run
 * after run.
 */
#include "KennzahlenDlgU.h"
#include <QCoreApplication>

#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

#include "KennzahlenDraw.h"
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

TfrmKennzahlenDlg::TfrmKennzahlenDlg()
    : ModalDialog(QStringLiteral("frmKennzahlenDlg"), QCoreApplication::translate("KennzahlenDlgU", "Kennzahlen von Zenoval"), {422, 333}) {
    SetHelpContext(this, HelpTopic::Kennzahlen);
    GrpHaufigkeit = BlackGroup(this, QStringLiteral("GrpHaufigkeit"), QCoreApplication::translate("KennzahlenDlgU", " Häufigkeitsverteilung "),
                               {5, 10, 410, 130});
    pntH = new PaintBox(GrpHaufigkeit, QStringLiteral("pntH"), QRect(QPoint(2, 21), KeyFiguresBoxSize));
    pntH->onPaint = [this](Canvas& canvas) {
        PaintFrequencyFigures(canvas, figures_.EmpMean, figures_.EmpVariance);
    };
    Grpwahrscheinlichkeit = BlackGroup(this, QStringLiteral("Grpwahrscheinlichkeit"),
                                       QCoreApplication::translate("KennzahlenDlgU", " Wahrscheinlichkeitsverteilung "), {5, 150, 410, 130});
    pntW = new PaintBox(Grpwahrscheinlichkeit, QStringLiteral("pntW"), QRect(QPoint(2, 21), KeyFiguresBoxSize));
    pntW->onPaint = [this](Canvas& canvas) {
        PaintProbabilityFigures(canvas, figures_.ExpMean, figures_.ExpVariance);
    };

    pntH->describe = [this] { return FrequencyFiguresText(figures_.EmpMean, figures_.EmpVariance); };
    pntW->describe = [this] { return ProbabilityFiguresText(figures_.ExpMean, figures_.ExpVariance); };

    btnErklaerung = MakeButton(QStyle::SP_DialogHelpButton, QCoreApplication::translate("KennzahlenDlgU", "&Erklärung"));
    btnErklaerung->setObjectName(QStringLiteral("btnErklaerung"));
    btnErklaerung->setGeometry(155, 290, 120, 35);
    // Push buttons in a dialog are auto-default in Qt, so Enter would press this one while it has
    // the focus. Switched off, Enter stays with OK.
    btnErklaerung->setAutoDefault(false);
    connect(btnErklaerung, &QPushButton::clicked, this, [this] { btnErklaerungClick(); });
    btnOk = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(295, 290, 120, 35);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { accept(); });
    setTabOrder(btnOk, btnErklaerung);
}

void TfrmKennzahlenDlg::Show(QWidget* owner, const KeyFigures& figures) {
    // Stored before the dialog opens, since opening it leads to painting from figures_.
    figures_ = figures;
    ShowModalFor(owner);
}

// The dialog is reused, so the focus is put back on OK, and both boxes are repainted because they
// may still show the figures of an earlier call.
void TfrmKennzahlenDlg::FormActivate() {
    btnOk->setFocus();
    pntH->update();
    pntW->update();
}

}  // namespace zenoval

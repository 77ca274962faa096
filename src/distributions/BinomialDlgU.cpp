/*
 * Runs the choice of a binomial event as a modal question over a private copy of the caller's
 * state. Ask fills state_, FormActivate refreshes the caption for the present n, and RClick brings
 * the panels and derived bounds into line with the chosen event. btnOkClick either refuses a bad
 * bound and stays open or writes the event into state_ and closes. The result flag in state_ links
 * these steps: Ask clears it first and returns a state only if it is set at the end.
 */
#include "BinomialDlgU.h"
#include <QCoreApplication>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "BinomialDraw.h"
#include "BinomialModel.h"
#include "toolkit/Canvas.h"
#include "toolkit/EventDraw.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalDraw.h"
#include "frame/EventChoices.h"
#include "frame/Widgets.h"

namespace zenoval {

TfrmBinomialDlg::TfrmBinomialDlg()
    : ProbabilityDialog(QStringLiteral("frmBinomialDlg"), {QCoreApplication::translate("BinomialDlgU", "Untere Grenze"), QRect(10, 8, 111, 25),
                                                           QCoreApplication::translate("BinomialDlgU", "Obere Grenze"), QRect(144, 8, 103, 25)}) {
    pnlMS = new Panel(this, QStringLiteral("pnlMS"), QRect(280, 216, 260, 40));
    pntMS = new PaintBox(pnlMS, QStringLiteral("pntMS"), QRect(0, 0, 260, 40));
    pntMS->onPaint = [this](Canvas& canvas) {
        PaintBinomialDialogMuSigma(canvas, SelectedChoice(), state_);
    };
    pnlP = new Panel(this, QStringLiteral("pnlP"), QRect(280, 270, 260, 41));
    pntP = new PaintBox(pnlP, QStringLiteral("pntP"), QRect(0, 0, 260, 41));
    pntP->onPaint = [this](Canvas& canvas) {
        PaintBinomialDialogBounds(canvas, SelectedChoice(), state_);
    };

    pntMS->describe = [this] { return PlacedPlainText(BinomialDialogMuSigmaTexts(SelectedChoice(), state_)); };
    pntP->describe = [this] {
        return FormulaPlainText(BinomialBoundsText(SelectedChoice(), state_.BinomialMu, state_.BinomialSigma));
    };

    // Tab order: the bound fields, OK, cancel, then the choices.
    setTabOrder(edtU, edtO);
    setTabOrder(edtO, btnOk);
    setTabOrder(btnOk, btnAbbrechen);
    // Each setTabOrder call places its second widget after its first, so the links are made from
    // front to back, carrying on from the cancel button.
    QWidget* previous = btnAbbrechen;
    for (QRadioButton* r : R) {
        setTabOrder(previous, r);
        previous = r;
    }
    FinishControls({pnlN, pnlGrenzen, pnlMS, pnlP});
    AcceptOnlyDigits(edtU);
    AcceptOnlyDigits(edtO);
}

std::optional<BinomialState> TfrmBinomialDlg::Ask(QWidget* owner, const BinomialState& start) {
    state_ = start;
    // The copied state may still carry a valid result from an earlier question; left set, it could
    // pass for an answer to this one.
    state_.BinomialResultValid = false;
    // A derived choice kept from an earlier opening shows its bounds for the
    // window's present mu and sigma.
    const int choice = SelectedChoice();
    if (IsEventChoice(choice) && !EventOf(choice).entered) WriteDerivedBounds(choice, state_);
    if (ShowModalFor(owner) != QDialog::Accepted || !state_.BinomialResultValid) return std::nullopt;
    return state_;
}

void TfrmBinomialDlg::FormActivate() {
    ReleaseCapsLock();
    pnlN->setCaption(QCoreApplication::translate("BinomialDlgU", "Anzahl: n = %1").arg(state_.BinomialN));
    // Typing starts in the lower bound whenever it is shown.
    if (!edtU->isHidden() && !pnlGrenzen->isHidden()) edtU->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmBinomialDlg::RClick(int i) {
    R[i - 1]->setChecked(true);
    // CheckTest shows the right panels before the focus moves, since a field in a hidden panel
    // cannot take the focus yet.
    CheckTest();
    BinomialState& s = state_;
    if (EventOf(i).entered) {
        edtU->setFocus();
    } else {
        // The bounds are rewritten before the repaint, because both boxes draw from state_.
        WriteDerivedBounds(i, s);
        pntMS->update();
        pntP->update();
    }
    s.BinomialChoice = static_cast<std::uint8_t>(i);
}

// The clicked box is found by its address: the one at index 4 selects choice 5, and a sender
// outside the array changes nothing.
void TfrmBinomialDlg::pntRClick(QObject* sender) {
    for (int i = 0; i < 8; ++i)
        if (sender == pntR[i]) RClick(i + 1);
}

void TfrmBinomialDlg::CheckTest() {
    const int choice = SelectedChoice();
    const bool entered = EventOf(choice).entered;
    // The two pairs of panels exclude each other: typed events show n and the entry fields,
    // derived ones show mu, sigma and the resulting bounds.
    pnlN->setVisible(entered);
    pnlGrenzen->setVisible(entered);
    pnlMS->setVisible(!entered);
    pnlP->setVisible(!entered);
    lblO->setVisible(EventOf(choice).upperField);
    edtO->setVisible(EventOf(choice).upperField);
}

void TfrmBinomialDlg::btnOkClick() {
    BinomialState& s = state_;
    const int choice = SelectedChoice();
    if (EventOf(choice).entered) {
        const BoundError e = CheckEnteredBounds(static_cast<std::uint8_t>(choice), edtU->text().toStdString(),
                                                edtO->text().toStdString(), s);
        if (e != BoundError::None) {
            // The error decides which field is at fault; its text goes into the message and the
            // same field is passed to ShowError.
            QLineEdit* field = IsUpperError(e) ? edtO : edtU;
            ShowError(QString::fromStdString(BoundErrorMessage(e, field->text().toStdString())), field);
            return;
        }
    }
    // Derived events skip the check above and arrive here with the bounds that WriteDerivedBounds
    // was called for. The assignment must precede accept(), as Ask examines state_ once the modal
    // call returns.
    s = WithAcceptedEvent(s, choice, s.BinomialLower, s.BinomialUpper);
    accept();
}

void TfrmBinomialDlg::reject() {
    state_.BinomialResultValid = false;
    ModalDialog::reject();
}

}  // namespace zenoval

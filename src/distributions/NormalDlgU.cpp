/*
 * Modal choice of an event for the normal distribution, with bounds typed by the user or derived
 * from mu and sigma. The dialog works on its own copy of the caller's NormalState: Ask fills it,
 * the click and text handlers update it, and BitBtnOkClick completes it before closing. CheckTest
 * switches between the fields and the derived bounds whenever a choice is clicked. Painting and
 * the spoken descriptions draw on the same copy, and the z box also on the raw field texts.
 */
#include "NormalDlgU.h"
#include <QCoreApplication>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "NormalDraw.h"
#include "NormalModel.h"
#include "frame/Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/GlobalDraw.h"

namespace zenoval {
namespace {

// A panel with a paint box filling it inside its two bevels.
PaintBox* PanelBox(Panel* panel, const QString& name) {
    // Two pixels are taken off each side, so the 260 by 41 panel pnlP gets a box of 256 by 37. The
    // box does not follow later size changes of the panel.
    return new PaintBox(panel, name, panel->rect().adjusted(2, 2, -2, -2));
}

}  // namespace

TfrmNormalDlg::TfrmNormalDlg()
    : ProbabilityDialog(QStringLiteral("frmNormalDlg"), {QCoreApplication::translate("NormalDlgU", "Linke Grenze"), QRect(8, 8, 113, 25),
                                                         QCoreApplication::translate("NormalDlgU", "Rechte Grenze"), QRect(136, 8, 113, 25)}) {
    pntAnzeige = PanelBox(pnlN, QStringLiteral("pntAnzeige"));
    pntAnzeige->onPaint = [this](Canvas& canvas) {
        PaintNormalDialogCount(canvas, state_);
    };

    // Clearing a filled field from code triggers these handlers too; with an empty text they
    // repaint but leave the stored z alone.
    connect(edtU, &QLineEdit::textChanged, this, [this] { EdtUChange(); });
    connect(edtO, &QLineEdit::textChanged, this, [this] { EdtOChange(); });

    pnlZ = new Panel(this, QStringLiteral("pnlZ"), QRect(280, 216, 260, 40));
    pntZ = PanelBox(pnlZ, QStringLiteral("pntZ"));
    pntZ->onPaint = [this](Canvas& canvas) {
        PaintNormalDialogZ(canvas, SelectedChoice(), edtU->text(), edtO->text(), state_);
    };
    pnlP = new Panel(this, QStringLiteral("pnlP"), QRect(280, 270, 260, 41));
    pntP = PanelBox(pnlP, QStringLiteral("pntP"));
    pntP->onPaint = [this](Canvas& canvas) {
        PaintNormalDialogBounds(canvas, SelectedChoice(), state_);
    };

    pntAnzeige->describe = [this] { return PlacedPlainText(NormalDialogCountTexts(state_)); };
    // Uses the same text function as the picture's painting routine, so what is read out matches
    // what is drawn.
    pntZ->describe = [this] {
        return PlacedPlainText(NormalDialogZTexts(SelectedChoice(), edtU->text(), edtO->text(), state_));
    };
    pntP->describe = [this] {
        return FormulaPlainText(NormalBoundsText(SelectedChoice(), state_.NormalMu, state_.NormalSigma));
    };

    // Tab order: the choices, OK, cancel, then the bound fields.
    QWidget* previous = R[0];
    for (size_t i = 1; i < R.size(); ++i) {
        setTabOrder(previous, R[i]);
        previous = R[i];
    }
    // The buttons come before the bound fields here, and MoveOnByEnter() takes Enter on from the
    // fields separately.
    setTabOrder(previous, btnOk);
    setTabOrder(btnOk, btnAbbrechen);
    setTabOrder(btnAbbrechen, edtU);
    setTabOrder(edtU, edtO);
    FinishControls({pnlN, pnlGrenzen, pnlZ, pnlP});
}

// Returns a copy of the full state, with the n, mu and sigma it was given, so the caller can take
// it over as a whole. A dialog left without an accepted event yields nothing.
std::optional<NormalState> TfrmNormalDlg::Ask(QWidget* owner, const NormalState& start) {
    state_ = start;
    state_.NormalResultValid = false;
    if (ShowModalFor(owner) != QDialog::Accepted || !state_.NormalResultValid) return std::nullopt;
    return state_;
}

void TfrmNormalDlg::FormActivate() {
    ReleaseCapsLock();
    if (SelectedChoice() != 3) edtO->clear();
    if (!pnlGrenzen->isHidden()) {
        // With entered bounds the user can type at once. Otherwise the focus goes to the selected
        // choice, or stays where it is when SelectedChoice() is 0.
        edtU->setFocus();
    } else if (const int choice = SelectedChoice()) {
        R[static_cast<size_t>(choice - 1)]->setFocus();
    }
    NormalState& s = state_;
    s.NormalZ1 = 0;
    s.NormalZ2 = 0;
    // n, mu and sigma may have changed since the dialog was last open, so this box is repainted as
    // well.
    pntAnzeige->update();
    pntZ->update();
    pntP->update();
}

// Takes choice numbers from 1 to 8 and ignores others, which also keeps the index i - 1 within
// range.
void TfrmNormalDlg::RClick(int i) {
    if (!IsEventChoice(i)) return;
    if (i == 3) edtO->clear();
    R[static_cast<size_t>(i - 1)]->setChecked(true);
    CheckTest();
    NormalState& s = state_;
    if (EventOf(i).entered) {
        edtU->setFocus();
    } else {
        // Derived bounds have fixed z values that do not depend on n or p, so they can be stored
        // at the click instead of at OK.
        s.NormalZ1 = FixedZ1(i);
        if (EventOf(i).shape == EventShape::Between) s.NormalZ2 = FixedZ2(i);
    }
    s.NormalChoice = static_cast<std::uint8_t>(i);
    pntZ->update();
    pntP->update();
}

void TfrmNormalDlg::pntRClick(QObject* sender) {
    // The position in the array gives the choice number: a click on the first box selects choice
    // 1. A sender that is not in the array does nothing.
    for (size_t i = 0; i < pntR.size(); ++i)
        if (sender == pntR[i]) RClick(static_cast<int>(i) + 1);
}

void TfrmNormalDlg::CheckTest() {
    const int choice = SelectedChoice();
    // The range test comes first, so EventOf() is not called with 0 when nothing is selected.
    const bool entered = IsEventChoice(choice) && EventOf(choice).entered;
    if (entered) {
        edtU->clear();
        pnlGrenzen->show();
        pnlP->hide();
        // Label and field are shown or hidden together. MoveOnByEnter() later reads the field's
        // hidden state to decide whether there is a second bound to visit.
        lblO->setVisible(EventOf(choice).upperField);
        edtO->setVisible(EventOf(choice).upperField);
    } else {
        pnlGrenzen->hide();
        pnlP->show();
    }
}

void TfrmNormalDlg::EdtUChange() {
    NormalState& s = state_;
    if (const std::optional<float> z = FieldZ(edtU->text().toStdString(), s.NormalMu, s.NormalSigma))
        s.NormalZ1 = *z;
    pntZ->update();
    pntP->update();
}

// Same rule as for the lower field, but for NormalZ2: a text that gives no z keeps the previous
// value in the state.
void TfrmNormalDlg::EdtOChange() {
    NormalState& s = state_;
    if (const std::optional<float> z = FieldZ(edtO->text().toStdString(), s.NormalMu, s.NormalSigma))
        s.NormalZ2 = *z;
    pntZ->update();
    pntP->update();
}

void TfrmNormalDlg::BitBtnOkClick() {
    NormalState& s = state_;
    const int choice = SelectedChoice();
    // Without a choice OK does nothing and the dialog stays open.
    if (!IsEventChoice(choice)) return;
    const ProbabilityEvent& e = EventOf(choice);
    // Derived choices skip the check, as there is no typed text to test.
    if (e.entered) {
        const BoundError error = CheckEnteredBounds(e, s.NormalN, edtU->text().toStdString(),
                                                    edtO->text().toStdString(), s.NormalLower, s.NormalUpper,
                                                    /*strictUpper=*/true);
        // An accepted lower bound is standardised even when the upper one fails.
        if (IsUpperError(error)) s.NormalZ1 = StandardZ(s.NormalLower, s.NormalMu, s.NormalSigma);
        if (error != BoundError::None) {
            // The field at fault supplies the text quoted in the message and is passed to
            // ShowError() with it.
            QLineEdit* field = IsUpperError(error) ? edtO : edtU;
            ShowError(QString::fromStdString(BoundErrorMessage(error, field->text().toStdString())), field);
            return;
        }
    }
    // Cleared on activation: a derived choice kept from an earlier opening hands back its own values.
    s = WithAcceptedEvent(s, choice, s.NormalLower, s.NormalUpper);
    // Reached only with the event already stored in state_, since Ask() tests NormalResultValid
    // after the dialog closes.
    accept();
}

// Drops the result before the base class closes the dialog, so Ask() finds none.
// BitBtnAbbrechenClick() ends here too.
void TfrmNormalDlg::reject() {
    state_.NormalResultValid = false;
    ModalDialog::reject();
}

void TfrmNormalDlg::MoveOnByEnter(QWidget* from) {
    // The bound fields come last, so after them the selected choice follows.
    if (from == edtU && !edtO->isHidden())
        edtO->setFocus();
    else if (from == edtU || from == edtO) {
        // From the last bound Enter returns to the selected choice, not to OK. With no choice
        // selected the focus stays in the field.
        if (const int choice = SelectedChoice()) R[static_cast<size_t>(choice - 1)]->setFocus();
    } else
        ProbabilityDialog::MoveOnByEnter(from);
}

}  // namespace zenoval

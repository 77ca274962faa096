/*
 * Asks the user for one of eight events of the normal distribution and hands it back as a
 * NormalState. Ask copies the window's state into state_, the handlers change that copy while the
 * dialog is open, and an accepted OK marks it with the chosen event. Choices with entered bounds
 * show the bound fields, the others show a panel with the bounds derived from mu and sigma. The z
 * box reads the text fields directly, while state_ keeps the last z values that could be read.
 */
#include "NormalDialog.h"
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
#include "toolkit/DrawHelpers.h"

namespace zenoval {
namespace {

// A panel with a paint box filling it inside its two bevels.
PaintBox* PanelBox(Panel* panel, const QString& name) {
    // The panel's size is read once, here, so it has to be final before the call: a panel of 260
    // by 40 gets a box of 256 by 36 at (2, 2).
    return new PaintBox(panel, name, panel->rect().adjusted(2, 2, -2, -2));
}

}  // namespace

NormalDialog::NormalDialog()
    : ProbabilityDialog(QStringLiteral("normalDialog"), {QCoreApplication::translate("NormalDialog", "Linke Grenze"), QRect(8, 8, 113, 25),
                                                         QCoreApplication::translate("NormalDialog", "Rechte Grenze"), QRect(136, 8, 113, 25),
                                                         QCoreApplication::translate("NormalDialog", "Linke Grenze", "the only bound")}) {
    boundsBox = PanelBox(nPanel, QStringLiteral("boundsBox"));
    boundsBox->onPaint = [this](Canvas& canvas) {
        PaintNormalDialogCount(canvas, state_);
    };

    // textChanged also fires when the code clears a field that held text, so the handlers run
    // during CheckTest() and onChoice() as well as on typing.
    connect(lowerField, &QLineEdit::textChanged, this, [this] { onLowerChanged(); });
    connect(upperField, &QLineEdit::textChanged, this, [this] { onUpperChanged(); });

    zPanel = new Panel(this, QStringLiteral("zPanel"), QRect(280, 216, 260, 40));
    zBox = PanelBox(zPanel, QStringLiteral("zBox"));
    zBox->onPaint = [this](Canvas& canvas) {
        PaintNormalDialogZ(canvas, SelectedChoice(), lowerField->text(), upperField->text(), state_);
    };
    resultPanel = new Panel(this, QStringLiteral("resultPanel"), QRect(280, 270, 260, 41));
    resultBox = PanelBox(resultPanel, QStringLiteral("resultBox"));
    resultBox->onPaint = [this](Canvas& canvas) {
        PaintNormalDialogBounds(canvas, SelectedChoice(), state_);
    };

    boundsBox->describe = [this] { return PlacedPlainText(NormalDialogCountTexts(state_)); };
    zBox->describe = [this] {
        return PlacedPlainText(NormalDialogZTexts(SelectedChoice(), lowerField->text(), upperField->text(), state_));
    };
    resultBox->describe = [this] {
        return FormulaPlainText(NormalBoundsText(SelectedChoice(), state_.NormalMu, state_.NormalSigma));
    };

    // Tab order: the choices, OK, cancel, then the bound fields.
    QWidget* previous = choiceButtons[0];
    // Each setTabOrder() call places its second widget directly after its first, so the chain has
    // to be built from front to back.
    for (size_t i = 1; i < choiceButtons.size(); ++i) {
        setTabOrder(previous, choiceButtons[i]);
        previous = choiceButtons[i];
    }
    setTabOrder(previous, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, lowerField);
    setTabOrder(lowerField, upperField);
    FinishControls({nPanel, boundsPanel, zPanel, resultPanel});
}

std::optional<NormalState> NormalDialog::Ask(QWidget* owner, const NormalState& start) {
    state_ = start;
    // The window's last result is cleared before the dialog opens, so an old one cannot pass for a
    // new answer in the test below.
    state_.NormalResultValid = false;
    // Both conditions must hold: the dialog was accepted and a valid result was stored. Otherwise
    // the caller gets nothing and the edited copy is not used.
    if (ShowModalFor(owner) != QDialog::Accepted || !state_.NormalResultValid) return std::nullopt;
    return state_;
}

void NormalDialog::onActivated() {
    ReleaseCapsLock();
    // Only choice 3 keeps its upper text from one opening to the next.
    if (SelectedChoice() != 3) upperField->clear();
    // isHidden() tells whether the panel itself was hidden, not whether it is on the screen yet,
    // so the test also holds while the dialog is still opening.
    if (!boundsPanel->isHidden()) {
        lowerField->setFocus();
    } else if (const int choice = SelectedChoice()) {
        choiceButtons[static_cast<size_t>(choice - 1)]->setFocus();
    }
    NormalState& s = state_;
    // The lower field may keep its text although the z values return to 0. The z box still shows a
    // z for it, since it works from the text.
    s.NormalZ1 = 0;
    s.NormalZ2 = 0;
    boundsBox->update();
    zBox->update();
    resultBox->update();
}

void NormalDialog::onChoice(int i) {
    if (!IsEventChoice(i)) return;
    if (i == 3) upperField->clear();
    // The button has to be checked before CheckTest(), which asks SelectedChoice() which panel to
    // show.
    choiceButtons[static_cast<size_t>(i - 1)]->setChecked(true);
    CheckTest();
    NormalState& s = state_;
    if (EventOf(i).entered) {
        lowerField->setFocus();
    } else {
        s.NormalZ1 = FixedZ1(i);
        // An event with one bound leaves NormalZ2 as it was; drawing reads the second z just for
        // events of shape Between.
        if (EventOf(i).shape == EventShape::Between) s.NormalZ2 = FixedZ2(i);
    }
    s.NormalChoice = static_cast<std::uint8_t>(i);
    zBox->update();
    resultBox->update();
}

void NormalDialog::onChoiceBoxClicked(QObject* sender) {
    for (size_t i = 0; i < choiceBoxes.size(); ++i)
        if (sender == choiceBoxes[i]) onChoice(static_cast<int>(i) + 1);
}

// Shows either the bound fields or the derived bounds, never both. With no choice selected the
// result panel is shown, but its box stays empty. The lower field is cleared on each call with an
// entered choice, even if the choice did not change.
void NormalDialog::CheckTest() {
    const int choice = SelectedChoice();
    const bool entered = IsEventChoice(choice) && EventOf(choice).entered;
    if (entered) {
        lowerField->clear();
        boundsPanel->show();
        resultPanel->hide();
        ShowBoundFields(EventOf(choice).upperField);
    } else {
        boundsPanel->hide();
        resultPanel->show();
    }
}

// Standardises the bound while it is typed: with mu = 20 and sigma = 4, the text 26 gives z = (26
// - 20) / 4 = 1.5. Empty or unreadable text leaves NormalZ1 at its last value, while the z box
// shows none.
void NormalDialog::onLowerChanged() {
    NormalState& s = state_;
    if (const std::optional<float> z = FieldZ(lowerField->text().toStdString(), s.NormalMu, s.NormalSigma))
        s.NormalZ1 = *z;
    zBox->update();
    resultBox->update();
}

void NormalDialog::onUpperChanged() {
    NormalState& s = state_;
    if (const std::optional<float> z = FieldZ(upperField->text().toStdString(), s.NormalMu, s.NormalSigma))
        s.NormalZ2 = *z;
    zBox->update();
    resultBox->update();
}

void NormalDialog::onOkClicked() {
    NormalState& s = state_;
    const int choice = SelectedChoice();
    if (!IsEventChoice(choice)) return;
    const ProbabilityEvent& e = EventOf(choice);
    if (e.entered) {
        // The check also stores the bounds it reads in NormalLower and NormalUpper, which the
        // steps below use.
        const BoundError error = CheckEnteredBounds(e, s.NormalN, lowerField->text().toStdString(),
                                                    upperField->text().toStdString(), s.NormalLower, s.NormalUpper,
                                                    /*strictUpper=*/true);
        // An accepted lower bound is standardised even when the upper one fails.
        if (IsUpperError(error)) s.NormalZ1 = StandardZ(s.NormalLower, s.NormalMu, s.NormalSigma);
        if (error != BoundError::None) {
            // Any error that does not concern the upper bound is reported at the lower field. The
            // dialog then stays open, with the result still invalid.
            QLineEdit* field = IsUpperError(error) ? upperField : lowerField;
            ShowError(QString::fromStdString(BoundErrorMessage(error, field->text().toStdString(), e, s.NormalN, s.NormalLower,
                                                                /*strictUpper=*/true)), field);
            return;
        }
    }
    // Cleared on activation: a derived choice kept from an earlier opening hands back its own values.
    s = WithAcceptedEvent(s, choice, s.NormalLower, s.NormalUpper);
    // Comes after the event is stored, because Ask() reads state_ as soon as the dialog has
    // closed.
    accept();
}

void NormalDialog::reject() {
    state_.NormalResultValid = false;
    ModalDialog::reject();
}

// With two bounds Enter goes from lower to upper to OK; with one, the upper field is hidden and
// Enter goes from lower straight to OK. Other widgets follow the base dialog's rule.
void NormalDialog::MoveOnByEnter(QWidget* from) {
    // From the last bound field to OK, as in the binomial dialog: a value
    // and two Enters accept it.
    if (from == lowerField && !upperField->isHidden())
        upperField->setFocus();
    else if (from == lowerField || from == upperField)
        okButton->setFocus();
    else
        ProbabilityDialog::MoveOnByEnter(from);
}

}  // namespace zenoval

/*
 * Lets the user pick one of eight binomial events and hands it back as a changed copy of the
 * caller's state. Ask copies that state into state_ and runs the dialog modally. A choice then
 * switches between the panels for typed bounds and the panels that show bounds derived from mu and
 * sigma. OK checks typed bounds and stores the accepted event in state_ before it closes the
 * dialog, because Ask reads the answer from there. The paint callbacks read the same state_, so
 * new derived values need a repaint.
 */
#include "BinomialDialog.h"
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
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "frame/EventChoices.h"
#include "frame/Widgets.h"

namespace zenoval {

BinomialDialog::BinomialDialog()
    : ProbabilityDialog(QStringLiteral("binomialDialog"), {QCoreApplication::translate("BinomialDialog", "Untere Grenze"), QRect(10, 8, 111, 25),
                                                           QCoreApplication::translate("BinomialDialog", "Obere Grenze"), QRect(144, 8, 103, 25),
                                                           QCoreApplication::translate("BinomialDialog", "Untere Grenze", "the only bound")}) {
    muSigmaPanel = new Panel(this, QStringLiteral("muSigmaPanel"), QRect(280, 216, 260, 40));
    muSigmaBox = new PaintBox(muSigmaPanel, QStringLiteral("muSigmaBox"), QRect(0, 0, 260, 40));
    // Choice and state are looked up at each paint, not captured here, so an update() is enough to
    // show a new choice.
    muSigmaBox->onPaint = [this](Canvas& canvas) {
        PaintBinomialDialogMuSigma(canvas, SelectedChoice(), state_);
    };
    resultPanel = new Panel(this, QStringLiteral("resultPanel"), QRect(280, 270, 260, 41));
    resultBox = new PaintBox(resultPanel, QStringLiteral("resultBox"), QRect(0, 0, 260, 41));
    resultBox->onPaint = [this](Canvas& canvas) {
        PaintBinomialDialogBounds(canvas, SelectedChoice(), state_);
    };

    muSigmaBox->describe = [this] { return PlacedPlainText(BinomialDialogMuSigmaTexts(SelectedChoice(), state_)); };
    resultBox->describe = [this] {
        return FormulaPlainText(BinomialBoundsText(SelectedChoice(), state_.BinomialMu, state_.BinomialSigma));
    };

    // Tab order: the bound fields, OK, cancel, then the choices.
    setTabOrder(lowerField, upperField);
    setTabOrder(upperField, okButton);
    setTabOrder(okButton, cancelButton);
    QWidget* previous = cancelButton;
    for (QRadioButton* r : choiceButtons) {
        setTabOrder(previous, r);
        previous = r;
    }
    FinishControls({nPanel, boundsPanel, muSigmaPanel, resultPanel});
    AcceptOnlyDigits(lowerField);
    AcceptOnlyDigits(upperField);
}

std::optional<BinomialState> BinomialDialog::Ask(QWidget* owner, const BinomialState& start) {
    state_ = start;
    state_.BinomialResultValid = false;
    // A derived choice kept from an earlier opening shows its bounds for the
    // window's present mu and sigma.
    const int choice = SelectedChoice();
    // SelectedChoice() can yield a number that is no event, so IsEventChoice has to come before
    // EventOf. onChoice does not run on reopening, hence the bounds are derived here from the
    // state just copied.
    if (IsEventChoice(choice) && !EventOf(choice).entered) WriteDerivedBounds(choice, state_);
    if (ShowModalFor(owner) != QDialog::Accepted || !state_.BinomialResultValid) return std::nullopt;
    return state_;
}

// isHidden() reports only a widget's own hidden flag, not that of a hidden parent, so the field
// and the panel are both tested.
void BinomialDialog::onActivated() {
    ReleaseCapsLock();
    nPanel->setCaption(QCoreApplication::translate("BinomialDialog", "Anzahl: n = %1").arg(state_.BinomialN));
    // Typing starts in the lower bound whenever it is shown.
    if (!lowerField->isHidden() && !boundsPanel->isHidden()) lowerField->setFocus(Qt::ActiveWindowFocusReason);
}

void BinomialDialog::onChoice(int i) {
    // Choices count from 1 and the array from 0, so choice 3 checks choiceButtons[2]. The button
    // must be checked before CheckTest, which asks SelectedChoice() and is not given i.
    choiceButtons[i - 1]->setChecked(true);
    CheckTest();
    BinomialState& s = state_;
    if (EventOf(i).entered) {
        lowerField->setFocus();
    } else {
        WriteDerivedBounds(i, s);
        muSigmaBox->update();
        resultBox->update();
    }
    s.BinomialChoice = static_cast<std::uint8_t>(i);
}

void BinomialDialog::onChoiceBoxClicked(QObject* sender) {
    for (int i = 0; i < 8; ++i)
        if (sender == choiceBoxes[i]) onChoice(i + 1);
}

void BinomialDialog::CheckTest() {
    const int choice = SelectedChoice();
    const bool entered = EventOf(choice).entered;
    nPanel->setVisible(entered);
    boundsPanel->setVisible(entered);
    muSigmaPanel->setVisible(!entered);
    resultPanel->setVisible(!entered);
    ShowBoundFields(EventOf(choice).upperField);
}

void BinomialDialog::onOkClicked() {
    BinomialState& s = state_;
    const int choice = SelectedChoice();
    if (EventOf(choice).entered) {
        // The typed numbers reach s through this call; WithAcceptedEvent below takes both bounds
        // from s, not from the fields.
        const BoundError e = CheckEnteredBounds(static_cast<std::uint8_t>(choice), lowerField->text().toStdString(),
                                                upperField->text().toStdString(), s);
        if (e != BoundError::None) {
            QLineEdit* field = IsUpperError(e) ? upperField : lowerField;
            ShowError(QString::fromStdString(BoundErrorMessage(e, field->text().toStdString(), EventOf(choice), s.BinomialN, s.BinomialLower)), field);
            // Returning without accept() keeps the dialog open, so the user can correct the field
            // and press OK again.
            return;
        }
    }
    s = WithAcceptedEvent(s, choice, s.BinomialLower, s.BinomialUpper);
    accept();
}

void BinomialDialog::reject() {
    state_.BinomialResultValid = false;
    ModalDialog::reject();
}

}  // namespace zenoval

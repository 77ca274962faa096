/*
 * Puts up a modal form of fixed-place controls and hands back the start values of a Galton board
 * run together with the number of balls. Changes to the rows, the delay and the coefficient switch
 * go into settings_ at once, while the probability is read from its bar on OK. The number of balls
 * is text that Check tests when the field gains the focus and again on OK; a number that passes is
 * kept in lastPassed_. Ask presets the controls, shows the dialog and returns answer_, which OK,
 * cancel or the close box fill before they close it.
 */
#include "GaltonStartDialog.h"
#include <QCoreApplication>

#include <algorithm>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "GaltonDraw.h"
#include "GaltonModel.h"
#include "frame/Widgets.h"
#include "toolkit/FixedText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"

namespace zenoval {
namespace {

// The bar counts in hundredths, so position 50 stands for one half; two decimals are enough to
// show each position exactly.
QString ProbabilityCaption(int position) {
    return QCoreApplication::translate("GaltonStartDialog", "Ablenkung nach rechts: %1").arg(FixedText(position / 100.0L, 2));
}

}  // namespace

GaltonStartDialog::GaltonStartDialog()
    : ModalDialog(QStringLiteral("galtonStartDialog"), QCoreApplication::translate("GaltonStartDialog", "Startwerte"), {587, 406}) {
    rowsGroup = MakeGroupBox(this, QStringLiteral("rowsGroup"), QCoreApplication::translate("GaltonStartDialog", " Simulationsauswahl "), QRect(10, 12, 351, 190));
    rowsButtons_ = new QButtonGroup(this);
    const QString items[10] = {QCoreApplication::translate("GaltonStartDialog", "1 Stiftreihe"),   QCoreApplication::translate("GaltonStartDialog", "2 Stiftreihen"),
                               QCoreApplication::translate("GaltonStartDialog", "3 Stiftreihen"),  QCoreApplication::translate("GaltonStartDialog", "4 Stiftreihen"),
                               QCoreApplication::translate("GaltonStartDialog", "5 Stiftreihen"),  QCoreApplication::translate("GaltonStartDialog", " 6 Stiftreihen"),
                               QCoreApplication::translate("GaltonStartDialog", " 7 Stiftreihen"), QCoreApplication::translate("GaltonStartDialog", " 8 Stiftreihen"),
                               QCoreApplication::translate("GaltonStartDialog", " 9 Stiftreihen"), QCoreApplication::translate("GaltonStartDialog", "10 Stiftreihen")};
    // Two columns of five, filled column by column.
    for (int i = 0; i < 10; ++i) {
        auto* item = new QRadioButton(items[i], rowsGroup);
        // The captions of 6 to 9 rows start with a blank, which is cut off for the accessible
        // name.
        item->setAccessibleName(items[i].trimmed());
        item->setObjectName(QStringLiteral("grpEbenen%1").arg(i));
        item->setGeometry(10 + (i / 5) * 170, 26 + (i % 5) * 32, 160, 26);
        // The id is the index 0..9; onRowsChosen relies on it being the number of rows less one.
        rowsButtons_->addButton(item, i);
        rowButtons[static_cast<std::size_t>(i)] = item;
    }
    // Checked before the signal is connected, so no handler runs here; settings_ already starts
    // with one row.
    rowButtons[0]->setChecked(true);
    // A change of rows toggles two buttons, the old one off and the new one on. The handler
    // follows the one going on, when checkedId() already names it.
    connect(rowsButtons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) onRowsChosen();
    });

    picturePanel = new Panel(this, QStringLiteral("picturePanel"), QRect(372, 20, 210, 182));
    pictureLabel = new DrawnPicture(picturePanel, QStringLiteral("pictureLabel"), QRect(QPoint(2, 2), PinBoardPictureSize),
                                 DrawPinBoardPicture);

    repetitionsGroup = MakeGroupBox(this, QStringLiteral("repetitionsGroup"), QCoreApplication::translate("GaltonStartDialog", " Anzahl der Wiederholungen "), QRect(8, 210, 280, 90));
    repetitionsLabel = MakeLabel(repetitionsGroup, QStringLiteral("repetitionsLabel"), QStringLiteral("10-10000"), QRect(72, 40, 73, 17),
                  Qt::AlignRight | Qt::AlignVCenter);
    countField = new QLineEdit(QStringLiteral("100"), repetitionsGroup);
    countField->setObjectName(QStringLiteral("countField"));
    repetitionsLabel->setBuddy(countField);
    countField->setAccessibleName(QCoreApplication::translate("GaltonStartDialog", "Anzahl der Wiederholungen"));
    countField->setGeometry(162, 38, 70, 23);

    probabilityGroup = MakeGroupBox(this, QStringLiteral("probabilityGroup"), QCoreApplication::translate("GaltonStartDialog", " Wahrscheinlichkeit "), QRect(302, 208, 280, 90));
    pBar = MakeScrollBar(probabilityGroup, QStringLiteral("pBar"), QRect(10, 40, 260, 21), GaltonMinPercent, GaltonMaxPercent, 10, 50, true);
    pLabel = MakeLabel(probabilityGroup, QStringLiteral("pLabel"), ProbabilityCaption(50), QRect(2, 68, 276, 20), Qt::AlignCenter);
    pLabel->setWordWrap(true);
    connect(pBar, &QScrollBar::valueChanged, this, [this] { onPChanged(); });

    speedGroup = MakeGroupBox(this, QStringLiteral("speedGroup"), QCoreApplication::translate("GaltonStartDialog", " Zeitverzögerung "), QRect(6, 306, 280, 90));
    speedBar = MakeScrollBar(speedGroup, QStringLiteral("speedBar"), QRect(10, 28, 260, 25), 0, 20, 2, 1, true);
    fastLabel = MakeLabel(speedGroup, QStringLiteral("fastLabel"), QCoreApplication::translate("GaltonStartDialog", "Schnell"), QRect(10, 65, 71, 17),
                       Qt::AlignLeft | Qt::AlignVCenter);
    speedLabel = MakeLabel(speedGroup, QStringLiteral("speedLabel"), QStringLiteral("10"), QRect(120, 65, 40, 20), Qt::AlignCenter);
    slowLabel = MakeLabel(speedGroup, QStringLiteral("slowLabel"), QCoreApplication::translate("GaltonStartDialog", "Langsam"), QRect(188, 65, 81, 17),
                       Qt::AlignRight | Qt::AlignVCenter);
    connect(speedBar, &QScrollBar::valueChanged, this, [this] { onSpeedChanged(); });
    SetValueText(pBar, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    SetValueText(speedBar, [](int delay) { return QCoreApplication::translate("GaltonStartDialog", "Verzögerung %1").arg(delay); });

    coefficientsPanel = new Panel(this, QStringLiteral("coefficientsPanel"), QRect(302, 312, 280, 40));
    coefficientsCheck = new QCheckBox(QCoreApplication::translate("GaltonStartDialog", "Binomialkoeffizienten"), coefficientsPanel);
    coefficientsCheck->setObjectName(QStringLiteral("coefficientsCheck"));
    coefficientsCheck->setGeometry(10, 10, 201, 22);
    connect(coefficientsCheck, &QCheckBox::toggled, this, [this] { onCoefficientsToggled(); });

    cancelButton = MakeButton(QStyle::SP_DialogCancelButton, QCoreApplication::translate("GaltonStartDialog", "Abbrechen"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(302, 360, 120, 35);
    // In a QDialog a push button is auto-default unless told otherwise and would answer Enter
    // pressed in another control. With this off, Enter is left to the key rules set below.
    cancelButton->setAutoDefault(false);
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });
    okButton = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(460, 360, 120, 35);
    okButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });

    // Tab order: OK, cancel, the rows, the number of balls, the delay, the
    // probability, the coefficients.
    QWidget* order[] = {okButton, cancelButton};
    setTabOrder(order[0], order[1]);
    QWidget* previous = cancelButton;
    // setTabOrder links one pair at a time, so previous carries the end of the chain from the
    // buttons through the rows to the remaining fields. A new control has to be put in at its
    // place in this chain.
    for (QRadioButton* r : rowButtons) {
        setTabOrder(previous, r);
        previous = r;
    }
    for (QWidget* w : {static_cast<QWidget*>(countField), static_cast<QWidget*>(speedBar),
                       static_cast<QWidget*>(pBar), static_cast<QWidget*>(coefficientsCheck)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    for (QWidget* w : {static_cast<QWidget*>(picturePanel), static_cast<QWidget*>(coefficientsPanel)}) w->setFocusPolicy(Qt::NoFocus);

    pictureLabel->setAccessibleName(QCoreApplication::translate("GaltonStartDialog", "Bild eines Nagelbretts"));

    // Enter presses a focused button and moves on from any other control;
    // neither button is a cancel button, so Escape closes nothing. The dialog
    // also watches the number field's focus (see eventFilter).
    SetKeyRules({.enterMovesOn = true, .escapeCancels = false});
    // Digits alone do not keep the number within its range or the field from being empty, so Check
    // is still needed.
    AcceptOnlyDigits(countField, [] { QApplication::beep(); });
}

// The settings are copied before the controls are touched, because the controls' handlers write
// into settings_. answer_ starts without a number, which the caller takes as no run.
StartAnswer<GaltonValues> GaltonStartDialog::Ask(QWidget* owner, const GaltonValues& start) {
    settings_ = start;
    answer_ = {start, std::nullopt};
    const int rows = std::clamp(start.PinRows, 1, MaxPinRows);
    rowButtons[static_cast<std::size_t>(rows - 1)]->setChecked(true);
    // Written directly because a button that is already checked sends no signal: with 15 rows
    // asked for and the tenth button still checked, the clamped 10 would otherwise not reach
    // settings_.
    settings_.PinRows = rows;
    coefficientsCheck->setChecked(start.ShowCoefficients);
    ShowModalFor(owner);
    return answer_;
}

void GaltonStartDialog::onActivated() {
    ReleaseCapsLock();
    repetitionsLabel->setText(QStringLiteral("10–10000"));
    // setValue sends no signal when the bar already stands at the value. With a delay of 1 on a
    // new dialog the bar is at 1 already, and the label would keep its first text "10" if it were
    // not set here as well.
    const int delay = settings_.StepDelay;
    speedBar->setValue(delay);  // a change runs onSpeedChanged
    speedLabel->setText(QString::number(settings_.StepDelay));
    // The focus goes to the number of balls once the dialog is on the screen;
    // gaining it runs the check.
    QTimer::singleShot(0, this, [this] { ActivationFocus(); });
}

// Runs from a zero timer, so the dialog may have been closed in the meantime. The filter is held
// back while the focus is set and the check is then called directly, which gives one check whether
// or not the field had the focus before.
void GaltonStartDialog::ActivationFocus() {
    if (!isVisible()) return;
    enterSuppressed_ = true;
    countField->setFocus(Qt::OtherFocusReason);
    enterSuppressed_ = false;
    onCountEntered();
}

void GaltonStartDialog::onRowsChosen() { settings_.PinRows = rowsButtons_->checkedId() + 1; }

// Changes the caption alone; settings_ keeps its old probability until OK.
void GaltonStartDialog::onPChanged() { pLabel->setText(ProbabilityCaption(pBar->value())); }

void GaltonStartDialog::onSpeedChanged() {
    // The bar runs from 0 to 20, so the value fits the eight bits of StepDelay.
    settings_.StepDelay = static_cast<std::uint8_t>(speedBar->value());
    speedLabel->setText(QString::number(speedBar->value()));
}

void GaltonStartDialog::onCoefficientsToggled() { settings_.ShowCoefficients = coefficientsCheck->isChecked(); }

void GaltonStartDialog::onCountEntered() { Check(true); }

// exec() returns when the message is closed, so Check resets the field after the user has read
// what was wrong with the entry.
void GaltonStartDialog::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("GaltonStartDialog", "Fehler"), message, QMessageBox::Ok, this);
    box.exec();
}

bool GaltonStartDialog::CheckInput() { return Check(countField->hasFocus()); }

// Reads the field, remembers the number and says whether it passed. On failure it shows the
// message, puts 100 into the field and moves the focus there. If the field did not have the focus,
// it checks once more, so that 100 becomes lastPassed_. That inner call passes true and therefore
// goes no deeper.
bool GaltonStartDialog::Check(bool fieldHasFocus) {
    const std::string text = countField->text().toStdString();
    const RepetitionsCheckResult r = CheckRepetitions(text);
    // Kept even when the number fails, so Repetitions() can differ from LastPassed().
    if (r.stored) repetitions_ = *r.stored;
    if (r.result == RepetitionsCheck::Passed) {
        // Relies on a passed result carrying a number.
        lastPassed_ = *r.stored;
        return true;
    }
    ShowError(QString::fromStdString(RepetitionsCheckMessage(r.result, text)));
    countField->setText(QStringLiteral("100"));
    // Setting the focus would make eventFilter schedule a check of its own; the flag keeps that to
    // the one below.
    enterSuppressed_ = true;
    countField->setFocus(Qt::OtherFocusReason);
    enterSuppressed_ = false;
    // Gaining the focus checks the field again, now on 100.
    if (!fieldHasFocus) Check(true);
    // False although the field now holds 100: with 5 in the field, OK shows the message and leaves
    // the dialog open, and a second OK is needed to accept the 100.
    return false;
}

void GaltonStartDialog::onOkClicked() {
    const bool passed = CheckInput();
    // Taken before the result is looked at, so p reaches settings_ even when the number fails and
    // the dialog stays open. Position 37 gives 0.37.
    settings_.RightProbability = static_cast<float>(pBar->value() / 100.0L);
    if (!passed) return;
    // CheckInput has just set lastPassed_ from the field, so this is the number on the screen.
    answer_ = {settings_, lastPassed_};
    accept();
}

// Hands back the settings without a number. The base class's reject is named outright because the
// override below would add the last passed number to the answer.
void GaltonStartDialog::onCancelClicked() {
    answer_ = {settings_, std::nullopt};
    ModalDialog::reject();
}

void GaltonStartDialog::reject() {
    // Not a number that failed the check, nor one never checked.
    answer_ = {settings_, std::nullopt};
    // The check on opening normally passes the 100 in the field, so closing the box straight away
    // still hands back 100. A number typed afterwards and not checked is not used, since typing
    // runs no check.
    if (RepetitionsValid(lastPassed_)) answer_.repetitions = lastPassed_;
    ModalDialog::reject();
}

bool GaltonStartDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == countField && event->type() == QEvent::FocusIn && !enterSuppressed_) {
        // Entering the field from another control, not the dialog's coming back
        // to the front after a message box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The base class handles the event first. The check may open a message box and move
            // the focus, so it waits for a zero timer until this focus change is over, and then
            // tests again that the field still has the focus.
            const bool done = ModalDialog::eventFilter(watched, event);
            QTimer::singleShot(0, this, [this] {
                if (isVisible() && countField->hasFocus()) onCountEntered();
            });
            return done;
        }
    }
    return ModalDialog::eventFilter(watched, event);
}

}  // namespace zenoval

/*
 * Asks for the start values of a simulation and hands them back as settings plus an optional
 * number of repetitions. Ask loads the controls and opens the dialog; from then on the handlers
 * keep settings_ in step with the rows, the delay and the coefficients, while the probability is
 * read only when OK is pressed. The number field is checked on entry and again on OK, and only a
 * number that passed gets into the answer. OK, cancel and any other rejection each write answer_
 * before closing, because Ask returns it afterwards.
 */
#include "NagelbrettDlgU.h"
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

#include "NagelbrettDraw.h"
#include "NagelbrettModel.h"
#include "frame/Widgets.h"
#include "toolkit/FixedText.h"
#include "toolkit/GlobalDraw.h"
#include "toolkit/GlobalU.h"

namespace zenoval {
namespace {

// The bar holds whole percent: position 55 gives 55 / 100 = 0.55, written with two decimals.
QString ProbabilityCaption(int position) {
    return QCoreApplication::translate("NagelbrettDlgU", "Ablenkung nach rechts: %1").arg(FixedText(position / 100.0L, 2));
}

}  // namespace

TfrmNagelbrettDlg::TfrmNagelbrettDlg()
    : ModalDialog(QStringLiteral("frmNagelbrettDlg"), QCoreApplication::translate("NagelbrettDlgU", "Startwerte"), {587, 406}) {
    grpEbenen = MakeGroupBox(this, QStringLiteral("grpEbenen"), QCoreApplication::translate("NagelbrettDlgU", " Simulationsauswahl "), QRect(10, 12, 351, 190));
    ebenen_ = new QButtonGroup(this);
    const QString items[10] = {QCoreApplication::translate("NagelbrettDlgU", "1 Stiftreihe"),   QCoreApplication::translate("NagelbrettDlgU", "2 Stiftreihen"),
                               QCoreApplication::translate("NagelbrettDlgU", "3 Stiftreihen"),  QCoreApplication::translate("NagelbrettDlgU", "4 Stiftreihen"),
                               QCoreApplication::translate("NagelbrettDlgU", "5 Stiftreihen"),  QCoreApplication::translate("NagelbrettDlgU", " 6 Stiftreihen"),
                               QCoreApplication::translate("NagelbrettDlgU", " 7 Stiftreihen"), QCoreApplication::translate("NagelbrettDlgU", " 8 Stiftreihen"),
                               QCoreApplication::translate("NagelbrettDlgU", " 9 Stiftreihen"), QCoreApplication::translate("NagelbrettDlgU", "10 Stiftreihen")};
    // Two columns of five, filled column by column.
    for (int i = 0; i < 10; ++i) {
        auto* item = new QRadioButton(items[i], grpEbenen);
        item->setAccessibleName(items[i].trimmed());
        item->setObjectName(QStringLiteral("grpEbenen%1").arg(i));
        item->setGeometry(10 + (i / 5) * 170, 26 + (i % 5) * 32, 160, 26);
        // The id is the index, one less than the number of rows; grpEbenenClick and Ask rely on
        // this.
        ebenen_->addButton(item, i);
        rbtnEbenen[static_cast<std::size_t>(i)] = item;
    }
    // Checked before the signal is connected, so that building the dialog does not run
    // grpEbenenClick.
    rbtnEbenen[0]->setChecked(true);
    connect(ebenen_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A change of rows toggles two buttons, the old one off and the new one on; only the
        // second carries the new choice.
        if (checked) grpEbenenClick();
    });

    pnlGalton = new Panel(this, QStringLiteral("pnlGalton"), QRect(372, 20, 210, 182));
    imgGalton = new DrawnPicture(pnlGalton, QStringLiteral("imgGalton"), QRect(QPoint(2, 2), PinBoardPictureSize),
                                 DrawPinBoardPicture);

    grpWH = MakeGroupBox(this, QStringLiteral("grpWH"), QCoreApplication::translate("NagelbrettDlgU", " Anzahl der Wiederholungen "), QRect(8, 210, 280, 90));
    lblWH = MakeLabel(grpWH, QStringLiteral("lblWH"), QStringLiteral("10-10000"), QRect(72, 40, 73, 17),
                  Qt::AlignRight | Qt::AlignVCenter);
    edtAnzahl = new QLineEdit(QStringLiteral("100"), grpWH);
    edtAnzahl->setObjectName(QStringLiteral("edtAnzahl"));
    lblWH->setBuddy(edtAnzahl);
    edtAnzahl->setAccessibleName(QCoreApplication::translate("NagelbrettDlgU", "Anzahl der Wiederholungen"));
    edtAnzahl->setGeometry(162, 38, 70, 23);

    grpWahr = MakeGroupBox(this, QStringLiteral("grpWahr"), QCoreApplication::translate("NagelbrettDlgU", " Wahrscheinlichkeit "), QRect(302, 208, 280, 90));
    scrP = MakeScrollBar(grpWahr, QStringLiteral("scrP"), QRect(10, 40, 260, 21), GaltonMinPercent, GaltonMaxPercent, 10, 50, true);
    lblP = MakeLabel(grpWahr, QStringLiteral("lblP"), ProbabilityCaption(50), QRect(2, 68, 276, 20), Qt::AlignCenter);
    lblP->setWordWrap(true);
    connect(scrP, &QScrollBar::valueChanged, this, [this] { scrPChange(); });

    grpZeit = MakeGroupBox(this, QStringLiteral("grpZeit"), QCoreApplication::translate("NagelbrettDlgU", " Zeitverzögerung "), QRect(6, 306, 280, 90));
    scrFaktor = MakeScrollBar(grpZeit, QStringLiteral("scrFaktor"), QRect(10, 28, 260, 25), 0, 20, 2, 1, true);
    lblSchnell = MakeLabel(grpZeit, QStringLiteral("lblSchnell"), QCoreApplication::translate("NagelbrettDlgU", "Schnell"), QRect(10, 65, 71, 17),
                       Qt::AlignLeft | Qt::AlignVCenter);
    lblWert = MakeLabel(grpZeit, QStringLiteral("lblWert"), QStringLiteral("10"), QRect(120, 65, 40, 20), Qt::AlignCenter);
    lblLangsam = MakeLabel(grpZeit, QStringLiteral("lblLangsam"), QCoreApplication::translate("NagelbrettDlgU", "Langsam"), QRect(188, 65, 81, 17),
                       Qt::AlignRight | Qt::AlignVCenter);
    connect(scrFaktor, &QScrollBar::valueChanged, this, [this] { scrFaktorChange(); });
    SetValueText(scrP, [](int percent) { return QStringLiteral("p = ") + FixedText(percent / 100.0L, 2); });
    SetValueText(scrFaktor, [](int delay) { return QCoreApplication::translate("NagelbrettDlgU", "Verzögerung %1").arg(delay); });

    pnlKoeff = new Panel(this, QStringLiteral("pnlKoeff"), QRect(302, 312, 280, 40));
    chkKoeff = new QCheckBox(QCoreApplication::translate("NagelbrettDlgU", "Binomialkoeffizienten"), pnlKoeff);
    chkKoeff->setObjectName(QStringLiteral("chkKoeff"));
    chkKoeff->setGeometry(10, 10, 201, 22);
    connect(chkKoeff, &QCheckBox::toggled, this, [this] { chkKoeffClick(); });

    btnAbbruch = MakeButton(QStyle::SP_DialogCancelButton, QCoreApplication::translate("NagelbrettDlgU", "Abbrechen"));
    btnAbbruch->setObjectName(QStringLiteral("btnAbbruch"));
    btnAbbruch->setGeometry(302, 360, 120, 35);
    btnAbbruch->setAutoDefault(false);
    connect(btnAbbruch, &QPushButton::clicked, this, [this] { btnAbbruchClick(); });
    btnOk = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(460, 360, 120, 35);
    btnOk->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });

    // Tab order: OK, cancel, the rows, the number of balls, the delay, the
    // probability, the coefficients.
    QWidget* order[] = {btnOk, btnAbbruch};
    setTabOrder(order[0], order[1]);
    QWidget* previous = btnAbbruch;
    for (QRadioButton* r : rbtnEbenen) {
        // Each link starts where the last one ended, so a control added to the order belongs in
        // one of these two loops, with previous moved on.
        setTabOrder(previous, r);
        previous = r;
    }
    for (QWidget* w : {static_cast<QWidget*>(edtAnzahl), static_cast<QWidget*>(scrFaktor),
                       static_cast<QWidget*>(scrP), static_cast<QWidget*>(chkKoeff)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    for (QWidget* w : {static_cast<QWidget*>(pnlGalton), static_cast<QWidget*>(pnlKoeff)}) w->setFocusPolicy(Qt::NoFocus);

    imgGalton->setAccessibleName(QCoreApplication::translate("NagelbrettDlgU", "Bild eines Nagelbretts"));

    // Enter presses a focused button and moves on from any other control;
    // neither button is a cancel button, so Escape closes nothing. The dialog
    // also watches the number field's focus (see eventFilter).
    SetKeyRules({.enterMovesOn = true, .escapeCancels = false});
    AcceptOnlyDigits(edtAnzahl, [] { QApplication::beep(); });
}

// Opens the dialog on start and returns what the closing handler left in answer_. The preset
// answer, start without a number, counts if none of those handlers runs. The probability bar and
// the number field are not loaded from start: they keep what they showed last.
StartAnswer<GaltonValues> TfrmNagelbrettDlg::Ask(QWidget* owner, const GaltonValues& start) {
    settings_ = start;
    answer_ = {start, std::nullopt};
    // Keeps the index below within the ten buttons: 0 rows becomes 1 and so checks button 0.
    const int rows = std::clamp(start.PinRows, 1, MaxPinRows);
    rbtnEbenen[static_cast<std::size_t>(rows - 1)]->setChecked(true);
    // Set here as well, because checking a button that is already checked emits no signal and
    // grpEbenenClick would not run.
    settings_.PinRows = rows;
    chkKoeff->setChecked(start.ShowCoefficients);
    ShowModalFor(owner);
    return answer_;
}

void TfrmNagelbrettDlg::FormActivate() {
    ReleaseCapsLock();
    lblWH->setText(QStringLiteral("10–10000"));
    const int delay = settings_.StepDelay;
    scrFaktor->setValue(delay);  // a change runs scrFaktorChange
    // setValue emits nothing when the bar already stands at this delay, so the label is written
    // here in any case.
    lblWert->setText(QString::number(settings_.StepDelay));
    // The focus goes to the number of balls once the dialog is on the screen;
    // gaining it runs the check.
    QTimer::singleShot(0, this, [this] { ActivationFocus(); });
}

void TfrmNagelbrettDlg::ActivationFocus() {
    // The dialog may have been closed before the timer fired.
    if (!isVisible()) return;
    // Keeps eventFilter from queueing a check of its own for this change of focus. The direct call
    // below then checks exactly once, also when the field already had the focus and no focus event
    // arrives.
    enterSuppressed_ = true;
    edtAnzahl->setFocus(Qt::OtherFocusReason);
    enterSuppressed_ = false;
    edtAnzahlEnter();
}

void TfrmNagelbrettDlg::grpEbenenClick() { settings_.PinRows = ebenen_->checkedId() + 1; }

void TfrmNagelbrettDlg::scrPChange() { lblP->setText(ProbabilityCaption(scrP->value())); }

void TfrmNagelbrettDlg::scrFaktorChange() {
    // The bar runs from 0 to 20, so the value fits the narrow type.
    settings_.StepDelay = static_cast<std::uint8_t>(scrFaktor->value());
    lblWert->setText(QString::number(scrFaktor->value()));
}

void TfrmNagelbrettDlg::chkKoeffClick() { settings_.ShowCoefficients = chkKoeff->isChecked(); }

// Passes true because the field is being entered: a failed check then puts 100 into the field
// without checking again.
void TfrmNagelbrettDlg::edtAnzahlEnter() { Check(true); }

void TfrmNagelbrettDlg::ShowError(const QString& message) {
    // exec returns only when the message is closed, so Check resets the field after the user has
    // read why.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("NagelbrettDlgU", "Fehler"), message, QMessageBox::Ok, this);
    box.exec();
}

bool TfrmNagelbrettDlg::FehlerPruefung() { return Check(edtAnzahl->hasFocus()); }

// Returns whether the text in the field passed. On failure it shows the message, puts 100 into the
// field and moves the focus there. With 5 typed and the focus elsewhere, a second check then
// accepts the 100 and stores it as lastPassed_, but the result is still false, so OK leaves the
// dialog open for the user to see the new number. The second call passes true and so cannot
// recurse further.
bool TfrmNagelbrettDlg::Check(bool fieldHasFocus) {
    const std::string text = edtAnzahl->text().toStdString();
    const RepetitionsCheckResult r = CheckRepetitions(text);
    // Can hold a number that failed the check; only lastPassed_ is used for an answer.
    if (r.stored) repetitions_ = *r.stored;
    if (r.result == RepetitionsCheck::Passed) {
        // Relies on a passed check carrying a stored number.
        lastPassed_ = *r.stored;
        return true;
    }
    ShowError(QString::fromStdString(RepetitionsCheckMessage(r.result, text)));
    edtAnzahl->setText(QStringLiteral("100"));
    enterSuppressed_ = true;
    edtAnzahl->setFocus(Qt::OtherFocusReason);
    enterSuppressed_ = false;
    // Gaining the focus checks the field again, now on 100.
    if (!fieldHasFocus) Check(true);
    return false;
}

void TfrmNagelbrettDlg::btnOkClick() {
    const bool passed = FehlerPruefung();
    // Stored before the result is looked at, so that after a failed OK a later cancel still
    // returns this probability among the settings.
    settings_.RightProbability = static_cast<float>(scrP->value() / 100.0L);
    if (!passed) return;
    answer_ = {settings_, lastPassed_};
    accept();
}

// Keeps the settings but gives no number. It calls the base class's reject, since this class's own
// would add the last number that passed.
void TfrmNagelbrettDlg::btnAbbruchClick() {
    answer_ = {settings_, std::nullopt};
    ModalDialog::reject();
}

// Reached when the dialog is rejected other than by its cancel button. Unlike cancel it returns
// the last number that passed, so the caller can still set up a board with it.
void TfrmNagelbrettDlg::reject() {
    // Not a number that failed the check, nor one never checked.
    answer_ = {settings_, std::nullopt};
    if (RepetitionsValid(lastPassed_)) answer_.repetitions = lastPassed_;
    ModalDialog::reject();
}

bool TfrmNagelbrettDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtAnzahl && event->type() == QEvent::FocusIn && !enterSuppressed_) {
        // Entering the field from another control, not the dialog's coming back
        // to the front after a message box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The event is handled first and the check waits for the event loop: a message box
            // opened in the middle of a focus change would take the focus away again.
            const bool done = ModalDialog::eventFilter(watched, event);
            QTimer::singleShot(0, this, [this] {
                // By now the dialog may be closed or the focus may have moved on.
                if (isVisible() && edtAnzahl->hasFocus()) edtAnzahlEnter();
            });
            return done;
        }
    }
    return ModalDialog::eventFilter(watched, event);
}

}  // namespace zenoval

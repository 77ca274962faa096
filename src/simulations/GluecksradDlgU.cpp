/*
 * Lets the user set up a wheel of fortune run: sector angle, spins, repetitions, delay and whether
 * a distribution curve is drawn. Ask copies the caller's settings into settings_, runs the dialog
 * modally and returns answer_. FormActivate loads settings_ into the controls, and from then on
 * the change handlers write each move straight back, so settings_ is current while the dialog is
 * open. The repetitions are the exception: they stay text until OK has them checked. The three
 * ways out, OK, abort and the close box, differ in the count they put into answer_.
 */
#include "GluecksradDlgU.h"
#include <QCoreApplication>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include "GluecksradDraw.h"
#include "GluecksradModel.h"
#include "frame/Widgets.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalDraw.h"
#include "toolkit/GlobalU.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {

QString Degrees(int angle) { return QCoreApplication::translate("GluecksradDlgU", "%1 Grad").arg(angle); }

// Shown in place of the curve switch. By this rule a quarter sector with 20 spins is just too
// little, since 20 · 0.25 = 5 is not greater than 5.
QString NoCurveText() { return QCoreApplication::translate("GluecksradDlgU", "n·p bzw. n·(1–p) ist nicht größer als 5"); }

}  // namespace

// Builds the controls with placeholder values; the captions that depend on the settings are filled
// in by FormActivate and the change handlers.
TfrmGluecksradDlg::TfrmGluecksradDlg()
    : ModalDialog(QStringLiteral("frmGluecksradDlg"), QCoreApplication::translate("GluecksradDlgU", "Startwerte"), {492, 443}) {
    grpA = MakeGroupBox(this, QStringLiteral("grpA"), QCoreApplication::translate("GluecksradDlgU", " Winkel für den Sektor 1 "), {5, 5, 320, 90});
    scrA = MakeScrollBar(grpA, QStringLiteral("scrA"), {10, 30, 300, 20}, 0, WheelMaxAngle, 10, 0, true);
    pnlA = new Panel(grpA, QStringLiteral("pnlA"), {10, 58, 300, 25});
    pnlA->setCaption(QStringLiteral("0"));

    grpB = MakeGroupBox(this, QStringLiteral("grpB"), QCoreApplication::translate("GluecksradDlgU", " Winkel für den Sektor 2 "), {5, 105, 320, 60});
    pnlB = new Panel(grpB, QStringLiteral("pnlB"), {10, 25, 300, 25});
    pnlB->setCaption(QStringLiteral("0"));

    GrpDrehung = MakeGroupBox(this, QStringLiteral("GrpDrehung"), QCoreApplication::translate("GluecksradDlgU", " Anzahl der Drehungen "), {5, 175, 320, 90});
    ScrDrehung = MakeScrollBar(GrpDrehung, QStringLiteral("ScrDrehung"), {10, 30, 300, 21}, 1, WheelMaxSpins, 5, 20, true);
    LblDrehung = MakeLabel(GrpDrehung, QStringLiteral("LblDrehung"), QStringLiteral("20"), {2, 68, 316, 20},
                       Qt::AlignHCenter | Qt::AlignBottom);

    grpWH = MakeGroupBox(this, QStringLiteral("grpWH"), QCoreApplication::translate("GluecksradDlgU", " Anzahl der Wiederholungen "), {5, 275, 320, 70});
    lblWH = MakeLabel(grpWH, QStringLiteral("lblWH"), QStringLiteral("10-10000"), {72, 32, 73, 17},
                  Qt::AlignRight | Qt::AlignVCenter);
    edtAnzahl = new QLineEdit(QStringLiteral("100"), grpWH);
    edtAnzahl->setObjectName(QStringLiteral("edtAnzahl"));
    lblWH->setBuddy(edtAnzahl);
    // The visible label holds only the range, so a screen reader needs the purpose of the field
    // from here.
    edtAnzahl->setAccessibleName(QCoreApplication::translate("GluecksradDlgU", "Anzahl der Wiederholungen"));
    edtAnzahl->setGeometry(162, 30, 70, 23);

    grpZeit = MakeGroupBox(this, QStringLiteral("grpZeit"), QCoreApplication::translate("GluecksradDlgU", " Zeitverzögerung "), {5, 355, 320, 80});
    scrFaktor = MakeScrollBar(grpZeit, QStringLiteral("scrFaktor"), {10, 28, 303, 20}, 0, 20, 2, 10, true);
    lblSchnell = MakeLabel(grpZeit, QStringLiteral("lblSchnell"), QCoreApplication::translate("GluecksradDlgU", "Schnell"), {10, 57, 71, 17},
                       Qt::AlignLeft | Qt::AlignVCenter);
    lblWert = MakeLabel(grpZeit, QStringLiteral("lblWert"), QStringLiteral("100"), {140, 57, 40, 20}, Qt::AlignCenter);
    lblLangsam = MakeLabel(grpZeit, QStringLiteral("lblLangsam"), QCoreApplication::translate("GluecksradDlgU", "Langsam"), {228, 57, 81, 17},
                       Qt::AlignRight | Qt::AlignVCenter);

    SetValueText(scrA, [](int angle) { return Degrees(angle); });
    SetValueText(ScrDrehung, [](int n) { return QStringLiteral("n = %1").arg(n); });
    SetValueText(scrFaktor, [](int delay) { return QCoreApplication::translate("GluecksradDlgU", "Verzögerung %1").arg(delay); });

    const QColor cream(255, 255, 204);
    pnlKreis = new Panel(this, QStringLiteral("pnlKreis"), {330, 12, 154, 154});
    {
        QPalette p = pnlKreis->palette();
        p.setColor(QPalette::Window, cream);
        pnlKreis->setPalette(p);
        // A plain child widget does not fill its own background. The panel is 154 wide and the box
        // inside 150 at offset 2, so this fill gives the picture an even margin of 2 pixels in its
        // own colour.
        pnlKreis->setAutoFillBackground(true);
    }
    pntKreis = new PaintBox(pnlKreis, QStringLiteral("pntKreis"), {2, 2, 150, 150}, cream);
    // Reads the angle and the pointer at each paint, so a handler that changes them has only to
    // call update().
    pntKreis->onPaint = [this](Canvas& canvas) {
        DrawWheelPicture(canvas.Painter(), settings_.SectorAngle, pointerAngle_);
    };

    grpTreffer = MakeGroupBox(this, QStringLiteral("grpTreffer"), QCoreApplication::translate("GluecksradDlgU", " Treffer "), {330, 175, 154, 90});
    pnlP = MakeLabel(grpTreffer, QStringLiteral("pnlP"), QStringLiteral("p = ") + FixedText(0.5L, 1), {2, 21, 150, 67}, Qt::AlignCenter);

    grpVerteilung = MakeGroupBox(this, QStringLiteral("grpVerteilung"), QCoreApplication::translate("GluecksradDlgU", " Verteilung "), {330, 275, 154, 70});
    chkVerteilung = new QCheckBox(QCoreApplication::translate("GluecksradDlgU", "ein/aus"), grpVerteilung);
    chkVerteilung->setObjectName(QStringLiteral("chkVerteilung"));
    chkVerteilung->setGeometry(10, 28, 121, 21);
    // Lies on exactly the same rectangle as grpVerteilung; DistributionRule keeps one of the two
    // visible at a time.
    grpTxt = MakeGroupBox(this, QStringLiteral("grpTxt"), QCoreApplication::translate("GluecksradDlgU", " Keine Verteilung "), {330, 275, 154, 70});
    lbLTxt = MakeLabel(grpTxt, QStringLiteral("lbLTxt"), QString(), {2, 21, 150, 47}, Qt::AlignCenter);
    lbLTxt->setWordWrap(true);
    lbLTxt->setFont(WindowFont(15, true));
    SetTextColour(lbLTxt, Rgb::Maroon);
    grpTxt->hide();

    BitBtnAbbruch = MakeButton(QStyle::SP_DialogCancelButton, QCoreApplication::translate("GluecksradDlgU", "Abbrechen"));
    BitBtnAbbruch->setObjectName(QStringLiteral("BitBtnAbbruch"));
    BitBtnAbbruch->setGeometry(330, 362, 154, 35);
    BitBtnOk = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    BitBtnOk->setObjectName(QStringLiteral("BitBtnOk"));
    BitBtnOk->setGeometry(330, 401, 154, 35);
    for (QPushButton* b : {BitBtnAbbruch, BitBtnOk}) {
        // In a QDialog a default or auto-default button is pressed by Enter from other controls
        // too, which would end the dialog from the number field instead of moving on.
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Tab order: OK, abort, the curve switch, spins, angle, repetitions, delay.
    setTabOrder(BitBtnOk, BitBtnAbbruch);
    setTabOrder(BitBtnAbbruch, chkVerteilung);
    setTabOrder(chkVerteilung, ScrDrehung);
    setTabOrder(ScrDrehung, scrA);
    setTabOrder(scrA, edtAnzahl);
    setTabOrder(edtAnzahl, scrFaktor);

    // Connected after the controls have their first values, so building the dialog does not write
    // into settings_.
    connect(scrA, &QScrollBar::valueChanged, this, [this] { ScrAChange(); });
    connect(ScrDrehung, &QScrollBar::valueChanged, this, [this] { ScrDrehungChange(); });
    connect(scrFaktor, &QScrollBar::valueChanged, this, [this] { ScrFaktorChange(); });
    connect(chkVerteilung, &QCheckBox::toggled, this, [this] { chkVerteilungClick(); });
    connect(BitBtnOk, &QPushButton::clicked, this, [this] { BitBtnOkClick(); });
    connect(BitBtnAbbruch, &QPushButton::clicked, this, [this] { BitBtnAbbruchClick(); });

    chkVerteilung->setAccessibleName(QCoreApplication::translate("GluecksradDlgU", "Verteilung ein/aus"));
    pntKreis->describe = [this] {
        return QCoreApplication::translate("GluecksradDlgU", "Glücksrad: Sektor 1 %1, Sektor 2 %2")
            .arg(Degrees(settings_.SectorAngle), Degrees(360 - settings_.SectorAngle));
    };

    // Enter presses a focused button and moves on from any other control;
    // neither button is a cancel button, so Escape does not close the dialog.
    SetKeyRules({.enterMovesOn = true, .escapeCancels = false});
    AcceptOnlyDigits(edtAnzahl, [this] {
        ++beeps_;
        QApplication::beep();
    });
}

// The settings come back as edited even after an abort; a missing count alone tells the caller
// that nothing was accepted. The answer is preset that way before the dialog opens.
StartAnswer<WheelSettings> TfrmGluecksradDlg::Ask(QWidget* owner, const WheelSettings& start) {
    settings_ = start;
    answer_ = {start, std::nullopt};
    ShowModalFor(owner);
    return answer_;
}

// The captions are set here as well as in the handlers, because setValue emits nothing when the
// control already has that value, as when the dialog is reopened unchanged.
void TfrmGluecksradDlg::FormActivate() {
    // Setting a control runs its change handler, which writes the settings.
    WheelSettings& s = settings_;
    aborting_ = false;
    ReleaseCapsLock();
    lblWH->setText(QStringLiteral("10–10000"));
    SetTextColour(pnlA, Sector1Color);
    SetTextColour(pnlB, Sector2Color);
    scrA->setValue(s.SectorAngle);
    pnlA->setCaption(Degrees(s.SectorAngle));
    pnlB->setCaption(Degrees(360 - s.SectorAngle));
    // The bar holds 0..20: a larger delay moves it to 20, and only a move
    // stores the bar's position as the delay.
    scrFaktor->setValue(s.StepDelay);
    // Reads the delay after the move: 30 with the bar at 10 has become 20 by now, while with the
    // bar already at 20 it is still 30 and is shown as such.
    lblWert->setText(QString::number(s.StepDelay));
    lbLTxt->setText(NoCurveText());
    edtAnzahl->setFocus();
    ScrDrehung->setValue(s.WheelSpins);
    chkVerteilung->setChecked(s.ShowDistribution);
    // Comes after the tick is set, so that a tick the loaded angle and spins do not permit is
    // taken away again.
    DistributionRule(ScrDrehung->value());
    // Drawn once per activation and not while painting, so the pointer stands still while the user
    // drags the angle.
    pointerAngle_ = DrawPointerAngle(pointerRandom_);
    pntKreis->update();
}

void TfrmGluecksradDlg::ScrAChange() {
    WheelSettings& s = settings_;
    // Stored first, since DistributionRule and the paint handler below take the angle from
    // settings_.
    s.SectorAngle = scrA->value();
    pnlA->setCaption(Degrees(s.SectorAngle));
    pnlB->setCaption(Degrees(360 - s.SectorAngle));
    pnlP->setText(QStringLiteral("p = ") + FixedText(WheelProbability(s.SectorAngle), 4));
    DistributionRule(ScrDrehung->value());
    // The picture follows the angle at once.
    pntKreis->update();
}

void TfrmGluecksradDlg::ScrDrehungChange() {
    LblDrehung->setText(QString::number(ScrDrehung->value()));
    // The cast keeps only values up to 255, so WheelMaxSpins must not go beyond that.
    settings_.WheelSpins = static_cast<std::uint8_t>(ScrDrehung->value());
    DistributionRule(ScrDrehung->value());
}

void TfrmGluecksradDlg::ScrFaktorChange() {
    // The bar ends at 20, so the cast loses nothing.
    settings_.StepDelay = static_cast<std::uint8_t>(scrFaktor->value());
    lblWert->setText(QString::number(scrFaktor->value()));
}

void TfrmGluecksradDlg::chkVerteilungClick() { settings_.ShowDistribution = chkVerteilung->isChecked(); }

// Runs after a change of either the angle or the spins, as both decide whether the curve is
// allowed. When it is allowed again the tick does not return; the user has to set it anew.
void TfrmGluecksradDlg::DistributionRule(int n) {
    if (DistributionAllowed(n, settings_.SectorAngle)) {
        grpVerteilung->show();
        grpTxt->hide();
    } else {
        grpVerteilung->hide();
        grpTxt->show();
        chkVerteilung->setChecked(false);
        // Needed beside the line above: unticking a box that is already clear emits no signal, so
        // the handler would not store the value.
        settings_.ShowDistribution = false;
    }
}

void TfrmGluecksradDlg::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("GluecksradDlgU", "Fehler"), message, QMessageBox::Ok, this);
    box.exec();
}

// A failed check reports the error and leaves the dialog open with the field reset.
bool TfrmGluecksradDlg::FehlerPruefung() {
    const std::string text = edtAnzahl->text().toStdString();
    const RepetitionsCheckResult r = CheckRepetitions(text);
    // This number can change even when the check fails; lastPassed_ changes on success alone,
    // which is why the answers are built from that one.
    if (r.stored) repetitions_ = *r.stored;
    if (r.result == RepetitionsCheck::Passed) {
        lastPassed_ = repetitions_;
        return true;
    }
    ShowError(QString::fromStdString(RepetitionsCheckMessage(r.result, text)));
    edtAnzahl->setText(QStringLiteral("100"));
    edtAnzahl->setFocus();
    return false;
}

void TfrmGluecksradDlg::BitBtnOkClick() {
    if (!FehlerPruefung()) return;
    // Must be complete before accept, because Ask returns answer_ once the dialog has ended.
    answer_ = {settings_, lastPassed_};
    accept();
}

void TfrmGluecksradDlg::BitBtnAbbruchClick() {
    answer_ = {settings_, std::nullopt};
    aborting_ = true;
    // The qualified call goes past the override below, which could otherwise put an earlier count
    // into the answer. The flag guards the same thing should the override still be entered while
    // closing.
    ModalDialog::reject();
}

void TfrmGluecksradDlg::reject() {
    if (!aborting_) {
        // The close box bypasses the check: the window gets the last number
        // that passed it, or, when none has, the dialog counts as cancelled.
        answer_ = {settings_, std::nullopt};
        // lastPassed_ outlives a single opening. If 500 was accepted earlier and the dialog is
        // reopened, 800 typed and the close box used, the answer carries 500 along with the newly
        // edited settings.
        if (RepetitionsValid(lastPassed_)) answer_.repetitions = lastPassed_;
    }
    aborting_ = false;
    ModalDialog::reject();
}

}  // namespace zenoval

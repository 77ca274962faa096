/*
 * Asks for the wheel's start values and returns them with the number of repetitions. Ask puts the
 * start values into settings_, onActivated loads them into the controls, and the change handlers
 * write each later move back into settings_. OK, cancel and the close box each fill answer_ in
 * their own way before the dialog ends. An answer without repetitions means that it was cancelled.
 * The number of repetitions stays text in its field until OK checks it.
 */
#include "WheelStartDialog.h"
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

#include "WheelDraw.h"
#include "WheelModel.h"
#include "frame/Widgets.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {

QString Degrees(int angle) { return QCoreApplication::translate("WheelStartDialog", "%1 Grad").arg(angle); }

QString NoCurveText() { return QCoreApplication::translate("WheelStartDialog", "n·p bzw. n·(1–p) ist nicht größer als 5"); }

}  // namespace

// The values given to the controls here are only a first filling. The handlers are connected
// further down, after the controls have been built, so this filling does not write to settings_.
WheelStartDialog::WheelStartDialog()
    : ModalDialog(QStringLiteral("wheelStartDialog"), QCoreApplication::translate("WheelStartDialog", "Startwerte"), {492, 443}) {
    angleGroup = MakeGroupBox(this, QStringLiteral("angleGroup"), QCoreApplication::translate("WheelStartDialog", " Winkel für den Sektor 1 "), {5, 5, 320, 90});
    angleBar = MakeScrollBar(angleGroup, QStringLiteral("angleBar"), {10, 30, 300, 20}, 0, WheelMaxAngle, 10, 0, true);
    anglePanel = new Panel(angleGroup, QStringLiteral("anglePanel"), {10, 58, 300, 25});
    anglePanel->setCaption(QStringLiteral("0"));

    otherAngleGroup = MakeGroupBox(this, QStringLiteral("otherAngleGroup"), QCoreApplication::translate("WheelStartDialog", " Winkel für den Sektor 2 "), {5, 105, 320, 60});
    otherAnglePanel = new Panel(otherAngleGroup, QStringLiteral("otherAnglePanel"), {10, 25, 300, 25});
    otherAnglePanel->setCaption(QStringLiteral("0"));

    spinsGroup = MakeGroupBox(this, QStringLiteral("spinsGroup"), QCoreApplication::translate("WheelStartDialog", " Anzahl der Drehungen "), {5, 175, 320, 90});
    spinsBar = MakeScrollBar(spinsGroup, QStringLiteral("spinsBar"), {10, 30, 300, 21}, 1, WheelMaxSpins, 5, 20, true);
    spinsLabel = MakeLabel(spinsGroup, QStringLiteral("spinsLabel"), QStringLiteral("20"), {2, 68, 316, 20},
                       Qt::AlignHCenter | Qt::AlignBottom);

    repetitionsGroup = MakeGroupBox(this, QStringLiteral("repetitionsGroup"), QCoreApplication::translate("WheelStartDialog", " Anzahl der Wiederholungen "), {5, 275, 320, 70});
    repetitionsLabel = MakeLabel(repetitionsGroup, QStringLiteral("repetitionsLabel"), QStringLiteral("10-10000"), {72, 32, 73, 17},
                  Qt::AlignRight | Qt::AlignVCenter);
    countField = new QLineEdit(QStringLiteral("100"), repetitionsGroup);
    countField->setObjectName(QStringLiteral("countField"));
    repetitionsLabel->setBuddy(countField);
    countField->setAccessibleName(QCoreApplication::translate("WheelStartDialog", "Anzahl der Wiederholungen"));
    countField->setGeometry(162, 30, 70, 23);

    speedGroup = MakeGroupBox(this, QStringLiteral("speedGroup"), QCoreApplication::translate("WheelStartDialog", " Zeitverzögerung "), {5, 355, 320, 80});
    speedBar = MakeScrollBar(speedGroup, QStringLiteral("speedBar"), {10, 28, 303, 20}, 0, 20, 2, 10, true);
    fastLabel = MakeLabel(speedGroup, QStringLiteral("fastLabel"), QCoreApplication::translate("WheelStartDialog", "Schnell"), {10, 57, 71, 17},
                       Qt::AlignLeft | Qt::AlignVCenter);
    speedLabel = MakeLabel(speedGroup, QStringLiteral("speedLabel"), QStringLiteral("100"), {140, 57, 40, 20}, Qt::AlignCenter);
    slowLabel = MakeLabel(speedGroup, QStringLiteral("slowLabel"), QCoreApplication::translate("WheelStartDialog", "Langsam"), {228, 57, 81, 17},
                       Qt::AlignRight | Qt::AlignVCenter);

    SetValueText(angleBar, [](int angle) { return Degrees(angle); });
    SetValueText(spinsBar, [](int n) { return QStringLiteral("n = %1").arg(n); });
    SetValueText(speedBar, [](int delay) { return QCoreApplication::translate("WheelStartDialog", "Verzögerung %1").arg(delay); });

    const QColor cream(255, 255, 204);
    wheelPanel = new Panel(this, QStringLiteral("wheelPanel"), {330, 12, 154, 154});
    {
        QPalette p = wheelPanel->palette();
        p.setColor(QPalette::Window, cream);
        wheelPanel->setPalette(p);
        wheelPanel->setAutoFillBackground(true);
    }
    wheelBox = new PaintBox(wheelPanel, QStringLiteral("wheelBox"), {2, 2, 150, 150}, cream);
    // Angle and pointer are read at each painting, so a handler only has to store the new value
    // and call update.
    wheelBox->onPaint = [this](Canvas& canvas) {
        DrawWheelPicture(canvas.Painter(), settings_.SectorAngle, pointerAngle_);
    };

    hitGroup = MakeGroupBox(this, QStringLiteral("hitGroup"), QCoreApplication::translate("WheelStartDialog", " Treffer "), {330, 175, 154, 90});
    hitProbabilityLabel = MakeLabel(hitGroup, QStringLiteral("hitProbabilityLabel"), QStringLiteral("p = ") + FixedText(0.5L, 1), {2, 21, 150, 67}, Qt::AlignCenter);

    distributionGroup = MakeGroupBox(this, QStringLiteral("distributionGroup"), QCoreApplication::translate("WheelStartDialog", " Verteilung "), {330, 275, 154, 70});
    distributionCheck = new QCheckBox(QCoreApplication::translate("WheelStartDialog", "ein/aus"), distributionGroup);
    distributionCheck->setObjectName(QStringLiteral("distributionCheck"));
    distributionCheck->setGeometry(10, 28, 121, 21);
    // Lies on the same rectangle as distributionGroup. DistributionRule shows one of the two and
    // hides the other, so any change of position has to be made to both.
    noDistributionGroup = MakeGroupBox(this, QStringLiteral("noDistributionGroup"), QCoreApplication::translate("WheelStartDialog", " Keine Verteilung "), {330, 275, 154, 70});
    noDistributionLabel = MakeLabel(noDistributionGroup, QStringLiteral("noDistributionLabel"), QString(), {2, 21, 150, 47}, Qt::AlignCenter);
    noDistributionLabel->setWordWrap(true);
    noDistributionLabel->setFont(WindowFont(15, true));
    SetTextColour(noDistributionLabel, Rgb::Maroon);
    noDistributionGroup->hide();

    cancelButton = MakeButton(QStyle::SP_DialogCancelButton, QCoreApplication::translate("WheelStartDialog", "Abbrechen"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(330, 362, 154, 35);
    okButton = MakeButton(QStyle::SP_DialogOkButton, QStringLiteral("OK"));
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(330, 401, 154, 35);
    // Push buttons in a dialog are auto-default in Qt, and Enter in the number field would then
    // press one of them. Switched off, Enter is left to the key rules set below.
    for (QPushButton* b : {cancelButton, okButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Tab order: OK, abort, the curve switch, spins, angle, repetitions, delay.
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, distributionCheck);
    setTabOrder(distributionCheck, spinsBar);
    setTabOrder(spinsBar, angleBar);
    setTabOrder(angleBar, countField);
    setTabOrder(countField, speedBar);

    // The handlers pass values one way, from control to settings_. Only DistributionRule acts back
    // on a control, when it clears the check box.
    connect(angleBar, &QScrollBar::valueChanged, this, [this] { onAngleChanged(); });
    connect(spinsBar, &QScrollBar::valueChanged, this, [this] { onSpinsChanged(); });
    connect(speedBar, &QScrollBar::valueChanged, this, [this] { onSpeedChanged(); });
    connect(distributionCheck, &QCheckBox::toggled, this, [this] { onDistributionToggled(); });
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { onCancelClicked(); });

    distributionCheck->setAccessibleName(QCoreApplication::translate("WheelStartDialog", "Verteilung ein/aus"));
    // Reads the settings when called, so the description follows the angle without being set
    // again.
    wheelBox->describe = [this] {
        return QCoreApplication::translate("WheelStartDialog", "Glücksrad: Sektor 1 %1, Sektor 2 %2")
            .arg(Degrees(settings_.SectorAngle), Degrees(360 - settings_.SectorAngle));
    };

    // Enter presses a focused button and moves on from any other control;
    // neither button is a cancel button, so Escape does not close the dialog.
    SetKeyRules({.enterMovesOn = true, .escapeCancels = false});
    AcceptOnlyDigits(countField, [this] {
        ++beeps_;
        QApplication::beep();
    });
}

// The answer is preset to the unchanged start values without repetitions, so a dialog that ends
// without reaching one of the closing handlers counts as cancelled. settings_ has to be filled
// before showing, since onActivated loads the controls from it.
StartAnswer<WheelSettings> WheelStartDialog::Ask(QWidget* owner, const WheelSettings& start) {
    settings_ = start;
    answer_ = {start, std::nullopt};
    ShowModalFor(owner);
    return answer_;
}

void WheelStartDialog::onActivated() {
    // Setting a control runs its change handler, which writes the settings.
    WheelSettings& s = settings_;
    // The cancel button leaves this flag set. Carried over into a new opening, it would keep the
    // close box from giving its own answer.
    aborting_ = false;
    ReleaseCapsLock();
    repetitionsLabel->setText(QStringLiteral("10–10000"));
    SetTextColour(anglePanel, Sector1Color);
    SetTextColour(otherAnglePanel, Sector2Color);
    angleBar->setValue(s.SectorAngle);
    // A bar reports only real changes: when it already stands at the start angle, onAngleChanged
    // does not run and the captions have to be written here.
    anglePanel->setCaption(Degrees(s.SectorAngle));
    otherAnglePanel->setCaption(Degrees(360 - s.SectorAngle));
    // The bar holds 0..20: a larger delay moves it to 20, and only a move
    // stores the bar's position as the delay.
    speedBar->setValue(s.StepDelay);
    // With the bar at 10, a delay of 50 moves it to 20, and 20 is stored and shown. With the bar
    // already at 20 nothing is reported, so the delay stays 50 and the label says so.
    speedLabel->setText(QString::number(s.StepDelay));
    noDistributionLabel->setText(NoCurveText());
    countField->setFocus();
    spinsBar->setValue(s.WheelSpins);
    distributionCheck->setChecked(s.ShowDistribution);
    // Called directly because neither bar may have moved. It comes after the check box is set, so
    // a start value that asks for the curve is withdrawn where the rule forbids it, as for n = 5
    // and 180 degrees with 5 * 0.5 = 2.5.
    DistributionRule(spinsBar->value());
    // Each activation takes one number from pointerRandom_, so the pointer's position changes
    // while the sectors stay as set.
    pointerAngle_ = DrawPointerAngle(pointerRandom_);
    wheelBox->update();
}

// The angle has to be stored first, because DistributionRule and the painting take it from
// settings_. At 90 degrees sector 2 gets 270 and p is 0.25; with n = 20 the product is exactly 5,
// which is not above 5, so the curve is not offered.
void WheelStartDialog::onAngleChanged() {
    WheelSettings& s = settings_;
    s.SectorAngle = angleBar->value();
    anglePanel->setCaption(Degrees(s.SectorAngle));
    otherAnglePanel->setCaption(Degrees(360 - s.SectorAngle));
    hitProbabilityLabel->setText(QStringLiteral("p = ") + FixedText(WheelProbability(s.SectorAngle), 4));
    DistributionRule(spinsBar->value());
    // The picture follows the angle at once.
    wheelBox->update();
}

void WheelStartDialog::onSpinsChanged() {
    spinsLabel->setText(QString::number(spinsBar->value()));
    // The bar's range of 1 to WheelMaxSpins fits the narrow type, so the cast loses nothing.
    settings_.WheelSpins = static_cast<std::uint8_t>(spinsBar->value());
    DistributionRule(spinsBar->value());
}

void WheelStartDialog::onSpeedChanged() {
    // The cast is lossless here too, as the bar ends at 20.
    settings_.StepDelay = static_cast<std::uint8_t>(speedBar->value());
    speedLabel->setText(QString::number(speedBar->value()));
}

void WheelStartDialog::onDistributionToggled() { settings_.ShowDistribution = distributionCheck->isChecked(); }

// Takes n from the caller but the angle from settings_. It has to run after each change of either
// value, because the curve's permission depends on both.
void WheelStartDialog::DistributionRule(int n) {
    if (DistributionAllowed(n, settings_.SectorAngle)) {
        distributionGroup->show();
        noDistributionGroup->hide();
    } else {
        distributionGroup->hide();
        noDistributionGroup->show();
        // Once cleared, the tick does not come back when the values allow the curve again; the
        // user has to set it anew.
        distributionCheck->setChecked(false);
        // Written directly as well, because an already empty check box reports no change, and
        // settings_ could still hold true from the start values.
        settings_.ShowDistribution = false;
    }
}

void WheelStartDialog::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("WheelStartDialog", "Fehler"), message, QMessageBox::Ok, this);
    // Blocks until the message is dismissed, so CheckInput resets the field only after the user
    // has read it.
    box.exec();
}

// Keeps two numbers: repetitions_ takes whatever the check stored, even when the check failed,
// while lastPassed_ changes only on success. A rejected entry therefore leaves the last accepted
// number in place for the close box.
bool WheelStartDialog::CheckInput() {
    const std::string text = countField->text().toStdString();
    const RepetitionsCheckResult r = CheckRepetitions(text);
    if (r.stored) repetitions_ = *r.stored;
    if (r.result == RepetitionsCheck::Passed) {
        lastPassed_ = repetitions_;
        return true;
    }
    ShowError(QString::fromStdString(RepetitionsCheckMessage(r.result, text)));
    // The 100 is only a proposal in the field. It does not reach lastPassed_ until OK is pressed
    // again and the check passes.
    countField->setText(QStringLiteral("100"));
    countField->setFocus();
    return false;
}

// Only the number of repetitions needs a check, since the bars keep the other values within their
// ranges. On failure the dialog stays open with answer_ untouched.
void WheelStartDialog::onOkClicked() {
    if (!CheckInput()) return;
    answer_ = {settings_, lastPassed_};
    accept();
}

// Returns the settings as they now stand, including changes made before cancelling; only the empty
// repetitions tell the caller not to start a run.
void WheelStartDialog::onCancelClicked() {
    answer_ = {settings_, std::nullopt};
    // Should closing lead back into the reject below, the flag keeps it from replacing this answer
    // with one that carries repetitions.
    aborting_ = true;
    ModalDialog::reject();
}

void WheelStartDialog::reject() {
    if (!aborting_) {
        // The close box bypasses the check: the window gets the last number
        // that passed it, or, when none has, the dialog counts as cancelled.
        answer_ = {settings_, std::nullopt};
        // A number that passes the check closes the dialog at once, so lastPassed_ dates from
        // before this opening. If 500 was accepted earlier and 700 is typed now, closing by the
        // box returns 500.
        if (RepetitionsValid(lastPassed_)) answer_.repetitions = lastPassed_;
    }
    aborting_ = false;
    ModalDialog::reject();
}

}  // namespace zenoval

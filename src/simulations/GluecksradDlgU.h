#pragma once
// The start-values dialog of the wheel of fortune: sector angle, spins,
// repetitions, delay and the curve switch, with a small picture of the wheel.
// The window asks it with its settings and gets back the settings and the
// number of repetitions that passed the check (or none).
#include "Repetitions.h"
#include "WheelState.h"
#include "frame/ModuleWindow.h"
#include "toolkit/Random.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zenoval {

class PaintBox;
class Panel;

class TfrmGluecksradDlg : public ModalDialog {
    Q_OBJECT
public:
    TfrmGluecksradDlg();

    // Shows the dialog over owner, its controls set from start.
    StartAnswer<WheelSettings> Ask(QWidget* owner, const WheelSettings& start);
    // The settings as the controls stand.
    const WheelSettings& Settings() const { return settings_; }
    // The number the last check read from the field (also one out of range).
    std::int32_t Repetitions() const { return repetitions_; }
    // What the dialog handed back when it was last closed.
    const StartAnswer<WheelSettings>& Answer() const { return answer_; }

    void FormActivate() override;
    void ScrAChange();
    void ScrDrehungChange();
    void ScrFaktorChange();
    void chkVerteilungClick();
    void BitBtnOkClick();
    void BitBtnAbbruchClick();
    // The check of the repetitions field; true when it passed.
    bool FehlerPruefung();
    // Shows or hides the curve switch for n spins at the current angle.
    void DistributionRule(int n);

    // The close box: keeps the last number of repetitions that passed the
    // check; without one it counts as a cancel.
    void reject() override;

    int PointerAngle() const { return pointerAngle_; }
    int Beeps() const { return beeps_; }

    QGroupBox* grpA = nullptr;
    QScrollBar* scrA = nullptr;
    Panel* pnlA = nullptr;
    QGroupBox* grpB = nullptr;
    Panel* pnlB = nullptr;
    QGroupBox* GrpDrehung = nullptr;
    QScrollBar* ScrDrehung = nullptr;
    QLabel* LblDrehung = nullptr;
    QGroupBox* grpWH = nullptr;
    QLabel* lblWH = nullptr;
    QLineEdit* edtAnzahl = nullptr;
    QGroupBox* grpZeit = nullptr;
    QScrollBar* scrFaktor = nullptr;
    QLabel* lblSchnell = nullptr;
    QLabel* lblWert = nullptr;
    QLabel* lblLangsam = nullptr;
    Panel* pnlKreis = nullptr;
    PaintBox* pntKreis = nullptr;
    QGroupBox* grpTreffer = nullptr;
    QLabel* pnlP = nullptr;
    QGroupBox* grpVerteilung = nullptr;
    QCheckBox* chkVerteilung = nullptr;
    QGroupBox* grpTxt = nullptr;
    QLabel* lbLTxt = nullptr;
    QPushButton* BitBtnAbbruch = nullptr;
    QPushButton* BitBtnOk = nullptr;

private:
    void ShowError(const QString& message);
    bool aborting_ = false;
    WheelSettings settings_;
    std::int32_t repetitions_ = 0;
    StartAnswer<WheelSettings> answer_;
    int lastPassed_ = 0;
    int pointerAngle_ = 0;
    // The pointer only decorates: its numbers come from a source of its own,
    // so that showing the dialog never shifts a seeded run.
    EngineRandom pointerRandom_{ClockSeed()};
    int beeps_ = 0;
};

}  // namespace zenoval

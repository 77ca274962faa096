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

class WheelStartDialog : public ModalDialog {
    Q_OBJECT
public:
    WheelStartDialog();

    // Shows the dialog over owner, its controls set from start.
    StartAnswer<WheelSettings> Ask(QWidget* owner, const WheelSettings& start);
    // The settings as the controls stand.
    const WheelSettings& Settings() const { return settings_; }
    // The number the last check read from the field (also one out of range).
    std::int32_t Repetitions() const { return repetitions_; }
    // What the dialog handed back when it was last closed.
    const StartAnswer<WheelSettings>& Answer() const { return answer_; }

    void onActivated() override;
    void onAngleChanged();
    void onSpinsChanged();
    void onSpeedChanged();
    void onDistributionToggled();
    void onOkClicked();
    void onCancelClicked();
    // The check of the repetitions field; true when it passed.
    bool CheckInput();
    // Shows or hides the curve switch for n spins at the current angle.
    void DistributionRule(int n);

    // The close box: keeps the last number of repetitions that passed the
    // check; without one it counts as a cancel.
    void reject() override;

    int PointerAngle() const { return pointerAngle_; }
    int Beeps() const { return beeps_; }

    QGroupBox* angleGroup = nullptr;
    QScrollBar* angleBar = nullptr;
    Panel* anglePanel = nullptr;
    QGroupBox* otherAngleGroup = nullptr;
    Panel* otherAnglePanel = nullptr;
    QGroupBox* spinsGroup = nullptr;
    QScrollBar* spinsBar = nullptr;
    QLabel* spinsLabel = nullptr;
    QGroupBox* repetitionsGroup = nullptr;
    QLabel* repetitionsLabel = nullptr;
    QLineEdit* countField = nullptr;
    QGroupBox* speedGroup = nullptr;
    QScrollBar* speedBar = nullptr;
    QLabel* fastLabel = nullptr;
    QLabel* speedLabel = nullptr;
    QLabel* slowLabel = nullptr;
    Panel* wheelPanel = nullptr;
    PaintBox* wheelBox = nullptr;
    QGroupBox* hitGroup = nullptr;
    QLabel* hitProbabilityLabel = nullptr;
    QGroupBox* distributionGroup = nullptr;
    QCheckBox* distributionCheck = nullptr;
    QGroupBox* noDistributionGroup = nullptr;
    QLabel* noDistributionLabel = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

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

#pragma once
// The start-values dialog of the Galton board: rows of pins, probability of
// a deflection to the right, number of balls, delay and the coefficients.
#include <array>

#include "GaltonModel.h"
#include "frame/ModuleWindow.h"

class QButtonGroup;
class QCheckBox;
class QFocusEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace zenoval {

class Panel;

class GaltonStartDialog : public ModalDialog {
    Q_OBJECT
public:
    GaltonStartDialog();

    // Shows the dialog over owner with the rows, coefficient switch and delay
    // of start. The probability bar keeps its own position: p is taken from it
    // on OK only.
    StartAnswer<GaltonValues> Ask(QWidget* owner, const GaltonValues& start);
    // The settings as the controls stand (p as last taken by OK).
    const GaltonValues& Settings() const { return settings_; }
    // The number the last check read from the field (also one out of range).
    std::int32_t Repetitions() const { return repetitions_; }
    // What the dialog handed back when it was last closed.
    const StartAnswer<GaltonValues>& Answer() const { return answer_; }

    void onActivated() override;
    void onRowsChosen();
    void onPChanged();
    void onSpeedChanged();
    void onCoefficientsToggled();
    void onCountEntered();
    void onOkClicked();
    void onCancelClicked();
    // The check of the number of balls; true when it passed.
    bool CheckInput();

    // The last number of balls that passed the check (0: none yet).
    std::int32_t LastPassed() const { return lastPassed_; }

    QGroupBox* rowsGroup = nullptr;
    std::array<QRadioButton*, 10> rowButtons{};
    Panel* picturePanel = nullptr;
    QLabel* pictureLabel = nullptr;
    QGroupBox* repetitionsGroup = nullptr;
    QLabel* repetitionsLabel = nullptr;
    QLineEdit* countField = nullptr;
    QGroupBox* probabilityGroup = nullptr;
    QScrollBar* pBar = nullptr;
    QLabel* pLabel = nullptr;
    QGroupBox* speedGroup = nullptr;
    QScrollBar* speedBar = nullptr;
    QLabel* fastLabel = nullptr;
    QLabel* speedLabel = nullptr;
    QLabel* slowLabel = nullptr;
    Panel* coefficientsPanel = nullptr;
    QCheckBox* coefficientsCheck = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okButton = nullptr;

    // The title bar's close box: the window goes on as after OK, with the last
    // number of balls that passed the check.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowError(const QString& message);
    // The check, run by the field gaining the focus (fieldHasFocus) or by OK.
    bool Check(bool fieldHasFocus);
    void ActivationFocus();
    QButtonGroup* rowsButtons_ = nullptr;
    GaltonValues settings_;
    std::int32_t repetitions_ = 0;
    StartAnswer<GaltonValues> answer_;
    std::int32_t lastPassed_ = 0;
    bool enterSuppressed_ = false;
};

}  // namespace zenoval

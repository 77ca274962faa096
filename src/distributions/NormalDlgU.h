#pragma once
// The probability dialog of the normal distribution window: one of eight
// events, with whole-number bounds standardised to z = (k - mu) / sigma while
// the user types. The window asks it with its state and gets back the
// chosen event, or nothing.
#include <array>
#include <optional>

#include "NormalModel.h"

#include "frame/ProbabilityDialog.h"

namespace zenoval {

class TfrmNormalDlg : public ProbabilityDialog {
    Q_OBJECT
public:
    TfrmNormalDlg();

    void FormActivate() override;
    // Selecting choice i (1..8) by its radio button or its formula box.
    void RClick(int i);
    void pntRClick(QObject* sender);
    void CheckTest();
    void EdtUChange();
    void EdtOChange();
    void BitBtnOkClick();
    void BitBtnAbbrechenClick() { reject(); }

    // Asks for an event over the window's n, p, mu and sigma, starting from its
    // last event; returns the state with the chosen event, its bounds, z values
    // and a valid result, or nothing when the dialog was left without OK.
    std::optional<NormalState> Ask(QWidget* owner, const NormalState& start);
    // The values the dialog works on while it is shown.
    NormalState& State() { return state_; }
    const NormalState& State() const { return state_; }

    PaintBox* pntAnzeige = nullptr;
    Panel* pnlZ = nullptr;
    PaintBox* pntZ = nullptr;
    Panel* pnlP = nullptr;
    PaintBox* pntP = nullptr;

    // Leaving the dialog any other way than by an accepted OK clears the result.
    void reject() override;

protected:
    // Enter moves from the lower bound to the upper one and from the bounds to the chosen event.
    void MoveOnByEnter(QWidget* from) override;
    void ChoiceClicked(int choice) override { RClick(choice); }
    void OkClicked() override { BitBtnOkClick(); }

private:
    NormalState state_;
};

}  // namespace zenoval

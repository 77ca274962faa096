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

class NormalDialog : public ProbabilityDialog {
    Q_OBJECT
public:
    NormalDialog();

    void onActivated() override;
    // Selecting choice i (1..8) by its radio button or its formula box.
    void onChoice(int i);
    void onChoiceBoxClicked(QObject* sender);
    void CheckTest();
    void onLowerChanged();
    void onUpperChanged();
    void onOkClicked();
    void onCancelClicked() { reject(); }

    // Asks for an event over the window's n, p, mu and sigma, starting from its
    // last event; returns the state with the chosen event, its bounds, z values
    // and a valid result, or nothing when the dialog was left without OK.
    std::optional<NormalState> Ask(QWidget* owner, const NormalState& start);
    // The values the dialog works on while it is shown.
    NormalState& State() { return state_; }
    const NormalState& State() const { return state_; }

    PaintBox* boundsBox = nullptr;
    Panel* zPanel = nullptr;
    PaintBox* zBox = nullptr;
    Panel* resultPanel = nullptr;
    PaintBox* resultBox = nullptr;

    // Leaving the dialog any other way than by an accepted OK clears the result.
    void reject() override;

protected:
    // Enter moves from the lower bound to the upper one and from the bounds to the chosen event.
    void MoveOnByEnter(QWidget* from) override;
    void ChoiceClicked(int choice) override { onChoice(choice); }
    void OkClicked() override { onOkClicked(); }

private:
    NormalState state_;
};

}  // namespace zenoval

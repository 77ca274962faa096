#pragma once
// The probability dialog of the binomial window: one of eight events with its
// bounds. The window asks it with its state and gets back the chosen event,
// or nothing.
#include <array>
#include <optional>

#include "BinomialModel.h"
#include "frame/ProbabilityDialog.h"

namespace zenoval {

class BinomialDialog : public ProbabilityDialog {
    Q_OBJECT
public:
    BinomialDialog();

    void onActivated() override;
    // Selecting choice i (1..8) by its radio button or its formula box.
    void onChoice(int i);
    void onChoiceBoxClicked(QObject* sender);
    void CheckTest();
    void onOkClicked();
    void onCancelClicked() { reject(); }

    // Asks for an event over the window's n, p, mu and sigma, starting from its
    // last event; returns the state with the chosen event, its bounds and a
    // valid result, or nothing when the dialog was left without OK.
    std::optional<BinomialState> Ask(QWidget* owner, const BinomialState& start);
    // The values the dialog works on while it is shown.
    BinomialState& State() { return state_; }
    const BinomialState& State() const { return state_; }

    Panel* muSigmaPanel = nullptr;
    Panel* resultPanel = nullptr;
    PaintBox* muSigmaBox = nullptr;
    PaintBox* resultBox = nullptr;

    // Leaving the dialog any other way than by an accepted OK clears the result.
    void reject() override;

protected:
    void ChoiceClicked(int choice) override { onChoice(choice); }
    void OkClicked() override { onOkClicked(); }

private:
    BinomialState state_;
};

}  // namespace zenoval

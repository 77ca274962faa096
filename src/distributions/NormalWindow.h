#pragma once
// The normal distribution window: the standard normal curve as the limit of
// the standardised binomial histogram, n and p set with two scroll bars, mu
// and sigma, and the probability of an event chosen in the probability
// dialog, looked up in the table of Phi and shaded under the curve.
#include "NormalModel.h"
#include "NormalDraw.h"
#include "DistributionWindow.h"

class QGroupBox;
class QLabel;
class QScrollBar;

namespace zenoval {

class PaintBox;
class NormalDialog;

class NormalWindow : public DistributionWindow {
    Q_OBJECT
public:
    NormalWindow();
    void SetProbabilityDialog(NormalDialog* dialog) { dialog_ = dialog; }
    // n, p, mu, sigma and the last event the window shows.
    const NormalState& State() const { return state_; }
    // Stores what the probability dialog handed back (nothing: the result
    // goes) and repaints the result and the graph.
    void TakeEvent(const std::optional<NormalState>& chosen);

    void onActivated() override;
    void onNChanged();
    void onPChanged();
    void onProbabilities();
    std::optional<CsvTable> CsvExport() const override;
    std::shared_ptr<const ModuleFigures> Figures() const override;

    PaintBox* headingBox = nullptr;

private:
    void ParametersChanged();
    NormalDialog* dialog_ = nullptr;
    NormalState state_;
};

}  // namespace zenoval

#pragma once
// The binomial distribution window: the histogram of b(n; p; k) for n and p
// set with two scroll bars, mu and sigma, the normal curve on request and the
// probability of an event chosen in the probability dialog.
#include "BinomialModel.h"
#include "DistributionWindow.h"

class QLabel;
class QScrollBar;
class QGroupBox;

namespace zenoval {

class PaintBox;
class Panel;
class BinomialDialog;

class BinomialWindow : public DistributionWindow {
    Q_OBJECT
public:
    BinomialWindow();
    void SetProbabilityDialog(BinomialDialog* dialog) { dialog_ = dialog; }
    // n, p, mu, sigma, the table, the curve switch and the last event the window shows.
    const BinomialState& State() const { return state_; }
    // Stores what the probability dialog handed back (nothing: the result
    // goes) and repaints the result and the graph.
    void TakeEvent(const std::optional<BinomialState>& chosen);

    void onActivated() override;
    std::optional<CsvTable> CsvExport() const override;
    std::shared_ptr<const ModuleFigures> Figures() const override;
    void onNChanged();
    void onPChanged();
    void onProbabilities();
    void onCurveToggled();

    QLabel* headingLabel = nullptr;

private:
    QAction* curveAction_ = nullptr;
    void RepaintAll();
    BinomialDialog* dialog_ = nullptr;
    BinomialState state_;
};

}  // namespace zenoval

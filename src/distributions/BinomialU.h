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
class TfrmBinomialDlg;

class TfrmBinomial : public DistributionWindow {
    Q_OBJECT
public:
    TfrmBinomial();
    void SetProbabilityDialog(TfrmBinomialDlg* dialog) { dialog_ = dialog; }
    // n, p, mu, sigma, the table, the curve switch and the last event the window shows.
    const BinomialState& State() const { return state_; }
    // Stores what the probability dialog handed back (nothing: the result
    // goes) and repaints the result and the graph.
    void TakeEvent(const std::optional<BinomialState>& chosen);

    void FormActivate() override;
    std::optional<CsvTable> CsvExport() const override;
    void scrNChange();
    void scrPChange();
    void WahrscheinlichkeitenClick();
    void VerteilungskurveClick();

    QScrollBar* scrN = nullptr;
    QScrollBar* scrP = nullptr;
    QLabel* lblN = nullptr;
    QLabel* lblP = nullptr;
    QLabel* lblOben = nullptr;
    PaintBox* pntMy = nullptr;
    PaintBox* pntSigma = nullptr;
    PaintBox* pntErg = nullptr;
    PaintBox* pntGrafik = nullptr;

private:
    QAction* verteilungskurve_ = nullptr;
    void RepaintAll();
    TfrmBinomialDlg* dialog_ = nullptr;
    BinomialState state_;
};

}  // namespace zenoval

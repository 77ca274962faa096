#pragma once
// The binomial distribution window: the histogram of b(n; p; k) for n and p
// set with two scroll bars, mu and sigma, the normal curve on request and the
// probability of an event chosen in the probability dialog.
#include "frame/ModuleWindow.h"

class QLabel;
class QScrollBar;
class QGroupBox;

namespace zenoval {

class PaintBox;
class Panel;
class TfrmBinomialDlg;

class TfrmBinomial : public ModuleWindow {
    Q_OBJECT
public:
    TfrmBinomial();
    void SetProbabilityDialog(TfrmBinomialDlg* dialog) { dialog_ = dialog; }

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
    void RepaintAll();
    TfrmBinomialDlg* dialog_ = nullptr;
};

}  // namespace zenoval

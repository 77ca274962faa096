#pragma once
// The transition window from the binomial to the normal distribution: the
// histogram of b(n; p; k) for n and p set with two scroll bars, in three
// views (over the k scale, with mu fixed, standardised over the z scale),
// with the matching curve on request.
#include <array>

#include "BinomialNormalModel.h"
#include "frame/ModuleWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace zenoval {

class PaintBox;

class TfrmBinomialNormal : public ModuleWindow {
    Q_OBJECT
public:
    TfrmBinomialNormal();

    void FormActivate() override;
    std::optional<CsvTable> CsvExport() const override;
    void ScrNChange();
    void ScrPChange();
    void rbtnClick();
    void pntVClick(int index);  // 0..2: the caption boxes pntV1..pntV3
    void VerteilungskurveClick();

    // The view of the checked radio button.
    TransitionView View() const;
    // n, p, mu, sigma, the table and the curve switch the window shows.
    const TransitionState& State() const { return state_; }

    PaintBox* pntUeberschrift = nullptr;
    QGroupBox* grpAnzahl = nullptr;
    QScrollBar* scrN = nullptr;
    QLabel* lblN = nullptr;
    QGroupBox* grpWahr = nullptr;
    QScrollBar* scrP = nullptr;
    QLabel* lblP = nullptr;
    PaintBox* pntMy = nullptr;
    PaintBox* pntSigma = nullptr;
    QGroupBox* grpVerteilung = nullptr;
    std::array<QRadioButton*, 3> rbtn{};
    std::array<PaintBox*, 3> pntV{};
    PaintBox* pntGrafik = nullptr;

private:
    QAction* verteilungskurve_ = nullptr;
    void RefreshAndRepaint();

    TransitionState state_;
};

}  // namespace zenoval

#pragma once
// The transition window from the binomial to the normal distribution: the
// histogram of b(n; p; k) for n and p set with two scroll bars, in three
// views (over the k scale, with mu fixed, standardised over the z scale),
// with the matching curve on request.
#include <array>

#include "TransitionModel.h"
#include "frame/ModuleWindow.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollBar;

namespace zenoval {

class PaintBox;

class TransitionWindow : public ModuleWindow {
    Q_OBJECT
public:
    TransitionWindow();

    void onActivated() override;
    std::optional<CsvTable> CsvExport() const override;
    std::shared_ptr<const ModuleFigures> Figures() const override;
    void onNChanged();
    void onPChanged();
    void onViewChosen();
    void onViewBoxClicked(int index);  // 0..2: the caption boxes pntV1..pntV3
    void onCurveToggled();

    // The view of the checked radio button.
    TransitionView View() const;
    // n, p, mu, sigma, the table and the curve switch the window shows.
    const TransitionState& State() const { return state_; }

    PaintBox* headingBox = nullptr;
    QGroupBox* nGroup = nullptr;
    QScrollBar* nBar = nullptr;
    QLabel* nLabel = nullptr;
    QGroupBox* probabilityGroup = nullptr;
    QScrollBar* pBar = nullptr;
    QLabel* pLabel = nullptr;
    PaintBox* muBox = nullptr;
    PaintBox* sigmaBox = nullptr;
    QGroupBox* distributionGroup = nullptr;
    std::array<QRadioButton*, 3> viewButtons{};
    std::array<PaintBox*, 3> viewBoxes{};
    PaintBox* graphBox = nullptr;

private:
    QAction* curveAction_ = nullptr;
    void RefreshAndRepaint();

    TransitionState state_;
};

}  // namespace zenoval

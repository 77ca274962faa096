#pragma once
// The wheel-of-fortune window: N repetitions of n spins run with a growing
// frequency table and bar chart beside the binomial probabilities.
#include "frame/Help.h"
#include "frame/ModuleWindow.h"

class QGroupBox;
class QLabel;

namespace zenoval {

class BufferedPaintBox;
class RunController;
class TfrmGluecksradDlg;
class TfrmKennzahlenDlg;

class TfrmGluecksrad : public ModuleWindow {
    Q_OBJECT
public:
    TfrmGluecksrad();
    void SetDialogs(TfrmGluecksradDlg* startValues, TfrmKennzahlenDlg* keyFigures) {
        startValues_ = startValues;
        keyFigures_ = keyFigures;
    }

    // Activation: fresh values, the generator seeded, and the start-values
    // dialog once the window is on the screen.
    void FormActivate() override;
    std::optional<CsvTable> CsvExport() const override;
    void StartwerteClick();
    void SimulationClick();
    void StoppenClick();
    void KennzahlenClick();

    RunController* Run() const { return run_; }

    QLabel* lblOben = nullptr;
    QGroupBox* grpP = nullptr;
    QLabel* lblP = nullptr;
    QGroupBox* grpWH = nullptr;
    QLabel* lblWH = nullptr;
    BufferedPaintBox* pntTab = nullptr;
    BufferedPaintBox* pntGraf = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowTitle();
    void RunWheel();
    void DrawStep(std::int32_t k, std::int32_t i);

    TfrmGluecksradDlg* startValues_ = nullptr;
    TfrmKennzahlenDlg* keyFigures_ = nullptr;
    RunController* run_ = nullptr;
    bool startValuesPending_ = false;
};

}  // namespace zenoval

#pragma once
// The wheel-of-fortune window: N repetitions of n spins run with a growing
// frequency table and bar chart beside the binomial probabilities.
#include <optional>

#include "Repetitions.h"
#include "WheelState.h"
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
    // Stores what the start-values dialog handed back and shows it: the
    // explanation, the boxes and the empty table and chart, or the title when
    // no number of repetitions was accepted.
    void TakeStartValues(const StartAnswer<WheelSettings>& answer);
    // The start-values dialog answered `answer` without being shown: as
    // StartwerteClick with a person's answer, the dialog's opening included
    // (its pointer takes its number from the generator), so that a seeded
    // run goes on as it would on the screen.
    void AnswerStartValues(const StartAnswer<WheelSettings>& answer);
    void SimulationClick();
    // The whole run of "Simulation" at once: the same repetitions from the
    // generator, no step drawn, no delay, no pause; the window then shows
    // the finished run as after SimulationClick.
    void RunWhole();
    void StoppenClick();
    void KennzahlenClick();

    RunController* Run() const { return run_; }
    // The settings the next start-values dialog begins with.
    const WheelSettings& Settings() const { return settings_; }
    // The wheel of the accepted start values and the last run's counts.
    const WheelState& State() const { return wheel_; }
    // The accepted number of repetitions N; nothing while no start values are accepted.
    std::optional<std::int32_t> Repetitions() const { return repetitions_; }
    bool ResultsPresent() const { return resultsPresent_; }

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
    friend class WheelRun;
    void ShowTitle();
    // Before the start-values dialog answers: no run accepted, none shown.
    void ForgetStartValues();
    // A run from zero counts (false when none may start).
    bool BeginRun();
    void DrawStep(std::int32_t k, std::int32_t i);
    // The run has ended: the results are there, the pictures drawn afresh.
    void RunEnded();
    // Counts are shown: during a run and after it.
    bool Counted() const;
    // "Simulation beendet: …" once, for a reader, on the table.
    void AnnounceRunEnd();

    TfrmGluecksradDlg* startValues_ = nullptr;
    TfrmKennzahlenDlg* keyFigures_ = nullptr;
    RunController* run_ = nullptr;
    QAction* simulation_ = nullptr;
    QAction* kennzahlenAction_ = nullptr;
    bool startValuesPending_ = false;
    WheelSettings settings_;
    WheelState wheel_;
    std::optional<std::int32_t> repetitions_;
    bool resultsPresent_ = false;
};

}  // namespace zenoval

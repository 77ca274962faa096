#pragma once
// The wheel-of-fortune window: N repetitions of n spins run with a growing
// frequency table and bar chart beside the binomial probabilities.
#include <optional>

#include "Repetitions.h"
#include "SimulationRuns.h"
#include "WheelState.h"
#include "frame/Help.h"
#include "frame/ModuleWindow.h"
#include "frame/RunController.h"

class QGroupBox;
class QLabel;

namespace zenoval {

class PaintBox;
class RandomSource;
class RunController;
class WheelStartDialog;
class KeyFiguresDialog;

// The wheel's run controller, with how far the wheel's run is.
class WheelRunController final : public RunController {
public:
    using RunController::RunController;
    // The repetition reached last (kept after the run's end).
    std::int32_t CurrentRepetition() const { return currentRepetition_; }
    // The chart's top value in counts for this run.
    std::int32_t ChartMaximum() const { return chartMaximum_; }

private:
    friend class WheelWindow;
    friend class WheelRun;
    std::int32_t currentRepetition_ = 0;
    std::int32_t chartMaximum_ = 0;
};

class WheelWindow : public ModuleWindow {
    Q_OBJECT
public:
    WheelWindow();
    void SetDialogs(WheelStartDialog* startValues, KeyFiguresDialog* keyFigures) {
        startValues_ = startValues;
        keyFigures_ = keyFigures;
    }
    // Where the runs take their numbers from (nullptr: the source of windows
    // given none); seeded at each activation. The caller keeps ownership.
    void SetRandom(RandomSource* source) { random_ = source; }

    // Activation: fresh values, the generator seeded, and the start-values
    // dialog once the window is on the screen.
    void onActivated() override;
    std::optional<CsvTable> CsvExport() const override;
    std::shared_ptr<const ModuleFigures> Figures() const override;
    void onStartValues();
    // Stores what the start-values dialog handed back and shows it: the
    // explanation, the boxes and the empty table and chart, or the title when
    // no number of repetitions was accepted.
    void TakeStartValues(const StartAnswer<WheelSettings>& answer);
    // The start-values dialog answered `answer` without being shown: as
    // onStartValues with a person's answer.
    void AnswerStartValues(const StartAnswer<WheelSettings>& answer);
    void onSimulation();
    // The whole run of "Simulation" at once: the same repetitions from the
    // generator, no step drawn, no delay, no pause; the window then shows
    // the finished run as after onSimulation.
    void RunWhole();
    void onStop();
    void onKeyFigures();

    WheelRunController* Run() const { return run_; }
    // The settings the next start-values dialog begins with.
    const WheelSettings& Settings() const { return settings_; }
    // The wheel of the accepted start values and the last run's counts.
    const WheelState& State() const { return wheel_; }
    // The accepted number of repetitions N; nothing while no start values are accepted.
    std::optional<std::int32_t> Repetitions() const { return repetitions_; }
    bool ResultsPresent() const { return resultsPresent_; }
    // The wheel, its run and the fixed seed as the figures show them.
    WheelRunState RunState() const;

    QLabel* headingLabel = nullptr;
    QGroupBox* pGroup = nullptr;
    QLabel* pLabel = nullptr;
    QGroupBox* repetitionsGroup = nullptr;
    QLabel* repetitionsLabel = nullptr;
    PaintBox* tableBox = nullptr;
    PaintBox* chartBox = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class WheelRun;
    void ShowTitle();
    // Before the start-values dialog answers: no run accepted, none shown.
    void ForgetStartValues();
    // A run from zero counts (false when none may start).
    bool BeginRun();
    // The bars and the count cells of the rows in `rows` (bit k: k hits), and
    // the bottom row after repetition i, into the kept pictures.
    void DrawSteps(std::uint32_t rows, std::int32_t i);
    RandomSource& Numbers() const;
    // The run has ended: the results are there, the pictures drawn afresh.
    void RunEnded();
    // Counts are shown: during a run and after it.
    bool Counted() const;
    // "Simulation beendet: …" once, for a reader, on the table.
    void AnnounceRunEnd();

    WheelStartDialog* startValues_ = nullptr;
    KeyFiguresDialog* keyFigures_ = nullptr;
    WheelRunController* run_ = nullptr;
    RandomSource* random_ = nullptr;
    QAction* simulation_ = nullptr;
    QAction* keyFiguresAction_ = nullptr;
    bool startValuesPending_ = false;
    WheelSettings settings_;
    WheelState wheel_;
    std::optional<std::int32_t> repetitions_;
    bool resultsPresent_ = false;
};

}  // namespace zenoval

// The models of the runs alone, for --measure-runs.
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

#include "MeasureRuns.h"
#include "simulations/WheelModel.h"
#include "toolkit/Random.h"

namespace zenoval {

// Keeps the compiler from dropping a result nobody reads.
void KeepResult(std::int32_t value) {
    // The empty assembly names the value as its input and memory as changed, so the compiler must
    // have the value ready here.
    asm volatile("" : : "r,m"(value) : "memory");
}

double MedianSeconds(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    // Of five sorted times, index 2 is the middle one, so up to two slow outliers do not shift the
    // result.
    return times[2];
}

double WheelModelSeconds(std::int32_t repetitions) {
    return MedianSeconds([repetitions] {
        WheelState s;
        s.SectorAngle = 180;
        s.WheelSpins = 20;
        FillWheelPercent(s);
        ClearCounts(s);
        // A fresh state and seed 1 for each timing make all five do the same work.
        EngineRandom random(1);
        for (std::int32_t i = 0; i < repetitions; ++i) RunRepetition(s, random);
        KeepResult(s.HitCounts[10]);
    });
}

}  // namespace zenoval

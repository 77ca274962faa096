// Start time: from starting the real program to its first painted start
// window. Each run forks and executes the built program with the hidden
// option --quit-after-first-paint and waits for it to end; ten runs give the
// median. "offscreen" runs on Qt's offscreen platform; "x11" on the display
// in DISPLAY (e.g. Xvfb) and is skipped without one. ZENOVAL_PROGRAM=path
// times another build of the program instead (for before/after figures).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// Runs the program once; the seconds it took, or a negative number when it failed.
double StartOnce(const char* platform) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (platform) setenv("QT_QPA_PLATFORM", platform, 1);
        else unsetenv("QT_QPA_PLATFORM");
        const char* program = std::getenv("ZENOVAL_PROGRAM");
        execl(program ? program : ZENOVAL_BINARY, "zenoval", "--quit-after-first-paint", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

void BM_StartToFirstPaint(benchmark::State& state, const char* platform) {
    if (!platform && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: start an X server (Xvfb) for the x11 run");
        return;
    }
    for (auto _ : state) {
        const double seconds = StartOnce(platform);
        if (seconds < 0) {
            state.SkipWithError("the program did not start and quit cleanly");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartToFirstPaint, offscreen, "offscreen")
    ->UseManualTime()->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, x11, nullptr)
    ->UseManualTime()->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

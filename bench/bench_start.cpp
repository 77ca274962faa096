// Start time: from starting the real program to its first painted start
// window, beside the floor, a minimal Qt program that shows one 1016 x 714
// widget (zenoval_start_floor, same build flags). Each run forks and
// executes the program with the hidden option --quit-after-first-paint and
// waits for its end; the program and the floor take turns, so that both meet
// the same load, and the medians of their wall and processor times are
// compared. "offscreen" runs on Qt's offscreen platform; "x11" on the display
// in DISPLAY (e.g. Xvfb) and is skipped without one. Goal: the program within
// 1,2 x the floor. Beside it, the text floor (zenoval_start_floor_text):
// the same window painting one line of text, the least a window with a
// word in it costs; and the lines floor (zenoval_start_floor_lines): the
// same window painting 30 lines of text in three fonts, goal: the program
// within 1,1 x it. ZENOVAL_PROGRAM=path times another build of the program
// instead; ZENOVAL_BEFORE=path times another build beside both in the same
// turns (for before/after figures). An argument gives the number of runs
// (default 15).
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_process.h"

namespace {

bench_process::Times Start(const char* path, bool withOption, const char* platform) {
    std::vector<std::string> argv{path};
    if (withOption) argv.push_back("--quit-after-first-paint");
    return bench_process::Run(argv, [platform] {
        if (platform)
            setenv("QT_QPA_PLATFORM", platform, 1);
        else
            unsetenv("QT_QPA_PLATFORM");
    });
}

void Measure(const char* platform, const char* label, int runs) {
    const char* program = std::getenv("ZENOVAL_PROGRAM");
    if (!program) program = ZENOVAL_BINARY;
    const char* before = std::getenv("ZENOVAL_BEFORE");
    std::vector<std::function<bench_process::Times()>> programs{
        [&] { return Start(program, true, platform); }, [&] { return Start(ZENOVAL_FLOOR, false, platform); },
        [&] { return Start(ZENOVAL_FLOOR_TEXT, false, platform); },
        [&] { return Start(ZENOVAL_FLOOR_LINES, false, platform); }};
    if (before) programs.push_back([&] { return Start(before, true, platform); });
    const auto samples = bench_process::Interleaved(programs, runs);
    const auto& z = samples[0];
    const auto& f = samples[1];
    if (z.wall.empty() || f.wall.empty()) {
        std::printf("%s: the program or the floor failed (%d, %d failed runs)\n", label, z.failed, f.failed);
        return;
    }
    using bench_process::Median;
    const double zw = Median(z.wall), fw = Median(f.wall), zc = Median(z.cpu), fc = Median(f.cpu);
    std::printf("%-9s zenoval %6.1f ms (cpu %6.1f)   floor %6.1f ms (cpu %6.1f)   ratio wall %.2f, cpu %.2f "
                "(goal <= 1.2; medians of %zu)\n",
                label, zw * 1e3, zc * 1e3, fw * 1e3, fc * 1e3, zw / fw, zc / fc, z.wall.size());
    if (!samples[2].wall.empty()) {
        const double tw = Median(samples[2].wall), tc = Median(samples[2].cpu);
        std::printf("%-9s text floor %6.1f ms (cpu %6.1f)   zenoval to it: wall %.2f, cpu %.2f\n", label, tw * 1e3,
                    tc * 1e3, zw / tw, zc / tc);
    }
    if (!samples[3].wall.empty()) {
        const double lw = Median(samples[3].wall), lc = Median(samples[3].cpu);
        std::printf("%-9s lines floor %6.1f ms (cpu %6.1f)   zenoval to it: wall %.2f, cpu %.2f (goal <= 1.1)\n",
                    label, lw * 1e3, lc * 1e3, zw / lw, zc / lc);
        if (before)
            std::printf("%-9s before to the lines floor: wall %.2f, cpu %.2f\n", label,
                        samples[4].wall.empty() ? 0.0 : Median(samples[4].wall) / lw,
                        samples[4].cpu.empty() ? 0.0 : Median(samples[4].cpu) / lc);
    }
    if (before && !samples[4].wall.empty()) {
        const double bw = Median(samples[4].wall), bc = Median(samples[4].cpu);
        std::printf("%-9s before  %6.1f ms (cpu %6.1f)   ratio to the floor wall %.2f, cpu %.2f\n", label, bw * 1e3,
                    bc * 1e3, bw / fw, bc / fc);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::printf("uptime before: %s\n", bench_process::Uptime().c_str());
    Measure("offscreen", "offscreen", runs);
    if (std::getenv("DISPLAY"))
        Measure(nullptr, "x11", runs);
    else
        std::printf("x11: skipped, no DISPLAY (start an X server such as Xvfb)\n");
    std::printf("uptime after: %s\n", bench_process::Uptime().c_str());
    return 0;
}

// Simulation runs of the real program: starts it with --seed 1
// --measure-runs five times on the display in DISPLAY (e.g. Xvfb; skipped
// without one) and five times offscreen, and prints each run's figures and
// their medians: the wall time of the wheel (N = 10 000, n = 20, no delay)
// and of the Galton board (R = 10, p = 0,5, N = 10 000, no delay) until the
// last picture is on the screen, per repetition and per ball beside the time
// of the same model alone (measured in the same process), and the resident
// memory after start, after every window and both runs, and after the first,
// the 100th and the 200th further cycle (each cycle runs both simulations and
// opens and closes every window and every dialog). ZENOVAL_PROGRAM=path
// measures another build; a number as the first argument sets how many times
// the program runs on each platform (5 unless given).
// Then the Galton board's ball stream: 1 000 balls at 60 per second, its wall
// time, the pictures presented per second, the balls in flight per picture
// (mean and most) and the longest time between two pictures.
// Goals: each run within 10 x its model's time, wheel <= 0,5 s and Galton
// <= 1 s on X11 also on a busy machine; memory <= 50 MB without growth over
// the cycles; the stream's 1 000 balls in under 20 s at the display's frame
// rate (about 60 per second), every ball on the screen.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_process.h"

namespace {

using bench_process::Median;
using bench_process::Uptime;

using Figures = std::map<std::string, double>;

// One run of the program; empty when it failed.
Figures RunOnce(const char* platform) {
    int out[2];
    if (pipe(out) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("QT_QPA_PLATFORM", platform, 1);
        const char* program = std::getenv("ZENOVAL_PROGRAM");
        execl(program ? program : ZENOVAL_BINARY, "zenoval", "--seed", "1", "--measure-runs",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    std::array<char, 512> buffer{};
    for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), std::size_t(n));
    close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    Figures figures;
    std::istringstream words(text);
    for (std::string word; words >> word;)
        if (const auto eq = word.find('='); eq != std::string::npos)
            figures[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
    return figures;
}

const char* const Keys[] = {"wheel_s",        "galton_s",        "wheel_model_s",   "galton_model_s",
                            "wheel_n",        "galton_n",        "rss_start_kb",    "rss_windows_kb",
                            "rss_cycle1_kb",  "rss_cycles100_kb", "rss_cycles200_kb", "dialogs_per_cycle",
                            "stream_n",       "stream_s",        "stream_fps",      "stream_flight_mean",
                            "stream_flight_max", "stream_longest_frame_ms"};

Figures Measure(const char* platform, int runs) {
    std::map<std::string, std::vector<double>> all;
    for (int i = 0; i < runs; ++i) {
        const Figures f = RunOnce(platform);
        if (f.empty()) {
            std::printf("%s run %d: the program failed\n", platform, i + 1);
            continue;
        }
        std::printf("%s run %d:", platform, i + 1);
        for (const char* key : Keys) {
            const auto it = f.find(key);
            const double v = it == f.end() ? 0 : it->second;
            all[key].push_back(v);
            std::printf(" %s=%g", key, v);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    Figures medians;
    std::printf("%s median of %zu:", platform, all["wheel_s"].size());
    for (const char* key : Keys) {
        medians[key] = Median(all[key]);
        std::printf(" %s=%g", key, medians[key]);
    }
    std::printf("\n");
    // Per repetition and per ball, the whole run beside its model alone;
    // the ratio is the median of each run's own (both measured in one process).
    for (const char* sim : {"wheel", "galton"}) {
        const std::string k(sim);
        const double n = medians[k + "_n"], run = medians[k + "_s"], model = medians[k + "_model_s"];
        if (n <= 0 || model <= 0) continue;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < all[k + "_s"].size(); ++i)
            if (all[k + "_model_s"][i] > 0) ratios.push_back(all[k + "_s"][i] / all[k + "_model_s"][i]);
        std::printf("%s %s: %.3f us per %s, model alone %.3f us: %.1f x the model (goal <= 10)\n", platform, sim,
                    run / n * 1e6, k == "wheel" ? "repetition" : "ball", model / n * 1e6, Median(ratios));
    }
    std::printf("%s stream: %g balls in %.2f s (goal < 20), %.1f pictures per second (goal: the display's, about 60), "
                "%.1f balls in flight per picture (most %g), longest between two pictures %.1f ms\n",
                platform, medians["stream_n"], medians["stream_s"], medians["stream_fps"], medians["stream_flight_mean"],
                medians["stream_flight_max"], medians["stream_longest_frame_ms"]);
    return medians;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("uptime before: %s\n", Uptime().c_str());
    const Figures offscreen = Measure("offscreen", runs);
    if (!std::getenv("DISPLAY")) {
        std::printf("x11: skipped, no DISPLAY (start an X server such as Xvfb)\n");
        std::printf("uptime after: %s\n", Uptime().c_str());
        return 0;
    }
    const Figures x11 = Measure("xcb", runs);
    auto ratio = [&](const char* key) { return offscreen.at(key) > 0 ? x11.at(key) / offscreen.at(key) : 0.0; };
    std::printf("x11/offscreen: wheel %.2f, galton %.2f (goal <= 1.5)\n", ratio("wheel_s"), ratio("galton_s"));
    std::printf("goals on x11: wheel %.3f s (<= 0.5), galton %.3f s (<= 1.0), rss %.1f MB after one cycle, %.1f MB "
                "after 200 (<= 50, flat)\n",
                x11.at("wheel_s"), x11.at("galton_s"), x11.at("rss_cycle1_kb") / 1024.0,
                x11.at("rss_cycles200_kb") / 1024.0);
    std::printf("uptime after: %s\n", Uptime().c_str());
    return 0;
}

#pragma once
// Timing whole programs for the benchmarks that start the real binary: one
// run of a program with its wall and processor time, medians, and the load
// of the machine (other work on a shared machine lengthens every run, so
// figures are compared as ratios measured side by side in one run).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace bench_process {

struct Times {
    double wall = -1;  // seconds; negative when the program failed
    double cpu = 0;    // user + system seconds of the program
};

// Runs `argv` (argv[0] the program's path) once, `child` preparing the
// environment in the new process; failed when it does not end with status 0.
inline Times Run(const std::vector<std::string>& argv, const std::function<void()>& child = {}) {
    std::vector<char*> words;
    for (const std::string& w : argv) words.push_back(const_cast<char*>(w.c_str()));
    words.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (child) child();
        execv(words[0], words.data());
        _exit(127);
    }
    if (pid < 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return {took.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline std::string Uptime() {
    std::string text;
    if (FILE* p = popen("uptime", "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) text += buffer;
        pclose(p);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Wall and processor times of several runs.
struct Samples {
    std::vector<double> wall, cpu;
    int failed = 0;
    void Add(const Times& t) {
        if (t.wall < 0) {
            ++failed;
            return;
        }
        wall.push_back(t.wall);
        cpu.push_back(t.cpu);
    }
};

// The runs given, each repeated `runs` times in turn (the first, the second,
// ..., the first again), so that a change of the machine's load falls on all
// of them alike; each with its samples.
inline std::vector<Samples> Interleaved(const std::vector<std::function<Times()>>& programs, int runs) {
    std::vector<Samples> samples(programs.size());
    for (auto& p : programs) p();  // once each first, to warm the file cache
    for (int i = 0; i < runs; ++i)
        for (std::size_t j = 0; j < programs.size(); ++j) samples[j].Add(programs[j]());
    return samples;
}

}  // namespace bench_process

// Time per export: from starting the real program with --export to its end,
// with no display (the program chooses the offscreen platform itself). One
// case per module in the format a worksheet takes it; five runs each give the
// median. The load of the machine (uptime) is printed with the results, since
// other work on a shared machine lengthens every run. ZENOVAL_PROGRAM=path
// times another build of the program instead.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = [] {
        char pattern[] = "/tmp/zenoval-export-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::filesystem::path(made ? made : "/tmp");
    }();
    return folder;
}

// Runs the program once with the words of `args`; the seconds it took, or a
// negative number when it failed or wrote no file.
double ExportOnce(const std::vector<std::string>& args) {
    const std::filesystem::path file = Folder() / args.back();
    std::filesystem::remove(file);
    std::vector<std::string> words{"zenoval"};
    words.insert(words.end(), args.begin(), args.end() - 1);
    words.push_back("--export");
    words.push_back(file.string());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const char* program = std::getenv("ZENOVAL_PROGRAM");
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        std::freopen("/dev/null", "w", stderr);
        execv(program ? program : ZENOVAL_BINARY, argv.data());
        _exit(127);
    }
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const bool written = std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && written ? took.count() : -1;
}

void BM_Export(benchmark::State& state, std::vector<std::string> args) {
    for (auto _ : state) {
        const double seconds = ExportOnce(args);
        if (seconds < 0) {
            state.SkipWithError("the export failed or wrote no file");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

std::string Uptime() {
    std::string text;
    if (FILE* p = popen("uptime", "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) text += buffer;
        pclose(p);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

#define EXPORT_CASE(name, ...)                                                                      \
    BENCHMARK_CAPTURE(BM_Export, name, std::vector<std::string>{__VA_ARGS__})                       \
        ->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)                \
        ->Unit(benchmark::kMillisecond)

EXPORT_CASE(binomial_pdf, "--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "1", "--k1", "16", "--kurve",
            "bild.pdf");
EXPORT_CASE(normal_svg, "--modul", "normal", "--n", "500", "--p", "0,5", "--ereignis", "3", "--k1", "240", "--k2",
            "260", "bild.svg");
EXPORT_CASE(transition_png, "--modul", "uebergang", "--n", "50", "--p", "0,5", "--ansicht", "3", "--kurve", "bild.png");
EXPORT_CASE(wheel_csv, "--modul", "gluecksrad", "--winkel", "120", "--drehungen", "15", "--wiederholungen", "1000",
            "--kurve", "--seed", "7", "tabelle.csv");
EXPORT_CASE(wheel_png_10000, "--modul", "gluecksrad", "--winkel", "120", "--drehungen", "20", "--wiederholungen",
            "10000", "--kurve", "--seed", "7", "bild.png");
EXPORT_CASE(galton_jpg, "--modul", "nagelbrett", "--reihen", "10", "--p", "0,3", "--wiederholungen", "1000",
            "--koeffizienten", "--seed", "7", "bild.jpg");
EXPORT_CASE(galton_pdf_10000, "--modul", "nagelbrett", "--reihen", "10", "--p", "0,3", "--wiederholungen", "10000",
            "--koeffizienten", "--seed", "7", "bild.pdf");

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("uptime before", Uptime());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("uptime after: %s\n", Uptime().c_str());
    std::filesystem::remove_all(Folder());
    return 0;
}

// Time per export: from starting the real program with --export to its end,
// with no display (the program chooses the offscreen platform itself),
// beside the floor, a bare offscreen Qt program that starts and ends
// (zenoval_export_floor, same build flags). One case per module in the
// format a worksheet takes it; the cases and the floor take turns, so that
// all meet the same load, and the medians of their wall and processor times
// are compared. Goal: each export within 1,5 x the floor. Beside it, the
// text floor (zenoval_export_floor_text): the same program writing one line
// of text into a picture, the least any export with a word in it costs.
// ZENOVAL_PROGRAM=path times another build of the program instead; an
// argument gives the number of runs (default 9).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_process.h"

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = [] {
        char pattern[] = "/tmp/zenoval-export-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::filesystem::path(made ? made : "/tmp");
    }();
    return folder;
}

void WithoutDisplay() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("QT_QPA_PLATFORM");
    // Quiet where it can be; a program that still writes to stderr is timed all the same.
    if (!std::freopen("/dev/null", "w", stderr)) return;
}

// Runs the program once with the words of `args` (the last the file's
// name); failed when it wrote no file.
bench_process::Times ExportOnce(const std::vector<std::string>& args) {
    const std::filesystem::path file = Folder() / args.back();
    std::filesystem::remove(file);
    const char* program = std::getenv("ZENOVAL_PROGRAM");
    std::vector<std::string> words{program ? program : ZENOVAL_BINARY};
    words.insert(words.end(), args.begin(), args.end() - 1);
    words.push_back("--export");
    words.push_back(file.string());
    const bench_process::Times t = bench_process::Run(words, WithoutDisplay);
    const bool written = std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 0;
    return written ? t : bench_process::Times{};
}

struct Case {
    const char* name;
    std::vector<std::string> args;
};

const std::vector<Case> Cases = {
    {"binomial_pdf",
     {"--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "1", "--k1", "16", "--kurve", "bild.pdf"}},
    {"normal_svg",
     {"--modul", "normal", "--n", "500", "--p", "0,5", "--ereignis", "3", "--k1", "240", "--k2", "260", "bild.svg"}},
    {"transition_png", {"--modul", "uebergang", "--n", "50", "--p", "0,5", "--ansicht", "3", "--kurve", "bild.png"}},
    {"wheel_csv",
     {"--modul", "gluecksrad", "--winkel", "120", "--drehungen", "15", "--wiederholungen", "1000", "--kurve",
      "--seed", "7", "tabelle.csv"}},
    {"wheel_png_10000",
     {"--modul", "gluecksrad", "--winkel", "120", "--drehungen", "20", "--wiederholungen", "10000", "--kurve",
      "--seed", "7", "bild.png"}},
    {"galton_jpg",
     {"--modul", "nagelbrett", "--reihen", "10", "--p", "0,3", "--wiederholungen", "1000", "--koeffizienten",
      "--seed", "7", "bild.jpg"}},
    {"galton_pdf_10000",
     {"--modul", "nagelbrett", "--reihen", "10", "--p", "0,3", "--wiederholungen", "10000", "--koeffizienten",
      "--seed", "7", "bild.pdf"}},
    // The figures alone (--nur-grafik), one per format, and a table: drawn
    // from the module's figures, no window built.
    {"graph_pdf",
     {"--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "1", "--k1", "16", "--kurve", "--nur-grafik",
      "grafik.pdf"}},
    {"graph_svg",
     {"--modul", "normal", "--n", "500", "--p", "0,5", "--ereignis", "3", "--k1", "240", "--k2", "260",
      "--nur-grafik", "grafik.svg"}},
    {"graph_png",
     {"--modul", "uebergang", "--n", "50", "--p", "0,5", "--ansicht", "3", "--kurve", "--nur-grafik", "grafik.png"}},
    {"graph_jpg",
     {"--modul", "nagelbrett", "--reihen", "10", "--p", "0,3", "--wiederholungen", "1000", "--koeffizienten",
      "--seed", "7", "--nur-grafik", "grafik.jpg"}},
    {"table_csv",
     {"--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "1", "--k1", "16", "tabelle.csv"}},
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::printf("uptime before: %s\n", bench_process::Uptime().c_str());
    std::vector<std::function<bench_process::Times()>> programs{
        [] { return bench_process::Run({ZENOVAL_FLOOR}, WithoutDisplay); },
        [] { return bench_process::Run({ZENOVAL_FLOOR_TEXT}, WithoutDisplay); }};
    for (const Case& c : Cases) programs.push_back([&c] { return ExportOnce(c.args); });
    const auto samples = bench_process::Interleaved(programs, runs);
    using bench_process::Median;
    const double floorWall = Median(samples[0].wall), floorCpu = Median(samples[0].cpu);
    const double textWall = Median(samples[1].wall), textCpu = Median(samples[1].cpu);
    std::printf("%-18s %9s %9s %7s %7s %7s %7s   (medians of %d runs)\n", "", "wall ms", "cpu ms", "wall/f", "cpu/f",
                "wall/t", "cpu/t", runs);
    std::printf("%-18s %9.1f %9.1f\n", "floor", floorWall * 1e3, floorCpu * 1e3);
    std::printf("%-18s %9.1f %9.1f %7.2f %7.2f\n", "text floor", textWall * 1e3, textCpu * 1e3, textWall / floorWall,
                textCpu / floorCpu);
    for (std::size_t i = 0; i < Cases.size(); ++i) {
        const auto& s = samples[i + 2];
        if (s.wall.empty()) {
            std::printf("%-18s failed\n", Cases[i].name);
            continue;
        }
        const double w = Median(s.wall), c = Median(s.cpu);
        std::printf("%-18s %9.1f %9.1f %7.2f %7.2f %7.2f %7.2f%s\n", Cases[i].name, w * 1e3, c * 1e3, w / floorWall,
                    c / floorCpu, w / textWall, c / textCpu, s.failed ? "  (some runs failed)" : "");
    }
    std::printf("goal: each export <= 1.5 x the floor (f); t: the text floor\n");
    std::printf("uptime after: %s\n", bench_process::Uptime().c_str());
    std::filesystem::remove_all(Folder());
    return 0;
}

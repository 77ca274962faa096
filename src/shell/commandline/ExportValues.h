#pragma once
// The values of one export read from the options given: a module's settings
// checked as its window and dialogs check them, and how its picture is cut
// and sized.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Requests.h"

namespace zenoval::commandline {

// The option values of one command line, by the options' German words.
struct Words {
    std::map<std::string, std::string> values;  // option word -> its value ("" for a switch)
    bool has(std::string_view word) const { return values.count(std::string(word)) != 0; }
    const std::string& at(std::string_view word) const { return values.at(std::string(word)); }
};

// The options each module needs, in the order their values are checked.
std::vector<const char*> Required(StartModule m);

// The module's settings; nothing, with the message in `error`, for a bad value.
std::optional<ExportSettings> SettingsOf(StartModule m, const Words& w, std::string& error);

// The most pixels a PNG or JPEG figure may have: 100 million, 400 MB for the
// picture of four bytes a pixel it is drawn in (the program then needs about
// 700 MB at most while it writes the file). The writer refuses the
// same where only the figure's proportions decide its size.
constexpr std::int64_t MaxFigurePixels = 100'000'000;

// --nur-grafik, --breite, --hoehe, --dpi, --k-von, --k-bis and --teil of an
// export whose module values have been read; nothing, with the message in
// `error`, for a bad one.
std::optional<FigureOptions> FigureOptionsOf(const Words& w, const ExportSettings& settings, ExportFormat format,
                                             std::string& error);

}  // namespace zenoval::commandline

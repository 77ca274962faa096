/*
 * Reads one line of a sheet's list into the same export request that a command line would give.
 * SplitSheetLine cuts the line into words; ParseSheetLine takes out the options that exist only in
 * a list, refuses those that do not belong there, adds an export to the rest and lets
 * ParseCommandLine check it. Afterwards the line's own options are put into the finished request.
 */
#include "SheetLine.h"

#include <algorithm>

#include "toolkit/Language.h"
#include "Options.h"
#include "ParseCommandLine.h"

namespace zenoval {

using namespace commandline;

// Quotes may open in the middle of a word: --beschriftung="Zwei Graphen" is one word without its
// quotes. There is no escape sign, but the other kind of quote counts as plain text inside. An
// unclosed quote gives nothing, a blank line an empty list.
std::optional<std::vector<std::string>> SplitSheetLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) return words;
        std::string word;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"' || line[i] == '\'') {
                const char quote = line[i];
                const std::size_t close = line.find(quote, i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                word.append(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
}

CommandLine ParseSheetLine(const std::vector<std::string>& words) {
    CommandLine c;
    // Set beforehand, so the early returns below only have to fill in the text.
    c.action = CommandLine::Action::Error;
    std::vector<std::string> args;
    bool table = false;
    std::optional<std::string> caption;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const std::size_t eq = word.find('=');
        const std::string name = GermanWord(word.substr(0, eq));
        if (name == "--tabelle" && eq == std::string::npos) {
            table = true;
            continue;
        }
        if (name == "--beschriftung") {
            if (caption) {
                c.error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ ist mehrfach angegeben."), {Shown(name)});
                return c;
            }
            // The following word is the text whatever it begins with, so a caption may start with
            // dashes.
            if (eq != std::string::npos) caption = word.substr(eq + 1);
            else if (i + 1 < words.size()) caption = words[++i];
            // An empty caption in FigureOptions stands for the generated one, so an empty text is
            // refused here.
            if (!caption || caption->empty()) {
                c.error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Der Option „%1“ fehlt der Text."), {Shown(name)});
                return c;
            }
            continue;
        }
        const OptionRule* option = FindOption(name);
        // Words that are not in the table, values among them, pass on to ParseCommandLine, which
        // judges them.
        if (option && !(option->use & InSheetLine)) {
            c.error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Die Option „%1“ gilt nicht in einer Zeile der Liste."), {Shown(name)});
            return c;
        }
        args.push_back(word);
    }
    if (std::none_of(args.begin(), args.end(),
                     [](const std::string& a) { return GermanWord(a.substr(0, a.find('='))) == "--modul"; })) {
        c.error = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "Der Zeile fehlt die Option --modul."));
        return c;
    }
    // A sheet is paper: a line always gives the module's figure, never the
    // window with its controls (--nur-grafik may stand, and changes nothing).
    if (std::none_of(args.begin(), args.end(),
                     [](const std::string& a) { return GermanWord(a.substr(0, a.find('='))) == "--nur-grafik"; }))
        args.push_back("--nur-grafik");
    // The export checks need a file name with a known ending. The name is cleared again below,
    // since the figure goes onto the sheet.
    args.insert(args.end(), {"--export", "Abbildung.pdf"});
    c = ParseCommandLine(args);
    if (c.action == CommandLine::Action::Error) {
        // The line's problem alone: the list's reader says where it is.
        const std::string frame = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: %1 (Hilfe: zenoval --help)"));
        // Splits the frame around the problem: head is "zenoval: " and tail " (Hilfe: zenoval
        // --help)" in German. Each is cut off only where the message really has it.
        const std::size_t at = frame.find("%1");
        const std::string head = frame.substr(0, at), tail = at == std::string::npos ? std::string() : frame.substr(at + 2);
        if (c.error.rfind(head, 0) == 0) c.error.erase(0, head.size());
        if (c.error.size() >= tail.size() && c.error.compare(c.error.size() - tail.size(), tail.size(), tail) == 0)
            c.error.resize(c.error.size() - tail.size());
        return c;
    }
    // Relies on exportRequest being set: an option that makes ParseCommandLine return help,
    // version, a sheet or exercises must not carry InSheetLine.
    c.exportRequest->path.clear();
    c.exportRequest->figure.table = table;
    if (caption) c.exportRequest->figure.caption = *caption;
    return c;
}

}  // namespace zenoval

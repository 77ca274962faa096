#include "SheetLine.h"

#include <algorithm>

#include "toolkit/Language.h"
#include "Options.h"
#include "ParseCommandLine.h"

namespace zenoval {

using namespace commandline;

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
    c.action = CommandLine::Action::Error;
    std::vector<std::string> args;
    bool table = false;
    for (const std::string& word : words) {
        const std::string name = GermanWord(word.substr(0, word.find('=')));
        if (name == "--tabelle" && word.find('=') == std::string::npos) {
            table = true;
            continue;
        }
        const OptionRule* option = FindOption(name);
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
    args.insert(args.end(), {"--export", "Abbildung.pdf"});
    c = ParseCommandLine(args);
    if (c.action == CommandLine::Action::Error) {
        // The line's problem alone: the list's reader says where it is.
        const std::string frame = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: %1 (Hilfe: zenoval --help)"));
        const std::size_t at = frame.find("%1");
        const std::string head = frame.substr(0, at), tail = at == std::string::npos ? std::string() : frame.substr(at + 2);
        if (c.error.rfind(head, 0) == 0) c.error.erase(0, head.size());
        if (c.error.size() >= tail.size() && c.error.compare(c.error.size() - tail.size(), tail.size(), tail) == 0)
            c.error.resize(c.error.size() - tail.size());
        return c;
    }
    c.exportRequest->path.clear();
    c.exportRequest->figure.table = table;
    return c;
}

}  // namespace zenoval

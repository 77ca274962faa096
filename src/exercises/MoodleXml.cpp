/*
 * Builds the quiz as one growing string, walking sets, exercises, parts and answers in that
 * nesting. Each set opens with a category entry, and the questions after it carry the task's HTML,
 * the solution as feedback, and the expected number with its tolerance. Text is escaped twice over
 * in a fixed order: Html() turns plain text into HTML, then Cdata() wraps the finished HTML for
 * XML, while names and categories go through XmlEscaped() alone. The picture is fetched and
 * encoded once per exercise, and its file element is then repeated in the questions made from that
 * exercise.
 */
#include "MoodleXml.h"

#include <cmath>
#include <cstdio>

#include "toolkit/Language.h"

namespace zenoval {
namespace {

// Character data that may hold anything: a CDATA section, split where the
// text itself holds its end.
std::string Cdata(std::string_view text) {
    // "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>": the cut falls between "]]" and ">", so
    // neither section holds the closing mark.
    std::string out = "<![CDATA[";
    std::size_t from = 0;
    // Going on at `at + 2` leaves the ">" to open the next section; skipping three characters
    // would lose it.
    for (std::size_t at; (at = text.find("]]>", from)) != std::string_view::npos; from = at + 2)
        out.append(text.substr(from, at + 2 - from)).append("]]><![CDATA[");
    out.append(text.substr(from));
    return out + "]]>";
}

// The XML escaping serves for HTML text and quoted attribute values too. It has to happen before
// the markup is added, since Cdata() leaves entities untouched for the HTML reader.
std::string Html(std::string_view text) { return XmlEscaped(text); }

std::string TaskName(const Exercise& e) {
    return Tr("Exercises", QT_TRANSLATE_NOOP("Exercises", "Aufgabe %1"), {std::to_string(e.number)});
}

// Used for both the image address in the question text and the name of the attached file. Moodle
// resolves @@PLUGINFILE@@ by that name, so the two must stay identical.
std::string PictureName(const ExerciseSet& set, const Exercise& e) {
    return "aufgabe-" + VariantName(set.variant) + "-" + std::to_string(e.number) + ".png";
}

// The task's situation, its table and its picture, as HTML.
std::string TaskHtml(const ExerciseSet& set, const Exercise& e, bool withPicture) {
    std::string html = "<p>" + Html(e.context) + "</p>";
    if (!e.table.empty()) {
        html += "<table border=\"1\" cellpadding=\"3\">";
        for (const std::string& line : e.table) {
            html += "<tr>";
            std::size_t from = 0;
            // A line with n tabs gives n + 1 cells: "x\t" gives "x" and an empty cell, and an
            // empty line gives one empty cell. The test for the end stands after the cell is
            // written, so the last cell is not lost.
            while (true) {
                const std::size_t tab = line.find('\t', from);
                html += "<td>" + Html(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from)) + "</td>";
                if (tab == std::string::npos) break;
                from = tab + 1;
            }
            html += "</tr>";
        }
        html += "</table>";
    }
    if (withPicture)
        html += "<p><img src=\"@@PLUGINFILE@@/" + PictureName(set, e) + "\" alt=\"" +
                Html(e.figure ? e.figure->caption : std::string()) + "\"></p>";
    return html;
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters below 0x20; the unsigned value keeps them.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // This break leaves the switch without appending, which drops the character.
                if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
                out += c;
        }
    }
    return out;
}

std::string Base64(std::string_view bytes) {
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounded up to whole groups of three bytes: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as `i + 2 < size` because `size - 2` would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes make 24 bits, read off as four 6-bit digits: "Man" is 0x4D616E, whose top
        // six bits are 19, giving "T", and in full "TWFu".
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += Digits[v >> 18];
        out += Digits[(v >> 12) & 63];
        out += Digits[(v >> 6) & 63];
        out += Digits[v & 63];
    }
    // One or two bytes are left over, and the missing ones count as zero bits: "M" gives "TQ==",
    // "Ma" gives "TWE=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += Digits[v >> 18];
        out += Digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? Digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string MoodleNumber(long double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    std::string s = text;
    // Zeros are cut only behind a decimal point: "2.50" becomes "2.5" and "3.00" becomes "3", but
    // "100" with no decimals keeps its zeros.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative value such as -0.001 at two decimals prints as "-0.00" and is trimmed to
    // "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string MoodleXml(const std::vector<ExerciseSet>& sets, const ExercisePicture& picture) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const ExerciseSet& set : sets) {
        const std::string group = Tr("Exercises", QT_TRANSLATE_NOOP("Exercises", "Gruppe %1"), {VariantName(set.variant)});
        // Moodle files the questions that follow under the category named last, so this entry must
        // come before the set's questions.
        xml += "  <question type=\"category\">\n    <category>\n      <text>" +
               XmlEscaped("$course$/Zenoval/" + ExerciseThemeName(set.theme) + "/" + group) +
               "</text>\n    </category>\n  </question>\n";
        for (const Exercise& e : set.exercises) {
            // Calling an empty std::function would throw, so a missing callback counts as no
            // picture. Empty bytes then drop both the file element and the image tag, which keeps
            // the text from pointing to an absent file.
            const std::string png = picture ? picture(set, e) : std::string();
            const std::string file = png.empty() ? std::string()
                                                 : "      <file name=\"" + PictureName(set, e) +
                                                       "\" path=\"/\" encoding=\"base64\">" + Base64(png) + "</file>\n";
            for (std::size_t i = 0; i < e.parts.size(); ++i) {
                const ExercisePart& part = e.parts[i];
                std::string feedback;
                for (const std::string& line : part.solution) feedback += "<p>" + Html(line) + "</p>";
                // A part with several answers becomes several questions sharing text and solution;
                // the label in name and text tells them apart. A part without answers yields no
                // question.
                for (const ExerciseAnswer& answer : part.answers) {
                    std::string name = TaskName(e) + " " + PartLetter(i);
                    if (part.answers.size() > 1) name += " " + answer.label;
                    std::string text = TaskHtml(set, e, !png.empty()) + "<p><b>" + PartLetter(i) + "</b> " + Html(part.question) + "</p>";
                    if (part.answers.size() > 1) text += "<p>" + Html(answer.label) + " = ?</p>";
                    xml += "  <question type=\"numerical\">\n";
                    xml += "    <name>\n      <text>" + XmlEscaped(name) + "</text>\n    </name>\n";
                    xml += "    <questiontext format=\"html\">\n      <text>" + Cdata(text) + "</text>\n" + file + "    </questiontext>\n";
                    xml += "    <generalfeedback format=\"html\">\n      <text>" + Cdata(feedback) + "</text>\n    </generalfeedback>\n";
                    xml += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
                    // Rounded before printing so that ties go away from zero: 0.125 at two
                    // decimals becomes 12.5, then 13, then 0.13, where printing alone may give
                    // 0.12. The tolerance gets one digit more, so that one of 0.005 beside a
                    // two-decimal value is not rounded.
                    xml += "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n      <text>" +
                           MoodleNumber(std::round(answer.value * std::pow(10.0L, answer.decimals)) / std::pow(10.0L, answer.decimals), answer.decimals) +
                           "</text>\n      <tolerance>" + MoodleNumber(answer.Tolerance(), answer.decimals + 1) +
                           "</tolerance>\n      <feedback format=\"html\">\n        <text></text>\n      </feedback>\n    </answer>\n";
                    // No units asked for: the number alone.
                    xml += "    <unitgradingtype>0</unitgradingtype>\n    <unitpenalty>0.1000000</unitpenalty>\n"
                           "    <showunits>3</showunits>\n    <unitsleft>0</unitsleft>\n";
                    xml += "  </question>\n";
                }
            }
        }
    }
    return xml + "</quiz>\n";
}

}  // namespace zenoval

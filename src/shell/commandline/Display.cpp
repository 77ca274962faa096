/*
 * Works out the scale factor to start Qt with and, separately, why no display can be opened, from
 * values the caller hands in. ChooseScaleFactor takes the requested factor, passes its text
 * through ZoomFallback and, when that returns a note, replaces the factor by FittingZoom's.
 * DisplayProblem goes through the chosen or default platforms, tries their displays through the
 * two function pointers and stops at the first that opens; only when none does it put a message
 * together. Nothing is kept between calls, and an empty result from ZoomFallback or DisplayProblem
 * means there is nothing to report.
 */
#include "Display.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "toolkit/Language.h"
#include "TerminalText.h"
#include "toolkit/Language.h"

namespace zenoval {


double FittingZoom(PixelSize available, PixelSize window, PixelSize frame) {
    // Guards the two divisions below; a window without a size counts as fitting at 1.
    if (window.width <= 0 || window.height <= 0) return 1.0;
    const double across = double(available.width - frame.width) / window.width;
    const double down = double(available.height - frame.height) / window.height;
    // Rounded down, because rounding up could push the window past the edge. On 1920 x 1080 with
    // the default sizes, 1910 / 1016 is 1.879 and 1040 / 750 is 1.386, so the height decides and
    // the result is 1.38. The small addend keeps a quotient that should be a whole hundredth, but
    // came out a trace below it, from losing a step.
    const double hundredths = std::floor(std::min(across, down) * 100.0 + 1e-9);
    // The lower limit also catches an unknown area: 0 x 0 makes both quotients negative, and the
    // result is 1.
    return std::clamp(hundredths / 100.0, 1.0, 3.0);
}

std::optional<std::string> ZoomFallback(const std::optional<std::string>& scaleFactor, PixelSize available) {
    if (!scaleFactor || available.width <= 0 || available.height <= 0) return std::nullopt;
    double factor = 0;
    const char* first = scaleFactor->data();
    const auto [end, ec] = std::from_chars(first, first + scaleFactor->size(), factor);
    // The whole text must be a number, so "1.5x" is left alone. Written as a negated comparison,
    // the test also turns away NaN.
    if (ec != std::errc() || end != first + scaleFactor->size() || !(factor > 1.0)) return std::nullopt;
    // The frame is added after scaling. On 1920 x 1080 a factor of 1.5 needs 1534 x 1165 pixels:
    // wide enough, but too high, so the message is made.
    if (BiggestWindow.width * factor + FrameAllowance.width <= available.width &&
        BiggestWindow.height * factor + FrameAllowance.height <= available.height)
        return std::nullopt;
    // Factors as the reader writes them: "1,5" in German, "1.5" in English, "2".
    auto shown = [](double f) {
        // "1.50" loses one zero and becomes "1.5"; "2.00" becomes "2." and then "2". The zeros
        // stop at the point, so those of a whole number such as 10 stay. The separator is
        // exchanged last, since the test before it looks for a point.
        std::string text = ScaleFactorText(f);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        std::replace(text.begin(), text.end(), '.', DecimalSeparator());
        return text;
    };
    return Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: Mit dem Faktor %1 passen die Fenster nicht auf den Bildschirm "
                                              "(%2 × %3); sie werden mit dem Faktor %4 gezeigt."),
             {shown(factor), std::to_string(available.width), std::to_string(available.height),
              shown(FittingZoom(available))});
}

std::string ScaleFactorText(double factor) {
    char buffer[32];
    // Two decimals hold FittingZoom's whole hundredths exactly; a finer factor is rounded to them.
    std::snprintf(buffer, sizeof buffer, "%.2f", factor);
    return buffer;
}

ScaleFactorChoice ChooseScaleFactor(const std::optional<ZoomRequest>& zoom,
                                    const std::optional<std::string>& scaleFactor, PixelSize available) {
    ScaleFactorChoice choice;
    // A zoom request wins over the scale factor from the environment. Without one the factor stays
    // empty, which leaves the environment's text untouched unless the check below replaces it.
    if (zoom) choice.factor = ScaleFactorText(zoom->fit ? FittingZoom(available) : zoom->factor);
    // A zoom at which the biggest window does not fit the screen would put
    // its title and menu bar out of reach: the largest that fits instead.
    choice.note = ZoomFallback(zoom ? choice.factor : scaleFactor, available);
    // Overwrites either source: 1.5 asked for on a 1920 x 1080 area becomes "1.38".
    if (choice.note) choice.factor = ScaleFactorText(FittingZoom(available));
    return choice;
}

std::optional<std::string> PlatformOfPluginFile(std::string_view file) {
    constexpr std::string_view head = "libq", tail = ".so";
    if (file.size() < head.size() + tail.size() || !file.starts_with(head) || !file.ends_with(tail)) return std::nullopt;
    // What stands between head and tail, so "libqwayland-egl.so" gives "wayland-egl". The bare
    // "libq.so" gives an empty name rather than nothing.
    return std::string(file.substr(head.size(), file.size() - head.size() - tail.size()));
}

std::optional<std::string> WaylandSocketPath(const std::string& display, const char* runtimeFolder) {
    if (!display.empty() && display.front() == '/') return display;
    if (!runtimeFolder || !*runtimeFolder) return std::nullopt;
    // With the folder /run/user/1000, "wayland-0" becomes "/run/user/1000/wayland-0". Only the
    // text is joined; whether a socket exists there is not looked at.
    return std::string(runtimeFolder) + "/" + display;
}

std::optional<std::string> DisplayProblem(const DisplayEnvironment& env, bool (*opensX)(const std::string&),
                                          bool (*opensWayland)(const std::string&)) {
    // Which platforms Qt will try: those chosen, in their order (Qt takes the
    // first that starts), or X11 and (where its driver is installed) Wayland.
    bool tryX = true, tryWayland = env.waylandDriver;
    // A variable that is set but empty counts as no display, so the probes are called only with a
    // name that has text.
    const bool xSet = env.display && !env.display->empty();
    const bool waylandSet = env.waylandDisplay && !env.waylandDisplay->empty();
    if (env.platform && !env.platform->empty()) {
        tryX = tryWayland = false;
        std::vector<std::string> unknown;
        bool any = false;
        // Runs up to and including the end of the text, so an empty last entry is visited too and
        // then skipped by the name test. For "xcb;wayland" the entries start at 0 and 4, and the
        // next start, 12, ends the loop.
        for (std::size_t at = 0; at <= env.platform->size();) {
            std::size_t end = env.platform->find(';', at);
            if (end == std::string::npos) end = env.platform->size();
            const std::string entry = env.platform->substr(at, end - at);
            at = end + 1;
            const std::string name = entry.substr(0, entry.find(':'));  // "xcb:arguments"
            if (name.empty()) continue;
            // A prefix test for Wayland, so that names such as "wayland-egl" count as well.
            const bool x = name == "xcb", wayland = name.rfind("wayland", 0) == 0;
            // An empty list of installed platforms means that nothing is known about them, and
            // each name is then taken as installed. Otherwise Wayland goes by its own flag, not by
            // the list, because its plugin names vary.
            const bool installed = env.installedPlatforms.empty()
                                       ? true
                                       : wayland ? env.waylandDriver
                                                 : std::find(env.installedPlatforms.begin(),
                                                             env.installedPlatforms.end(),
                                                             name) != env.installedPlatforms.end();
            if (!installed) {
                unknown.push_back(name);
                continue;
            }
            any = true;
            if (x && xSet && opensX(*env.display)) return std::nullopt;
            if (wayland && waylandSet && opensWayland(*env.waylandDisplay)) return std::nullopt;
            if (!x && !wayland) return std::nullopt;  // offscreen, minimal, vnc, ...: no display needed
            // Reached only when this entry's display did not open; the flags tell the message
            // below which kinds were wanted.
            tryX = tryX || x;
            tryWayland = tryWayland || wayland;
        }
        if (!any) {
            std::string names, known;
            for (const std::string& n : unknown) names += (names.empty() ? "" : ", ") + QuotedUserText(n);
            for (const std::string& n : env.installedPlatforms) known += (known.empty() ? "" : ", ") + n;
            if (unknown.empty()) return std::nullopt;  // only separators: Qt chooses itself
            if (known.empty())
                return unknown.size() == 1
                           ? Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattform %1 (QT_QPA_PLATFORM) gibt es nicht"), {names})
                           : Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattformen %1 (QT_QPA_PLATFORM) gibt es nicht"), {names});
            return unknown.size() == 1
                       ? Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattform %1 (QT_QPA_PLATFORM) gibt es nicht; vorhanden: %2"),
                           {names, known})
                       : Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: die Plattformen %1 (QT_QPA_PLATFORM) gibt es nicht; vorhanden: %2"),
                           {names, known});
        }
    } else {
        // Without a chosen platform, X11 comes first and Wayland is tried only where its driver is
        // installed.
        if (tryX && xSet && opensX(*env.display)) return std::nullopt;
        if (tryWayland && waylandSet && opensWayland(*env.waylandDisplay)) return std::nullopt;
    }

    const std::string hint = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", " – bitte in einer Desktop-Sitzung starten oder unter einem virtuellen X-Server: xvfb-run -a zenoval"));
    std::string problem;
    // Three different causes for X11: a named display that fails, a variable that is empty, and
    // one that is not set.
    if (tryX && xSet)
        problem = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "der Bildschirm %1 (DISPLAY) lässt sich nicht öffnen"), {QuotedUserText(*env.display)});
    else if (tryX && env.display)
        problem = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "kein Bildschirm gefunden (DISPLAY ist leer)"));
    else if (tryX)
        problem = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "kein Bildschirm gefunden (DISPLAY ist nicht gesetzt)"));
    if (waylandSet) {
        const std::string wayland = Tr("CommandLine", tryWayland ? QT_TRANSLATE_NOOP("CommandLine", "die Wayland-Anzeige %1 (WAYLAND_DISPLAY) lässt sich nicht öffnen")
                                                  : QT_TRANSLATE_NOOP("CommandLine", "die Wayland-Anzeige %1 (WAYLAND_DISPLAY) ist ohne Qts Wayland-Treiber nicht nutzbar"),
                                       {QuotedUserText(*env.waylandDisplay)});
        // When X11 was reported too, both causes stand in one line, separated by a comma.
        problem = problem.empty() ? wayland : Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "%1, %2"), {problem, wayland});
    } else if (!tryX) {
        // X11 was not wanted and no Wayland display is named, so the problem text is still empty
        // here and needs this sentence.
        problem = Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "keine Wayland-Anzeige gefunden (WAYLAND_DISPLAY ist nicht gesetzt)"));
    }
    return Tr("CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zenoval: %1%2"), {problem, hint});
}

}  // namespace zenoval

/*
 * Draws formulas written in a small markup and chooses inks that stay readable on their
 * background. The drawing half steps through a text, switching size, height or font for the
 * character after a markup sign and adding up the widths. The colour half measures contrast from
 * the luminance of two colours and moves an ink towards black or white only as far as a wanted
 * ratio demands. Inks found this way are kept per thread for the next repaint, and the colour
 * scheme itself is held as a property of the application object.
 */
#include "FormulaText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "Canvas.h"
#include "AxisMapping.h"
#include "Rounding.h"

namespace zenoval {

// Raised and lowered characters take three quarters of the size, so 12 becomes 9.
std::int32_t SmallSize(std::int32_t Size) { return RoundHalfEven(Size * 0.75L); }

namespace {
constexpr const char* SchemeProperty = "zenovalColourScheme";

// A channel's share of light, from a table made once: every text and line
// drawn asks for the contrast of its colour.
double Linear(int channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            // The sRGB transfer curve turned back into linear light: a straight piece near black,
            // a power curve above it.
            const double c = v / 255.0;
            t[static_cast<std::size_t>(v)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}
double Luminance(const QColor& c) {
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}
}  // namespace

ColourScheme ProgramColourScheme() {
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object, or before the scheme was ever set, the answer is Normal.
    return app && app->property(SchemeProperty).toBool() ? ColourScheme::HighContrast : ColourScheme::Normal;
}

void SetProgramColourScheme(ColourScheme scheme) {
    // The scheme lives on the application object, so a call made before that object exists changes
    // nothing.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(SchemeProperty, scheme == ColourScheme::HighContrast);
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal luminance to 1.05 / 0.05 = 21 for black on white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// The ink moved towards black (on a light background) or white (on a dark
// one) just as far as `good` needs; none where even black or white is not.
template <typename Good>
std::optional<QColor> MovedInk(const QColor& ink, bool light, Good good) {
    auto towards = [&](double t) {  // 0: the ink, 1: black (light) or white (dark)
        // With t = 0.25 a channel of 200 goes to 150 towards black and to 214 towards white. The
        // moved colour is built from the three channels alone and is therefore opaque.
        auto channel = [&](int v) { return static_cast<int>(std::lround(light ? v * (1 - t) : v + (255 - v) * t)); };
        return QColor(channel(ink.red()), channel(ink.green()), channel(ink.blue()));
    };
    // The end point is tested first, because the search below relies on hi being a good value from
    // the start.
    if (!good(towards(1))) return std::nullopt;
    double lo = 0, hi = 1;  // good(towards(hi)) holds
    // Halving works because an ink further along the way is good whenever a nearer one is. 24
    // halvings are far finer than one channel step, and hi only moves to values that passed, so
    // the returned ink meets the rule.
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2;
        (good(towards(mid)) ? hi : lo) = mid;
    }
    return towards(hi);
}

// The few moved inks a picture uses are searched for once, not on every
// repaint: the last ones found, by ink, background and the rule asked for.
template <typename Search>
QColor KeptInk(const QColor& ink, const QColor& background, double rule, Search search) {
    // The result must depend on nothing but these three keys; a search that used anything else
    // would get back inks meant for another case.
    struct Found {
        QRgb ink = 0, background = 0;
        double rule = 0;
        QRgb result = 0;
    };
    thread_local std::array<Found, 16> kept{};
    thread_local std::size_t next = 0;
    // Unused entries carry rule 0, which is never looked up: a contrast is at least 1, so a wanted
    // ratio of 0 returns before this point, and the high-contrast rule is negative.
    for (const Found& f : kept)
        if (f.rule == rule && f.ink == ink.rgba() && f.background == background.rgba()) return QColor::fromRgb(f.result);
    const QColor found = search();
    kept[next] = {ink.rgba(), background.rgba(), rule, found.rgba()};
    // The places are filled in a ring, so the seventeenth ink replaces the oldest.
    next = (next + 1) % kept.size();
    return found;
}

}  // namespace

QColor InkWithContrast(const QColor& ink, const QColor& background, double wanted) {
    if (ContrastRatio(ink, background) >= wanted) return ink;
    return KeptInk(ink, background, wanted, [&] {
        // The ink moves towards whichever of black and white stands out more from the background,
        // even if it starts on the other side of it.
        const bool light = ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background);
        // If even that end misses the wanted ratio, the end itself is returned as the best there
        // is.
        return MovedInk(ink, light, [&](const QColor& c) { return ContrastRatio(c, background) >= wanted; })
            .value_or(light ? QColor(0, 0, 0) : QColor(255, 255, 255));
    });
}

QColor TextInk(const QColor& ink, const QColor& background, ColourScheme scheme) {
    return scheme == ColourScheme::HighContrast ? HighContrastInk(ink, background)
                                                : InkWithContrast(ink, background, TextContrast);
}

QColor HighContrastInk(const QColor& ink, const QColor& background) {
    // A margin over 7:1 for the rounding to whole channel values. On a light
    // background the ink is at most as light as one of 7:1 on a light tint
    // (luminance 0.75), so that shaded areas behind a text keep it readable.
    constexpr double Wanted = 7.1;
    const double lb = Luminance(background);
    // Black and white contrast equally with a background of luminance about 0.179, so from 0.18 up
    // black is the better end.
    const bool light = lb >= 0.18;
    auto good = [&](const QColor& c) {
        // The second limit is 0.8 / 7.1 - 0.05, about 0.063. On white, 7.1:1 alone would allow
        // inks up to about 0.098, which would fall short on a tint of 0.75.
        return ContrastRatio(c, background) >= Wanted && (!light || Luminance(c) <= 0.8 / Wanted - 0.05);
    };
    if (good(ink)) return ink;
    // Kept apart from the 4.5:1 inks by a rule no contrast asks for.
    return KeptInk(ink, background, -Wanted, [&] {
        // Backgrounds of luminance between about 0.10 and 0.30 reach 7.1:1 with neither end; they
        // get the stronger of the two.
        return MovedInk(ink, light, good).value_or(ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background)
                                                       ? QColor(Qt::black)
                                                       : QColor(Qt::white));
    });
}

namespace {

enum class Mode { Normal, Raised, Lowered, Symbol };

void SetFont(Canvas& canvas, const QColor& color, std::int32_t Size, bool Bold) {
    Canvas::FontState& f = canvas.Font();
    f.color = color;
    f.size = Size;
    f.bold = Bold;
}

// Draws one character and returns its width in the font it was drawn in.
int Put(Canvas& canvas, int x, int y, QChar c) { return canvas.TextOutAdvance(x, y, QString(c)); }

}  // namespace

int DrawFormula(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                const QColor& color, std::int32_t Size, bool Bold) {
    // The object needs its name: it then lives until the function returns, while an unnamed one
    // would end on this very line.
    const Canvas::TextRun run(canvas);
    SetFont(canvas, color, Size, Bold);
    canvas.Font().name = QStringLiteral("Arial");
    const std::int32_t S = SmallSize(Size);
    Mode mode = Mode::Normal;
    int pen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'!') {
            mode = Mode::Lowered;
        } else if (c == u'^') {
            mode = Mode::Raised;
        } else if (mode == Mode::Normal) {
            pen += Put(canvas, X + pen, Y, c);
        } else if (mode == Mode::Raised) {
            canvas.Font().size = S;
            // Only a 2 raised directly after an f is shifted, by 3 pixels that also count towards
            // the returned width. Checking i >= 2 first keeps the look back inside the text.
            const bool squared = c == u'2' && i >= 2 && text[i - 2] == u'f' && text[i - 1] == u'^';
            if (squared)
                pen += Put(canvas, X + pen + 3, Y - S / 2, c) + 3;
            else
                pen += Put(canvas, X + pen, Y - S / 2, c);
            canvas.Font().size = Size;
            mode = Mode::Normal;
        } else {
            canvas.Font().size = S;
            // At size 12 the small size is 9, so a lowered character starts 9 pixels below Y and a
            // raised one 4 above it.
            pen += Put(canvas, X + pen, Y + S, c);
            canvas.Font().size = Size;
            mode = Mode::Normal;
        }
    }
    return pen;
}

// Reads all three signs, so it serves the markup of both drawing functions. A sign is dropped and
// shapes only the character after it: "f^2" becomes "f²", while "H!1" becomes plain "H1".
QString FormulaPlainText(const QString& markup) {
    QString plain;
    QChar mode;  // the markup character before this one, if any
    for (const QChar c : markup) {
        if (c == u'!' || c == u'^' || c == u'~') {
            mode = c;
            continue;
        }
        if (mode == u'~')
            plain += SymbolToUnicode(c);
        else if (mode == u'^' && c == u'2')
            plain += QChar(0x00B2);
        else if (mode == u'^' && c == u'3')
            plain += QChar(0x00B3);
        else
            plain += c;
        mode = QChar();
    }
    return plain;
}

QString PlacedPlainText(const std::vector<PlacedText>& texts) {
    QStringList plain;
    // Simplifying removes the outer spaces and line breaks that would otherwise stand beside the
    // commas.
    for (const PlacedText& t : texts) plain << FormulaPlainText(t.text).simplified();
    return plain.join(QStringLiteral(", "));
}

int DrawSymbolFormula(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                      const QColor& color, std::int32_t Size, bool Bold) {
    const Canvas::TextRun run(canvas);
    SetFont(canvas, color, Size, Bold);
    const std::int32_t S = SmallSize(Size);
    Mode mode = Mode::Normal;
    int pen = 0;
    for (const QChar c : text) {
        // Set anew for each character, so that the text after a symbol returns to Arial.
        canvas.Font().name = QStringLiteral("Arial");
        if (c == u'!') {
            mode = Mode::Lowered;
        } else if (c == u'^') {
            mode = Mode::Raised;
        } else if (c == u'~') {
            mode = Mode::Symbol;
        } else if (mode == Mode::Normal) {
            pen += Put(canvas, X + pen, Y, c);
        } else if (mode == Mode::Symbol) {
            canvas.Font().name = QStringLiteral("Symbol");
            // Symbols keep the full size and sit 2 pixels higher than the letters beside them.
            pen += Put(canvas, X + pen, Y - 2, c);
            mode = Mode::Normal;
        } else {
            canvas.Font().size = S;
            pen += Put(canvas, X + pen, mode == Mode::Raised ? Y - S / 2 : Y + S, c);
            canvas.Font().size = Size;
            mode = Mode::Normal;
        }
    }
    return pen;
}

// Must follow the same markup as DrawFormula, or centred texts drift: a sign has no width of its
// own and makes just the next character small, and '~' counts as an ordinary character.
int FormulaWidth(Canvas& canvas, const QString& text, std::int32_t Size, bool Bold) {
    Canvas::FontState& f = canvas.Font();
    f.name = QStringLiteral("Arial");
    f.size = Size;
    f.bold = Bold;
    const std::int32_t S = SmallSize(Size);
    bool small = false;
    int width = 0;
    for (const QChar c : text) {
        if (c == u'!' || c == u'^') {
            small = true;
            continue;
        }
        f.size = small ? S : Size;
        width += canvas.TextWidth(QString(c));
        small = false;
    }
    // Needed when the last character was small, since the canvas would otherwise keep the small
    // size.
    f.size = Size;
    return width;
}

void DrawFormulaAt(Canvas& canvas, const AxisMapping& mapping, const QString& text, const QColor& color, float x,
                float y, std::int32_t Size, bool Bold) {
    canvas.SetBrushClear();
    const MappedPixel p = MapPoint(mapping, x, y);
    // The width must be measured with the same size and weight as the drawing below, because half
    // of it is the shift to the left of the mapped point. The height is not centred.
    const int W = FormulaWidth(canvas, text, Size, Bold);
    DrawFormula(canvas, text, p.x - W / 2, p.y, color, Size, Bold);
}

}  // namespace zenoval

#pragma once
// The fixed colours and the formula-text renderers with their one-character markup:
// "^" raises and "!" lowers the next character; in DrawSymbolFormula "~"
// draws the next character in the Symbol font ("m" mu, "s" sigma, "£" <=, "³" >=).
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

namespace zenoval {

class Canvas;
struct AxisMapping;

// The fixed colours the pictures share.
namespace Rgb {
inline const QColor BarEven{51, 102, 204};    // histogram bar of an even k
inline const QColor BarOdd{85, 136, 238};     // ... of an odd k
inline const QColor EventEven{204, 51, 51};   // a bar inside the chosen event, even k
inline const QColor EventOdd{249, 99, 99};    // ... odd k: the light red darkened to 3:1 on white
inline const QColor Navy{0, 0, 128};
inline const QColor Green{0, 128, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Indigo{40, 30, 116};     // the wheel's bars and counts
inline const QColor Apricot{204, 134, 0};     // the shaded event under the normal curve: apricot's hue at 3:1 on white
inline const QColor Crimson{255, 0, 102};    // the normal curves
inline const QColor Red{255, 0, 0};          // the z scale of the transition views
}  // namespace Rgb

// How the pictures' colours are drawn: as they are, or in the high-contrast
// look, where every text and line has at least 7:1 against its background.
enum class ColourScheme { Normal, HighContrast };
// The scheme the program's pictures are drawn in now (the high-contrast
// option of the start window or the command line); Normal without an application.
ColourScheme ProgramColourScheme();
void SetProgramColourScheme(ColourScheme scheme);

// The contrast ratio of two colours (1 to 21) from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);
// The least contrast of a text against its background in the normal look, of
// a text in the high-contrast look, and of a fill or line that carries meaning
// (a bar, a shaded area, a curve) against the paper in both looks.
inline constexpr double TextContrast = 4.5;
inline constexpr double HighContrastTextContrast = 7.0;
inline constexpr double FillContrast = 3.0;
// A colour of at least `wanted` against the background, its hue kept: the
// colour itself where it has that, else darkened on a light background or
// lightened on a dark one, as little as needed.
QColor InkWithContrast(const QColor& ink, const QColor& background, double wanted);
// A text's colour as a scheme shows it on a background: at least TextContrast
// in the normal look, HighContrastInk in the high-contrast one.
QColor TextInk(const QColor& ink, const QColor& background, ColourScheme scheme);
// A text or line colour of at least 7:1 against the background, its hue
// kept: the colour itself where it has that, else darkened on a light
// background (dark enough for light tints behind the text too) or lightened
// on a dark one.
QColor HighContrastInk(const QColor& ink, const QColor& background);

// The small size of raised and lowered characters: three quarters of Size,
// rounded half to even.
std::int32_t SmallSize(std::int32_t Size);

// Each renderer returns the pen position after the last character.
int DrawFormula(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                const QColor& color, std::int32_t Size, bool Bold);
// The text a formula's markup shows, in plain Unicode for assistive tools:
// "~m = 20" -> "μ = 20", "P(H ~£ 16)" -> "P(H ≤ 16)", "s^2" -> "s²"; other
// raised and lowered characters stay in line.
QString FormulaPlainText(const QString& markup);

// A formula text with its markup at its x position in a box; a box's texts
// read together as plain text, each with its padding closed up, joined by ", ".
struct PlacedText {
    QString text;
    int x = 0;
};
QString PlacedPlainText(const std::vector<PlacedText>& texts);

int DrawSymbolFormula(Canvas& canvas, const QString& text, std::int32_t X, std::int32_t Y,
                      const QColor& color, std::int32_t Size, bool Bold);
int FormulaWidth(Canvas& canvas, const QString& text, std::int32_t Size, bool Bold);
// Centred on the world point (x, y) of the mapping, which is the middle of
// the text's top edge.
void DrawFormulaAt(Canvas& canvas, const AxisMapping& mapping, const QString& text, const QColor& color, float x,
                float y, std::int32_t Size, bool Bold);

}  // namespace zenoval

/*
 * Paints the start window's background with its titles and, separately, a chart comparing a
 * binomial distribution with the standard normal curve. The background is a stack of grey lines,
 * and the titles are placed through a world mapping inside the text box. The chart uses fixed
 * pixel positions: one pair of functions maps k and height to pixels, and the bars, the curve and
 * both scales under them go through it, which keeps them aligned. The texts for assistive tools
 * repeat the chart's numbers by hand and have to be changed with it.
 */
#include "StartPaint.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"
#include "toolkit/AxisFrame.h"
#include "toolkit/AxisMapping.h"
#include "toolkit/Language.h"
#include "toolkit/Probability.h"
#include "toolkit/Rounding.h"

namespace zenoval {
namespace {
// Only marked for translation here; Title looks the text up at each call, so it follows the
// translator installed at that time.
const char* const TitleLines[2] = {QT_TRANSLATE_NOOP("StartPaint", "Wahrscheinlichkeitsrechnung"),
                                   QT_TRANSLATE_NOOP("StartPaint", "Binomial– und Normalverteilung")};
QString Title(int line) { return QCoreApplication::translate("StartPaint", TitleLines[line]); }
}  // namespace

namespace {
// The grey of the gradient's line that covers the row y.
QColor GradientGrey(int y) {
    // A line of width 5 centred on row 5i covers rows 5i - 2 to 5i + 2, hence the + 2. Rows 3 to 7
    // give 50 + 1 = 51, the grey of the line at row 5. From row 1023 on the value stays at 255.
    const int g = std::min(50 + (y + 2) / 5, 255);
    return QColor(g, g, g);
}
}  // namespace

void PaintStartWindow(QPainter& painter, int outerWidth, int outerHeight) {
    Canvas canvas(painter);
    Canvas::PenState& pen = canvas.Pen();
    // The width equals the step of the loop below, so neighbouring lines meet without a gap.
    pen.width = 5;
    for (int i = 0; 5 * i < outerHeight; ++i) {
        pen.color = GradientGrey(5 * i);
        canvas.MoveTo(0, 5 * i);
        canvas.LineTo(outerWidth, 5 * i);
    }
    pen.width = 1;
    pen.color = Qt::black;

    // From here to the restore the origin is the text box's corner, and drawing is clipped to the
    // box.
    painter.save();
    painter.translate(StartTextBox.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), StartTextBox.size()));
    Canvas text(painter);
    const AxisMapping mapping = MakeAxisMapping(-20, 20, -10, 10, 0, 1000, 0, 670);
    DrawAxisFrame(text, mapping);
    // Each line lies on the gradient's grey about its middle, as the look draws it.
    auto onGradient = [&](float y, int size) {
        // The row is counted from the window's top, as GradientGrey expects, hence the box's
        // offset. Half the text height is added: 36 points at 96 dpi are 48 pixels, so 24.
        // Multiplying before dividing matters, as 96 / 72 alone would be 1 in integers.
        const int middle = StartTextBox.top() + static_cast<int>(MapY(mapping, y)) + size * 96 / 72 / 2;
        text.SetSurface(canvas.LineInk(GradientGrey(middle), Qt::white));
    };
    onGradient(9.5f, 36);
    DrawFormulaAt(text, mapping, Title(0), QColor(255, 255, 153), 0, 9.5f, 36, true);
    onGradient(7, 24);
    DrawFormulaAt(text, mapping, Title(1), Qt::white, 0, 7, 24, true);
    painter.restore();
}

// The bars are P(H = k) times sigma because one unit of z spans sigma values of k; scaled like
// this they have the height of the standard normal density. Here mu is 25 and sigma about 3.54.
void DrawStartPicture(QPainter& painter) {
    constexpr int n = 50;
    constexpr float p = 0.5f;
    const long double mu = n * p;
    const long double sigma = std::sqrt(n * p * (1.0L - p));
    constexpr int centreX = 376, pxPerK = 20, axisY = 300;
    constexpr long double pxPerUnit = 640;  // 0.4 of sigma * P(H = k) is 256 pixels
    // The middle k = 25 falls on pixel 376, k = 10 on 76 and k = 40 on 676.
    auto X = [&](long double k) { return RoundHalfEven(centreX + pxPerK * (k - mu)); };
    // Pixel rows grow downwards, so heights are subtracted from the axis. The tallest bar, about
    // 0.397 at k = 25, gives 300 - 254 = 46.
    auto Y = [&](long double v) { return axisY - RoundHalfEven(v * pxPerUnit); };
    const QColor &blue = Rgb::BarEven, &lightBlue = Rgb::BarOdd, &navy = Rgb::Navy, &green = Rgb::Green;

    painter.fillRect(QRect(QPoint(0, 0), StartPictureSize), Qt::white);
    Canvas c(painter);

    // Grid lines and the value scale.
    c.Pen().style = Canvas::PenStyle::Dot;
    for (int j = 1; j <= 4; ++j) {
        const int y = Y(0.1L * j);
        c.MoveTo(60, y);
        c.LineTo(712, y);
        DrawCenteredText(c, false, 38, y, Qt::black, Qt::white, 9, true, TableFontName,
                         QStringLiteral("0%1%2").arg(QChar(DecimalSeparator())).arg(j));
    }
    c.Pen().style = Canvas::PenStyle::Solid;

    // Bars of sigma * P(H = k).
    for (int k = 10; k <= 40; ++k) {
        // Neighbouring bars touch, each 20 pixels wide like the step of k; the alternating colours
        // tell them apart.
        c.SetBrushColor(k % 2 == 0 ? blue : lightBlue);
        const long double v = sigma * BinomProb(n, k, p);
        c.FillRect(X(k) - pxPerK / 2, Y(v), X(k) + pxPerK / 2, axisY);
    }

    c.SetBrushClear();

    // The standard normal curve, one point per pixel column.
    c.Pen().color = QColor(255, 0, 102);
    c.Pen().width = 2;
    bool first = true;
    for (int x = X(mu - 3.4L * sigma); x <= X(mu + 3.4L * sigma); ++x) {
        // The inverse of X, in units of sigma: pixel 376 gives z = 0, and 71 pixels further right
        // z is about 1.
        const long double z = (x - centreX) / (pxPerK * sigma);
        const int y = Y(StdNormalDensity(static_cast<float>(z)));
        if (first) c.MoveTo(x, y);
        c.LineTo(x, y);
        first = false;
    }

    // Axes.
    c.Pen().color = Qt::black;
    c.Pen().width = 2;
    c.MoveTo(60, axisY);
    c.LineTo(712, axisY);
    c.MoveTo(60, axisY);
    c.LineTo(60, 20);
    DrawSymbolFormula(c, QCoreApplication::translate("StartPaint", "~s·P(H=k)"), 70, 14, Qt::black, 12, true);

    // k scale: the values of k, then mu and its distances of sigma.
    c.Pen().width = 1;
    for (int k = 10; k <= 40; k += 5) {
        c.MoveTo(X(k), axisY);
        c.LineTo(X(k), axisY + 6);
        DrawCenteredText(c, false, X(k), axisY + 16, blue, Qt::white, 10, true, TableFontName,
                         QString::number(k));
    }
    const int marksY = axisY + 46;
    c.Pen().width = 2;
    c.MoveTo(X(mu - 3.5L * sigma), marksY);
    c.LineTo(X(mu + 3.5L * sigma), marksY);
    c.Pen().width = 1;
    // Indexed by m + 3, so the order has to follow the loop from -3 to 3.
    static const char* const kLabels[] = {"~m – 3·~s", "~m – 2·~s", "~m – ~s", "~m",
                                          "~m + ~s",   "~m + 2·~s", "~m + 3·~s"};
    for (int m = -3; m <= 3; ++m) {
        const int x = X(mu + m * sigma);
        c.Pen().color = m == 0 ? navy : green;
        c.MoveTo(x, marksY - 6);
        c.LineTo(x, marksY + 7);
        const QString label = QString::fromUtf8(kLabels[m + 3]);
        // Measured without the tildes, which mark the Greek letters and would otherwise shift the
        // centred label to the left. The copy is needed because remove changes the string in
        // place.
        const int w = FormulaWidth(c, QString(label).remove(u'~'), 10, true);
        c.SetBrushClear();
        DrawSymbolFormula(c, label, x - w / 2, marksY + 10, m == 0 ? navy : green, 10, true);
    }
    c.SetBrushClear();
    DrawFormula(c, QCoreApplication::translate("StartPaint", "k–Skala"), 4, marksY - 24, blue, 11, true);

    // z scale.
    const int zY = marksY + 48;
    c.Pen().color = Qt::black;
    c.Pen().width = 2;
    c.MoveTo(X(mu - 3.5L * sigma), zY);
    c.LineTo(X(mu + 3.5L * sigma), zY);
    c.Pen().width = 1;
    for (int z = -3; z <= 3; ++z) {
        // The same pixel as the mark mu + z * sigma on the scale above, so the two scales can be
        // read against each other.
        const int x = X(mu + z * sigma);
        c.MoveTo(x, zY - 6);
        c.LineTo(x, zY + 7);
        // Negative numbers get an en dash as their minus sign, like the labels of the k scale.
        const QString label = z < 0 ? QStringLiteral("–%1").arg(-z) : QString::number(z);
        DrawCenteredText(c, false, x, zY + 18, QColor(255, 0, 102), Qt::white, 11, true, TableFontName, label);
    }
    c.SetBrushClear();
    DrawFormula(c, QCoreApplication::translate("StartPaint", "z–Skala"), 4, zY - 24, QColor(255, 0, 102), 11, true);
}

}  // namespace zenoval

namespace zenoval {

QString StartPictureName() { return QCoreApplication::translate("StartPaint", "Bild: Binomialverteilung und Normalverteilung"); }

// States n, p, the range of k and both scales as fixed text; nothing ties it to the constants in
// DrawStartPicture.
QString StartPictureDescription() {
    return QCoreApplication::translate("StartPaint",
        "Säulendiagramm von σ·P(H = k) der Binomialverteilung mit n = 50 und p = 0,5 für k von 10 bis 40, "
        "darüber die Glockenkurve der Standardnormalverteilung; darunter die k-Skala mit μ ± 1σ, 2σ, 3σ "
        "und die z-Skala von –3 bis 3.");
}

// Built from the same Title calls as the painted lines, so both change together.
QString StartTitleText() { return QCoreApplication::translate("StartPaint", "%1: %2").arg(Title(0), Title(1)); }

}  // namespace zenoval

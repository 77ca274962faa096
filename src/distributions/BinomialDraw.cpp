#include "BinomialDraw.h"

#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FontU.h"
#include "toolkit/GlobalDraw.h"
#include "toolkit/GlobalU.h"
#include "toolkit/Rounding.h"

namespace zenoval {
namespace {

const QColor Blue(51, 102, 204);
const QColor LightBlue(85, 136, 238);
const QColor Red(204, 51, 51);
const QColor LightRed(255, 102, 102);
const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);
const QColor Maroon(128, 0, 0);

QString Fixed(long double v, int decimals) { return FixedText(v, decimals, 7); }

}  // namespace

int BinomialX(long double k, int x0) { return RoundHalfEven(x0 + 20 + 9 * k); }

int BinomialBarHeight(long double v) { return RoundHalfEven(v * 36 / 0.02L); }

void DrawBinomialAxes(Canvas& canvas, int x0, int y0, int height, int width) {
    const int axisY = y0 + height;
    canvas.SetBrushColor(Qt::white);
    canvas.FillRect(0, 0, BinomialGraphSize.width(), BinomialGraphSize.height());
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 2;
    pen.color = Qt::black;
    pen.style = Canvas::PenStyle::Solid;
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x0, axisY);
    canvas.LineTo(x0 + width, axisY);
    for (int i = 0; i <= 20; ++i)
        DrawCenteredText(canvas, true, x0 + 20 + 45 * i, axisY + 10, Blue, Qt::white, 12, true, TableFontName,
                         QString::number(5 * i));
    canvas.SetBrushClear();
    pen.width = 1;
    pen.style = Canvas::PenStyle::Dot;
    float v = 0.02f;
    for (int j = 1; j <= 14; ++j) {
        const int y = axisY - 36 * j;
        canvas.MoveTo(x0 - 5, y);
        canvas.LineTo(x0 + width, y);
        DrawCenteredText(canvas, false, x0 - 25, y, Qt::black, Qt::white, 12, true, TableFontName, Fixed(v, 2));
        v = static_cast<float>(static_cast<long double>(v) + 0.02L);
    }
    DrawCenteredText(canvas, true, x0 + 35, y0 + 5, Qt::black, Qt::white, 12, true, TableFontName,
                     QStringLiteral("P(H=k)"));
    DrawCenteredText(canvas, false, x0 - 20, axisY, Qt::black, Qt::white, 12, true, TableFontName,
                     QStringLiteral("0"));
    DrawCenteredText(canvas, false, x0 + width - 10, y0 + height + 30, Blue, Qt::white, 12, true, TableFontName,
                     QStringLiteral("k–Skala"));
}

void DrawBinomialHistogram(Canvas& canvas, BinomialState& s, int x0, int y0, int height, int width) {
    const int axisY = y0 + height;
    const bool highlight = s.BinomialResultValid && s.BinomialChoice >= 1 && s.BinomialChoice <= 8;
    for (int k = 0; k < BinomTableSize; ++k) {
        const bool even = k % 2 == 0;
        QColor colour = even ? Blue : LightBlue;
        if (highlight && BinomialEventContains(s.BinomialChoice, s.BinomialLower, s.BinomialUpper, k))
            colour = even ? Red : LightRed;
        canvas.SetBrushColor(colour);
        const int x = BinomialX(k, x0);
        canvas.FillRect(x - 4, axisY, x + 5, axisY - BinomialBarHeight(s.BinomialTable[static_cast<size_t>(k)]));
    }
    BinomialRecomputeMuSigma(s);
    canvas.SetBrushClear();
    auto marker = [&](long double at, const QColor& colour, const QString& letter) {
        const int x = BinomialX(at, x0);
        canvas.Pen().color = colour;
        canvas.MoveTo(x, axisY);
        canvas.LineTo(x, axisY + 25);
        DrawCenteredText(canvas, false, x, axisY + 30, colour, Qt::white, 12, true, QStringLiteral("Symbol"), letter);
    };
    marker(s.BinomialMu, Navy, QStringLiteral("m"));
    marker(MuPlus(s.BinomialMu, s.BinomialSigma, -1), Green, QStringLiteral("s"));
    marker(MuPlus(s.BinomialMu, s.BinomialSigma, 1), Green, QStringLiteral("s"));
    if (s.CurveVisible) DrawBinomialCurve(canvas, s, x0, y0, height, width);
}

void DrawBinomialCurve(Canvas& canvas, const BinomialState& s, int x0, int y0, int height, int /*width*/) {
    if (!s.CurveVisible) return;
    const int axisY = y0 + height;
    Canvas::PenState& pen = canvas.Pen();
    pen.width = 2;
    pen.style = Canvas::PenStyle::Solid;
    pen.color = Colors().ColorCrimson;
    for (int i = 0; i <= 9 * s.BinomialN; ++i) {
        const float t = static_cast<float>(i * 5 / 45.0L);
        const int y = axisY - BinomialBarHeight(NormalDensity(s.BinomialN, s.BinomialP, t));
        const int x = x0 + 20 + i;
        if (i == 0) canvas.MoveTo(x, y);
        canvas.LineTo(x, y);
    }
}

void PaintBinomialGraph(QPainter& painter, BinomialState& s) {
    Canvas canvas(painter, Qt::white);
    DrawBinomialAxes(canvas, 50, 5, 510, 930);
    DrawBinomialHistogram(canvas, s, 50, 5, 510, 930);
}

void PaintBinomialMu(QPainter& painter, const BinomialState& s) {
    Canvas canvas(painter);
    FontSymbolTextOut(canvas, QStringLiteral("~m = ") + Fixed(s.BinomialMu, 2), 15, 26, Navy, 12, true);
}

void PaintBinomialSigma(QPainter& painter, const BinomialState& s) {
    Canvas canvas(painter);
    FontSymbolTextOut(canvas, QStringLiteral("~s = ") + Fixed(s.BinomialSigma, 3), 12, 26, Green, 12, true);
}

QString BinomialResultText(const BinomialState& s) {
    if (!s.BinomialResultValid) return {};
    const QString p = Fixed(BinomialEventProbability(s), 4);
    const QString lower = QString::number(s.BinomialLower);
    switch (s.BinomialChoice) {
        case 1:
        case 4:
        case 5: return QStringLiteral("P(H ~£ ") + lower + QStringLiteral(") = ") + p;
        case 2: return QStringLiteral("P(H ~³ ") + lower + QStringLiteral(") = ") + p;
        case 3:
        case 6:
        case 7:
        case 8:
            return QStringLiteral("P(") + lower + QStringLiteral(" ~£ H ~£ ") + QString::number(s.BinomialUpper) +
                   QStringLiteral(") = ") + p;
        default: return {};
    }
}

QString BinomialBoundsText(int choice, float mu, float sigma) {
    // A negative bound keeps its minus sign even when it rounds to 0,00.
    auto F = [&](int m) {
        const long double v = MuPlus(mu, sigma, m);
        const QString text = Fixed(v, 2);
        return v < 0 && !text.startsWith(u'-') ? QStringLiteral("-") + text : text;
    };
    if (choice == 4) return QStringLiteral("P(H ~£ ") + F(-1) + QStringLiteral(")");
    if (choice == 5) return QStringLiteral("P(H ~£ ") + F(1) + QStringLiteral(")");
    if (choice >= 6 && choice <= 8) {
        const int m = choice - 5;
        return QStringLiteral("P(") + F(-m) + QStringLiteral(" ~£ H ~£ ") + F(m) + QStringLiteral(")");
    }
    return {};
}

void PaintBinomialDialogBounds(QPainter& painter, int choice, const BinomialState& s) {
    const QString text = BinomialBoundsText(choice, s.BinomialMu, s.BinomialSigma);
    if (text.isEmpty()) return;
    Canvas canvas(painter);
    FontSymbolTextOut(canvas, text, choice <= 5 ? 80 : 55, 10, Qt::black, 12, true);
}

void PaintBinomialDialogMuSigma(QPainter& painter, int choice, const BinomialState& s) {
    if (choice < 4 || choice > 8) return;
    Canvas canvas(painter);
    FontSymbolTextOut(canvas, QStringLiteral("~m = ") + Fixed(s.BinomialMu, 2), 15, 10, Qt::black, 12, true);
    FontSymbolTextOut(canvas, QStringLiteral("~s = ") + Fixed(s.BinomialSigma, 4), 155, 10, Qt::black, 12, true);
}

void PaintBinomialResult(QPainter& painter, const BinomialState& s) {
    const QString text = BinomialResultText(s);
    if (text.isEmpty()) return;
    Canvas canvas(painter);
    canvas.SetBrushClear();
    const bool twoBounds = s.BinomialChoice == 3 || s.BinomialChoice >= 6;
    FontSymbolTextOut(canvas, text, twoBounds ? 35 : 50, 15, Maroon, 12, true);
}

}  // namespace zenoval

/*
 * Draws the wheel of fortune's table, its bar chart and the wheel itself, and puts table and chart
 * into words. The table and the chart's axes are still layers: a function that sees only a key
 * draws them, and they are kept in a LayerCache under that key. During a run the Step functions
 * draw one bar and four cells over what is there, and the Area functions give the rectangles
 * concerned. Full and stepwise drawing share Cell, WheelBar and Spins, so their results coincide.
 */
#include "WheelDraw.h"
#include <QCoreApplication>

#include <QStringList>
#include <cmath>

#include "toolkit/Canvas.h"
#include "toolkit/FixedText.h"
#include "toolkit/FormulaText.h"
#include "toolkit/DrawHelpers.h"
#include "toolkit/AxisScale.h"
#include "toolkit/LayerCache.h"
#include "toolkit/Rounding.h"

namespace zenoval {
namespace {

constexpr int TextSize = 12;

// Column and row count from 0, with the headers in row 0. The cells that change during a run are
// passed boxed, the fixed ones are not.
void Cell(Canvas& canvas, bool boxed, std::int32_t column, std::int32_t row, const QColor& colour,
          const QString& text) {
    DrawCenteredText(canvas, boxed, WheelTableColumnCentre(column), WheelTableRowCentre(row), colour, Qt::white,
                     TextSize, true, QString::fromLatin1(TableFontName), text);
}

// The share is taken of the planned N. 37 of 200 gives 18.5 percent; an N of 0 gives zero instead
// of a division by zero.
QString Share(std::int32_t count, std::int32_t N) {
    return PercentText(N > 0 ? static_cast<long double>(count) / N * 100 : 0.0L);
}

// The limit keeps every k from 0 to n inside the arrays of WheelMaxSpins + 1 entries.
std::int32_t Spins(const WheelState& s) { return std::min<std::int32_t>(s.WheelSpins, WheelMaxSpins); }

// Leaves the canvas brush indigo on the colour path, so callers save the brush before and put it
// back afterwards.
void FillBar(Canvas& canvas, const BarRect& r) {
    if (canvas.Greyscale()) {
        // The qualified name reaches the toolkit's FillBar instead of calling this function again.
        zenoval::FillBar(canvas, Rgb::Indigo, false, r.left, r.top, r.right, r.bottom);
        return;
    }
    canvas.SetBrushColor(Rgb::Indigo);
    canvas.FillRect(r.left, r.top, r.right, r.bottom);
}

}  // namespace

WheelTableKey WheelTableKeyOf(const WheelState& s) {
    // The entries above n stay zero, so states that differ only there give equal keys and share
    // one kept picture.
    WheelTableKey key{Spins(s), {}};
    // Rows beyond n are not shown.
    for (std::int32_t k = 0; k <= key.spins; ++k)
        key.percent[static_cast<std::size_t>(k)] = s.HitPercent[static_cast<std::size_t>(k)];
    return key;
}

QString PercentText(long double percent) { return FixedText(percent, 2) + QLatin1Char('%'); }

// Fills the outer columns 0 and 3 only; DrawWheelCounts fills 1 and 2. Outcome k stands in row k +
// 1 and the sum in row n + 2, so with n = 5 the outcomes take rows 1 to 6 and the sum row 7.
void DrawWheelTable(Canvas& canvas, const WheelState& s) {
    const std::int32_t n = Spins(s);
    const QString headers[4] = {QCoreApplication::translate("WheelDraw", "Ausfall (k)"),
                                QCoreApplication::translate("WheelDraw", "H = k"),
                                QCoreApplication::translate("WheelDraw", "rel.H. (h)"),
                                QCoreApplication::translate("WheelDraw", "P(H = k)")};
    for (int c = 0; c < 4; ++c) Cell(canvas, false, c, 0, Qt::black, headers[c]);
    for (std::int32_t k = 0; k <= n; ++k) {
        Cell(canvas, false, 0, k + 1, Qt::black, QString::number(k));
        Cell(canvas, false, 3, k + 1, Qt::black, PercentText(s.HitPercent[static_cast<std::size_t>(k)]));
    }
    Cell(canvas, false, 0, n + 2, Qt::black, QCoreApplication::translate("WheelDraw", "Summe"));
    // The sum is written as a constant, because the rounded percentages above it need not add up
    // to exactly 100.
    Cell(canvas, false, 3, n + 2, Qt::black, FixedText(100, 2) + QStringLiteral("%"));
}

// The shares refer to N, not to the repetitions done, so the bottom share shows progress: after 50
// of 200 it is 25 percent, and it reaches 100 only at the end.
void DrawWheelCounts(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t current) {
    const std::int32_t n = Spins(s);
    for (std::int32_t k = 0; k <= n; ++k) {
        const std::int32_t h = s.HitCounts[static_cast<std::size_t>(k)];
        Cell(canvas, true, 1, k + 1, Rgb::Indigo, QString::number(h));
        Cell(canvas, true, 2, k + 1, Qt::black, Share(h, N));
    }
    Cell(canvas, true, 1, n + 2, Qt::black, QString::number(current));
    Cell(canvas, true, 2, n + 2, Qt::black, Share(current, N));
}

// Draws the axes, the dotted grid and the labels of both axes. The pen and font stay as set here,
// so a caller that needs its own must set them again.
void DrawWheelAxes(Canvas& canvas, const WheelState& s, std::int32_t chartMaximum, int textSize) {
    Canvas::PenState& pen = canvas.Pen();
    pen.color = Qt::black;
    pen.style = Canvas::PenStyle::Solid;
    pen.width = 2;
    canvas.MoveTo(ChartLeft, ChartBase);
    canvas.LineTo(ChartLeft + ChartSize, ChartBase);
    canvas.MoveTo(ChartLeft, ChartTop);
    canvas.LineTo(ChartLeft, ChartBase);
    pen.width = 1;
    pen.style = Canvas::PenStyle::Dot;
    // The grid lines are counted down from ChartTop and the labels up from ChartBase, so they meet
    // only while the distance between the two is ten whole steps.
    constexpr std::int32_t step = ChartSize / 10;
    // Stops at 9, since the tenth line would fall on the solid base axis.
    for (std::int32_t j = 0; j <= 9; ++j) {
        canvas.MoveTo(ChartLeft - 5, ChartTop + step * j);
        canvas.LineTo(ChartLeft + ChartSize, ChartTop + step * j);
    }
    pen.style = Canvas::PenStyle::Solid;
    Canvas::FontState& font = canvas.Font();
    font.name = QString::fromLatin1(TableFontName);
    font.size = textSize;
    font.bold = true;
    // The font must be set before this, as the width is measured with it. The top value is taken
    // as the widest label: centred w / 2 to the left of ChartLeft - 5, it ends where the grid
    // lines begin.
    const std::int32_t w = canvas.TextWidth(QString::number(chartMaximum));
    // Larger labels stay inside the picture's left edge.
    const std::int32_t labelX = textSize == TextSize ? ChartLeft - 5 - w / 2 : std::max(ChartLeft - 5 - w / 2, w / 2 + 1);
    // The division drops the remainder, so the top label equals chartMaximum only for multiples of
    // ten: 250 gives 0, 25, ... 250.
    for (std::int32_t j = 0; j <= 10; ++j)
        DrawCenteredText(canvas, false, labelX, ChartBase - step * j, Qt::black, Qt::white, textSize,
                         true, QString::fromLatin1(TableFontName), QString::number(j * (chartMaximum / 10)));
    const std::int32_t n = Spins(s);
    // Every label, or with larger labels every `every`-th where they would touch.
    int every = 1;
    // One bar alone has no neighbour to measure the spacing to, hence n > 0.
    if (textSize != TextSize && n > 0) {
        const int spacing = std::max(1, BarCentre(n, 1) - BarCentre(n, 0));
        const int widest = canvas.TextWidth(QString::number(n)) + 12;
        // Rounds up, so that the labels drawn lie at least `widest` apart: widest 30 and spacing
        // 12 give (30 + 11) / 12 = 3, and 0, 3, 6 and so on are labelled.
        every = (widest + spacing - 1) / spacing;
    }
    // Larger text moves down by half its extra size, but its lower edge stays above 586. Size 20
    // would go to 563 + 4 = 567; with a text height of 40 the limit 586 - 20 - 1 = 565 wins.
    const int labelY = textSize == TextSize ? 563 : std::min(586 - canvas.TextExtent(QStringLiteral("0")).height() / 2 - 1, 563 + (textSize - TextSize) / 2);
    for (std::int32_t k = 0; k <= n; ++k)
        if (k % every == 0)
            DrawCenteredText(canvas, true, BarCentre(n, k), labelY, Rgb::Indigo, Qt::white, textSize, true,
                             QString::fromLatin1(TableFontName), QString::number(k));
}

// The chart with a free label size, drawn directly: no layer is kept, for the axes or for the
// curve.
void PaintWheelChartLabelled(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t chartMaximum,
                             bool resultsPresent, int textSize) {
    DrawWheelAxes(canvas, s, chartMaximum, textSize);
    if (resultsPresent) DrawWheelBars(canvas, s, N, chartMaximum, s.ShowDistribution, nullptr);
}

// The curve is drawn after the bars so that it lies on top. Brush and pen are handed back as they
// were found.
void DrawWheelBars(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t chartMaximum, bool curve,
                   LayerCache* still) {
    const std::int32_t n = Spins(s);
    const QColor brush = canvas.BrushColor();
    for (std::int32_t k = 0; k <= n; ++k)
        FillBar(canvas, WheelBar(n, k, s.HitCounts[static_cast<std::size_t>(k)], chartMaximum));
    canvas.SetBrushColor(brush);
    if (!curve) return;
    Canvas::PenState& pen = canvas.Pen();
    const Canvas::PenState saved = pen;
    CurvePen(canvas, Rgb::Crimson, 3);
    // One path through the curve's points, made from its key alone.
    const WheelCurveKey key{s.WheelSpins, s.SectorAngle, N, chartMaximum};
    PaintKeptCurve(canvas, still, key, [&key] {
        // The wheel is rebuilt from the key so that nothing outside it can shape the curve. If
        // WheelCurve comes to need another setting, that must join WheelCurveKey, or a kept curve
        // would be shown for the wrong settings.
        WheelState w;
        w.WheelSpins = key.spins;
        w.SectorAngle = key.sectorAngle;
        std::vector<QPoint> points;
        for (const CurvePoint& p : WheelCurve(w, key.repetitions, key.chartMaximum)) points.emplace_back(p.x, p.y);
        return points;
    });
    pen = saved;
}

namespace {
// Everything the table with its counts shows: the fixed part, the counts of
// the rows shown, the repetitions and the current one.
struct WheelCountsKey {
    WheelTableKey table;
    std::array<std::int32_t, WheelMaxSpins + 1> counts{};
    std::int32_t repetitions = 0, current = 0;
    // Compares every member, so whatever else the table comes to show has to be a member here, or
    // a change in it would not cause a new drawing.
    bool operator==(const WheelCountsKey&) const = default;
};

// Draws from the key alone, both as a layer of its own and as the ground of the table with counts.
void DrawWheelTableFixed(Canvas& c, const WheelTableKey& key) {
    WheelState w;
    w.WheelSpins = static_cast<std::uint8_t>(key.spins);
    w.HitPercent = key.percent;
    // A fresh pen keeps the grid independent of what was drawn on the canvas before.
    c.Pen() = Canvas::PenState{};
    // n + 3 rows: the header, the n + 1 outcomes from 0 to n, and the sum.
    DrawTableGrid(c, WheelTableLeft, WheelTableTop, Spins(w) + 3, 4, WheelTableRow, WheelTableColumn, true);
    DrawWheelTable(c, w);
}
}  // namespace

void PaintWheelTable(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t current, bool resultsPresent,
                     LayerCache* still) {
    if (!resultsPresent) {
        // The fixed part shows n and the probabilities only.
        PaintStill(canvas, still, WheelTableSize, WheelTableKeyOf(s), DrawWheelTableFixed);
        return;
    }
    // With the counts the whole table is one layer, copied as long as
    // nothing in it changes (a run's steps draw their cells over it); when it
    // is drawn again, its count cells come from kept pictures where they can.
    WheelCountsKey key{WheelTableKeyOf(s), {}, N, current};
    for (std::int32_t k = 0; k <= key.table.spins; ++k)
        key.counts[static_cast<std::size_t>(k)] = s.HitCounts[static_cast<std::size_t>(k)];
    // The function captures nothing, so it can draw only what the key holds; the kept picture and
    // its key cannot drift apart.
    PaintStill(canvas, still, WheelTableSize, key, [](Canvas& c, const WheelCountsKey& k) {
        DrawWheelTableFixed(c, k.table);
        WheelState w;
        w.WheelSpins = static_cast<std::uint8_t>(k.table.spins);
        w.HitCounts = k.counts;
        DrawWheelCounts(c, w, k.repetitions, k.current);
    });
}

void PaintWheelChart(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t chartMaximum,
                     bool resultsPresent, LayerCache* still) {
    // The axes show n and the top value only.
    PaintStill(canvas, still, WheelChartSize, WheelChartKey{Spins(s), chartMaximum},
               [](Canvas& c, const WheelChartKey& key) {
                   WheelState w;
                   w.WheelSpins = static_cast<std::uint8_t>(key.spins);
                   DrawWheelAxes(c, w, key.chartMaximum);
               });
    // The bars are drawn anew over the axes on each call; only the curve may come from the cache.
    if (resultsPresent) DrawWheelBars(canvas, s, N, chartMaximum, s.ShowDistribution, still);
}

// Draws the bar of k at its present height and erases nothing, so it suits a count that has grown
// since the last drawing. After a count has fallen, the whole chart must be painted.
void DrawWheelStepBar(Canvas& canvas, const WheelState& s, std::int32_t k, std::int32_t chartMaximum) {
    const QColor brush = canvas.BrushColor();
    FillBar(canvas, WheelBar(Spins(s), k, s.HitCounts[static_cast<std::size_t>(k)], chartMaximum));
    canvas.SetBrushColor(brush);
}

// Draws the four cells that one repetition changes: count and share in the row of k, and i with
// its share in the sum row. i is the number of repetitions done.
void DrawWheelStepCells(Canvas& canvas, const WheelState& s, std::int32_t k, std::int32_t i, std::int32_t N) {
    const std::int32_t h = s.HitCounts[static_cast<std::size_t>(k)];
    Cell(canvas, true, 1, k + 1, Rgb::Indigo, QString::number(h));
    Cell(canvas, true, 2, k + 1, Qt::black, Share(h, N));
    const std::int32_t bottom = Spins(s) + 2;
    Cell(canvas, true, 1, bottom, Qt::black, QString::number(i));
    Cell(canvas, true, 2, bottom, Qt::black, Share(i, N));
}

// The rectangle that DrawWheelStepBar fills, limited to the picture's top and the base line. A
// count of zero, whose top lies on the base, gives an empty rectangle.
QRect WheelStepBarArea(const WheelState& s, std::int32_t k, std::int32_t chartMaximum) {
    const BarRect r = WheelBar(Spins(s), k, s.HitCounts[static_cast<std::size_t>(k)], chartMaximum);
    const int top = std::max(0, std::min(r.top, ChartBase));
    // These QRect corners are inclusive while a bar's right and bottom are not, hence the - 1:
    // left 100 and right 120 cover the pixels 100 to 119.
    return QRect(QPoint(r.left, top), QPoint(r.right - 1, ChartBase - 1));
}

// One rectangle around both rows that DrawWheelStepCells touches, columns 1 and 2 only. It
// includes the rows between: with n = 5 and k = 2 it runs from row 3 to row 7.
QRect WheelStepCellsArea(const WheelState& s, std::int32_t k) {
    const int left = WheelTableLeft + WheelTableColumn, right = WheelTableLeft + 3 * WheelTableColumn;
    const QRect row(left, WheelTableTop + WheelTableRow * (k + 1), right - left, WheelTableRow);
    const QRect bottom(left, WheelTableTop + WheelTableRow * (Spins(s) + 2), right - left, WheelTableRow);
    return row.united(bottom);
}

// Draws the two sectors, then the pointer over them. Angles are in degrees from the right-hand
// horizontal, and the painter's state is restored at the end.
void DrawWheelPicture(QPainter& painter, std::int32_t sectorAngle, std::int32_t pointerAngle) {
    constexpr int cx = 75, cy = 75;
    // The circle's box (10, 10)-(140, 140), right and bottom left out: pixels
    // 10..139, symmetric about the centre (75, 75), with the edges just
    // inside the box so that the outline keeps to those pixels.
    const QRectF circle(10.01, 10.01, 129.98, 129.98);
    // The pixel at a given angle and radius. As y grows downwards on the screen, sign -1 turns
    // counter-clockwise and 1 clockwise: 90 degrees at radius 45 is (75, 30) with -1 and (75, 120)
    // with 1.
    auto point = [](long double degrees, int r, int sign) {
        const long double rad = degrees * 3.14159265358979323846L / 180;
        const float c = std::cos(static_cast<float>(rad)), s = std::sin(static_cast<float>(rad));
        return QPoint(cx + RoundHalfEven(static_cast<long double>(r) * c),
                      cy + sign * RoundHalfEven(static_cast<long double>(r) * s));
    };
    // The direction of a pie's edge point, in the painter's degrees (counter-clockwise).
    auto direction = [](QPoint p) {
        const double a = std::atan2(static_cast<double>(cy - p.y()), static_cast<double>(p.x() - cx)) * 180 / M_PI;
        return a < 0 ? a + 360 : a;
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    auto pie = [&](const QColor& colour, int from, int to) {
        const int span = to - from;
        if (span <= 0) return;  // an empty sector draws nothing
        painter.setBrush(colour);
        // A full circle starts and ends at the same point, and drawPie would add a radius line, so
        // it is drawn as an ellipse.
        if (span >= 360) {
            painter.drawEllipse(circle);
            return;
        }
        // The edges are taken from whole pixels at radius 135, well outside the circle, where
        // rounding shifts the angle less than it would on the rim.
        const double a = direction(point(from, 135, -1));
        double b = direction(point(to, 135, -1));
        // An end at 360 degrees comes back as 0. For a sector from 90 to 360, b becomes 360 and
        // the span 270, which drawPie takes in sixteenths of a degree as 4320.
        if (b <= a) b += 360;
        painter.drawPie(circle, static_cast<int>(std::lround(a * 16)), static_cast<int>(std::lround((b - a) * 16)));
    };
    pie(Sector1Color, 0, sectorAngle);
    pie(Sector2Color, sectorAngle, 360);
    // The pointer.
    QPen thick(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(thick);
    painter.drawEllipse(QRect(71, 71, 7, 7));
    const QPoint c(cx, cy);
    // The tip lies 45 from the centre, the tail 20 on the opposite side. At angle 0 that is (120,
    // 75) and (55, 75); the head's two strokes run back to radius 35, five degrees to either side.
    const QPoint tip = point(pointerAngle, 45, 1);
    painter.drawLine(c, point(pointerAngle + 180, 20, 1));
    painter.drawLine(c, tip);
    painter.drawLine(tip, point(pointerAngle - 5, 35, 1));
    painter.drawLine(tip, point(pointerAngle + 5, 35, 1));
    painter.restore();
}

// Says in words what PaintWheelTable shows, with the same limit on n and the same rounding.
// Without results the counts, N and current are left out.
QString WheelTableSummary(const WheelState& s, std::int32_t N, std::int32_t current, bool resultsPresent) {
    const std::int32_t n = Spins(s);
    QStringList rows;
    rows << QCoreApplication::translate("WheelDraw", "Tabelle für n = %1 Drehungen, Winkel %2°").arg(n).arg(s.SectorAngle);
    if (resultsPresent)
        rows << QCoreApplication::translate("WheelDraw", "nach %1 von %2 Wiederholungen").arg(current).arg(N);
    for (std::int32_t k = 0; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        QString row = QStringLiteral("k = %1: ").arg(k);
        if (resultsPresent)
            row += QCoreApplication::translate("WheelDraw", "H = %1, h = %2, ").arg(s.HitCounts[i]).arg(Share(s.HitCounts[i], N));
        rows << row + QCoreApplication::translate("WheelDraw", "P(H = k) = %1").arg(PercentText(s.HitPercent[i]));
    }
    if (resultsPresent)
        rows << QCoreApplication::translate("WheelDraw", "Summe: H = %1, h = %2").arg(current).arg(Share(current, N));
    return rows.join(QStringLiteral("; "));
}

QString WheelChartSummary(const WheelState& s, std::int32_t chartMaximum, bool resultsPresent) {
    QString text = QCoreApplication::translate("WheelDraw", "Säulendiagramm der Häufigkeiten H für k = 0 bis %1, Achse bis %2")
                       .arg(Spins(s))
                       .arg(chartMaximum);
    // Returns before the counts are read, as they mean nothing without a run.
    if (!resultsPresent) return text + QCoreApplication::translate("WheelDraw", "; noch keine Ergebnisse");
    std::int32_t mostK = 0;
    // A strict comparison keeps the smallest k on a tie: counts 3, 7, 7 name k = 1 with H = 7.
    for (std::int32_t k = 1; k <= Spins(s); ++k)
        if (s.HitCounts[static_cast<std::size_t>(k)] > s.HitCounts[static_cast<std::size_t>(mostK)]) mostK = k;
    text += QCoreApplication::translate("WheelDraw", "; höchste Säule bei k = %1 mit H = %2")
                .arg(mostK)
                .arg(s.HitCounts[static_cast<std::size_t>(mostK)]);
    if (s.ShowDistribution) text += QCoreApplication::translate("WheelDraw", "; mit Kurve der Normalverteilung");
    return text;
}

}  // namespace zenoval

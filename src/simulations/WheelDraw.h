#pragma once
// The pictures of the wheel of fortune: the frequency table, the bar chart
// with its axes and curve, the update after one repetition, and the small
// wheel of the start-values dialog.
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <array>

#include "WheelModel.h"

namespace zenoval {

class Canvas;
class LayerCache;

inline constexpr QSize WheelTableSize{396, 586};
inline constexpr QSize WheelChartSize{586, 586};
inline constexpr QSize WheelPictureSize{150, 150};

// What the still layers and the curve show: their keys among the kept
// pictures.
struct WheelTableKey {
    std::int32_t spins = 0;                                 // n
    std::array<float, WheelMaxSpins + 1> percent{};         // 100 b(n; p; k), k <= n
    bool operator==(const WheelTableKey&) const = default;
};
WheelTableKey WheelTableKeyOf(const WheelState& s);
struct WheelChartKey {
    std::int32_t spins = 0;
    std::int32_t chartMaximum = 0;
    bool operator==(const WheelChartKey&) const = default;
};
struct WheelCurveKey {
    std::uint8_t spins = 0;
    std::int32_t sectorAngle = 0;
    std::int32_t repetitions = 0;  // N
    std::int32_t chartMaximum = 0;
    bool operator==(const WheelCurveKey&) const = default;
};

// "17,62%"
QString PercentText(long double percent);

// The whole table of accepted start values: grid, fixed part, and the counts
// of N repetitions (current of them done) when results are present. The grid
// and fixed part come from the cache when one is given.
void PaintWheelTable(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t current, bool resultsPresent,
                     LayerCache* still = nullptr);
// The whole chart of accepted start values: axes and scale, and the bars
// (with the curve) when results are present. The axes and scale come from the
// cache when one is given.
void PaintWheelChart(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t chartMaximum,
                     bool resultsPresent, LayerCache* still = nullptr);

// What the table and the chart show, as plain text for assistive tools:
// each row of the table, and the chart's range and highest bar (for a wheel
// whose start values were accepted; N repetitions of which current are done).
QString WheelTableSummary(const WheelState& s, std::int32_t N, std::int32_t current, bool resultsPresent);
QString WheelChartSummary(const WheelState& s, std::int32_t chartMaximum, bool resultsPresent);
// Header, k column, probabilities and the bottom row's labels.
void DrawWheelTable(Canvas& canvas, const WheelState& s);
// Columns 1 and 2 for every k and the bottom row.
void DrawWheelCounts(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t current);
// Axes, grid and labels for the given top value, the labels in textSize
// points at 96 dpi (the window's 12). Larger labels keep to the picture and
// apart: a k label is left out where it would touch its neighbour.
void DrawWheelAxes(Canvas& canvas, const WheelState& s, std::int32_t chartMaximum, int textSize = 12);
// The chart drawn at its own geometry with labels of textSize, without kept
// layers: the chart laid out for a small place.
void PaintWheelChartLabelled(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t chartMaximum,
                             bool resultsPresent, int textSize);
// Every bar, and the curve when asked (kept in the cache's runs when one is given).
void DrawWheelBars(Canvas& canvas, const WheelState& s, std::int32_t N, std::int32_t chartMaximum, bool curve,
                   LayerCache* still = nullptr);

// After repetition i gave k hits: the bar of k (chart) ...
void DrawWheelStepBar(Canvas& canvas, const WheelState& s, std::int32_t k, std::int32_t chartMaximum);
// ... and the row of k and the bottom row (table).
void DrawWheelStepCells(Canvas& canvas, const WheelState& s, std::int32_t k, std::int32_t i, std::int32_t N);
// The areas those two change: the bar's column down to the base, and the
// count cells of row k + 1 and the bottom row.
QRect WheelStepBarArea(const WheelState& s, std::int32_t k, std::int32_t chartMaximum);
QRect WheelStepCellsArea(const WheelState& s, std::int32_t k);

// The wheel of the start-values dialog: sector 1 from 0 to alpha degrees
// counter-clockwise, sector 2 the rest, and the pointer at pointerAngle
// (clockwise from the right).
inline const QColor Sector1Color{255, 0, 102};
inline const QColor Sector2Color{102, 153, 51};
void DrawWheelPicture(QPainter& painter, std::int32_t sectorAngle, std::int32_t pointerAngle);

}  // namespace zenoval

#pragma once
// The frame of a graph: where its axes stand in pixels and how world values
// map onto them. Built from a AxisMapping, it places the columns of x
// values, the rows of y values (y upwards from the horizontal axis) and the
// heights of bars, with the rounding the pictures use (half to even).
#include <QColor>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "AxisMapping.h"
#include "Rounding.h"

namespace zenoval {

class Canvas;

struct GraphFrame {
    int left = 0, top = 0;       // the top of the vertical axis
    int width = 0, height = 0;   // horizontal axis' length, vertical axis' length
    int originX = 0;             // pixel column of x = 0
    int unitX = 1, unitY = 1;    // pixels per world unit

    int AxisY() const { return top + height; }
    int Right() const { return left + width; }
    // The column of x: the origin's column plus the rounded offset.
    int X(long double x) const { return originX + RoundHalfEven(static_cast<long double>(unitX) * x); }
    // Pixels a value stands above the horizontal axis, and its row.
    int Height(long double y) const { return RoundHalfEven(y * unitY); }
    int Y(long double y) const { return AxisY() - Height(y); }
    bool operator==(const GraphFrame&) const = default;
};

// The frame of a mapping: its rectangle is the axes' extent, its origin's
// row the horizontal axis.
GraphFrame GraphFrameOf(const AxisMapping& k);

// A frame with its axes' corner (left, top), their lengths, the world x at
// the left edge and the pixels per unit of x and y, through MakeAxisMapping.
GraphFrame MakeGraphFrame(int left, int top, int width, int height, float xAtLeft, int unitX, int unitY);

// The two axes, 2 pixels wide and black: up the left edge and along the bottom.
void DrawGraphAxes(Canvas& canvas, const GraphFrame& f);

// Dotted horizontal grid lines at step, 2 step, ... (count lines), from 5
// pixels left of the vertical axis to the right end of the horizontal one.
// The pen stays dotted afterwards.
void DrawGraphGrid(Canvas& canvas, const GraphFrame& f, long double step, int count);

// The grid lines' labels ("0,02") centred 25 pixels left of the axis: at
// every line while the lines stand at least a label's height apart, else at
// every second line (third, ...), so that no two labels touch; with
// `decimals` decimals each.
void DrawGraphYLabels(Canvas& canvas, const GraphFrame& f, long double step, int count, int decimals = 2);

// Labels of x = first, first + step, ... (count labels) centred `below`
// pixels under the horizontal axis, on a white box when boxed. Where
// neighbouring labels would touch, only every second (4th, 10th, 20th) step's
// label is drawn, at the multiples of that wider step.
void DrawGraphXLabels(Canvas& canvas, const GraphFrame& f, int first, int step, int count, int below,
                      const QColor& colour, bool boxed, const std::function<QString(int)>& text);

// The pixels per unit of y of a frame laid out at another height than the
// window's: as many as keep the window's top value at the top of the axis.
int ScaledUnit(int windowUnit, int height, int windowHeight);

// The columns a row of texts has taken, for leaving out a text that would
// touch another in a graph laid out smaller than its window.
class TextRow {
public:
    // Takes [x1, x2) and returns true when it keeps `gap` pixels from every
    // interval taken before; returns false (and takes nothing) otherwise.
    bool Take(int x1, int x2, int gap = 4);

private:
    std::vector<std::pair<int, int>> taken_;
};

}  // namespace zenoval

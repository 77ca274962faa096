#pragma once
// The pictures of the normal window: the graph of sigma P(H = k) over the z
// scale with the standard normal curve and the shaded event, the heading, the
// mu and sigma boxes and the result line; and the boxes of its probability
// dialog.
#include <QPainter>
#include <QRegion>
#include <QString>
#include <optional>
#include <vector>

#include "NormalModel.h"
#include "toolkit/FloodFill.h"
#include "toolkit/FormulaText.h"
#include "toolkit/LayerCache.h"

namespace zenoval {

class Canvas;

inline constexpr QSize NormalGraphSize{1005, 560};

// The frame of the graph: left, top, height and width of the axes.
struct NormalFrame {
    int left = 50, top = 5, height = 510, width = 930;
    // The picture around it: the window's margins on every side.
    QSize Size() const { return {left + width + 25, top + height + 45}; }
    bool operator==(const NormalFrame&) const = default;
};
inline constexpr NormalFrame NormalGraphFrame{};
// The frame of a graph laid out at a size of its own: the window's margins
// around the axes, the axes filling the rest; z = -3,5 .. 3,65 along them in
// whole pixels per unit of z, the window's top value at the top.
NormalFrame NormalFrameOf(QSize size);

// Row of the curve at pixel column x (50..960 with the usual frame).
int NormalCurveY(int x, const NormalFrame& f = NormalGraphFrame);

// The white background first, unless the caller has filled it already.
void DrawNormalAxes(Canvas& canvas, int L, int T, int H, int W, bool fillBackground = true);
void DrawNormalCurve(Canvas& canvas, int L, int T, int H, int W);
// The bound lines of the chosen event (the outline of its shading).
void DrawNormalBoundLines(Canvas& canvas, const NormalState& s, int L, int T, int H, int W);

// The event's bounds as k values ("k = 240"), written over the top of each
// bound line: for figures and sheets (the window writes none).
void DrawNormalBoundValues(Canvas& canvas, const NormalState& s, const NormalFrame& f = NormalGraphFrame);
// The texts DrawNormalBoundValues writes, the lower bound first.
std::vector<QString> NormalBoundValueTexts(const NormalState& s);

// Where the shading's flood fill starts, looked up in the picture drawn so
// far: nothing when the event gets no shading. The fill always starts on a
// white pixel under the curve, so it never spills into the background.
std::optional<QPoint> NormalShadingSeed(const NormalState& s, const QImage& picture,
                                        const NormalFrame& f = NormalGraphFrame);
// The filled runs of the shading: the outline of its area (axes, curve and
// bound lines) is drawn into a scratch image and flood filled there from the
// seed. The runs are the pixels the fill turns apricot in the whole picture,
// the grid's dots aside.
std::vector<FillSpan> NormalShadingSpans(const NormalState& s, const NormalFrame& f = NormalGraphFrame);

// What the screen keeps of the graph between repaints: the still layer
// (axes, grid, texts and the curve, which do not depend on n and p: its key
// is empty) and the shading of the last result, computed once per result.
struct NormalStillKey {
    bool operator==(const NormalStillKey&) const = default;
};
struct NormalShadingKey {
    bool valid = false;
    int choice = 0;
    float z1 = 0, z2 = 0;
    bool operator==(const NormalShadingKey&) const = default;
};

// The axes, grid, texts and the curve on a white background.
void DrawNormalStill(Canvas& canvas);

// The whole graph onto any painter (screen, image, printer, PDF): axes,
// curve and, with an accepted result, the bound lines and the shading.
// With a cache, the screen copies the still layer and the kept shading; a
// document is always drawn afresh as vectors. Another frame than the
// window's lays the graph out afresh at its size (see NormalFrameOf), the
// sigma texts under the axis left out where they would touch another.
void PaintNormalGraph(Canvas& canvas, const NormalState& s, LayerCache* cache = nullptr,
                      const NormalFrame& frame = NormalGraphFrame);

void PaintNormalHeading(Canvas& canvas);
// The heading as one line of plain text, for assistive tools.
QString NormalHeadingText();
void PaintNormalMu(Canvas& canvas, const NormalState& s);
void PaintNormalSigma(Canvas& canvas, const NormalState& s);

// The result line's text with its markup, empty while no result is valid,
// and its x position in the result box.
QString NormalResultText(const NormalState& s);
// The mu and sigma boxes' texts with their markup ("~m = 500").
QString NormalMuText(const NormalState& s);
QString NormalSigmaText(const NormalState& s);
// What the window's pictures show, as plain text for assistive tools: n, p,
// mu, sigma and, with a result, the shaded event with its value and z range.
QString NormalSummary(const NormalState& s);
int NormalResultX(int choice);
void PaintNormalResult(Canvas& canvas, const NormalState& s);

// z with 2 decimals, a minus written as the dash "–" ("–0,89", "0,89").
QString NormalZText(float z);

// The probability dialog's boxes: n, mu and sigma; the z values of the
// chosen event (from the bound fields' texts for choices 1..3); and the event
// with its bounds mu +- j sigma for choices 4..8. The ...Texts functions
// give a box's texts with their x positions, which a reader reads too.
std::vector<PlacedText> NormalDialogCountTexts(const NormalState& s);
void PaintNormalDialogCount(Canvas& canvas, const NormalState& s);
std::vector<PlacedText> NormalDialogZTexts(int choice, const QString& lowerText, const QString& upperText,
                                           const NormalState& s);
void PaintNormalDialogZ(Canvas& canvas, int choice, const QString& lowerText, const QString& upperText,
                        const NormalState& s);
QString NormalBoundsText(int choice, float mu, float sigma);
void PaintNormalDialogBounds(Canvas& canvas, int choice, const NormalState& s);

}  // namespace zenoval

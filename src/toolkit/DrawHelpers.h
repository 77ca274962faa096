#pragma once
// Centred labels and table grids.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

namespace zenoval {

class Canvas;

// Text centred on (X, Y); with Boxed a rectangle in BoxColor 5 pixels wider
// on each side is filled behind it. The brush colour is restored afterwards.
void DrawCenteredText(Canvas& canvas, bool Boxed, std::int32_t X, std::int32_t Y,
                      const QColor& TextColor, const QColor& BoxColor, std::int32_t Size,
                      bool Bold, const QString& FontName, const QString& Text);

// A histogram bar filling [x1, x2) x [y1, y2) in `colour`, the brush left
// clear. In a greyscale document a bar is plain light grey with a dark
// outline (lighter for a light colour, so that neighbours stay apart), and a
// marked bar dark grey, hatched with mid-grey lines and outlined dark: on a
// black-and-white copy it stays apart from every plain bar, also where a
// copier blurs the hatching into its mean.
void FillBar(Canvas& canvas, const QColor& colour, bool marked, int x1, int y1, int x2, int y2);
// The grey levels a greyscale document gives bars: plain and marked.
// (A bar of at most 4 pixels is filled in the narrow greys, without an outline.)
inline constexpr int GreyPlainBar = 214, GreyPlainBarLight = 236, GreyMarkedBar = 60, GreyMarkedHatch = 150;
inline constexpr int GreyNarrowBar = 165, GreyNarrowBarLight = 190;

// Sets the pen for a curve: solid `colour` of `width`, or in a greyscale
// document black in long dashes.
void CurvePen(Canvas& canvas, const QColor& colour, int width);

// The brush of a shaded area: `colour`, or in a greyscale document light
// grey hatched with dark lines; fills the path with it.
void FillShadedPath(Canvas& canvas, const QPainterPath& path, const QColor& colour);

// Rows x Cols cells with the top-left corner (X, Y). The line under the header
// row is 2 pixels wide, and with ThickBeforeLast also the line above the last row.
void DrawTableGrid(Canvas& canvas, std::int32_t X, std::int32_t Y, std::int32_t Rows,
                   std::int32_t Cols, std::int32_t RowHeight, std::int32_t ColWidth,
                   bool ThickBeforeLast);

// A picture of logicalSize drawn for a screen of the given device pixel
// ratio: the image has logicalSize times the ratio in pixels, carries the
// ratio, and draw paints in logical coordinates onto a white ground. At the
// ratio 1 it is exactly draw's picture on a plain image.
QImage DrawAtPixelRatio(QSize logicalSize, qreal ratio, const std::function<void(QPainter&)>& draw);

// Switches Caps Lock off where the platform allows it (X11); otherwise nothing.
void ReleaseCapsLock();

}  // namespace zenoval

#pragma once
// A figure alone (a window's graph box, or any picture drawn by one routine)
// written at a physical size: PNG and JPEG at a density, SVG and PDF as
// vectors whose header carries the size.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>

#include "export/PictureExport.h"
#include "toolkit/Canvas.h"

class QPainter;
class QWidget;

namespace zenoval {

// Draws the figure in its own pixels (0, 0) .. logical size, on any painter:
// the window's picture routine, so that texts stay texts in a document.
// Draws a figure for a medium: the screen's own pixels, or a document drawn
// afresh as vectors.
using FigureDraw = std::function<void(QPainter&, Medium)>;

// Draws a figure laid out afresh at a logical size of its own (the size is
// its pixels (0, 0) .. size), for a figure whose picture routine can do so.
using FigureLayoutDraw = std::function<void(QPainter&, Medium, QSize)>;

// The pixel size of a figure's labels, and the logical pixels per point of
// a figure laid out for its size: 16-pixel labels then come out at 10 points.
inline constexpr int FigureLabelPixels = 16;
inline constexpr double FigureLayoutPixelsPerPoint = 1.6;

// The logical size to lay a figure out at for its size in millimetres: its
// own (`own`) where its labels come out at 9 points or more, else the size
// at which they come out at 10 points (at least 200 x 120 pixels, where
// smaller figures' labels stay smaller).
QSize FigureLayoutSize(QSize own, QSizeF millimetres);
// The points a label of the figure's pixels comes out at when `logical`
// pixels are drawn at `millimetres`, keeping their proportions.
double FigureLabelPoints(QSize logical, QSizeF millimetres);

struct FigureGeometry {
    QSize logical;           // the figure's own pixels (the box's size)
    QSizeF millimetres;      // the file's size
    int dpi = 96;            // pixels per inch of PNG and JPEG
    // The pixels of a PNG or JPEG file: the size at the density, at least 1.
    QSize Pixels() const;
};

// The size of a figure of `logical` pixels asked for as width and/or height
// in millimetres (0: not given): one of them keeps the figure's proportions;
// neither gives the figure at 96 pixels to the inch.
QSizeF FigureMillimetres(QSize logical, double widthMm, double heightMm);

// Where the figure stands inside an area: as large as fits, keeping its
// proportions, centred.
QRectF FittedRect(QSizeF figure, const QRectF& area);

// The figure as a picture of Pixels(), white around it; at 96 dpi and its
// own size it is painted directly, as the window paints it, otherwise drawn
// afresh at the scale so that lines and texts grow with it. The picture
// carries its density.
QImage FigureImage(const FigureDraw& draw, const FigureGeometry& g);
// The figure as an SVG drawing whose width and height are in millimetres.
QByteArray FigureSvg(const FigureDraw& draw, const FigureGeometry& g, const QString& title);
// The figure as a one-page PDF whose page is the figure.
QByteArray FigurePdf(const FigureDraw& draw, const FigureGeometry& g, const QString& title);

// Writes the figure as a file of that kind with the safe writing of every
// save: false with the German reason in *error.
bool WriteFigure(FormFile kind, const FigureDraw& draw, const FigureGeometry& g, const QString& title,
                 const QString& path, QString* error);

// The save menu's "nur Grafik": asks for a file name (PNG, SVG or PDF, by
// its extension; PNG without one) and writes the graph box alone at its own
// size, drawn by its picture routine; a failure ends in the error box.
void SaveFigureOf(QWidget* window, QWidget* box, const QString& proposedName);

// A PDF page size in points as the writer wrote it ("[0 0 340 227]" with six
// decimals), set to the exact size without moving any byte: a page of a whole
// number of points would be up to 0,18 mm off the size asked for.
void SetExactMediaBox(QByteArray& pdf, QSizeF points);

}  // namespace zenoval

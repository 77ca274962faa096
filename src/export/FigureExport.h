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
#include <memory>

#include "export/DocumentWriter.h"
#include "export/PictureExport.h"
#include "toolkit/Canvas.h"
#include "toolkit/ModuleFigures.h"

class QPainter;
class QWidget;

namespace zenoval {

// FigureDraw, FigureLayoutDraw, FigureLayoutSize, FigureLabelPoints and
// FittedRect come with the document writer.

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

// The figure alone on a page of the file's size, fitted keeping its
// proportions on white: for a picture (PNG, JPEG) a page of Pixels() at the
// density, for SVG and PDF a page in hundredths of a millimetre.
DocumentPage FigurePage(FormFile kind, const FigureDraw& draw, const FigureGeometry& g, const QString& title);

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
// its extension; PNG without one), then for its size (remembered for the
// next time), and writes the graph box alone in the document scheme: at its
// own size drawn by its picture routine, at a width laid out afresh for it by
// the module's figure face where one is given and its part can be laid out
// (else scaled); a failure ends in the error box.
void SaveFigureOf(QWidget* window, QWidget* box, const QString& proposedName,
                  DocumentScheme scheme = DocumentScheme::Colour,
                  std::shared_ptr<const ModuleFigures> figures = nullptr, ModulePart part = ModulePart::Graph);

}  // namespace zenoval

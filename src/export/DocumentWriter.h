#pragma once
// One writer for every kind of file and page: a page of a size with placed
// figures, pictures and texts on it, written as a PDF page, an SVG drawing,
// a PNG or JPEG picture at a density, or printed on a printer's page.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPicture>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "export/CsvTable.h"
#include "toolkit/Canvas.h"

class QPainter;
class QPrinter;

namespace zenoval {

// The kinds of file a page is written to.
enum class FormFile { Jpeg, Pdf, Svg, Png };

// Draws a figure in its own pixels (0, 0) .. logical size, on any painter,
// for a medium: the screen's own pixels, or a document drawn afresh as
// vectors whose texts stay texts.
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

// Renders a widget and all inside it for a medium, as a picture (marks that
// belong to the screen alone left out), at `offset` of the painter.
void RenderWidget(QWidget* widget, QPainter& painter, Medium medium, QPoint offset = {},
                  QWidget::RenderFlags flags = QWidget::DrawChildren,
                  DocumentScheme scheme = DocumentScheme::Colour);
// A widget as a figure: its picture routine is its rendering for the medium
// in the document scheme.
FigureDraw WidgetFigure(QWidget* widget, DocumentScheme scheme = DocumentScheme::Colour);

// Where a figure stands inside an area: as large as fits, keeping its
// proportions, centred.
QRectF FittedRect(QSizeF figure, const QRectF& area);

// A rectangle of the page filled with a colour.
struct PageFill {
    QRectF rect;
    QColor colour;
};

// A text set in a rectangle of the page, aligned and wrapped by Qt's text
// flags.
struct PageText {
    QRectF rect;
    QString text;
    QFont font;
    int flags = Qt::AlignLeft | Qt::AlignTop;
    QColor colour = Qt::black;
};

// A picture of pixels drawn into a rectangle of the page.
struct PageImage {
    QRect rect;
    QImage image;
};

// A figure placed on the page.
struct PageFigure {
    enum class Placement {
        OwnPixels,  // drawn as it is at the place's top-left, unscaled and unclipped
        Centred,    // fitted into the place keeping its proportions, centred
        TopLeft,    // fitted into the place keeping its proportions, at its top-left
    };
    QSize logical;             // the figure's own pixels
    FigureDraw draw;           // its picture routine (or empty, see recorded)
    QPicture recorded;         // its drawing recorded at its own pixels, where draw is empty
    // Where the figure's labels would come out under 9 points in its
    // fitted rectangle, this lays it out afresh at FigureLayoutSize for a
    // document, drawn into the same rectangle (may be empty).
    FigureLayoutDraw drawAt;
    QRectF place;
    Placement placement = Placement::Centred;
    Medium medium = Medium::Document;  // what draw is called for
    // Drawn once as commands for a document and played at the scale, so
    // that nothing kept as pixels is stretched (with smoothed edges).
    bool replayed = false;
    std::optional<QColor> background;  // filled over the whole place first
};

using PageItem = std::variant<PageFill, PageText, PageImage, PageFigure>;

// A page and what stands on it, in the page's units (`resolution` of them
// to the inch).
struct DocumentPage {
    QSizeF size;               // the page; an SVG drawing's size and view box, a picture's logical size
    int resolution = 96;       // units per inch
    QString title;             // a PDF's or SVG drawing's title
    // A PDF's paper; invalid: `size` at the resolution, as an exact size.
    QPageSize paper;
    // A PDF's media box set to these exact points (see SetExactMediaBox);
    // empty: as the PDF writer wrote it.
    QSizeF exactMediaBoxPoints;
    // Pictures (PNG, JPEG): the pixels per unit, the density written in
    // the file, and whether the picture carries that density while it is
    // drawn (a recorded figure would be played scaled by it once more).
    qreal devicePixelRatio = 1;
    int dpi = 96;
    bool densityWhileDrawing = false;
    QColor pictureBackground = Qt::white;
    std::vector<PageItem> items;
};

// Draws the page's items in order on a painter whose coordinates are the
// page's units.
void DrawPage(QPainter& painter, const DocumentPage& page);

// A font's metrics on a document page of `resolution` units to the inch, to
// lay texts out before the page is written.
QFontMetricsF DocumentFontMetrics(const QFont& font, int resolution);

// The page as a picture of size x devicePixelRatio pixels, carrying its density.
QImage PagePicture(const DocumentPage& page);
// The page as an SVG drawing; empty when it could not be made.
QByteArray PageSvg(const DocumentPage& page);
// The page as a one-page PDF document; empty when it could not be made.
QByteArray PagePdf(const DocumentPage& page);
// Pages of one paper size as one PDF document, the first page's title its
// title; empty when it could not be made or there are none.
QByteArray PagesPdf(const std::vector<DocumentPage>& pages);
// The page's items on one page of an already set-up printer: false with the
// German reason in *error.
bool PrintPage(QPrinter& printer, const DocumentPage& page, QString* error);

// Writes the page as a file of that kind with the safe writing of every
// save (JPEG through libjpeg, PNG through the PNG encoder): false with the
// German reason in *error.
bool WritePage(FormFile kind, const DocumentPage& page, const QString& path, QString* error);

// Writes a finished picture as a JPEG or PNG file carrying `dpi` as its
// density, with the safe writing of every save.
bool WritePicture(FormFile kind, const QImage& picture, int dpi, const QString& path, QString* error);
// Writes a table as a CSV file with the safe writing of every save.
bool WriteCsv(const CsvTable& table, const QString& path, QString* error);

// A PDF page size in points as the writer wrote it ("[0 0 340 227]" with six
// decimals), set to the exact size without moving any byte: a page of a whole
// number of points would be up to 0,18 mm off the size asked for.
void SetExactMediaBox(QByteArray& pdf, QSizeF points);

}  // namespace zenoval

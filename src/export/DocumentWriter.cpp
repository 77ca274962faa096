/*
 * Draws a page description onto a picture, an SVG or PDF document, or a printer. The outputs share
 * DrawPage, which hands figures on to DrawFigure, so a change there shows in every format. Each
 * maker sets up its device first, since size, resolution and layout must stand before the painter
 * begins, and uses the result only after the painter has ended. WritePage picks the maker for a
 * file kind and passes the bytes to the file writers; empty bytes or false signal failure along
 * the way.
 */
#include "DocumentWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "FileWriter.h"
#include "JpegWriter.h"
#include "PngWriter.h"

namespace zenoval {
namespace {

constexpr double MmPerInch = 25.4;

// Joins several lambdas into one visitor by inheriting their call operators. In DrawPage this
// makes std::visit fail to compile when a new kind of PageItem has no lambda.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Images store whole dots per metre, so the density is rounded: 96 dpi becomes 3780, 300 dpi
// becomes 11811. WritePicture compares against the same rounding.
void SetDensity(QImage& image, int dpi) {
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

// Plays a recorded drawing into `at` of the page: stretched from its own
// pixels, clipped to them. A picture is played scaled by the device's
// density over its own: undone here.
void PlayScaled(QPainter& painter, const QRectF& at, QSize logical, double density,
                const std::function<void(QPainter&)>& play) {
    painter.save();
    painter.translate(at.topLeft());
    painter.scale(at.width() / logical.width() * density, at.height() / logical.height() * density);
    painter.setClipRect(QRect(QPoint(), logical));
    play(painter);
    painter.restore();
}

// OwnPixels figures are drawn unscaled and finish early. The others get a fitted rectangle and
// then take the first path that applies: a fresh layout, the stored recording, a recording made
// now, or a direct call of the draw routine.
void DrawFigure(QPainter& painter, const PageFigure& figure, int resolution) {
    if (figure.background) painter.fillRect(figure.place, *figure.background);
    const auto drawOwn = [&figure](QPainter& p, Medium medium) {
        if (figure.draw)
            figure.draw(p, medium);
        else
            p.drawPicture(0, 0, figure.recorded);
    };
    if (figure.placement == PageFigure::Placement::OwnPixels) {
        if (figure.place.topLeft().isNull()) {
            drawOwn(painter, figure.medium);
        } else {
            painter.save();
            painter.translate(figure.place.topLeft());
            drawOwn(painter, figure.medium);
            painter.restore();
        }
        return;
    }
    // FittedRect centres the figure; TopLeft keeps the fitted size and only moves it.
    QRectF at = FittedRect(QSizeF(figure.logical), figure.place);
    if (figure.placement == PageFigure::Placement::TopLeft) at.moveTopLeft(figure.place.topLeft());
    const int deviceDpi = painter.device() ? painter.device()->logicalDpiX() : resolution;
    const auto playPicture = [&](const QPicture& picture, QSize logical) {
        // A picture recorded at 96 dpi and played on a 1200 dpi device gives 96 / 1200 = 0.08.
        const double density = double(picture.logicalDpiX()) / deviceDpi;
        PlayScaled(painter, at, logical, density, [&picture](QPainter& p) { p.drawPicture(0, 0, picture); });
    };
    // Laid out afresh at its place's size where its own layout's labels
    // would come out small there.
    if (figure.drawAt) {
        // The fitted rectangle is in page units and the layout is chosen in millimetres: 480 units
        // at 96 to the inch are 127 mm. Getting the figure's own size back means its labels are
        // large enough, and the ordinary paths below are used.
        const QSize size = FigureLayoutSize(figure.logical, at.size() * MmPerInch / double(resolution));
        if (size != figure.logical) {
            QPicture relaid;
            QPainter recorder(&relaid);
            recorder.fillRect(QRect(QPoint(), size), Qt::white);
            figure.drawAt(recorder, Medium::Document, size);
            // The recording is complete only once its painter has ended, so this must come before
            // playing it.
            recorder.end();
            playPicture(relaid, size);
            return;
        }
    }
    if (!figure.draw) {
        playPicture(figure.recorded, figure.logical);
    } else if (figure.replayed) {
        // Recorded once as drawing commands (a document to the picture
        // routines, so nothing kept as pixels is stretched), then played at
        // the scale.
        QPicture picture;
        {
            // The enclosing block destroys the recorder, and so finishes the recording, before the
            // picture is played.
            QPainter recorder(&picture);
            figure.draw(recorder, Medium::Document);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        playPicture(picture, figure.logical);
    } else {
        // The routine draws straight onto the painter with no recorded picture between, so there
        // is no picture scaling to undo and the density factor is 1.
        PlayScaled(painter, at, figure.logical, 1.0, [&figure](QPainter& p) { figure.draw(p, figure.medium); });
    }
}

// Without a valid paper the page's own size is turned into points, 72 to the inch: 1920 x 1080
// units at 96 give 1440 x 810 points. ExactMatch keeps Qt from swapping in a standard paper of
// nearly that size.
QPageSize PaperOf(const DocumentPage& page) {
    if (page.paper.isValid()) return page.paper;
    return QPageSize(page.size * 72.0 / double(page.resolution), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

}  // namespace

// Both scope objects are named so that they live through render(); as unnamed temporaries they
// would be gone before the widget is drawn. They end in reverse order on return.
void RenderWidget(QWidget* widget, QPainter& painter, Medium medium, QPoint offset, QWidget::RenderFlags flags,
                  DocumentScheme scheme) {
    const RenderMediumScope drawnFor(widget, medium, scheme);
    const PictureScope inPicture(widget);
    widget->render(&painter, offset, QRegion(), flags);
}

// The returned routine holds the bare widget pointer, so the widget must outlive every call. It
// shows the widget as it is at the time of the call, not as it was when the figure was made.
FigureDraw WidgetFigure(QWidget* widget, DocumentScheme scheme) {
    return [widget, scheme](QPainter& painter, Medium medium) {
        RenderWidget(widget, painter, medium, {}, QWidget::DrawChildren, scheme);
    };
}

// A 400 x 200 figure in a 300 x 300 area becomes 300 x 150, placed 75 below the top. A figure
// without width or height has no proportions to keep and takes the whole area.
QRectF FittedRect(QSizeF figure, const QRectF& area) {
    if (figure.isEmpty()) return area;
    const QSizeF size = figure.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
            size.width(), size.height()};
}

// The tighter direction decides, as the proportions are kept: 400 x 300 pixels at 100 x 75 mm come
// to about 0.709 points per pixel, so a 16-pixel label is about 11.3 points. An empty size gives
// 0, which makes FigureLayoutSize choose a fresh layout.
double FigureLabelPoints(QSize logical, QSizeF millimetres) {
    if (logical.isEmpty()) return 0;
    const QSizeF points = millimetres * 72.0 / MmPerInch;
    return FigureLabelPixels * std::min(points.width() / logical.width(), points.height() / logical.height());
}

// An 800 x 600 figure at 80 x 60 mm would have labels of about 4.5 points, so it is laid out at
// 363 x 272 pixels instead, where they come out at about 10. The minimums take effect below 125
// points of width or 75 of height, and the result then no longer follows the proportions of the
// place.
QSize FigureLayoutSize(QSize own, QSizeF millimetres) {
    if (FigureLabelPoints(own, millimetres) >= 9) return own;
    const QSizeF points = millimetres * 72.0 / MmPerInch;
    return {std::max(200, static_cast<int>(std::lround(points.width() * FigureLayoutPixelsPerPoint))),
            std::max(120, static_cast<int>(std::lround(points.height() * FigureLayoutPixelsPerPoint)))};
}

// The writer only lends its resolution: no painter begins on it, so no page is produced. The
// resolution must be set before the metrics are made; at 1200 units to the inch a 12-point font
// then measures 200 units to the em.
QFontMetricsF DocumentFontMetrics(const QFont& font, int resolution) {
    QBuffer nowhere;
    QPdfWriter measure(&nowhere);
    measure.setResolution(resolution);
    return QFontMetricsF(font, &measure);
}

// Later items cover earlier ones. Texts set their own font and pen each time, because the painter
// keeps whatever an item before them set.
void DrawPage(QPainter& painter, const DocumentPage& page) {
    for (const PageItem& item : page.items) {
        std::visit(Overloaded{
                       [&](const PageFill& fill) { painter.fillRect(fill.rect, fill.colour); },
                       [&](const PageText& text) {
                           painter.setFont(text.font);
                           painter.setPen(text.colour);
                           painter.drawText(text.rect, text.flags, text.text);
                       },
                       [&](const PageImage& image) { painter.drawImage(image.rect, image.image); },
                       [&](const PageFigure& figure) { DrawFigure(painter, figure, page.resolution); },
                   },
                   item);
    }
}

QImage PagePicture(const DocumentPage& page) {
    const qreal ratio = page.devicePixelRatio;
    // The page size is rounded to whole units before the ratio is applied: 800 x 600 at ratio 2
    // gives 1600 x 1200 pixels, while the items still draw in 800 x 600 coordinates because the
    // image carries the ratio.
    QImage image(page.size.toSize() * ratio, QImage::Format_RGB32);
    if (ratio != 1) image.setDevicePixelRatio(ratio);
    // The density only after drawing, unless it is the device's own: a
    // recorded figure played on a device of another density would be scaled
    // by it once more.
    if (page.densityWhileDrawing) SetDensity(image, page.dpi);
    // A new QImage holds undefined pixels, so it must be filled before the items are drawn.
    image.fill(page.pictureBackground);
    {
        // The block ends the painter before the density is changed and the image is returned.
        QPainter painter(&image);
        DrawPage(painter, page);
    }
    if (!page.densityWhileDrawing) SetDensity(image, page.dpi);
    return image;
}

// The painter is declared after the generator and buffer, so on an early return it is destroyed
// before the devices it uses.
QByteArray PageSvg(const DocumentPage& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    const QSize size = page.size.toSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(page.resolution);
    svg.setTitle(page.title);
    svg.setDescription(QStringLiteral("Zenoval"));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    DrawPage(painter, page);
    // The generator writes the document out when painting ends, so the bytes are complete only
    // after this succeeds.
    if (!painter.end()) return {};
    return bytes;
}

QByteArray PagePdf(const DocumentPage& page) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        // The block closes the writer before SetExactMediaBox edits the finished bytes.
        QPdfWriter writer(&buffer);
        writer.setResolution(page.resolution);
        writer.setCreator(QStringLiteral("Zenoval"));
        writer.setTitle(page.title);
        // With zero margins the painter's origin is the corner of the paper, which is where the
        // page's coordinates start.
        if (!writer.setPageLayout(QPageLayout(PaperOf(page), QPageLayout::Portrait, QMarginsF()))) return {};
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        DrawPage(painter, page);
        if (!painter.end()) return {};
    }
    if (!page.exactMediaBoxPoints.isEmpty()) SetExactMediaBox(bytes, page.exactMediaBoxPoints);
    return bytes;
}

// Paper, resolution and title come from the first page alone, so the later pages must use the same
// units. An exact media box is not applied here.
QByteArray PagesPdf(const std::vector<DocumentPage>& pages) {
    if (pages.empty()) return {};
    const DocumentPage& first = pages.front();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(first.resolution);
        writer.setCreator(QStringLiteral("Zenoval"));
        writer.setTitle(first.title);
        if (!writer.setPageLayout(QPageLayout(PaperOf(first), QPageLayout::Portrait, QMarginsF()))) return {};
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // Beginning to paint already opens the first page; a new page before it would leave a
            // blank one in front.
            if (i > 0 && !writer.newPage()) return {};
            DrawPage(painter, pages[i]);
        }
        if (!painter.end()) return {};
    }
    return bytes;
}

// Neither paper nor resolution is set here, so the printer must already work in the page's units.
// The result of end() is checked too, since a job can still fail after drawing. `error` may be
// null.
bool PrintPage(QPrinter& printer, const DocumentPage& page, QString* error) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error) *error = QCoreApplication::translate("PictureExport", "Der Drucker konnte nicht angesprochen werden.");
        return false;
    }
    DrawPage(painter, page);
    if (!painter.end()) {
        if (error) *error = QCoreApplication::translate("PictureExport", "Der Druck konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}

// JPEG and PNG leave through WritePicture inside the switch; SVG and PDF go on to the shared check
// below. When no bytes were made, the function returns before WriteFileBytes, so the path is not
// touched.
bool WritePage(FormFile kind, const DocumentPage& page, const QString& path, QString* error) {
    QByteArray bytes;
    QString failure;
    switch (kind) {
        case FormFile::Jpeg:
        case FormFile::Png: return WritePicture(kind, PagePicture(page), page.dpi, path, error);
        case FormFile::Svg:
            bytes = PageSvg(page);
            failure = QCoreApplication::translate("PictureExport", "Die SVG-Grafik konnte nicht erzeugt werden.");
            break;
        case FormFile::Pdf:
            bytes = PagePdf(page);
            failure = QCoreApplication::translate("PictureExport", "Das PDF-Dokument konnte nicht erzeugt werden.");
            break;
    }
    if (bytes.isEmpty()) {
        if (error) *error = failure;
        return false;
    }
    return WriteFileBytes(bytes, path, error);
}

// Any kind other than JPEG is written as PNG. The JPEG writer takes the density as an argument,
// while the PNG encoder gets it through the image.
bool WritePicture(FormFile kind, const QImage& picture, int dpi, const QString& path, QString* error) {
    if (kind == FormFile::Jpeg) return WriteJpeg(picture, path, error, dpi);
    QImage dense = picture;
    // Setting a density makes the shared image copy its pixels, so it is done only where the
    // stored density differs.
    if (dense.dotsPerMeterX() != std::lround(dpi / 0.0254) || dense.dotsPerMeterY() != std::lround(dpi / 0.0254))
        SetDensity(dense, dpi);
    const QByteArray bytes = EncodePng(dense);
    if (bytes.isEmpty()) {
        if (error) *error = QCoreApplication::translate("PictureExport", "Die PNG-Grafik konnte nicht erzeugt werden.");
        return false;
    }
    return WriteFileBytes(bytes, path, error);
}

bool WriteCsv(const CsvTable& table, const QString& path, QString* error) {
    const std::string text = CsvText(table);
    // The length is passed along so that a zero byte in a cell does not cut the file short.
    return WriteFileBytes(QByteArray(text.data(), static_cast<qsizetype>(text.size())), path, error);
}

// Changes the first media box only, and leaves the document as it is when none is found or the
// lengths differ. "340.000000 227.000000" can become "340.157480 226.771654", both 21 bytes, but
// 99.9 points cannot replace 100, being one digit shorter.
void SetExactMediaBox(QByteArray& pdf, QSizeF points) {
    const QByteArray key = "/MediaBox [0 0 ";
    const qsizetype at = pdf.indexOf(key);
    if (at < 0) return;
    const qsizetype start = at + key.size();
    const qsizetype end = pdf.indexOf(']', start);
    if (end < 0) return;
    char exact[64];
    std::snprintf(exact, sizeof exact, "%.6f %.6f", points.width(), points.height());
    const QByteArray written = pdf.mid(start, end - start);
    // Only where the exact numbers take the same bytes, so that every offset
    // in the file's table stays right.
    if (written.size() == qsizetype(std::strlen(exact)) && written.count(' ') == 1)
        pdf.replace(start, written.size(), exact);
}

}  // namespace zenoval

/*
 * Saves a single figure as PNG, JPEG, SVG or PDF at a physical size. SaveFigureOf asks for name
 * and size, builds a FigureGeometry and a draw routine, and hands both to WriteFigure. Every
 * format passes through FigurePage, which turns them into a one-item DocumentPage in the units of
 * the file kind; the document writer then renders that page. The geometry's logical size must be
 * the one the draw routine paints in, since the page is built from both.
 */
#include "FigureExport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <QPageSize>
#include <algorithm>
#include <cmath>

#include "toolkit/Canvas.h"

namespace zenoval {
namespace {

constexpr double MmPerInch = 25.4;
// SVG and PDF are drawn in hundredths of a millimetre.
constexpr int DocumentDpi = 2540;

// At least 1, so that a very small or empty figure still gets a page with an extent.
int Rounded(double v) { return std::max(1, static_cast<int>(std::lround(v))); }

// The most pixels a PNG or JPEG figure may have (the command line's limit):
// 100 million, 400 MB for the picture it is drawn in (writing it as PNG
// needs about as much again).
constexpr qint64 MaxPicturePixels = 100'000'000;

}  // namespace

void SaveFigureOf(QWidget* window, QWidget* box, const QString& proposedName, DocumentScheme scheme,
                  std::shared_ptr<const ModuleFigures> figures, ModulePart part) {
    const std::optional<QString> chosen = CurrentExportDialogs().SaveFileName(
        window, CurrentPictureFolder(), proposedName, PngFilter + QStringLiteral(";;") + SvgFilter +
                                                          QStringLiteral(";;") + PdfFilter);
    if (!chosen) return;
    const QFileInfo info(*chosen);
    // Kept as soon as a name is chosen, so the folder is remembered even when the size dialog is
    // cancelled afterwards.
    CurrentPictureFolder() = info.absolutePath();
    const QString suffix = info.suffix().toLower();
    // An extension other than svg or pdf, or none, means PNG; JPEG is not offered on this way.
    const FormFile kind = suffix == QLatin1String("svg")   ? FormFile::Svg
                          : suffix == QLatin1String("pdf") ? FormFile::Pdf
                                                           : FormFile::Png;
    // Only the last extension is replaced: "Kurve.neu.jpg" becomes "Kurve.neu.png". A name already
    // ending in "png", in capitals too, stays as typed.
    const QString target = kind == FormFile::Png && suffix != QLatin1String("png")
                               ? info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png")
                               : info.absoluteFilePath();
    const std::optional<FigureSizeChoice> size =
        CurrentExportDialogs().FigureSize(window, RememberedFigureSize(), kind == FormFile::Png);
    if (!size) return;
    RememberFigureSize(*size);
    FigureGeometry g;
    g.logical = box->size();
    g.dpi = kind == FormFile::Png ? std::clamp(size->dpi, MinFigureDpi, MaxFigureDpi) : 96;
    // Centimetres become millimetres, 12.5 to 125. A width of 0 stays 0, which FigureMillimetres
    // takes as not given.
    const double widthMm = std::clamp(size->widthCm, 0.0, MaxFigureWidthCm) * 10;
    g.millimetres = FigureMillimetres(g.logical, widthMm, 0);
    FigureDraw draw = WidgetFigure(box, scheme);
    if (widthMm > 0 && figures && figures->CanLayOut(part)) {
        // Laid out afresh for its size, as the command line's --breite does.
        const QSize laidOut = FigureLayoutSize(g.logical, g.millimetres);
        // The lambda holds its own share of the figures and copies of the other values, so it does
        // not depend on this function's variables.
        draw = [figures, part, laidOut, scheme](QPainter& painter, Medium medium) {
            figures->Draw(painter, medium, part, laidOut, scheme);
        };
        // Must follow the new layout: FigurePage would otherwise fit the drawing by the box's old
        // size.
        g.logical = laidOut;
    }
    QString error;
    bool written;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        written = WriteFigure(kind, draw, g, window->windowTitle(), target, &error);
        // Undone before the error box opens, so that the box does not appear under the wait
        // cursor.
        QApplication::restoreOverrideCursor();
    }
    if (!written) {
        QMessageBox message(QMessageBox::Critical, QCoreApplication::translate("FigureExport", "Fehler"), error, QMessageBox::Ok, window);
        message.exec();
    }
}

QSize FigureGeometry::Pixels() const {
    // For example 100 mm at 300 dpi: 100 / 25.4 * 300 = 1181.1, so 1181 pixels.
    return {Rounded(millimetres.width() / MmPerInch * dpi), Rounded(millimetres.height() / MmPerInch * dpi)};
}

QSizeF FigureMillimetres(QSize logical, double widthMm, double heightMm) {
    const double aspect = double(logical.width()) / std::max(1, logical.height());
    // With both given they are taken as they are, even against the figure's proportions. With one,
    // 800 x 400 pixels at 100 mm width become 100 x 50 mm.
    if (widthMm > 0 && heightMm > 0) return {widthMm, heightMm};
    if (widthMm > 0) return {widthMm, widthMm / aspect};
    if (heightMm > 0) return {heightMm * aspect, heightMm};
    return {logical.width() * MmPerInch / 96.0, logical.height() * MmPerInch / 96.0};
}

DocumentPage FigurePage(FormFile kind, const FigureDraw& draw, const FigureGeometry& g, const QString& title) {
    DocumentPage page;
    page.title = title;
    PageFigure figure;
    figure.logical = g.logical;
    figure.draw = draw;
    figure.background = QColor(Qt::white);
    if (kind == FormFile::Png || kind == FormFile::Jpeg) {
        const QSize pixels = g.Pixels();
        page.size = QSizeF(pixels);
        page.resolution = g.dpi;
        page.dpi = g.dpi;
        // Pixel counts are compared, not densities. 800 pixels without a given size are 211.67 mm,
        // which at 96 dpi gives 800 again and takes this branch; at 192 dpi it is 1600 and the
        // figure is replayed at that scale.
        if (pixels == g.logical) {
            // The window's own pixels: painted as the window paints it.
            figure.placement = PageFigure::Placement::OwnPixels;
            figure.medium = Medium::Screen;
            figure.background.reset();
        } else {
            figure.replayed = true;
        }
        figure.place = QRectF(QPointF(), QSizeF(pixels));
    } else {
        page.resolution = DocumentDpi;
        if (kind == FormFile::Svg) {
            // Whole hundredths of a millimetre: a width of 125 mm becomes 12500 units.
            page.size = QSizeF(QSize(Rounded(g.millimetres.width() * 100), Rounded(g.millimetres.height() * 100)));
        } else {
            const QSizeF points = g.millimetres * 72.0 / MmPerInch;
            // 2540 / 25.4 gives 100 units per millimetre, as in the SVG but unrounded, while the
            // paper itself is measured in points (25.4 mm are 72).
            page.size = g.millimetres * (DocumentDpi / MmPerInch);
            // ExactMatch keeps Qt from replacing the size with a standard paper that is merely
            // close to it.
            page.paper = QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
            page.exactMediaBoxPoints = points;
        }
        figure.place = QRectF(QPointF(), page.size);
    }
    page.items.emplace_back(std::move(figure));
    return page;
}

QImage FigureImage(const FigureDraw& draw, const FigureGeometry& g) {
    return PagePicture(FigurePage(FormFile::Png, draw, g, QString()));
}

QByteArray FigureSvg(const FigureDraw& draw, const FigureGeometry& g, const QString& title) {
    return PageSvg(FigurePage(FormFile::Svg, draw, g, title));
}

QByteArray FigurePdf(const FigureDraw& draw, const FigureGeometry& g, const QString& title) {
    return PagePdf(FigurePage(FormFile::Pdf, draw, g, title));
}

bool WriteFigure(FormFile kind, const FigureDraw& draw, const FigureGeometry& g, const QString& title,
                 const QString& path, QString* error) {
    if (kind == FormFile::Png || kind == FormFile::Jpeg) {
        // Refused before any picture is allocated (counted in 64 bits: Pixels() would overflow).
        const qint64 wide = std::max(1LL, std::llround(g.millimetres.width() / MmPerInch * g.dpi));
        const qint64 high = std::max(1LL, std::llround(g.millimetres.height() / MmPerInch * g.dpi));
        // A square of 500 mm at 600 dpi has 11811 pixels a side, about 139.5 million, and is
        // refused. The message rounds the count up to 140, so that a picture just over the limit
        // never reads as exactly 100 megapixels. SVG and PDF skip this check.
        if (wide * high > MaxPicturePixels) {
            if (error)
                *error = QCoreApplication::translate("FigureExport", "Die Grafik hätte %1 × %2 Pixel (%3 Megapixel); eine PNG- oder JPEG-Grafik hat höchstens %4 Megapixel (%5 MB für das Bild im Speicher). Eine kleinere Größe oder Auflösung hilft.")
                             .arg(wide)
                             .arg(high)
                             .arg((wide * high + 999'999) / 1'000'000)
                             .arg(MaxPicturePixels / 1'000'000)
                             .arg(MaxPicturePixels * 4 / 1'000'000);
            return false;
        }
    }
    return WritePage(kind, FigurePage(kind, draw, g, title), path, error);
}

}  // namespace zenoval

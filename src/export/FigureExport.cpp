#include "FigureExport.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "FileWriter.h"
#include "JpegWriter.h"
#include "toolkit/Canvas.h"

namespace zenoval {
namespace {

constexpr double MmPerInch = 25.4;
// SVG and PDF are drawn in hundredths of a millimetre.
constexpr int DocumentDpi = 2540;

int Rounded(double v) { return std::max(1, static_cast<int>(std::lround(v))); }

// Draws the figure into `target` (in the painter's coordinates), keeping
// its proportions, on white.
void DrawFitted(QPainter& painter, const FigureDraw& draw, Medium medium, QSize logical, const QRectF& target) {
    painter.fillRect(target, Qt::white);
    const QRectF at = FittedRect(QSizeF(logical), target);
    painter.save();
    painter.translate(at.topLeft());
    painter.scale(at.width() / logical.width(), at.height() / logical.height());
    painter.setClipRect(QRect(QPoint(), logical));
    draw(painter, medium);
    painter.restore();
}

}  // namespace

void SaveFigureOf(QWidget* window, QWidget* box, const QString& proposedName) {
    const std::optional<QString> chosen = CurrentExportDialogs().SaveFileName(
        window, CurrentPictureFolder(), proposedName, PngFilter + QStringLiteral(";;") + SvgFilter +
                                                          QStringLiteral(";;") + PdfFilter);
    if (!chosen) return;
    const QFileInfo info(*chosen);
    CurrentPictureFolder() = info.absolutePath();
    const QString suffix = info.suffix().toLower();
    const FormFile kind = suffix == QLatin1String("svg")   ? FormFile::Svg
                          : suffix == QLatin1String("pdf") ? FormFile::Pdf
                                                           : FormFile::Png;
    const QString target = kind == FormFile::Png && suffix != QLatin1String("png")
                               ? info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".png")
                               : info.absoluteFilePath();
    FigureGeometry g;
    g.logical = box->size();
    g.millimetres = FigureMillimetres(g.logical, 0, 0);
    const FigureDraw draw = [box](QPainter& painter, Medium medium) {
        const RenderMediumScope drawnFor(box, medium);
        const PictureScope inPicture(box);
        box->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    };
    QString error;
    bool written;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        written = WriteFigure(kind, draw, g, window->windowTitle(), target, &error);
        QApplication::restoreOverrideCursor();
    }
    if (!written) {
        QMessageBox message(QMessageBox::Critical, QCoreApplication::translate("FigureExport", "Fehler"), error, QMessageBox::Ok, window);
        message.exec();
    }
}

double FigureLabelPoints(QSize logical, QSizeF millimetres) {
    if (logical.isEmpty()) return 0;
    const QSizeF points = millimetres * 72.0 / MmPerInch;
    return FigureLabelPixels * std::min(points.width() / logical.width(), points.height() / logical.height());
}

QSize FigureLayoutSize(QSize own, QSizeF millimetres) {
    if (FigureLabelPoints(own, millimetres) >= 9) return own;
    const QSizeF points = millimetres * 72.0 / MmPerInch;
    return {std::max(200, static_cast<int>(std::lround(points.width() * FigureLayoutPixelsPerPoint))),
            std::max(120, static_cast<int>(std::lround(points.height() * FigureLayoutPixelsPerPoint)))};
}

QSize FigureGeometry::Pixels() const {
    return {Rounded(millimetres.width() / MmPerInch * dpi), Rounded(millimetres.height() / MmPerInch * dpi)};
}

QSizeF FigureMillimetres(QSize logical, double widthMm, double heightMm) {
    const double aspect = double(logical.width()) / std::max(1, logical.height());
    if (widthMm > 0 && heightMm > 0) return {widthMm, heightMm};
    if (widthMm > 0) return {widthMm, widthMm / aspect};
    if (heightMm > 0) return {heightMm * aspect, heightMm};
    return {logical.width() * MmPerInch / 96.0, logical.height() * MmPerInch / 96.0};
}

QRectF FittedRect(QSizeF figure, const QRectF& area) {
    if (figure.isEmpty()) return area;
    const QSizeF size = figure.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
            size.width(), size.height()};
}

QImage FigureImage(const FigureDraw& draw, const FigureGeometry& g) {
    const QSize pixels = g.Pixels();
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        if (pixels == g.logical) {
            // The window's own pixels: painted as the window paints it.
            draw(painter, Medium::Screen);
        } else {
            // Recorded once as drawing commands (a document to the picture
            // routines, so nothing kept as pixels is stretched), then played
            // at the scale.
            QPicture picture;
            {
                QPainter recorder(&picture);
                draw(recorder, Medium::Document);
            }
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            DrawFitted(painter, [&picture](QPainter& p, Medium) { p.drawPicture(0, 0, picture); }, Medium::Screen, g.logical,
                       QRectF(QPointF(), QSizeF(pixels)));
        }
    }
    // The density only now: a picture played on a device of another density
    // would be scaled by it once more.
    const int dotsPerMetre = static_cast<int>(std::lround(g.dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

QByteArray FigureSvg(const FigureDraw& draw, const FigureGeometry& g, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    const QSize units(Rounded(g.millimetres.width() * 100), Rounded(g.millimetres.height() * 100));
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(units);
    svg.setViewBox(QRect(QPoint(), units));
    svg.setResolution(DocumentDpi);
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Zenoval"));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    DrawFitted(painter, draw, Medium::Document, g.logical, QRectF(QPointF(), QSizeF(units)));
    if (!painter.end()) return {};
    return bytes;
}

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

QByteArray FigurePdf(const FigureDraw& draw, const FigureGeometry& g, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    const QSizeF points = g.millimetres * 72.0 / MmPerInch;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(DocumentDpi);
        writer.setCreator(QStringLiteral("Zenoval"));
        writer.setTitle(title);
        const QPageSize page(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
        if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()))) return {};
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        const QSizeF units = g.millimetres * (DocumentDpi / MmPerInch);
        DrawFitted(painter, draw, Medium::Document, g.logical, QRectF(QPointF(), units));
        if (!painter.end()) return {};
    }
    SetExactMediaBox(bytes, points);
    return bytes;
}

bool WriteFigure(FormFile kind, const FigureDraw& draw, const FigureGeometry& g, const QString& title,
                 const QString& path, QString* error) {
    QByteArray bytes;
    QString failure;
    switch (kind) {
        case FormFile::Jpeg: return WriteJpeg(FigureImage(draw, g), path, error, g.dpi);
        case FormFile::Png: {
            QBuffer buffer(&bytes);
            if (!buffer.open(QIODevice::WriteOnly) || !FigureImage(draw, g).save(&buffer, "PNG")) bytes.clear();
            failure = QCoreApplication::translate("FigureExport", "Die PNG-Grafik konnte nicht erzeugt werden.");
            break;
        }
        case FormFile::Svg:
            bytes = FigureSvg(draw, g, title);
            failure = QCoreApplication::translate("FigureExport", "Die SVG-Grafik konnte nicht erzeugt werden.");
            break;
        case FormFile::Pdf:
            bytes = FigurePdf(draw, g, title);
            failure = QCoreApplication::translate("FigureExport", "Das PDF-Dokument konnte nicht erzeugt werden.");
            break;
    }
    if (bytes.isEmpty()) {
        if (error) *error = failure;
        return false;
    }
    return WriteFileBytes(bytes, path, error);
}

}  // namespace zenoval

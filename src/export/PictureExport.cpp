#include "PictureExport.h"
#include <QCoreApplication>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSvgGenerator>
#include <QWidget>
#include <cmath>

#include "ExportRules.h"
#include "FileWriter.h"
#include "JpegWriter.h"
#include "PngWriter.h"
#include "toolkit/Canvas.h"
#include "toolkit/Platform.h"

namespace zenoval {
namespace {

// A preview of the picture file under the cursor beside the file list.
void AddPreview(QFileDialog& dialog) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* preview = new QLabel(QCoreApplication::translate("PictureExport", "Vorschau"), &dialog);
    preview->setObjectName(QStringLiteral("Vorschau"));
    preview->setFixedSize(220, 165);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        QImageReader reader(path);
        const QSize size = reader.size();
        if (!reader.canRead() || size.isEmpty() || size.width() > 20000 || size.height() > 20000) {
            preview->setPixmap(QPixmap());
            preview->setText(QCoreApplication::translate("PictureExport", "Vorschau"));
            return;
        }
        reader.setScaledSize(size.scaled(preview->size() - QSize(6, 6), Qt::KeepAspectRatio));
        preview->setPixmap(QPixmap::fromImage(reader.read()));
    });
}

class PlatformDialogs : public ExportDialogs {
public:
    std::optional<QString> SaveFileName(QWidget* parent, const QString& folder, const QString& proposedName,
                                        const QString& filter) override {
        QFileDialog dialog(parent, QString(), folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        AddPreview(dialog);
        dialog.selectFile(proposedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
    bool Print(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

PlatformDialogs& Platform() {
    static PlatformDialogs platform;
    return platform;
}

ExportDialogs*& Dialogs() {
    static ExportDialogs* current = &Platform();
    return current;
}

// The hourglass for the length of a scope, whatever way it is left.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

void ReportError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("PictureExport", "Fehler"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

int DensityDpi(qreal devicePixelRatio) { return static_cast<int>(std::lround(96 * devicePixelRatio)); }

void SetPictureDensity(QImage& picture, qreal devicePixelRatio) {
    const int dotsPerMetre = static_cast<int>(std::lround(DensityDpi(devicePixelRatio) / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
}

void SetExportDialogs(ExportDialogs* dialogs) { Dialogs() = dialogs ? dialogs : &Platform(); }

ExportDialogs& CurrentExportDialogs() { return *Dialogs(); }

QString& CurrentPictureFolder() {
    static QString folder = QDir::currentPath();
    return folder;
}

PictureExporter::PictureExporter(QWidget* window, QWidget* client, const QString& defaultFileName)
    : window_(window), client_(client), fileName_(defaultFileName), pdfName_(defaultFileName),
      csvName_(defaultFileName), svgName_(defaultFileName), pngName_(defaultFileName) {}

PictureExporter::~PictureExporter() = default;

QImage PictureExporter::ScreenPicture() const {
    const QRect frame = window_->frameGeometry();
    QScreen* screen = window_->screen();
    if (screen && QGuiApplication::platformName() == QLatin1String("xcb")) {
        // A menu that has just closed still covers the window until the
        // display has unmapped it and the window has been exposed again.
        for (int i = 0; i < 3; ++i) {
            SyncWithDisplay();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        SyncWithDisplay();
        // However busy the machine, the display has now unmapped it: paint
        // the window at once and wait until the display has drawn that too.
        window_->repaint();
        SyncWithDisplay();
        // What the screen shows in the window's frame, title bar and menu bar included.
        const QImage shot =
            screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        if (!shot.isNull()) return shot.convertToFormat(QImage::Format_RGB32);
    }
    // Platforms that cannot read the screen (offscreen, Wayland): the window
    // renders its own content, menu bar included, inside a frame-sized picture.
    QImage picture(frame.size(), QImage::Format_RGB32);
    picture.fill(window_->palette().color(QPalette::Window));
    QPainter painter(&picture);
    const QPoint inset = window_->geometry().topLeft() - frame.topLeft();
    const PictureScope inPicture(window_);
    window_->render(&painter, inset, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

QImage PictureExporter::FormPicture() const { return FormPictureAt(1.0); }

QImage PictureExporter::FormPictureAt(qreal dpr) const {
    QImage picture(client_->size() * dpr, QImage::Format_RGB32);
    picture.setDevicePixelRatio(dpr);
    SetPictureDensity(picture, dpr);
    picture.fill(client_->palette().color(QPalette::Window));
    const PictureScope inPicture(client_);
    client_->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

QByteArray PictureExporter::FormPng() const {
    // The density travels in the file: 96 dpi times the ratio, so that the
    // picture prints at the size it has on the screen.
    return EncodePng(FormPictureAt(window_->devicePixelRatioF()));
}

QByteArray PictureExporter::FormSvg() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    const QSize size = client_->size();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(), size));
    svg.setResolution(96);
    svg.setTitle(window_->windowTitle());
    svg.setDescription(QStringLiteral("Zenoval"));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    painter.fillRect(QRect(QPoint(), size), client_->palette().color(QPalette::Window));
    {
        const RenderMediumScope document(client_, Medium::Document);
        const PictureScope inPicture(client_);
        client_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    if (!painter.end()) return {};
    return bytes;
}

void PictureExporter::ZwischenablageClick() {
    // The screen picture for programs that paste pictures, and beside it the
    // client area drawn afresh as vectors for programs that paste drawings.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(ScreenPicture());
    const QByteArray svg = FormSvg();
    if (!svg.isEmpty()) data->setData(QStringLiteral("image/svg+xml"), svg);
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void PictureExporter::DateiClick() {
    const QImage picture = ScreenPicture();
    const std::optional<QString> chosen =
        Dialogs()->SaveFileName(window_, CurrentPictureFolder(), fileName_, QCoreApplication::translate("PictureExport", JpegFilter));
    if (!chosen) return;
    const QFileInfo info(*chosen);
    const QString folder = info.absolutePath();
    CurrentPictureFolder() = folder;
    fileName_ = info.fileName();
    const QString target =
        folder + QLatin1Char('/') + QString::fromStdString(JpegFileName(info.fileName().toStdString()));
    QString error;
    bool written;
    {
        WaitCursor wait;
        written = WriteJpeg(picture, target, &error, DensityDpi(picture.devicePixelRatio()));
    }
    if (!written) ReportError(window_, error);
}

QByteArray PictureExporter::FormPdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    const QSize size = client_->size();
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setCreator(QStringLiteral("Zenoval"));
        writer.setTitle(window_->windowTitle());
        // The page is the picture: 96 pixels to the inch, no margins. A PDF
        // page is a whole number of points here, so a picture whose height
        // is no multiple of 4 pixels gets up to 2/3 of a pixel more page,
        // filled with the window's colour.
        const QPageSize page(QSizeF(size) * 72.0 / 96.0, QPageSize::Point, QString(), QPageSize::ExactMatch);
        if (!writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()))) return {};
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        painter.fillRect(QRect(QPoint(), size + QSize(1, 1)), client_->palette().color(QPalette::Window));
        const RenderMediumScope document(client_, Medium::Document);
        const PictureScope inPicture(client_);
        client_->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        if (!painter.end()) return {};
    }
    return bytes;
}

void PictureExporter::SaveFile(QString* name, const QString& filter, const char* extension,
                               const std::function<bool(const QString& target, QString* error)>& write) {
    const std::optional<QString> chosen = Dialogs()->SaveFileName(window_, CurrentPictureFolder(), *name, filter);
    if (!chosen) return;
    const QFileInfo info(*chosen);
    const QString folder = info.absolutePath();
    CurrentPictureFolder() = folder;
    *name = info.fileName();
    const QString target = folder + QLatin1Char('/') +
                           QString::fromStdString(FileNameWithExtension(info.fileName().toStdString(), extension));
    QString error;
    bool written = false;
    {
        WaitCursor wait;
        written = write(target, &error);
    }
    if (!written) ReportError(window_, error);
}

bool PictureExporter::WriteForm(FormFile kind, const QString& path, QString* error) const {
    QByteArray bytes;
    QString failure;
    switch (kind) {
        case FormFile::Jpeg: return WriteJpeg(FormPicture(), path, error, DensityDpi(1.0));
        case FormFile::Pdf:
            bytes = FormPdf();
            failure = QCoreApplication::translate("PictureExport", "Das PDF-Dokument konnte nicht erzeugt werden.");
            break;
        case FormFile::Svg:
            bytes = FormSvg();
            failure = QCoreApplication::translate("PictureExport", "Die SVG-Grafik konnte nicht erzeugt werden.");
            break;
        case FormFile::Png:
            bytes = FormPng();
            failure = QCoreApplication::translate("PictureExport", "Die PNG-Grafik konnte nicht erzeugt werden.");
            break;
    }
    if (bytes.isEmpty()) {
        if (error) *error = failure;
        return false;
    }
    return WriteFileBytes(bytes, path, error);
}

bool PictureExporter::WriteTable(const CsvTable& table, const QString& path, QString* error) const {
    const std::string text = CsvText(table);
    return WriteFileBytes(QByteArray(text.data(), static_cast<qsizetype>(text.size())), path, error);
}

void PictureExporter::PdfClick() {
    SaveFile(&pdfName_, QCoreApplication::translate("PictureExport", PdfFilter), ".pdf",
             [this](const QString& target, QString* error) { return WriteForm(FormFile::Pdf, target, error); });
}

void PictureExporter::SvgClick() {
    SaveFile(&svgName_, QCoreApplication::translate("PictureExport", SvgFilter), ".svg",
             [this](const QString& target, QString* error) { return WriteForm(FormFile::Svg, target, error); });
}

void PictureExporter::PngClick() {
    SaveFile(&pngName_, QCoreApplication::translate("PictureExport", PngFilter), ".png",
             [this](const QString& target, QString* error) { return WriteForm(FormFile::Png, target, error); });
}

void PictureExporter::CsvClick(const CsvTable& table) {
    SaveFile(&csvName_, QCoreApplication::translate("PictureExport", CsvFilter), ".csv",
             [this, &table](const QString& target, QString* error) { return WriteTable(table, target, error); });
}

bool PictureExporter::PrintOn(QPrinter& printer, QString* error) const {
    const QImage picture = FormPicture();
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error) *error = QCoreApplication::translate("PictureExport", "Der Drucker konnte nicht angesprochen werden.");
        return false;
    }
    const PrintSize size = PrintTargetSize(picture.width(), picture.height(), printer.width(), printer.height());
    painter.drawImage(QRect(0, 0, size.width, size.height), picture);
    if (!painter.end()) {
        if (error) *error = QCoreApplication::translate("PictureExport", "Der Druck konnte nicht abgeschlossen werden.");
        return false;
    }
    return true;
}

void PictureExporter::DruckenClick() {
    if (!printer_) printer_ = std::make_unique<QPrinter>();
    if (!Dialogs()->Print(window_, *printer_)) return;
    QString error;
    bool printed;
    {
        WaitCursor wait;
        printed = PrintOn(*printer_, &error);
    }
    if (!printed) ReportError(window_, error);
}

}  // namespace zenoval

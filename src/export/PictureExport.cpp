/*
 * Turns a module window into a clipboard entry, a file or a printed page. There are two sources:
 * ScreenPicture grabs what the display shows, while FormPage describes the client area as a page
 * that the document writer draws afresh as a picture, PDF or SVG. The save commands ask for a name
 * through the replaceable dialogs, remember folder and name, write under a wait cursor and show
 * failures in a box. The dialogs in use and the current folder are shared by all windows; file
 * names, colour scheme and printer belong to one PictureExporter.
 */
#include "PictureExport.h"
#include <QCoreApplication>

#include <QApplication>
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
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <cmath>

#include "ExportRules.h"
#include "FigureSizeDialog.h"
#include "PngWriter.h"
#include "toolkit/Canvas.h"
#include "toolkit/Platform.h"

namespace zenoval {
namespace {

// A preview of the picture file under the cursor beside the file list.
void AddPreview(QFileDialog& dialog) {
    // Only Qt's own file dialog has this grid, so the native dialog must be switched off before
    // the call; without a grid the dialog simply gets no preview.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid) return;
    auto* preview = new QLabel(QCoreApplication::translate("PictureExport", "Vorschau"), &dialog);
    preview->setObjectName(QStringLiteral("Vorschau"));
    preview->setFixedSize(220, 165);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    // With the label as context object, the connection ends when the label is destroyed.
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, [preview](const QString& path) {
        QImageReader reader(path);
        const QSize size = reader.size();
        // The size is asked before any pixels are decoded, so a picture with a side over 20000 is
        // turned down without loading it.
        if (!reader.canRead() || size.isEmpty() || size.width() > 20000 || size.height() > 20000) {
            preview->setPixmap(QPixmap());
            preview->setText(QCoreApplication::translate("PictureExport", "Vorschau"));
            return;
        }
        // The reader scales while decoding, into the label less 6 pixels each way, 214 x 159: a
        // picture of 4000 x 3000 is read as 212 x 159. Smaller pictures are enlarged the same way.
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
        // The callers settle the extension only after the dialog has closed, so a question here
        // could be about a different file than the one written.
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
    std::optional<FigureSizeChoice> FigureSize(QWidget* parent, const FigureSizeChoice& proposed,
                                               bool picture) override {
        FigureSizeDialog dialog(proposed, picture, parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    }
};

PlatformDialogs& Platform() {
    static PlatformDialogs platform;
    return platform;
}

// Returns a reference to the pointer itself, so that SetExportDialogs can exchange it. The pointer
// does not own its object: replaced dialogs must live until others are set.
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

namespace {
const QString WidthKey = QStringLiteral("Grafik/BreiteCm");
const QString DpiKey = QStringLiteral("Grafik/Dpi");
// Names organisation and application itself, so the place of the settings does not depend on the
// names set for the running program.
QSettings ChoiceSettings() { return QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")); }
}  // namespace

// Width and density are checked separately, so one bad value does not discard the other: a kept
// density of 50 is below the minimum and gives 96, while a valid width beside it still counts. A
// width of 0 is valid and means the box's own size. The flag from the conversion tells a missing
// or unreadable value from a real 0.
FigureSizeChoice RememberedFigureSize() {
    const QSettings settings = ChoiceSettings();
    FigureSizeChoice size;
    bool read = false;
    const double width = settings.value(WidthKey).toDouble(&read);
    if (read && width >= 0 && width <= MaxFigureWidthCm) size.widthCm = width;
    const int dpi = settings.value(DpiKey).toInt(&read);
    if (read && dpi >= MinFigureDpi && dpi <= MaxFigureDpi) size.dpi = dpi;
    return size;
}

void RememberFigureSize(const FigureSizeChoice& size) {
    // A file that does not take the choice keeps what it held: the size is
    // then asked with that next time.
    QSettings settings = ChoiceSettings();
    settings.setValue(WidthKey, size.widthCm);
    settings.setValue(DpiKey, size.dpi);
    // Writes the values out now instead of leaving it to a later moment.
    settings.sync();
}

// A ratio of 1 gives 96, 1.25 gives 120 and 1.5 gives 144.
int DensityDpi(qreal devicePixelRatio) { return static_cast<int>(std::lround(96 * devicePixelRatio)); }

void SetPictureDensity(QImage& picture, qreal devicePixelRatio) {
    // QImage keeps its density per metre, and an inch is 0.0254 m: 96 dpi become 3779.5, rounded
    // to 3780.
    const int dotsPerMetre = static_cast<int>(std::lround(DensityDpi(devicePixelRatio) / 0.0254));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
}

// Does not take ownership of the dialogs.
void SetExportDialogs(ExportDialogs* dialogs) { Dialogs() = dialogs ? dialogs : &Platform(); }

ExportDialogs& CurrentExportDialogs() { return *Dialogs(); }

// Starts as the working directory at the first call. The save commands assign through the
// reference, so a folder chosen in one window is proposed in the next.
QString& CurrentPictureFolder() {
    static QString folder = QDir::currentPath();
    return folder;
}

PictureExporter::PictureExporter(QWidget* window, QWidget* client, const QString& defaultFileName)
    : window_(window), client_(client), fileName_(defaultFileName), pdfName_(defaultFileName),
      csvName_(defaultFileName), svgName_(defaultFileName), pngName_(defaultFileName) {}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
PictureExporter::~PictureExporter() = default;

// Tries the real screen on X11 first and falls back to rendering the window if the platform is
// another one or the grab yields nothing. The fallback has no title bar: the frame's area stays in
// the window's colour.
QImage PictureExporter::ScreenPicture() const {
    const QRect frame = window_->frameGeometry();
    QScreen* screen = window_->screen();
    if (screen && QGuiApplication::platformName() == QLatin1String("xcb")) {
        // A menu that has just closed still covers the window until the
        // display has unmapped it and the window has been exposed again.
        for (int i = 0; i < 3; ++i) {
            SyncWithDisplay();
            // User input is held back, so a click or key cannot start another command in the
            // middle of the grab.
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
    // The thickness of the frame at the left and top: with the frame at (100, 100) and the content
    // at (104, 130) the window is drawn from (4, 30).
    const QPoint inset = window_->geometry().topLeft() - frame.topLeft();
    RenderWidget(window_, painter, Medium::Screen, inset, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

QImage PictureExporter::FormPicture() const { return FormPictureAt(1.0); }

// Builds the description that the form's pictures, PDF and SVG share, so they agree in size, title
// and content; the kinds differ in background, density and medium. The page refers to the live
// client widget through the figure's draw function, so it is meant to be used at once. dpr counts
// for the picture kinds only.
DocumentPage PictureExporter::FormPage(FormFile kind, qreal dpr) const {
    const QSize size = client_->size();
    const QColor background = client_->palette().color(QPalette::Window);
    DocumentPage page;
    page.size = QSizeF(size);
    page.resolution = 96;
    page.title = window_->windowTitle();
    PageFigure client;
    client.logical = size;
    client.draw = WidgetFigure(client_, scheme_);
    client.placement = PageFigure::Placement::OwnPixels;
    client.place = QRectF(QPointF(), QSizeF(size));
    switch (kind) {
        case FormFile::Jpeg:
        case FormFile::Png:
            // The density travels in the file: 96 dpi times the ratio, so
            // that the picture prints at the size it has on the screen.
            page.devicePixelRatio = dpr;
            page.dpi = DensityDpi(dpr);
            page.densityWhileDrawing = true;
            page.pictureBackground = background;
            client.medium = Medium::Screen;
            break;
        case FormFile::Pdf:
            // The page is the picture: 96 pixels to the inch, no margins. A
            // PDF page is a whole number of points here, so a picture whose
            // height is no multiple of 4 pixels gets up to 2/3 of a pixel
            // more page, filled with the window's colour.
            page.items.emplace_back(PageFill{QRectF(QRect(QPoint(), size + QSize(1, 1))), background});
            // One pixel more than the client each way covers the rounded-up page: a height of 10
            // pixels is 7.5 points, so the page has 8 points, or 10.67 pixels.
            break;
        case FormFile::Svg:
            page.items.emplace_back(PageFill{QRectF(QRect(QPoint(), size)), background});
            break;
    }
    // The client follows the background fill in the list of items.
    page.items.emplace_back(std::move(client));
    return page;
}

// The kind Png serves JPEG files too, as FormPage treats both alike.
QImage PictureExporter::FormPictureAt(qreal dpr) const { return PagePicture(FormPage(FormFile::Png, dpr)); }

QByteArray PictureExporter::FormPng() const { return EncodePng(FormPictureAt(window_->devicePixelRatioF())); }

QByteArray PictureExporter::FormSvg() const { return PageSvg(FormPage(FormFile::Svg)); }

void PictureExporter::onCopy() {
    // The screen picture for programs that paste pictures, and beside it the
    // client area drawn afresh as vectors for programs that paste drawings.
    auto data = std::make_unique<QMimeData>();
    data->setImageData(ScreenPicture());
    const QByteArray svg = FormSvg();
    // A drawing that could not be made is left out, and the picture is still copied.
    if (!svg.isEmpty()) data->setData(QStringLiteral("image/svg+xml"), svg);
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void PictureExporter::onSaveJpeg() {
    // In greyscale the client area drawn afresh: the screen shows colours.
    const QImage picture =
        scheme_ == DocumentScheme::Greyscale ? FormPictureAt(window_->devicePixelRatioF()) : ScreenPicture();
    const std::optional<QString> chosen =
        Dialogs()->SaveFileName(window_, CurrentPictureFolder(), fileName_, QCoreApplication::translate("PictureExport", JpegFilter));
    if (!chosen) return;
    const QFileInfo info(*chosen);
    const QString folder = info.absolutePath();
    CurrentPictureFolder() = folder;
    // The name is remembered as it was chosen; only the target gets its form from JpegFileName.
    fileName_ = info.fileName();
    const QString target =
        folder + QLatin1Char('/') + QString::fromStdString(JpegFileName(info.fileName().toStdString()));
    QString error;
    bool written;
    {
        WaitCursor wait;
        written = WritePicture(FormFile::Jpeg, picture, DensityDpi(picture.devicePixelRatio()), target, &error);
    }
    if (!written) ReportError(window_, error);
}

QByteArray PictureExporter::FormPdf() const { return PagePdf(FormPage(FormFile::Pdf)); }

// The common path of the PDF, SVG, PNG and CSV commands. Cancelling changes nothing; otherwise
// folder and *name are remembered before writing, so they are proposed again even after a failure.
// write is called at most once and before the method returns, so it may capture the caller's
// locals by reference.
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
    // Only a PNG follows the window's pixel ratio; a JPEG written here has ratio 1 and therefore
    // 96 dpi, and PDF and SVG do not use the ratio.
    return WritePage(kind, FormPage(kind, kind == FormFile::Png ? window_->devicePixelRatioF() : 1.0), path, error);
}

bool PictureExporter::WriteTable(const CsvTable& table, const QString& path, QString* error) const {
    return WriteCsv(table, path, error);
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

// The page is measured in the printer's own pixels, and the picture, drawn at ratio 1, is placed
// at its top left corner in the size PrintTargetSize gives.
bool PictureExporter::PrintOn(QPrinter& printer, QString* error) const {
    const QImage picture = FormPicture();
    const PrintSize size = PrintTargetSize(picture.width(), picture.height(), printer.width(), printer.height());
    DocumentPage page;
    page.size = QSizeF(printer.width(), printer.height());
    page.items.emplace_back(PageImage{QRect(0, 0, size.width, size.height), picture});
    return PrintPage(printer, page, error);
}

void PictureExporter::onPrint() {
    // Made at the first print and then reused, so the dialog opens with the set-up from before.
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

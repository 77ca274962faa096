#pragma once
// Copying, saving and printing a module window's picture.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "export/CsvTable.h"
#include "export/DocumentWriter.h"

class QPrinter;
class QWidget;

namespace zenoval {

// The size a figure saved alone from a window's menu is written at: its
// width in centimetres (0: the box's own size at 96 dpi) and, for PNG and
// JPEG, the pixels per inch.
struct FigureSizeChoice {
    double widthCm = 0;
    int dpi = 96;
    bool operator==(const FigureSizeChoice&) const = default;
};
// The bounds the size dialog offers.
inline constexpr double MaxFigureWidthCm = 100;
inline constexpr int MinFigureDpi = 72, MaxFigureDpi = 1200;

// The size asked last, kept for the next start (the box's own size when
// none was asked yet, or what is kept is out of bounds).
FigureSizeChoice RememberedFigureSize();
void RememberFigureSize(const FigureSizeChoice& size);

// The save and print dialogs, replaceable so that tests need no person.
class ExportDialogs {
public:
    virtual ~ExportDialogs() = default;
    // The chosen file path, or nothing when cancelled.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& folder,
                                                const QString& proposedName, const QString& filter) = 0;
    // True when the user chose to print.
    virtual bool Print(QWidget* parent, QPrinter& printer) = 0;
    // The size of a figure saved alone, asked right after its file name
    // (the density only for a picture file); nothing when cancelled. Without
    // a person to ask, the proposed size is taken.
    virtual std::optional<FigureSizeChoice> FigureSize(QWidget*, const FigureSizeChoice& proposed, bool) {
        return proposed;
    }
};
// nullptr restores the platform dialogs.
void SetExportDialogs(ExportDialogs* dialogs);
// The dialogs in use now.
ExportDialogs& CurrentExportDialogs();

// The folder the next save dialog of any window starts in.
QString& CurrentPictureFolder();

inline const char* const JpegFilter = QT_TRANSLATE_NOOP("PictureExport", "JPEG-Grafikdatei (*.jpg)");
inline const char* const PdfFilter = QT_TRANSLATE_NOOP("PictureExport", "PDF-Dokument (*.pdf)");
inline const char* const SvgFilter = QT_TRANSLATE_NOOP("PictureExport", "SVG-Grafik (*.svg)");
inline const char* const PngFilter = QT_TRANSLATE_NOOP("PictureExport", "PNG-Grafikdatei (*.png)");
inline const char* const CsvFilter = QT_TRANSLATE_NOOP("PictureExport", "CSV-Tabelle (*.csv)");

// The density of a picture of a screen at a device pixel ratio: 96 dpi
// times the ratio (so it prints at the size it had on the screen), and that
// density set on an image (a PNG carries it in its pHYs chunk).
int DensityDpi(qreal devicePixelRatio);
void SetPictureDensity(QImage& picture, qreal devicePixelRatio);

// The kinds of file a window's picture is written to: FormFile (with the
// document writer).

class PictureExporter {
public:
    // window: the whole module window; client: its client area below the menu bar.
    PictureExporter(QWidget* window, QWidget* client, const QString& defaultFileName);
    ~PictureExporter();

    // The screen picture to the clipboard, with the client area as an SVG
    // drawing (image/svg+xml, drawn afresh as vectors) beside it.
    void onCopy();
    void onSaveJpeg();
    void onPrint();
    void PdfClick();
    void SvgClick();
    void PngClick();
    void CsvClick(const CsvTable& table);

    // How saved files and prints show the window's marks: in colour (as on
    // the screen) or in greyscale; the clipboard keeps the screen's colours.
    void SetDocumentScheme(DocumentScheme scheme) { scheme_ = scheme; }
    DocumentScheme Scheme() const { return scheme_; }

    // What the screen shows of the window, frame and menu bar included.
    QImage ScreenPicture() const;
    // The client area painted afresh on the window's background colour.
    QImage FormPicture() const;
    // The client area as a one-page PDF document of its size at 96 dpi: the
    // controls as they render on a document, the paint boxes drawn afresh as
    // vectors. Empty when the document could not be made.
    QByteArray FormPdf() const;
    // The client area as an SVG drawing of its size: texts stay texts, the
    // paint boxes are drawn afresh as vectors. Empty when it could not be made.
    QByteArray FormSvg() const;
    // The form picture at a device pixel ratio (the screen's): the client
    // size times dpr in pixels, drawn sharp at that ratio.
    QImage FormPictureAt(qreal dpr) const;
    // FormPictureAt the window's device pixel ratio as lossless PNG bytes;
    // empty when it could not be encoded.
    QByteArray FormPng() const;
    // Prints the form picture on one page of an already set-up printer.
    bool PrintOn(QPrinter& printer, QString* error) const;

    // Writes the client area to path as a file of that kind (a JPEG file of
    // the form picture, not of the screen), or the table as CSV, with the
    // safe writing of every save: false with the German reason in *error.
    bool WriteForm(FormFile kind, const QString& path, QString* error) const;
    bool WriteTable(const CsvTable& table, const QString& path, QString* error) const;

    // The client area alone on a page of its size for a kind of file: a
    // picture at a device pixel ratio on the window's colour, or a document
    // whose controls render as on a document, the paint boxes drawn afresh
    // as vectors.
    DocumentPage FormPage(FormFile kind, qreal dpr = 1.0) const;

private:
    // Asks for a name (proposing *name, remembered for the next time) and
    // writes the file under the chosen name with the extension; failures end
    // in the error box.
    void SaveFile(QString* name, const QString& filter, const char* extension,
                  const std::function<bool(const QString& target, QString* error)>& write);

    QWidget* window_;
    QWidget* client_;
    QString fileName_;
    QString pdfName_;
    QString csvName_;
    QString svgName_;
    QString pngName_;
    DocumentScheme scheme_ = DocumentScheme::Colour;
    // The window's printer set-up (printer, file, orientation), kept from
    // one print to the next for the whole run.
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace zenoval

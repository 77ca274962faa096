/*
 * Runs the export commands of a shown BinomialWindow with FakeDialogs in place of the file and
 * print dialogs, then examines what comes out: files in a temporary folder, the clipboard, or a
 * printed PDF. The Export fixture installs the fake before the window is activated and takes it
 * out again before its members are destroyed. Files are judged by their contents, with the
 * window's own FormPicture, its outer size or its state as the measure. ShowChoice4 puts an event
 * into the window for the tests that look for its text, its red bars or its table rows. Checks
 * that need the poppler tools come late in their tests, which are skipped from there on when the
 * tools are absent.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "distributions/BinomialWindow.h"
#include "distributions/BinomialDialog.h"
#include "distributions/BinomialDraw.h"
#include "distributions/BinomialModel.h"
#include "distributions/NormalWindow.h"
#include "export/PictureExport.h"
#include "export/export_helpers.h"
#include "frame/Widgets.h"
#include "jpeg_decode.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Dialogs that answer as a test tells them.
struct FakeDialogs : ExportDialogs {
    // Without a value the file dialog counts as cancelled.
    std::optional<QString> answer;
    QString askedFolder, proposed, filter;
    // The file that Print sends the printer's output to, so that no real printer is used.
    QString pdf;
    bool print = true;
    bool landscape = false;
    // What each print dialog was opened with.
    struct Seen {
        // Kept only to compare which printer object was handed over, not to be used after the
        // dialog.
        QPrinter* printer;
        QString file;
        QPageLayout::Orientation orientation;
    };
    std::vector<Seen> seen;
    std::optional<QString> SaveFileName(QWidget*, const QString& folder, const QString& name,
                                        const QString& f) override {
        askedFolder = folder;
        proposed = name;
        filter = f;
        return answer;
    }
    bool Print(QWidget*, QPrinter& printer) override {
        // Noted before anything is changed below, so seen shows the state the exporter handed over
        // and not the fake's own settings.
        seen.push_back({&printer, printer.outputFileName(), printer.pageLayout().orientation()});
        if (landscape) printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The printer has been changed by now even if this is false, so a cancelled dialog leaves
        // its file name set as well.
        return print;
    }
};

// The dialogs are declared before the window and so are destroyed after it, as SetExportDialogs
// holds only their address.
struct Export : ::testing::Test {
    FakeDialogs dialogs;
    BinomialDialog dialog;
    BinomialWindow window;
    QTemporaryDir dir;
    void SetUp() override {
        SetExportDialogs(&dialogs);
        window.onActivated();
        window.show();
        // The tests compare pictures with the frame's geometry, so the window has to be on the
        // screen first.
        testing_ui::WaitFor([&] { return window.isVisible(); });
    }
    void TearDown() override {
        // Takes the fake out while it still exists; it dies with the fixture after this.
        SetExportDialogs(nullptr);
        window.hide();
    }
    // Hidden files count too, so a temporary file left by a failed save is noticed.
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }
};

}  // namespace

TEST_F(Export, SavedFileTakesTheNameRuleAndTheFolderIsRemembered) {
    const QString processFolder = QDir::currentPath();
    // The ending typed by the user gives way to the command's own: Bild.png is saved as Bild.jpg.
    dialogs.answer = dir.filePath(QStringLiteral("Bild.png"));
    window.onSaveJpeg();
    EXPECT_EQ(dialogs.proposed, QStringLiteral("Binomialverteilung"));
    EXPECT_EQ(dialogs.filter, QStringLiteral("JPEG-Grafikdatei (*.jpg)"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Bild.jpg")});
    const QImage back = testing_jpeg::Decode(dir.filePath(QStringLiteral("Bild.jpg")));
    // The JPEG shows the whole window with its frame, unlike the PDF, SVG and PNG files, which
    // have the size of the client area.
    EXPECT_EQ(back.size(), window.frameGeometry().size());
    EXPECT_EQ(CurrentPictureFolder(), dir.path());
    EXPECT_EQ(QDir::currentPath(), processFolder);  // the process's folder is left alone

    // The next save offers the name chosen last and starts in that folder.
    dialogs.answer = dir.filePath(QStringLiteral("Glücksrad.neu.bmp"));
    window.onSaveJpeg();
    // Offered as it was typed, not as the file was finally called.
    EXPECT_EQ(dialogs.proposed, QStringLiteral("Bild.png"));
    EXPECT_EQ(dialogs.askedFolder, dir.path());
    // The name is cut at its first dot, not at its last: Glücksrad.neu.bmp becomes Glücksrad.jpg.
    EXPECT_TRUE(Files().contains(QStringLiteral("Glücksrad.jpg")));
    // A null pointer means that the wait cursor has been taken back; the failing commands below
    // are held to the same.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Export, CancelledSaveWritesNothing) {
    dialogs.answer.reset();
    window.onSaveJpeg();
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(Export, UnwritableTargetIsReportedAndNothingIsLeft) {
    // The path the dialog answers with, a text the message must mention, and the reason it must
    // end with. In the second case Ordner.txt turns into Ordner.jpg, which is the folder made
    // below.
    const std::tuple<QString, QString, QString> targets[] = {
        {dir.filePath(QStringLiteral("fehlt/x.png")), QStringLiteral("fehlt"),
         QStringLiteral("\nDer Ordner existiert nicht.")},
        {dir.filePath(QStringLiteral("Ordner.txt")), QStringLiteral("Ordner.jpg"), QStringLiteral("ist ein Ordner.")},
    };
    QDir(dir.path()).mkdir(QStringLiteral("Ordner.jpg"));
    for (const auto& [target, mention, reason] : targets) {
        dialogs.answer = target;
        QString message, title;
        // Has to be arranged before the save, because the message appears during that call.
        testing_ui::AnswerNextMessage(&message, &title);
        window.onSaveJpeg();
        EXPECT_EQ(title, QStringLiteral("Fehler"));
        EXPECT_TRUE(message.contains(mention)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(reason)) << message.toStdString();
        EXPECT_TRUE(Files().isEmpty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(Export, PrintedPageHoldsTheFormPictureAtTheTopLeft) {
    dialogs.pdf = dir.filePath(QStringLiteral("seite.pdf"));
    window.onPrint();
    ASSERT_TRUE(QFile::exists(dialogs.pdf));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    QProcess::execute(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), dialogs.pdf, dir.filePath(QStringLiteral("seite"))});
    const QImage page(dir.filePath(QStringLiteral("seite.png")));
    ASSERT_FALSE(page.isNull());
    // A4 at 96 dpi; the printable area starts at (13, 13) and is 767 pixels
    // wide, so the 1016 x 714 client area becomes 767 x 539.
    EXPECT_NEAR(page.width(), 794, 1);
    // A little below full white, as rendering the page may leave slight shades.
    auto isWhite = [&](int x, int y) { return qGray(page.pixel(x, y)) > 250; };
    EXPECT_FALSE(isWhite(20, 20));             // window background at the top left
    EXPECT_TRUE(isWhite(8, 300));              // left margin
    EXPECT_TRUE(isWhite(400, 13 + 539 + 6));   // below the picture
    bool axis = false;  // the k axis, 665 pixels down in the client area
    // In whole numbers 665 * 539 / 714 is 502, so the axis is expected in row 515. Rows 512 to 518
    // are searched because the shrunk line may fall slightly beside it.
    for (int y = 13 + 665 * 539 / 714 - 3; y <= 13 + 665 * 539 / 714 + 3; ++y) axis = axis || qGray(page.pixel(400, y)) < 80;
    EXPECT_TRUE(axis);
    // The histogram's blue bars, shrunk by 767 / 1016.
    bool blue = false;
    for (int y = 13; y < 13 + 539; ++y)
        for (int x = 13; x < 13 + 767; ++x) {
            // The bars are drawn in (51, 102, 204); the limits leave room for the mixing with
            // neighbouring pixels when the picture is shrunk.
            const QRgb c = page.pixel(x, y);
            blue = blue || (qBlue(c) > 180 && qRed(c) < 110 && qGreen(c) < 150);
        }
    EXPECT_TRUE(blue);
}

TEST_F(Export, EachWindowKeepsItsPrinterSetUpForTheRun) {
    dialogs.pdf = dir.filePath(QStringLiteral("quer.pdf"));
    // Only the first dialog turns the page. The two later ones must find it turned without the
    // fake's help.
    dialogs.landscape = true;
    window.onPrint();
    dialogs.landscape = false;
    dialogs.print = false;  // opened again and cancelled: nothing is forgotten
    window.onPrint();
    dialogs.print = true;
    window.onPrint();
    ASSERT_EQ(dialogs.seen.size(), 3u);
    // The second and third dialogs must get the same printer object with the file name and
    // orientation the first one left. The third also shows that the cancelled second one lost
    // nothing.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(dialogs.seen[i].printer, dialogs.seen[0].printer);
        EXPECT_EQ(dialogs.seen[i].file, dialogs.pdf);
        EXPECT_EQ(dialogs.seen[i].orientation, QPageLayout::Landscape);
    }
    EXPECT_EQ(dialogs.seen[0].orientation, QPageLayout::Portrait);

    // Another window has a set-up of its own.
    QWidget other;
    // Built directly on a plain widget, which shows that the set-up belongs to the exporter and is
    // not shared between windows.
    PictureExporter exporter(&other, &other, QStringLiteral("Anderes"));
    exporter.onPrint();
    ASSERT_EQ(dialogs.seen.size(), 4u);
    EXPECT_NE(dialogs.seen[3].printer, dialogs.seen[0].printer);
    EXPECT_EQ(dialogs.seen[3].orientation, QPageLayout::Portrait);
    // The fake has not yet set a file name when it takes this note, so an empty one means a fresh
    // printer.
    EXPECT_TRUE(dialogs.seen[3].file.isEmpty());
}

TEST_F(Export, CancelledPrintPrintsNothing) {
    dialogs.print = false;
    // The fake gives the printer this file even when it answers no, so a print started by mistake
    // would leave it behind.
    dialogs.pdf = dir.filePath(QStringLiteral("nie.pdf"));
    window.onPrint();
    EXPECT_FALSE(QFile::exists(dialogs.pdf));
}

TEST_F(Export, PrinterFailureIsReported) {
    // The folder does not exist, so the printer cannot open its file.
    dialogs.pdf = dir.filePath(QStringLiteral("fehlt/seite.pdf"));
    QString message;
    testing_ui::AnswerNextMessage(&message);
    window.onPrint();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Export, ScreenPictureHasTheOuterSizeAndTheMenuBar) {
    const QImage picture = window.Exporter()->ScreenPicture();
    EXPECT_EQ(picture.size(), window.frameGeometry().size());
    // The picture starts at the corner of the frame, while mapTo counts from the window's inner
    // area, so the frame's offset is added. (5, 150) is the graph box's place in the client area.
    const QPoint graph = window.geometry().topLeft() - window.frameGeometry().topLeft() +
                         window.Client()->mapTo(&window, QPoint(5, 150));
    EXPECT_EQ(picture.pixel(graph + QPoint(600, 100)), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(graph + QPoint(50, 300)), qRgb(0, 0, 0));  // the vertical axis
}

TEST_F(Export, ClipboardGetsTheScreenPicture) {
    window.onCopy();
    // Brought to a fixed format, as the clipboard may hand the picture back in another one.
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.size(), window.frameGeometry().size());
    const QPoint graph = window.geometry().topLeft() - window.frameGeometry().topLeft() +
                         window.Client()->mapTo(&window, QPoint(5, 150));
    EXPECT_EQ(copied.pixel(graph + QPoint(600, 100)), qRgb(255, 255, 255));  // inside the graph
    EXPECT_EQ(copied.pixel(graph + QPoint(50, 300)), qRgb(0, 0, 0));         // the vertical axis
}

namespace {

// The binomial window after choice 4 has been accepted with n = 40, p = 0,5.
void ShowChoice4(BinomialWindow& window) {
    // Works on a copy that TakeEvent receives whole at the end. The bounds are derived from the
    // state's present values, so a test that wants another n or p must set it before calling this.
    BinomialState s = window.State();
    s.BinomialChoice = 4;
    WriteDerivedBounds(4, s);
    s.BinomialResultValid = true;
    window.TakeEvent(s);
}

}  // namespace

TEST_F(Export, SaveSubmenuOffersPdfAndTableAfterTheJpegFile) {
    auto* saveMenu = window.findChild<QMenu*>(QStringLiteral("Speichern"));
    ASSERT_NE(saveMenu, nullptr);
    QStringList items;
    // Name and text are checked together: the tests find actions by their object name, while the
    // user sees the text.
    for (QAction* a : saveMenu->actions()) items << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Zwischenablage=&Zwischenablage"), QStringLiteral("Datei=&JPG-Datei"),
                                  QStringLiteral("PdfDatei=P&DF-Datei"), QStringLiteral("SvgDatei=&SVG-Datei"),
                                  QStringLiteral("PngDatei=&PNG-Datei"), QStringLiteral("NurGrafik=nur &Grafik …"),
                                  QStringLiteral("CsvDatei=&Tabelle (CSV)")}));
    // Every item and the submenu itself are reached by a letter of their own.
    QStringList letters;
    for (QAction* a : saveMenu->actions()) {
        const qsizetype amp = a->text().indexOf(u'&');
        ASSERT_GE(amp, 0) << a->text().toStdString();
        // Menu letters ignore case, so they are compared in lower case.
        letters << a->text().mid(amp + 1, 1).toLower();
    }
    // If two items shared a letter, fewer letters than items would remain.
    letters.removeDuplicates();
    EXPECT_EQ(letters.size(), saveMenu->actions().size()) << letters.join(u',').toStdString();
    // The normal window saves its curve as a table too.
    NormalWindow normal;
    normal.onActivated();
    EXPECT_NE(normal.Action(QStringLiteral("PdfDatei")), nullptr);
    ASSERT_NE(normal.Action(QStringLiteral("CsvDatei")), nullptr);
    EXPECT_TRUE(normal.Action(QStringLiteral("CsvDatei"))->isEnabled());
    dialogs.answer = dir.filePath(QStringLiteral("Kurve"));
    normal.Action(QStringLiteral("CsvDatei"))->trigger();
    const auto rows = testing_export::ReadCsv(dir.filePath(QStringLiteral("Kurve.csv")));
    // A heading and 71 values; the middle one, 35 rows after the first, is z = 0.
    ASSERT_EQ(rows.size(), 1u + 71u);
    EXPECT_EQ(rows[0][0], QStringLiteral("z"));
    EXPECT_EQ(rows[1 + 35][0], QStringLiteral("0"));
}

TEST_F(Export, PdfIsOnePageOfThePictureWithVectorsAndRealText) {
    ShowChoice4(window);
    // Makes sure that the window itself shows 0,1341 before the PDF is searched for it.
    ASSERT_TRUE(BinomialResultText(window.State()).endsWith(QStringLiteral(" = 0,1341")));
    dialogs.answer = dir.filePath(QStringLiteral("Bild.png"));
    window.onSavePdf();
    EXPECT_EQ(dialogs.proposed, QStringLiteral("Binomialverteilung"));
    EXPECT_EQ(dialogs.filter, QStringLiteral("PDF-Dokument (*.pdf)"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Bild.pdf")});
    EXPECT_EQ(CurrentPictureFolder(), dir.path());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const QString pdf = dir.filePath(QStringLiteral("Bild.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    const auto info = testing_export::Poppler(QStringLiteral("pdfinfo"), {pdf});
    if (!info) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info->toStdString();
    // 1016 x 714 pixels at 96 dpi: 762 x 535,5 points, the height rounded
    // to the whole points a PDF page has here.
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Page size:\\s+762 x 536 pts"))))
        << info->toStdString();
    const auto text = testing_export::Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text);
    for (const char* shown : {"0,1341", "P(H ≤ 16)", "n = 40", "p = 0,5", "Zufallsexperiment", "Wahrscheinlichkeiten"})
        EXPECT_TRUE(text->contains(QString::fromUtf8(shown))) << shown << "\n" << text->toStdString();
    // The paint boxes are drawn, not pasted in as pictures.
    const auto images = testing_export::Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(images);
    // (The style draws parts of the scroll bars and frames from small pixmaps.)
    const QStringList lines = images->split(u'\n', Qt::SkipEmptyParts);
    // The listing begins with two heading lines; after them the fourth and fifth cells of a row
    // are an image's width and height in pixels.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(cells.size(), 5);
        // An area below 10000 pixels lets the style's small pixmaps pass, but not a paint box
        // pasted in as a picture.
        EXPECT_LT(cells[3].toInt() * cells[4].toInt(), 100 * 100) << lines[i].toStdString();
    }

    // Rendered at 96 dpi the page looks like the window's picture.
    testing_export::Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                         QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("seite"))});
    const QImage page = QImage(dir.filePath(QStringLiteral("seite.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage form = window.Exporter()->FormPicture();
    // The loops below read the page over the form's size, so the page must be at least as large.
    // The 536 points make about 714.7 pixels, which can give the page one row more than the form's
    // 714.
    ASSERT_EQ(page.width(), form.width());
    ASSERT_GE(page.height(), form.height());
    ASSERT_LE(page.height(), form.height() + 1);
    int differing = 0;
    for (int y = 0; y < form.height(); ++y)
        for (int x = 0; x < form.width(); ++x) {
            const QRgb a = page.pixel(x, y), b = form.pixel(x, y);
            // The comparison is made last, so each pixel adds 0 or 1: it counts when its three
            // channels together differ by more than 150.
            differing += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 150;
        }
    // Two percent of the pixels, 14508 of 1016 x 714, may differ, because fonts and edges are
    // smoothed differently on the two ways.
    EXPECT_LT(differing, form.width() * form.height() / 50) << differing;
    // A highlighted bar of the event (k <= 16) and a plain one.
    EXPECT_EQ(page.pixel(5 + BinomialX(16), 150 + 510), qRgb(204, 51, 51));
    EXPECT_EQ(page.pixel(5 + BinomialX(18), 150 + 510), qRgb(51, 102, 204));
}

namespace {

// An SVG drawing of the binomial window after ShowChoice4: its texts are
// texts, its pictures drawn as vectors, and it has the window's client size.
void ExpectVectorDrawingOfChoice4(const QByteArray& svg, const BinomialWindow& window) {
    QXmlStreamReader xml(svg);
    QString texts;
    int largeImages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("image")) {
            // (The style draws the scroll bars as pictures, 48 pixels high at most.)
            largeImages += xml.attributes().value(QLatin1String("width")).toDouble() >= 100 &&
                           xml.attributes().value(QLatin1String("height")).toDouble() >= 100;
        }
        // Takes the text of nested elements too and moves the reader on to the closing tag. The
        // bar keeps the pieces apart for the failure message.
        if (xml.name() == QLatin1String("text")) texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + u'|';
    }
    // The loop also stops at a syntax error, so without this check a broken file would merely seem
    // to have few texts.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // (The raised symbols stand apart from the words around them: the texts are joined to be read.)
    const QString joined = QString(texts).remove(u'|');
    for (const char* shown : {"0,1341", "P(H ≤ 16)", "n = 40", "p = 0,50", "Wahrscheinlichkeiten", "Zufallsexperiment"})
        EXPECT_TRUE(joined.contains(QString::fromUtf8(shown))) << shown << "\n" << texts.toStdString();
    EXPECT_EQ(largeImages, 0);
    // Drawn by Qt's own SVG renderer, it has the window's size.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // The view starts at (0, 0) and has the client area's size, without the window frame.
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(), window.Exporter()->FormPicture().size()));
}

}  // namespace

TEST_F(Export, SvgKeepsTheTextsAsTextAndDrawsThePaintBoxesAsVectors) {
    ShowChoice4(window);
    dialogs.answer = dir.filePath(QStringLiteral("Bild"));
    window.onSaveSvg();
    EXPECT_EQ(dialogs.filter, QStringLiteral("SVG-Grafik (*.svg)"));
    EXPECT_EQ(dialogs.proposed, QStringLiteral("Binomialverteilung"));
    // The answer had no ending, so the command's own was added.
    ASSERT_EQ(Files(), QStringList{QStringLiteral("Bild.svg")});
    QFile file(dir.filePath(QStringLiteral("Bild.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ExpectVectorDrawingOfChoice4(file.readAll(), window);
}

TEST_F(Export, ClipboardOffersTheVectorDrawingBesideTheScreenPicture) {
    ShowChoice4(window);
    window.onCopy();
    // The clipboard keeps ownership of this object; it must not be deleted here.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    // The two formats differ in extent: the image has the outer size with the frame, the SVG only
    // the client area.
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), window.frameGeometry().size());
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml"))) << data->formats().join(u' ').toStdString();
    ExpectVectorDrawingOfChoice4(data->data(QStringLiteral("image/svg+xml")), window);
}

TEST_F(Export, PngIsTheFormPictureLosslessAtTheDevicePixelRatio) {
    ShowChoice4(window);
    // Here too the typed ending gives way to the command's own.
    dialogs.answer = dir.filePath(QStringLiteral("Bild.jpg"));
    window.onSavePng();
    EXPECT_EQ(dialogs.filter, QStringLiteral("PNG-Grafikdatei (*.png)"));
    ASSERT_EQ(Files(), QStringList{QStringLiteral("Bild.png")});
    const QImage png = QImage(dir.filePath(QStringLiteral("Bild.png"))).convertToFormat(QImage::Format_RGB32);
    const qreal dpr = window.devicePixelRatioF();
    const QImage form = window.Exporter()->FormPictureAt(dpr);
    ASSERT_EQ(png.size(), window.Exporter()->FormPicture().size() * dpr);
    // Equal to the last pixel, which only a lossless format allows; both sides are brought to the
    // same format first.
    EXPECT_EQ(png, form.convertToFormat(QImage::Format_RGB32));

    // On a screen of twice the density the picture has twice the pixels.
    EXPECT_EQ(window.Exporter()->FormPictureAt(2.0).size(), window.Exporter()->FormPicture().size() * 2);
    const QByteArray bytes = window.Exporter()->FormPng();
    EXPECT_TRUE(bytes.startsWith("\x89PNG"));
}

// The PNG says its density: 96 dpi times the screen's ratio, so that twice
// the pixels print at the same size (run on a plain and on a scaled screen).
TEST(ScaledScreen, PngCarriesTheDensityOfTheScreensRatio) {
    BinomialDialog dialog;
    BinomialWindow window;
    window.onActivated();
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.isVisible(); }));
    const qreal dpr = window.devicePixelRatioF();
    const QImage png = QImage::fromData(window.Exporter()->FormPng(), "PNG");
    ASSERT_EQ(png.width(), qRound(window.Exporter()->FormPicture().width() * dpr));
    // Rounded twice, first to whole dots per inch and then to the whole dots per metre a PNG
    // stores. A ratio of 1 gives 96 / 0.0254 = 3780 and a ratio of 2 gives 7559, which is not
    // exactly twice as much.
    const int dotsPerMetre = qRound(qRound(96 * dpr) / 0.0254);
    EXPECT_EQ(png.dotsPerMeterX(), dotsPerMetre) << dpr;
    EXPECT_EQ(png.dotsPerMeterY(), dotsPerMetre) << dpr;
    window.hide();
}

TEST_F(Export, PdfAndTableFailuresAreReportedAndAnOldFileIsReplacedThroughItsLink) {
    using Click = void (BinomialWindow::*)();
    // Pointers to the window's commands with the ending each one gives its file, so that all four
    // pass through the same steps.
    const std::pair<Click, QString> commands[] = {{&BinomialWindow::onSavePdf, QStringLiteral(".pdf")},
                                                  {&BinomialWindow::onSaveSvg, QStringLiteral(".svg")},
                                                  {&BinomialWindow::onSavePng, QStringLiteral(".png")},
                                                  {&BinomialWindow::onSaveCsv, QStringLiteral(".csv")}};
    for (const auto& [click, extension] : commands) {
        SCOPED_TRACE(extension.toStdString());
        // A new folder for each command, so that the entries counted at the end are its own.
        QTemporaryDir folder;
        dialogs.answer = folder.filePath(QStringLiteral("fehlt/x"));
        QString message;
        testing_ui::AnswerNextMessage(&message);
        (window.*click)();
        EXPECT_TRUE(message.endsWith(QStringLiteral("\nDer Ordner existiert nicht."))) << message.toStdString();
        // Folders are listed too, so the missing folder must not have been created either.
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

        // A link is written through; the file it ends at keeps its mode.
        const QString target = folder.filePath(QStringLiteral("alt") + extension);
        {
            // In a block of its own, so that the file is written and closed before its mode is set
            // and the command replaces it.
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("alter Inhalt, länger als nichts");
        }
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        ASSERT_TRUE(QFile::link(target, folder.filePath(QStringLiteral("Verweis") + extension)));
        // The ending .txt is exchanged for the command's, which makes this the link's name.
        dialogs.answer = folder.filePath(QStringLiteral("Verweis.txt"));
        (window.*click)();
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("Verweis") + extension)).isSymLink());
        QFile written(target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // Shows that the old content is gone and the right format took its place. The table starts
        // with the UTF-8 byte order mark EF BB BF, followed by its parameter lines, each ended by
        // CR and LF.
        const char* start = extension == QStringLiteral(".pdf")   ? "%PDF"
                            : extension == QStringLiteral(".svg") ? "<?xml"
                            : extension == QStringLiteral(".png") ? "\x89PNG"
                                                                  : "\xEF\xBB\xBFModul;Binomialverteilung\r\nn;40\r\np;0,5\r\n";
        EXPECT_TRUE(bytes.startsWith(start))
            << bytes.left(20).toStdString();
        // The mask keeps the bits of owner, group and others. It leaves out Qt's separate bits for
        // the current user, which depend on who runs the test.
        EXPECT_EQ(QFile::permissions(target) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // The target and the link, and no temporary file beside them.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
    }
}

TEST_F(Export, BinomialTableHoldsTheStoredValuesAndTheShownEvent) {
    dialogs.answer = dir.filePath(QStringLiteral("Tabelle"));
    window.onSaveCsv();
    EXPECT_EQ(dialogs.filter, QStringLiteral("CSV-Tabelle (*.csv)"));
    // Held as a reference, because the second half of the test reads the table again after n and p
    // have changed.
    const BinomialState& s = window.State();
    auto rows = testing_export::ReadCsv(dir.filePath(QStringLiteral("Tabelle.csv")));
    // A heading and one row for each k from 0 to 40.
    ASSERT_EQ(rows.size(), 1u + 41u);  // no event shown yet
    using Parameters = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(testing_export::ReadCsvParameters(dir.filePath(QStringLiteral("Tabelle.csv"))),
              (Parameters{{QStringLiteral("Modul"), QStringLiteral("Binomialverteilung")},
                          {QStringLiteral("n"), QStringLiteral("40")},
                          {QStringLiteral("p"), QStringLiteral("0,5")},
                          {QStringLiteral("Programm"), QStringLiteral("Zenoval 4.0")}}));
    // The old columns first, the cumulative ones after them.
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("k"), QStringLiteral("P(H = k)"), QStringLiteral("P(H ≤ k)"),
                                    QStringLiteral("P(H ≥ k)")}));
    for (int k = 0; k <= 40; ++k) {
        EXPECT_EQ(testing_export::CsvValue(rows[1 + k][0]), k);
        // Computed afresh in extended precision: the stored single to its own precision.
        EXPECT_NEAR(static_cast<double>(testing_export::CsvValue(rows[1 + k][1])), s.BinomialTable[k],
                    1e-6 * s.BinomialTable[k]) << k;
    }
    // n = 27, p = 0,35 with choice 4 shown: the event and its probability in full.
    window.nBar->setValue(27);
    // The bar counts in hundredths, so 35 means p = 0,35.
    window.pBar->setValue(35);
    // Comes after the bars have moved, as the event is derived from the state found at that
    // moment.
    ShowChoice4(window);
    // The dialog's answer is unchanged, so this replaces the first table.
    window.onSaveCsv();
    rows = testing_export::ReadCsv(dir.filePath(QStringLiteral("Tabelle.csv")));
    ASSERT_EQ(rows.size(), 1u + 28u);
    const auto parameters = testing_export::ReadCsvParameters(dir.filePath(QStringLiteral("Tabelle.csv")));
    // Two more than before: the event and its result stand at 3 and 4, directly after p.
    ASSERT_EQ(parameters.size(), 6u);
    EXPECT_EQ(parameters[1].second, QStringLiteral("27"));
    // Compared as singles, since 0.35 has no exact binary value and the single differs from the
    // longer number.
    EXPECT_EQ(static_cast<float>(testing_export::CsvValue(parameters[2].second)), 0.35f);
    // k = 9 is the most probable number of hits here, as 28 * 0.35 = 9.8 rounds down to 9, so the
    // value compared is far from zero.
    EXPECT_NEAR(static_cast<double>(testing_export::CsvValue(rows[1 + 9][1])), s.BinomialTable[9], 1e-6 * s.BinomialTable[9]);
    EXPECT_EQ(parameters[3].first, QStringLiteral("Ereignis"));
    EXPECT_TRUE(parameters[3].second.startsWith(QStringLiteral("P(H ≤ "))) << parameters[3].second.toStdString();
    EXPECT_EQ(parameters[4].first, QStringLiteral("Ergebnis"));
    EXPECT_NEAR(static_cast<double>(testing_export::CsvValue(parameters[4].second)),
                static_cast<double>(BinomialEventProbability(s)), 1e-6);
}

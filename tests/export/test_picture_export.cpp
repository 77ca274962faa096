#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "distributions/BinomialU.h"
#include "distributions/BinomialDlgU.h"
#include "export/PictureExport.h"
#include "jpeg_decode.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Dialogs that answer as a test tells them.
struct FakeDialogs : ExportDialogs {
    std::optional<QString> answer;
    QString askedFolder, proposed, filter;
    QString pdf;
    bool print = true;
    bool landscape = false;
    // What each print dialog was opened with.
    struct Seen {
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
        seen.push_back({&printer, printer.outputFileName(), printer.pageLayout().orientation()});
        if (landscape) printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return print;
    }
};

struct Export : ::testing::Test {
    FakeDialogs dialogs;
    TfrmBinomialDlg dialog;
    TfrmBinomial window;
    QTemporaryDir dir;
    void SetUp() override {
        SetExportDialogs(&dialogs);
        window.FormActivate();
        window.show();
        testing_ui::WaitFor([&] { return window.isVisible(); });
    }
    void TearDown() override {
        SetExportDialogs(nullptr);
        window.hide();
    }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }
};

}  // namespace

TEST_F(Export, SavedFileTakesTheNameRuleAndTheFolderIsRemembered) {
    const QString processFolder = QDir::currentPath();
    dialogs.answer = dir.filePath(QStringLiteral("Bild.png"));
    window.DateiClick();
    EXPECT_EQ(dialogs.proposed, QStringLiteral("Binomialverteilung"));
    EXPECT_EQ(dialogs.filter, QStringLiteral("JPEG-Grafikdatei (*.jpg)"));
    EXPECT_EQ(Files(), QStringList{QStringLiteral("Bild.jpg")});
    const QImage back = testing_jpeg::Decode(dir.filePath(QStringLiteral("Bild.jpg")));
    EXPECT_EQ(back.size(), window.frameGeometry().size());
    EXPECT_EQ(CurrentPictureFolder(), dir.path());
    EXPECT_EQ(QDir::currentPath(), processFolder);  // the process's folder is left alone

    // The next save offers the name chosen last and starts in that folder.
    dialogs.answer = dir.filePath(QStringLiteral("Glücksrad.neu.bmp"));
    window.DateiClick();
    EXPECT_EQ(dialogs.proposed, QStringLiteral("Bild.png"));
    EXPECT_EQ(dialogs.askedFolder, dir.path());
    EXPECT_TRUE(Files().contains(QStringLiteral("Glücksrad.jpg")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Export, CancelledSaveWritesNothing) {
    dialogs.answer.reset();
    window.DateiClick();
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(Export, UnwritableTargetIsReportedAndNothingIsLeft) {
    const std::tuple<QString, QString, QString> targets[] = {
        {dir.filePath(QStringLiteral("fehlt/x.png")), QStringLiteral("fehlt"),
         QStringLiteral("\nDer Ordner existiert nicht.")},
        {dir.filePath(QStringLiteral("Ordner.txt")), QStringLiteral("Ordner.jpg"), QStringLiteral("ist ein Ordner.")},
    };
    QDir(dir.path()).mkdir(QStringLiteral("Ordner.jpg"));
    for (const auto& [target, mention, reason] : targets) {
        dialogs.answer = target;
        QString message, title;
        testing_ui::AnswerNextMessage(&message, &title);
        window.DateiClick();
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
    window.DruckenClick();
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
    auto isWhite = [&](int x, int y) { return qGray(page.pixel(x, y)) > 250; };
    EXPECT_FALSE(isWhite(20, 20));             // window background at the top left
    EXPECT_TRUE(isWhite(8, 300));              // left margin
    EXPECT_TRUE(isWhite(400, 13 + 539 + 6));   // below the picture
    bool axis = false;  // the k axis, 665 pixels down in the client area
    for (int y = 13 + 665 * 539 / 714 - 3; y <= 13 + 665 * 539 / 714 + 3; ++y) axis = axis || qGray(page.pixel(400, y)) < 80;
    EXPECT_TRUE(axis);
    // The histogram's blue bars, shrunk by 767 / 1016.
    bool blue = false;
    for (int y = 13; y < 13 + 539; ++y)
        for (int x = 13; x < 13 + 767; ++x) {
            const QRgb c = page.pixel(x, y);
            blue = blue || (qBlue(c) > 180 && qRed(c) < 110 && qGreen(c) < 150);
        }
    EXPECT_TRUE(blue);
}

TEST_F(Export, EachWindowKeepsItsPrinterSetUpForTheRun) {
    dialogs.pdf = dir.filePath(QStringLiteral("quer.pdf"));
    dialogs.landscape = true;
    window.DruckenClick();
    dialogs.landscape = false;
    dialogs.print = false;  // opened again and cancelled: nothing is forgotten
    window.DruckenClick();
    dialogs.print = true;
    window.DruckenClick();
    ASSERT_EQ(dialogs.seen.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(dialogs.seen[i].printer, dialogs.seen[0].printer);
        EXPECT_EQ(dialogs.seen[i].file, dialogs.pdf);
        EXPECT_EQ(dialogs.seen[i].orientation, QPageLayout::Landscape);
    }
    EXPECT_EQ(dialogs.seen[0].orientation, QPageLayout::Portrait);

    // Another window has a set-up of its own.
    QWidget other;
    PictureExporter exporter(&other, &other, QStringLiteral("Anderes"));
    exporter.DruckenClick();
    ASSERT_EQ(dialogs.seen.size(), 4u);
    EXPECT_NE(dialogs.seen[3].printer, dialogs.seen[0].printer);
    EXPECT_EQ(dialogs.seen[3].orientation, QPageLayout::Portrait);
    EXPECT_TRUE(dialogs.seen[3].file.isEmpty());
}

TEST_F(Export, CancelledPrintPrintsNothing) {
    dialogs.print = false;
    dialogs.pdf = dir.filePath(QStringLiteral("nie.pdf"));
    window.DruckenClick();
    EXPECT_FALSE(QFile::exists(dialogs.pdf));
}

TEST_F(Export, PrinterFailureIsReported) {
    dialogs.pdf = dir.filePath(QStringLiteral("fehlt/seite.pdf"));
    QString message;
    testing_ui::AnswerNextMessage(&message);
    window.DruckenClick();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Export, ScreenPictureHasTheOuterSizeAndTheMenuBar) {
    const QImage picture = window.Exporter()->ScreenPicture();
    EXPECT_EQ(picture.size(), window.frameGeometry().size());
    const QPoint graph = window.geometry().topLeft() - window.frameGeometry().topLeft() +
                         window.Client()->mapTo(&window, QPoint(5, 150));
    EXPECT_EQ(picture.pixel(graph + QPoint(600, 100)), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(graph + QPoint(50, 300)), qRgb(0, 0, 0));  // the vertical axis
}

TEST_F(Export, ClipboardGetsTheScreenPicture) {
    window.ZwischenablageClick();
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.size(), window.frameGeometry().size());
    const QPoint graph = window.geometry().topLeft() - window.frameGeometry().topLeft() +
                         window.Client()->mapTo(&window, QPoint(5, 150));
    EXPECT_EQ(copied.pixel(graph + QPoint(600, 100)), qRgb(255, 255, 255));  // inside the graph
    EXPECT_EQ(copied.pixel(graph + QPoint(50, 300)), qRgb(0, 0, 0));         // the vertical axis
}

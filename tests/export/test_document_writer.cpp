// The document writer: one page of placed figures and a text written as PDF,
// SVG, PNG and JPEG, read back the way a viewer reads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <optional>

#include "export/DocumentWriter.h"
#include "export/JpegWriter.h"

using namespace zenoval;

namespace {

// A figure of 100 x 50 pixels, red with a blue right half, that paints far
// beyond its own pixels: only its place may show it.
void WideFigure(QPainter& painter, Medium) {
    painter.fillRect(QRect(-60, -60, 300, 200), Qt::red);
    painter.fillRect(QRect(50, 0, 50, 50), Qt::blue);
}

// A figure of 50 x 100 pixels, green.
void TallFigure(QPainter& painter, Medium) { painter.fillRect(QRect(0, 0, 50, 100), Qt::green); }

const QString Words = QStringLiteral("Zufall Wahrscheinlichkeit");

// 400 x 200 units at 96 to the inch: the wide figure centred in the left
// square (so at 0, 50 .. 200, 150), the tall one at the top-left of the
// right part (200, 0 .. 275, 150), a text under it.
DocumentPage TwoFigures() {
    DocumentPage page;
    page.size = QSizeF(400, 200);
    page.resolution = 96;
    page.dpi = 96;
    page.title = QStringLiteral("Zwei Abbildungen");
    PageFigure wide;
    wide.logical = QSize(100, 50);
    wide.draw = WideFigure;
    wide.place = QRectF(0, 0, 200, 200);
    wide.background = QColor(Qt::white);
    page.items.emplace_back(wide);
    PageFigure tall;
    tall.logical = QSize(50, 100);
    tall.draw = TallFigure;
    tall.place = QRectF(200, 0, 200, 150);
    tall.placement = PageFigure::Placement::TopLeft;
    page.items.emplace_back(tall);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    page.items.emplace_back(PageText{QRectF(210, 165, 190, 30), Words, font, Qt::AlignLeft | Qt::AlignTop});
    return page;
}

QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The written file as the pixels a viewer shows, 400 x 200; nothing where
// the file cannot be read here (no poppler-utils for a PDF).
std::optional<QImage> ReadBack(FormFile kind, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray bytes = file.readAll();
    switch (kind) {
        case FormFile::Png: return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
        case FormFile::Jpeg: return ReadJpeg(bytes);
        case FormFile::Svg: {
            QSvgRenderer renderer(bytes);
            QImage image(400, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            renderer.render(&painter);
            return image;
        }
        case FormFile::Pdf: {
            const QString pdftoppm = Tool("pdftoppm");
            if (pdftoppm.isEmpty()) return std::nullopt;
            RunTool(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), path, path});
            return QImage(path + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        }
    }
    return QImage();
}

bool Near(QRgb seen, QColor wanted, int tolerance) {
    return std::abs(qRed(seen) - wanted.red()) <= tolerance && std::abs(qGreen(seen) - wanted.green()) <= tolerance &&
           std::abs(qBlue(seen) - wanted.blue()) <= tolerance;
}

struct FormatCase {
    FormFile kind;
    const char* extension;
    int tolerance;  // of colours read back (JPEG and a rendered page blur edges)
    bool clips;     // Qt 6.4's SVG generator writes no clip paths
};

class WrittenPage : public testing::TestWithParam<FormatCase> {};

TEST_P(WrittenPage, FiguresStandFittedInTheirPlacesAndTheTextIsThere) {
    const FormatCase c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seite.") + QLatin1String(c.extension));
    QString error;
    ASSERT_TRUE(WritePage(c.kind, TwoFigures(), path, &error)) << error.toStdString();
    const std::optional<QImage> shown = ReadBack(c.kind, path);
    if (!shown) GTEST_SKIP() << "poppler-utils are not installed";
    ASSERT_EQ(shown->size(), QSize(400, 200));
    struct Point {
        int x, y;
        QColor colour;
        bool clipped;  // white only where the wide figure's paint beyond its pixels is clipped
    };
    const Point points[] = {
        {50, 100, Qt::red, false},     // the wide figure's left half, fitted at twice its size
        {150, 100, Qt::blue, false},   // its right half
        {100, 25, Qt::white, true},    // above it in its place
        {100, 175, Qt::white, true},   // below it
        {237, 75, Qt::green, false},   // the tall figure at the top-left of its place
        {320, 75, Qt::white, true},    // beside it: fitted, not stretched
        {237, 147, Qt::green, false},  // down to the place's height
    };
    for (const Point& p : points) {
        if (p.clipped && !c.clips) continue;
        EXPECT_TRUE(Near(shown->pixel(p.x, p.y), p.colour, c.tolerance))
            << c.extension << " at " << p.x << "," << p.y << ": " << std::hex << shown->pixel(p.x, p.y);
    }
    int dark = 0;
    for (int y = 165; y < 195; ++y)
        for (int x = 210; x < 400; ++x) dark += qGray(shown->pixel(x, y)) < 128;
    EXPECT_GT(dark, 30) << c.extension << ": the text is drawn";
}

INSTANTIATE_TEST_SUITE_P(Formats, WrittenPage,
                         testing::Values(FormatCase{FormFile::Png, "png", 0, true}, FormatCase{FormFile::Jpeg, "jpg", 8, true},
                                         FormatCase{FormFile::Svg, "svg", 8, false},
                                         FormatCase{FormFile::Pdf, "pdf", 8, true}),
                         [](const testing::TestParamInfo<FormatCase>& info) {
                             return std::string(info.param.extension);
                         });

TEST(DocumentWriter, DocumentsKeepTheirSizeTitleAndTextsAsWords) {
    DocumentPage page = TwoFigures();
    const QByteArray svg = PageSvg(page);
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 400 200\"")) << svg.left(400).toStdString();
    EXPECT_TRUE(svg.contains("<title>Zwei Abbildungen</title>"));
    EXPECT_TRUE(svg.contains("Wahrscheinlichkeit"));

    page.exactMediaBoxPoints = QSizeF(300.25, 150.5);
    const QByteArray pdf = PagePdf(page);
    EXPECT_TRUE(pdf.contains("/MediaBox [0 0 300.250000 150.500000]")) << "exact points";
    const QString pdftotext = Tool("pdftotext"), pdfinfo = Tool("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seite.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    const QString info = RunTool(pdfinfo, {path});
    EXPECT_TRUE(info.contains(QStringLiteral("Zwei Abbildungen"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("300.25 x 150.5 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Zenoval"))) << "creator";
    const QString text = RunTool(pdftotext, {path, QStringLiteral("-")}).simplified();
    EXPECT_TRUE(text.contains(Words)) << text.toStdString();
}

TEST(DocumentWriter, PicturesHaveTheirPixelsRatioAndDensity) {
    DocumentPage page = TwoFigures();
    const QImage plain = PagePicture(page);
    EXPECT_EQ(plain.size(), QSize(400, 200));
    EXPECT_EQ(plain.dotsPerMeterX(), 3780);

    page.devicePixelRatio = 2;
    page.dpi = 192;
    const QImage sharp = PagePicture(page);
    ASSERT_EQ(sharp.size(), QSize(800, 400));
    EXPECT_EQ(sharp.dotsPerMeterX(), std::lround(192 / 0.0254));
    EXPECT_EQ(sharp.dotsPerMeterY(), std::lround(192 / 0.0254));
    // The same places at twice the pixels.
    EXPECT_EQ(sharp.pixel(100, 200), QColor(Qt::red).rgb());
    EXPECT_EQ(sharp.pixel(300, 200), QColor(Qt::blue).rgb());
    EXPECT_EQ(sharp.pixel(200, 50), QColor(Qt::white).rgb());
    EXPECT_EQ(sharp.pixel(474, 150), QColor(Qt::green).rgb());

    QTemporaryDir dir;
    for (const auto& [kind, name] : {std::pair{FormFile::Png, "dicht.png"}, std::pair{FormFile::Jpeg, "dicht.jpg"}}) {
        const QString path = dir.filePath(QLatin1String(name));
        QString error;
        ASSERT_TRUE(WritePage(kind, page, path, &error)) << error.toStdString();
        const QImage read(path);
        EXPECT_EQ(read.size(), QSize(800, 400)) << name;
        EXPECT_NEAR(read.dotsPerMeterX(), 192 / 0.0254, 1) << name;
    }
}

// A figure whose labels would come out under 9 points at its place is laid
// out afresh at a size of its own and drawn into the same place; one that
// keeps its labels large is drawn as it is.
TEST(DocumentWriter, SmallPlacesLayTheFigureOutAfresh) {
    struct Case {
        QRectF place;  // in points
        bool relaid;
    } const cases[] = {{QRectF(0, 0, 500, 300), false}, {QRectF(0, 0, 150, 90), true}};
    for (const Case& c : cases) {
        std::optional<QSize> laidOut;
        int ownDrawn = 0;
        DocumentPage page;
        page.size = QSizeF(595, 842);
        page.resolution = 72;
        PageFigure figure;
        figure.logical = QSize(400, 240);
        figure.draw = [&ownDrawn](QPainter& painter, Medium) {
            ++ownDrawn;
            painter.fillRect(QRect(0, 0, 400, 240), Qt::red);
        };
        figure.drawAt = [&laidOut](QPainter& painter, Medium medium, QSize size) {
            EXPECT_EQ(medium, Medium::Document);
            laidOut = size;
            painter.fillRect(QRect(QPoint(), size), Qt::blue);
        };
        figure.place = c.place;
        figure.placement = PageFigure::Placement::TopLeft;
        page.items.emplace_back(figure);
        ASSERT_FALSE(PagePdf(page).isEmpty());
        EXPECT_EQ(laidOut.has_value(), c.relaid) << c.place.width();
        EXPECT_EQ(ownDrawn, c.relaid ? 0 : 1) << c.place.width();
        if (laidOut) {
            const QSize expected = FigureLayoutSize(figure.logical, c.place.size() * 25.4 / 72.0);
            EXPECT_EQ(*laidOut, expected);
            EXPECT_NE(*laidOut, figure.logical);
        }
    }
}

TEST(DocumentWriter, FailuresGiveTheReasonAndLeaveNoFile) {
    QTemporaryDir dir;
    for (const auto& [kind, name] : {std::pair{FormFile::Png, "x.png"}, std::pair{FormFile::Jpeg, "x.jpg"},
                                     std::pair{FormFile::Svg, "x.svg"}, std::pair{FormFile::Pdf, "x.pdf"}}) {
        const QString path = dir.filePath(QStringLiteral("fehlt/") + QLatin1String(name));
        QString error;
        EXPECT_FALSE(WritePage(kind, TwoFigures(), path, &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
    }
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("fehlt/druck.pdf")));
    QString error;
    EXPECT_FALSE(PrintPage(printer, TwoFigures(), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A widget rendered for a medium paints for that medium and as a picture,
// and is back on the screen afterwards.
TEST(DocumentWriter, WidgetsRenderForTheMediumAndComeBack) {
    struct Probe : QWidget {
        std::optional<Medium> medium;
        bool picture = false;
        void paintEvent(QPaintEvent*) override {
            medium = RenderMediumOf(this);
            picture = InPicture(this);
            QPainter(this).fillRect(rect(), Qt::magenta);
        }
    };
    QWidget parent;
    parent.resize(60, 40);
    auto* probe = new Probe;
    probe->setParent(&parent);
    probe->setGeometry(10, 10, 20, 20);
    for (const Medium medium : {Medium::Document, Medium::Screen}) {
        probe->medium.reset();
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        WidgetFigure(&parent)(painter, medium);
        painter.end();
        ASSERT_TRUE(probe->medium.has_value());
        EXPECT_EQ(*probe->medium, medium);
        EXPECT_TRUE(probe->picture);
        EXPECT_EQ(image.pixel(20, 20), QColor(Qt::magenta).rgb());
        EXPECT_EQ(RenderMediumOf(probe), Medium::Screen);
        EXPECT_FALSE(InPicture(probe));
    }
}

}  // namespace

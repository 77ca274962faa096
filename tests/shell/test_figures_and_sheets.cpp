// Figures alone, at a chosen size and k range, worksheets of several
// figures, and CSV tables that name their parameters: through the real
// program, read back with the tools a teacher's computer has.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "distributions/BinomialDraw.h"
#include "distributions/TransitionDraw.h"
#include "distributions/NormalDraw.h"
#include "export/FigureExport.h"
#include "export/PictureExport.h"
#include "export/Sheet.h"
#include "export/export_helpers.h"
#include "frame/ModuleWindow.h"
#include "shell/CommandLine.h"
#include "shell/RunExport.h"
#include "shell/SheetCommand.h"
#include "toolkit/Random.h"
#include "headless_run.h"

using namespace zenoval;

namespace {

// What one run of the program leaves behind. Until a run has filled it the status is -1, so a
// result that was never set does not pass for success (0) or for a refused command line (2).
struct Outcome {
    int status = -1;
    QStringList own;  // the program's own lines on stderr
};

// Runs the program with `words` and keeps only the stderr lines that carry its own prefix, so that
// messages printed by libraries do not count. Tests of bad input rely on this when they ask for
// exactly one line. The tests give output names relative to `folder` and look for the files there.
Outcome RunZenoval(const QStringList& words, const QString& folder) {
    const HeadlessRun run = RunHeadless(words, folder);
    Outcome o;
    o.status = run.status;
    for (const QString& line : run.errors.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("zenoval: "))) o.own.append(line);
    return o;
}

// Splits at spaces and knows no quoting: a value that contains a space has to be added to the list
// as an element of its own. An empty string gives an empty list, which the tables below use for
// "no size asked for".
QStringList Words(const char* values) { return QString::fromUtf8(values).split(u' ', Qt::SkipEmptyParts); }

// The request the command line makes of `values` with an export to `file`.
ExportRequest Request(const char* values, const char* file) {
    // The words are parsed in the test's own process, so a test can build the very window that the
    // program run builds in another one. The file name only completes the command line; nothing is
    // written here. A parse error is reported and a default request comes back, since a function
    // with a return value cannot use the ASSERT macros.
    std::vector<std::string> args;
    for (const QString& w : Words(values)) args.push_back(w.toStdString());
    args.insert(args.end(), {"--export", file});
    const CommandLine c = ParseCommandLine(args);
    EXPECT_EQ(c.action, CommandLine::Action::Export) << c.error;
    return c.exportRequest.value_or(ExportRequest{});
}

// The object names under which the windows hold the box that a figure shows. The binomial, normal
// and transition windows share one name; the wheel and the Galton board have their own.
const char* BoxName(StartModule m) {
    return m == StartModule::Wheel ? "chartBox" : m == StartModule::Galton ? "boardBox" : "graphBox";
}

// Gives each test a fresh folder that goes with it. TearDown clears the seed override because it
// is reached through a free function and outlives the fixture: a seed left from one test could
// otherwise fix the random numbers of the next.
struct Figures : ::testing::Test {
    QTemporaryDir dir;
    QString File(const QString& name) const { return dir.filePath(name); }
    void TearDown() override { SeedOverride().reset(); }
};

// A figure of every module, at its own size: the window's graph box as the
// window's picture shows it, pixel for pixel.
TEST_F(Figures, EveryModulesFigureIsTheCropOfItsWindowsGraphBox) {
    // One line for each module. The wheel and the Galton board draw random numbers, so their lines
    // need a seed: without it the program run and the window built below would show different
    // results.
    const char* cases[] = {
        "--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve",
        "--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260",
        "--modul uebergang --n 50 --p 0,5 --ansicht 3 --kurve",
        "--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 300 --kurve --seed 7",
        "--modul nagelbrett --reihen 6 --p 0,3 --wiederholungen 200 --koeffizienten --seed 7",
    };
    for (const char* values : cases) {
        SCOPED_TRACE(values);
        const Outcome o = RunZenoval(Words(values) << QStringLiteral("--nur-grafik") << QStringLiteral("--export")
                                            << QStringLiteral("figur.png"),
                              dir.path());
        ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
        // Comparing two QImages also compares their pixel formats. Both sides are brought to
        // RGB32, so that only size and colours decide.
        const QImage figure = QImage(File(QStringLiteral("figur.png"))).convertToFormat(QImage::Format_RGB32);

        // The same words without --nur-grafik: this request describes the whole window, from which
        // the expected figure is cut.
        const ExportRequest request = Request(values, "x.png");
        const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
        const QWidget* box = window->Client()->findChild<QWidget*>(QLatin1String(BoxName(request.module)));
        ASSERT_TRUE(box);
        // The box may sit inside other widgets, so its corner is mapped to the client area, the
        // coordinates in which the window's picture is cut.
        const QRect place(box->mapTo(window->Client(), QPoint()), box->size());
        const QImage crop = window->Exporter()->FormPicture().copy(place).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(figure.size(), box->size());
        EXPECT_TRUE(figure == crop);
        // A figure with the widgets left out is not the whole window.
        EXPECT_LT(figure.width() * figure.height(), window->Client()->width() * window->Client()->height());
    }
}

// Asks for sizes in several units and reads back what the file itself declares: the width and
// height of the svg tag, or the page size that pdfinfo reports. Where only one length is given the
// other follows from the box: 12 cm wide gives 120 * 560 / 1005 = 66.9 mm of height.
TEST_F(Figures, DocumentsCarryTheSizeAskedForInMillimetres) {
    const char* binomial = "--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --nur-grafik";
    // The graph box is 1005 x 560 pixels: one length keeps its proportions.
    const struct {
        const char* size;
        const char* file;
        // The sizes expected on paper. A length in px counts as 1/96 inch, so 480px is 480 * 25.4
        // / 96 = 127 mm high and, by the box's proportions, 227.9 mm wide.
        double widthMm, heightMm;
    } cases[] = {
        {"--breite 12cm", "a.svg", 120, 120 * 560.0 / 1005},
        {"--hoehe 77,7mm", "b.svg", 77.7 * 1005 / 560, 77.7},
        {"--breite 12cm --hoehe 8cm", "c.pdf", 120, 80},
        {"--breite 163mm", "d.pdf", 163, 163 * 560.0 / 1005},
        {"--hoehe 480px", "e.pdf", 480 * 25.4 / 96 * 1005 / 560, 480 * 25.4 / 96},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QString file = QLatin1String(c.file);
        const Outcome o = RunZenoval(Words(binomial) + Words(c.size) << QStringLiteral("--export") << file, dir.path());
        ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
        double width = 0, height = 0;
        if (file.endsWith(QLatin1String(".svg"))) {
            QFile svg(File(file));
            ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
            // The size stands in the opening tag, so the first bytes are enough. The pattern asks
            // for the unit mm on both lengths; a size written in pixels would not match.
            const QString head = QString::fromUtf8(svg.read(400));
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral(R"(<svg width="([0-9.]+)mm" height="([0-9.]+)mm")")).match(head);
            ASSERT_TRUE(m.hasMatch()) << head.toStdString();
            width = m.captured(1).toDouble();
            height = m.captured(2).toDouble();
        } else {
            const std::optional<QString> info = testing_export::Poppler(QStringLiteral("pdfinfo"), {File(file)});
            // The skip leaves the whole test, not just this case. The SVG cases stand first in the
            // table so that they are checked even where the PDF tools are not installed.
            if (!info) GTEST_SKIP() << "poppler-utils are not installed";
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)")).match(*info);
            ASSERT_TRUE(m.hasMatch()) << info->toStdString();
            // pdfinfo speaks in points, 72 to the inch: 340.16 pts are 340.16 * 25.4 / 72 = 120
            // mm.
            width = m.captured(1).toDouble() * 25.4 / 72;
            height = m.captured(2).toDouble() * 25.4 / 72;
            EXPECT_TRUE(info->contains(QStringLiteral("Pages:           1")));
        }
        // A tenth of a millimetre is about 0.28 points, which leaves room for rounding in the
        // printed numbers but not for a page half a point off.
        EXPECT_NEAR(width, c.widthMm, 0.1);
        EXPECT_NEAR(height, c.heightMm, 0.1);
    }
    // The PDF keeps its texts as text.
    const std::optional<QString> text =
        testing_export::Poppler(QStringLiteral("pdftotext"), {File(QStringLiteral("c.pdf")), QStringLiteral("-")});
    // c.pdf is still there from the third case, because every case writes a file name of its own.
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(QStringLiteral("P(H=k)"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("k–Skala"))) << text->toStdString();
}

// Checks pixel count and stored density of PNG and JPEG, then the drawing itself on the PNG alone,
// since JPEG does not keep colours exactly.
TEST_F(Figures, PixelPicturesGrowWithTheirDensityAndKeepTheirDrawing) {
    const char* binomial = "--modul binomial --n 40 --p 0,5 --nur-grafik";
    const struct {
        const char* size;
        // A length in centimetres becomes pixels through the density: 12 / 2.54 * 300 = 1417, and
        // 1417.3 * 560 / 1005 = 790 rows. A length in px is the pixel count itself whatever the
        // density: 280 rows stay 280 at 150 dpi, with 280 * 1005 / 560 = 502.5, rounded to 503
        // columns.
        QSize pixels;
        int dpi;
        bool scaled;  // the box's own layout (else laid out afresh for readable labels)
    } cases[] = {
        {"", {1005, 560}, 96, true},
        {"--breite 12cm --dpi 300", {1417, 790}, 300, false},
        {"--breite 2010px", {2010, 1120}, 96, true},
        {"--hoehe 280px --dpi 150", {503, 280}, 150, false},
    };
    // Holds the picture of the first case, the reference for the later ones. The case without a
    // size therefore has to stay first in the table.
    QImage plain;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        for (const char* file : {"f.png", "f.jpg"}) {
            const Outcome o =
                RunZenoval(Words(binomial) + Words(c.size) << QStringLiteral("--export") << QLatin1String(file), dir.path());
            ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
            const QImage image(File(QLatin1String(file)));
            EXPECT_EQ(image.size(), c.pixels) << file;
            // The file stores whole dots per metre: 96 dpi is kept as 3780, which reads back as
            // 96.01. The tolerance of half a dot covers that rounding.
            EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, c.dpi, 0.5) << file;
        }
        const QImage image = QImage(File(QStringLiteral("f.png"))).convertToFormat(QImage::Format_RGB32);
        if (plain.isNull()) {
            plain = image;
            continue;
        }
        // A figure laid out afresh has its bars at other places, so the positions of the plain
        // figure say nothing about it.
        if (!c.scaled) continue;
        // The drawing scaled as a whole: a bar and the white above it stand where
        // they stand at the figure's own size.
        const double scale = double(image.width()) / plain.width();
        for (const QPoint at : {QPoint(BinomialX(20), 400), QPoint(BinomialX(20), 200), QPoint(BinomialX(12), 480)}) {
            // Maps the centre of a pixel, not its corner. At scale 2, column 400 goes to int(400.5
            // * 2) = 801, inside the pair of columns 800 and 801 that it grew into.
            const QPoint scaled(int((at.x() + 0.5) * scale), int((at.y() + 0.5) * scale));
            EXPECT_EQ(QColor(image.pixel(scaled)), QColor(plain.pixel(at))) << at.x() << "," << at.y();
        }
    }
}

// A text of an SVG figure: its ink in the figure's own pixels and its size
// on paper.
struct DrawnText {
    QString text;
    // Bounds of the inked strokes, not of the line's full height, in the coordinates of the
    // figure's layout. They can be compared directly with the frames that the layout functions
    // return.
    QRectF ink;
    // For a formula joined from pieces this is the size of its smallest piece, so a lower limit on
    // it holds for small indices too.
    double points = 0;
    QPointF end;  // where the pen stands after it (the base line's point)
};

// The texts of an SVG figure written with its sizes in hundredths of a
// millimetre: each <text> in the scale of the <g> it stands in. The pieces
// of one formula (a text going on where the one before ended, on about the
// same base line) are one text.
std::vector<DrawnText> SvgTexts(const QString& path) {
    // Walks through the SVG in document order, keeping the scale of the latest transformed group
    // and measuring each text with the same family, size and weight. A file that cannot be opened
    // gives an empty list, so callers have to ask for a minimum number of texts before looping
    // over them.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString svg = QString::fromUtf8(file.readAll());
    // Either alternative can match: a group's matrix fills capture 1 with its horizontal scale, a
    // text fills captures 2 to 7 with x, y, family, size, weight and content. The pattern depends
    // on the attributes standing in this order and on a text without nested tags.
    static const QRegularExpression part(QStringLiteral(
        R"re(<g [^>]*transform="matrix\(([-0-9.e]+),[^)]*\)"|<text [^>]*x="([-0-9.]+)" y="([-0-9.]+)" font-family="([^"]+)" font-size="([0-9.]+)" font-weight="([0-9]+)"[^>]*>([^<]*)</text>)re"));
    std::vector<DrawnText> texts;
    double scale = 1;
    for (QRegularExpressionMatchIterator i = part.globalMatch(svg); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        if (!m.captured(1).isEmpty()) {
            scale = m.captured(1).toDouble();
            continue;
        }
        QString text = m.captured(7);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        // The ampersand is decoded last. Done first, a written "&amp;lt;" would turn into "&lt;"
        // and then wrongly into "<".
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        // Blank texts have no ink to measure and would only disturb the joining of formula pieces.
        if (text.trimmed().isEmpty()) continue;
        QFont font(m.captured(4));
        font.setPixelSize(m.captured(5).toInt());
        font.setBold(m.captured(6).toInt() >= 600);
        const QPointF at(m.captured(2).toDouble(), m.captured(3).toDouble());
        const QFontMetricsF metrics(font);
        // The metrics measure from a pen at the origin of the base line; moving the box by the
        // text's x and y puts it where the figure draws it.
        const QRectF ink = metrics.tightBoundingRect(text).translated(at);
        const QPointF end = at + QPointF(metrics.horizontalAdvance(text), 0);
        // Pixel size times scale is in hundredths of a millimetre. A 14 pixel font at scale 24
        // gives 336, that is 3.36 mm, and 3.36 * 72 / 25.4 = 9.5 points.
        const double points = m.captured(5).toDouble() * scale / 100 * 72 / 25.4;
        // A piece belongs to the text before it when it starts within 1.5 pixels of that text's
        // end; 3 pixels up or down allow for a raised or lowered index. Only the latest text is
        // compared, so the pieces of a formula must follow one another in the file. Left apart,
        // neighbouring pieces could count as labels that overlap.
        if (!texts.empty() && std::abs(texts.back().end.x() - at.x()) <= 1.5 &&
            std::abs(texts.back().end.y() - at.y()) <= 3) {
            DrawnText& formula = texts.back();
            formula.text += text;
            formula.ink = formula.ink.united(ink);
            // The next piece is measured against the end and base line of this one, so a formula
            // may go on after an index.
            formula.end = end;
            formula.points = std::min(formula.points, points);
            continue;
        }
        texts.push_back({text, ink, points, end});
    }
    return texts;
}

// Figures at the sizes of a worksheet: the distributions' graphs are laid
// out afresh, so that their labels come out at about 10 points; the wheel's
// boxes are readable as they are.
const struct SizedFigure {
    // Shared by the two tests below: one checks the size of the labels, the other their distance
    // from each other and from the axes. A line added here is checked by both.
    const char* values;
    double low, high;  // the points every label comes out at
} SizedFigures[] = {
    {"--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve", 9, 11},
    {"--modul binomial --n 40 --p 0,5 --kurve --k-von 10 --k-bis 30", 9, 11},
    {"--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260", 9, 11},
    // The lower bound's value far left, below the graph's heading.
    {"--modul normal --n 144 --p 1/6 --ereignis 3 --k1 13 --k2 35 --achsen passend", 9, 11},
    {"--modul uebergang --n 50 --p 0,5 --ansicht 1 --kurve", 9, 11},
    {"--modul uebergang --n 50 --p 0,5 --ansicht 2 --kurve", 9, 11},
    {"--modul uebergang --n 30 --p 0,3 --ansicht 3 --kurve", 9, 11},
};

// Three widths for each figure, from a narrow column to almost the full text width of a page. The
// labels must stay between the same limits at each of them, which a drawing merely scaled down
// would not manage.
TEST_F(Figures, LabelsComeOutAtTenPointsAtTheWidthAskedFor) {
    for (const SizedFigure& c : SizedFigures)
        for (const char* width : {"8cm", "12cm", "16cm"}) {
            SCOPED_TRACE(std::string(c.values) + " --breite " + width);
            const Outcome o = RunZenoval(Words(c.values) << QStringLiteral("--nur-grafik") << QStringLiteral("--breite")
                                                         << QLatin1String(width) << QStringLiteral("--export")
                                                         << QStringLiteral("f.svg"),
                                         dir.path());
            ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
            const std::vector<DrawnText> texts = SvgTexts(File(QStringLiteral("f.svg")));
            // Without a minimum the loop below would pass on an empty list, for instance if the
            // pattern no longer matched the SVG that is written.
            ASSERT_GE(texts.size(), 8u);
            for (const DrawnText& t : texts) {
                EXPECT_GE(t.points, c.low) << t.text.toStdString();
                EXPECT_LE(t.points, c.high) << t.text.toStdString();
            }
        }
    // The wheel's chart and table keep their own layout: readable at 12 cm.
    for (const char* part : {"diagramm", "tabelle"}) {
        // The word list ends with --teil, so the part appended next becomes its value. There is no
        // upper limit here: these boxes are scaled as a whole, and their letters grow with the
        // width.
        SCOPED_TRACE(part);
        const Outcome o = RunZenoval(
            Words("--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 300 --seed 7 --nur-grafik "
                  "--breite 12cm --export w.svg --teil")
                << QLatin1String(part),
            dir.path());
        ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
        const std::vector<DrawnText> texts = SvgTexts(File(QStringLiteral("w.svg")));
        ASSERT_FALSE(texts.empty());
        for (const DrawnText& t : texts) EXPECT_GE(t.points, 9) << t.text.toStdString();
    }
}

// A figure laid out afresh keeps every label clear of the others and of
// the axes, at the smallest width of a worksheet's figure as well.
TEST_F(Figures, ARelaidFiguresLabelsTouchNeitherEachOtherNorTheAxes) {
    // Compares two independent sources: the frame comes from the layout functions called here, the
    // labels from the SVG that the program wrote. They fit together only if FigureLayoutSize,
    // given the size in millimetres, returns the layout the program used.
    for (const SizedFigure& c : SizedFigures)
        for (const double cm : {8.0, 12.0}) {
            SCOPED_TRACE(std::string(c.values) + " --breite " + std::to_string(cm));
            const ExportRequest request = Request((std::string(c.values) + " --nur-grafik").c_str(), "x.png");
            // The transition's graph shares the binomial's size; only the normal graph has one of
            // its own.
            const QSize own = request.module == StartModule::Normal ? NormalGraphSize : BinomialGraphSize;
            const QSize size = FigureLayoutSize(own, {cm * 10, cm * 10 * own.height() / own.width()});
            // A precondition of the rest: the frames below belong to the smaller layout. If the
            // figure kept its own size, the test would not be looking at a fresh layout at all.
            ASSERT_LT(size.width(), own.width()) << "laid out afresh";
            // The axes' corner and lengths in that layout.
            QRect frame;
            if (request.module == StartModule::Binomial) {
                const BinomialFrame f = BinomialFrameOf(size);
                frame = QRect(f.x0, f.y0, f.width, f.height);
            } else if (request.module == StartModule::Normal) {
                const NormalFrame f = NormalFrameOf(size);
                frame = QRect(f.left, f.top, f.width, f.height);
            } else {
                // The command line counts the views from 1, the enumeration from 0: --ansicht 3 is
                // the view with value 2.
                const int view = std::get<TransitionExport>(request.settings).view;
                const TransitionFrame f = FrameOf(static_cast<TransitionView>(view - 1), size);
                frame = QRect(f.x0, f.y0, f.width, f.height);
            }
            const Outcome o =
                RunZenoval(Words(c.values) << QStringLiteral("--nur-grafik") << QStringLiteral("--breite")
                                           << QStringLiteral("%1cm").arg(cm) << QStringLiteral("--export")
                                           << QStringLiteral("f.svg"),
                           dir.path());
            ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
            const std::vector<DrawnText> texts = SvgTexts(File(QStringLiteral("f.svg")));
            ASSERT_GE(texts.size(), 8u);
            // The axes are 2 pixels wide: the columns and rows before their lines.
            const QRectF vertical(frame.left() - 1, frame.top(), 2, frame.height());
            // QRect::bottom() is top + height - 1, so this strip takes in the frame's last row and
            // the one below it, which is the axis line.
            const QRectF horizontal(frame.left(), frame.bottom(), frame.width(), 2);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const DrawnText& a = texts[i];
                EXPECT_FALSE(a.ink.intersects(vertical) || a.ink.intersects(horizontal)) << a.text.toStdString();
                // Starting at i + 1 tests each pair once and never a label against itself.
                // QRectF::intersects is false for rectangles that merely share an edge, so labels
                // may stand close but not overlap.
                for (std::size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(a.ink.intersects(texts[j].ink))
                        << a.text.toStdString() << " and " << texts[j].text.toStdString();
            }
        }
}

// The normal graph laid out afresh shades its event, between its bound
// lines and under the curve, and nothing else.
TEST_F(Figures, ARelaidNormalGraphShadesItsEventAlone) {
    // Samples single pixels of a small, dense figure. The expected positions are worked out in the
    // layout's pixels and then scaled to the picture.
    const Outcome o = RunZenoval(Words("--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 --nur-grafik "
                                       "--breite 12cm --dpi 200 --export n.png"),
                                 dir.path());
    ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
    const QImage image = QImage(File(QStringLiteral("n.png"))).convertToFormat(QImage::Format_RGB32);
    const QSize size = FigureLayoutSize(NormalGraphSize, {120, 120.0 * 560 / 1005});
    ASSERT_LT(size.width(), NormalGraphSize.width());
    const NormalFrame f = NormalFrameOf(size);
    // Picture pixels for one layout pixel. 12 cm at 200 dpi are 945 columns, while the layout is
    // less than the graph's own width.
    const double scale = double(image.width()) / size.width();
    // z in pixel columns of that layout: -3,5 at the axis, 7,15 units along it.
    const auto at = [&](double z, int above) {
        // The frame's width covers 7.15 units from z = -3.5, so z = 0 lies at 3.5 / 7.15 = 0.49 of
        // the width. `above` counts layout pixels up from the axis.
        const double x = f.left + (z + 3.5) * f.width / 7.15;
        return QPoint(int(x * scale), int((f.top + f.height - above) * scale));
    };
    const QRgb apricot = zenoval::Rgb::Apricot.rgb();
    // With n = 500 and p = 0.5 the standard deviation is the root of 125, or 11.18, and k = 260
    // lies at (260 - 250) / 11.18 = 0.89. These three places are inside the bounds, sampled low
    // down and again well up under the curve.
    for (const double z : {-0.5, 0.0, 0.5}) {
        EXPECT_EQ(image.pixel(at(z, 10)), apricot) << z;
        EXPECT_EQ(image.pixel(at(z, 100)), apricot) << z;
    }
    // Outside the bounds (z = -0,89 .. 0,89) under the curve, and above the curve.
    for (const double z : {-2.0, -1.5, 1.5, 2.0}) EXPECT_EQ(image.pixel(at(z, 4)), qRgb(255, 255, 255)) << z;
    EXPECT_EQ(image.pixel(at(0, f.height * 9 / 10)), qRgb(255, 255, 255));
}

// The wheel's table as a figure: the crop of its table box; --teil only for
// the wheel and only with --nur-grafik.
TEST_F(Figures, TheWheelsTableIsAFigureOfItsOwn) {
    const char* wheel = "--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 300 --kurve --seed 7";
    // The German and the English word for the same option. Both must give the same picture of the
    // table, whatever language the program runs in.
    for (const char* part : {"--teil tabelle", "--part table"}) {
        SCOPED_TRACE(part);
        const Outcome o = RunZenoval(Words(wheel) + Words(part) << QStringLiteral("--nur-grafik")
                                                                << QStringLiteral("--export") << QStringLiteral("t.png"),
                                     dir.path());
        ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
        const QImage figure = QImage(File(QStringLiteral("t.png"))).convertToFormat(QImage::Format_RGB32);
        const std::unique_ptr<ModuleWindow> window = ExportWindow(Request(wheel, "x.png"));
        const QWidget* box = window->Client()->findChild<QWidget*>(QStringLiteral("tableBox"));
        ASSERT_TRUE(box);
        const QRect place(box->mapTo(window->Client(), QPoint()), box->size());
        EXPECT_EQ(figure.size(), box->size());
        EXPECT_TRUE(figure == window->Exporter()->FormPicture().copy(place).convertToFormat(QImage::Format_RGB32));
    }
    // diagramm is the chart, as without --teil.
    ASSERT_EQ(RunZenoval(Words(wheel) << QStringLiteral("--nur-grafik") << QStringLiteral("--export")
                                      << QStringLiteral("a.png"),
                         dir.path())
                  .status,
              0);
    // The seed in the wheel's line makes this second run draw the same numbers as the first; only
    // then can the two charts be equal.
    ASSERT_EQ(RunZenoval(Words(wheel) << QStringLiteral("--nur-grafik") << QStringLiteral("--teil")
                                      << QStringLiteral("diagramm") << QStringLiteral("--export") << QStringLiteral("b.png"),
                         dir.path())
                  .status,
              0);
    EXPECT_EQ(QImage(File(QStringLiteral("a.png"))), QImage(File(QStringLiteral("b.png"))));
    // Different sizes already prove that the chart and the table are different boxes. t.png is
    // still there from the loop above.
    EXPECT_NE(QImage(File(QStringLiteral("a.png"))).size(), QImage(File(QStringLiteral("t.png"))).size());

    // Each line is a command with one misuse and a piece of the message expected for it. The cases
    // differ in what is wrong: a part that the module lacks, a module that does not take the
    // option, the missing --nur-grafik, and an unknown part.
    const struct {
        const char* values;
        const char* named;
    } errors[] = {
        {"--modul binomial --n 40 --p 0,5 --nur-grafik --teil tabelle", "„tabelle“ ist kein Teil der Binomialverteilung"},
        {"--modul nagelbrett --reihen 6 --p 0,3 --wiederholungen 200 --nur-grafik --teil tabelle",
         "„--teil“ gilt nicht für das Modul nagelbrett"},
        {"--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 300 --teil tabelle",
         "„--teil“ gilt nur zusammen mit --nur-grafik"},
        {"--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 300 --nur-grafik --teil kreis",
         "„kreis“ ist kein Teil des Glücksrads (diagramm oder tabelle)"},
    };
    for (const auto& e : errors) {
        SCOPED_TRACE(e.values);
        const Outcome o =
            RunZenoval(Words(e.values) << QStringLiteral("--export") << QStringLiteral("falsch.png"), dir.path());
        EXPECT_EQ(o.status, 2);
        ASSERT_EQ(o.own.size(), 1) << o.own.join(u'\n').toStdString();
        EXPECT_TRUE(o.own[0].contains(QString::fromUtf8(e.named))) << o.own[0].toStdString();
        // A refused command must not leave a file behind, not even an empty one.
        EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("falsch.png"))));
    }
}

// The wheel's save menu has "nur Tabelle" beside "nur Grafik": the table box alone.
TEST_F(Figures, TheWheelsSaveMenuSavesItsTableAlone) {
    // Looks up the menu items of a window built in this process, triggers one with a prepared
    // answer in place of the dialog, and compares the saved file with the figure drawn directly.
    const ExportRequest request =
        Request("--modul gluecksrad --winkel 90 --drehungen 5 --wiederholungen 100 --seed 3 --nur-grafik --teil tabelle",
                "x.png");
    const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
    QAction* graph = window->Action(QStringLiteral("NurGrafik"));
    QAction* table = window->Action(QStringLiteral("NurTabelle"));
    ASSERT_TRUE(graph && table);
    // An action knows the objects it was added to; the first is taken as the menu, and its list
    // shows the order of the items. An action that was never added gives an empty list here, which
    // the checks below turn into a failure instead of a crash.
    const QList<QAction*> items = graph->associatedObjects().isEmpty()
                                      ? QList<QAction*>()
                                      : qobject_cast<QWidget*>(graph->associatedObjects().first())->actions();
    const qsizetype at = items.indexOf(graph);
    // indexOf gives -1 for an action that is not in the list. Both limits are checked first
    // because the neighbour is then read by index.
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, items.size());
    EXPECT_EQ(items[at + 1], table);
    // Supplies the file name that the user would choose and records the name and filter that were
    // proposed. It must exist before the item is triggered.
    testing_export::AnswerSave save;
    save.answer = File(QStringLiteral("Tabelle.png"));
    table->trigger();
    EXPECT_EQ(save.proposed, QStringLiteral("Glücksrad Tabelle.png"));
    const ExportFigure figure = FigureOf(*window, request);
    const QImage expected = FigureImage(figure.draw, GeometryOf(figure.logical, request.figure));
    EXPECT_EQ(figure.logical, window->findChild<QWidget*>(QStringLiteral("tableBox"))->size());
    // The saved file is converted but the drawn figure is not, so the comparison also requires
    // FigureImage to return RGB32.
    EXPECT_EQ(QImage(File(QStringLiteral("Tabelle.png"))).convertToFormat(QImage::Format_RGB32), expected);
}

TEST_F(Figures, AKRangeSpreadsThatPartOverTheAxis) {
    // n = 40 from k = 10 to 30: 900 / 21 = 42 pixels a step, k = 10 at
    // 18 + 4 = 22 pixels right of the axis (its bar 4 pixels clear of it),
    // k = 20 at 22 + 10 * 42, where the whole axis has no bar (k = 47).
    const ExportRequest part = Request("--modul binomial --n 40 --p 0,5 --nur-grafik --k-von 10 --k-bis 30", "a.png");
    const ExportRequest whole = Request("--modul binomial --n 40 --p 0,5 --nur-grafik", "a.png");
    // Draws a request's figure without writing a file, by the steps window, figure, geometry,
    // image. The window stays alive until the image is made, because the figure is taken from it.
    auto picture = [](const ExportRequest& r) {
        const std::unique_ptr<ModuleWindow> window = ExportWindow(r);
        const ExportFigure figure = FigureOf(*window, r);
        return FigureImage(figure.draw, GeometryOf(figure.logical, r.figure));
    };
    const QImage a = picture(part), b = picture(whole);
    // The first row below the frame. Subtracting from it gives heights above the k axis.
    const int axisY = BinomialGraphFrame.y0 + BinomialGraphFrame.height;
    // Where k = 20 must stand once the range starts at 10: ten steps of 42 pixels after the bar of
    // k = 10, so 442 pixels right of the frame's edge. In the part's figure this column has the
    // colour of the whole figure's k = 20; in the whole figure it is white.
    const int column = BinomialGraphFrame.x0 + 22 + 10 * 42;
    EXPECT_EQ(QColor(a.pixel(column, axisY - 100)), QColor(b.pixel(BinomialX(20), axisY - 100)));  // the bar of k = 20
    EXPECT_EQ(QColor(b.pixel(column, axisY - 100)), QColor(Qt::white));
    // k = 9 is left out: nothing between the axis and the bar of k = 10.
    EXPECT_EQ(QColor(a.pixel(BinomialGraphFrame.x0 + 3, axisY - 5)), QColor(Qt::white));
    // The window's graph is drawn as before.
    EXPECT_NE(a, b);

    // The transition's k scale: k = 15 .. 50 at 900 / 36 = 25 pixels a step,
    // k = 15 20 pixels right of the axis.
    const ExportRequest t = Request("--modul uebergang --n 50 --p 0,5 --nur-grafik --k-von 15", "t.png");
    const QImage c = picture(t);
    // k = 25 is ten steps after k = 15, so 20 + 250 = 270 pixels into the frame. The column one
    // step further belongs to k = 26, whose bar must have another colour.
    const int kTwentyFive = KScaleFrame.x0 + 20 + 10 * 25;
    const QColor bar = c.pixel(kTwentyFive, KScaleFrame.AxisY() - 150);
    EXPECT_NE(bar, QColor(Qt::white));
    EXPECT_EQ(QColor(c.pixel(kTwentyFive + 25, KScaleFrame.AxisY() - 150)).rgb() == bar.rgb(), false);  // odd k, lighter
}

// The save menu's "nur Grafik": the graph box alone, as the command line writes it.
TEST_F(Figures, TheSaveMenusFigureIsTheGraphBoxAlone) {
    // Follows the menu item through two saves from one window, so it also shows that the item can
    // be used again with another format.
    const ExportRequest request = Request("--modul normal --n 300 --p 0,3 --ereignis 6 --nur-grafik", "x.png");
    const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
    QAction* item = window->Action(QStringLiteral("NurGrafik"));
    ASSERT_TRUE(item);
    testing_export::AnswerSave save;
    save.answer = File(QStringLiteral("Grafik"));  // no extension: PNG
    item->trigger();
    EXPECT_EQ(save.proposed, QStringLiteral("Normalverteilung Grafik.png"));
    EXPECT_TRUE(save.filter.contains(QStringLiteral("*.svg")) && save.filter.contains(QStringLiteral("*.pdf")));
    // The expected picture goes through the same functions that a command line export uses here,
    // with the figure options of the same request.
    const ExportFigure figure = FigureOf(*window, request);
    const QImage expected = FigureImage(figure.draw, GeometryOf(figure.logical, request.figure));
    EXPECT_EQ(QImage(File(QStringLiteral("Grafik.png"))).convertToFormat(QImage::Format_RGB32), expected);
    // The same item and the same prepared dialog; only the extension in the answer changes, and it
    // decides the format of the file.
    save.answer = File(QStringLiteral("Grafik.svg"));
    item->trigger();
    QFile svg(File(QStringLiteral("Grafik.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray bytes = svg.readAll();
    EXPECT_TRUE(bytes.contains("<text")) << "texts stay texts";
    // The size is given in millimetres, as in a figure exported from the command line.
    EXPECT_TRUE(bytes.contains("mm\""));
}

// ---- The sheet ----

struct Sheet : Figures {
    QString list;
    void SetUp() override { list = File(QStringLiteral("liste.txt")); }
    // Replaces the whole list. The file is not opened in text mode, so line ends such as \r\n
    // arrive exactly as the test wrote them. The ASSERT only leaves this function: a test whose
    // list could not be written is marked as failed but runs on.
    void WriteList(const QByteArray& text) {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(Sheet, ThreeFiguresWithCaptionsAndTablesOnOneA4Page) {
    // The lines are kept apart because they are used twice: once to write the list and once more
    // below to work out each caption and table in this process.
    const char* lines[] = {
        "--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --nur-grafik --k-von 10 --k-bis 30 --tabelle",
        "--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 --nur-grafik",
        "--modul nagelbrett --reihen 6 --p 0,3 --wiederholungen 1000 --seed 7 --nur-grafik --tabelle",
    };
    // A comment, an empty line, a line of spaces and one Windows line end are mixed in. None of
    // them may become a figure or shift the numbers: the captions must still read 1, 2 and 3.
    WriteList(QByteArray("# Blatt 3\n\n") + lines[0] + "\n" + lines[1] + "\r\n   \n" + lines[2] + "\n");
    // The title contains a space, so the words are listed one by one and not split from a string.
    const Outcome o = RunZenoval({QStringLiteral("--liste"), list, QStringLiteral("--blatt"), QStringLiteral("blatt.pdf"),
                           QStringLiteral("--titel"), QStringLiteral("Übung: Binomialverteilung")},
                          dir.path());
    ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
    const QString sheet = File(QStringLiteral("blatt.pdf"));
    const std::optional<QString> info = testing_export::Poppler(QStringLiteral("pdfinfo"), {sheet});
    if (!info) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info->contains(QStringLiteral("Pages:           1"))) << info->toStdString();
    // A4 is 210 x 297 mm, which is 595 x 842 points.
    EXPECT_TRUE(info->contains(QStringLiteral("595 x 842 pts"))) << info->toStdString();
    const QString text = *testing_export::Poppler(QStringLiteral("pdftotext"), {sheet, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Übung: Binomialverteilung")));
    EXPECT_TRUE(text.contains(QStringLiteral("Abb. 1: Binomialverteilung n = 40, p = 0,5; P(H ≤ 16) = 0,1341")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Abb. 2: Normalverteilung n = 500, p = 0,5; P(240 ≤ H ≤ 260) = ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Abb. 3: Nagelbrett mit 6 Reihen, p = 0,3: 1000 Kugeln")))
        << text.toStdString();
    // Every caption and table value as the windows hold them.
    int number = 0;
    for (const char* line : lines) {
        ++number;
        std::vector<std::string> words;
        for (const QString& w : Words(line)) words.push_back(w.toStdString());
        // The lines of a list have a parser of their own, which accepts them without an --export.
        const CommandLine c = ParseSheetLine(words);
        ASSERT_EQ(c.action, CommandLine::Action::Export) << c.error;
        const std::unique_ptr<ModuleWindow> window = ExportWindow(*c.exportRequest);
        const QString caption = QStringLiteral("Abb. %1: %2").arg(number).arg(FigureCaption(*window, *c.exportRequest));
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
        if (!c.exportRequest->figure.table) continue;
        const FigureOptions& o = c.exportRequest->figure;
        // The expected cells come from the window's CSV table, cut to the k range where there is
        // one and then brought into the form printed on the sheet.
        const std::vector<QStringList> table = SheetTable(
            o.kRange ? RowsOfKRange(*window->CsvExport(), o.kRange->from, o.kRange->to) : *window->CsvExport());
        ASSERT_FALSE(table.empty());
        if (o.kRange) {
            // The numbers of the k shown, and only those.
            EXPECT_EQ(table[0].size(), 1 + (o.kRange->to - o.kRange->from + 1));
            EXPECT_EQ(table[0][1], QString::number(o.kRange->from));
        }
        // pdftotext reads the cells of a row apart or run together; each is there.
        const QString flat = QString(text).remove(u' ').remove(u'\n');
        for (const QStringList& row : table)
            for (const QString& cell : row) EXPECT_TRUE(flat.contains(QString(cell).remove(u' '))) << cell.toStdString();
    }
}

// The same sheet in English: English option words in the list, the captions,
// the title's default and the table cells in English with the decimal point;
// a bad line named in English.
TEST_F(Sheet, InEnglishWithEnglishWords) {
    WriteList("--module binomial --n 40 --p 0.5 --event 1 --k1 16 --figure-only --k-from 10 --k-to 30 --table\n"
              "--module galton --rows 6 --p 0.3 --repetitions 1000 --seed 7 --figure-only --width 6cm\n");
    const Outcome o = RunZenoval({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--list"), list,
                                  QStringLiteral("--sheet"), QStringLiteral("sheet.pdf")},
                                 dir.path());
    ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
    const QString sheet = File(QStringLiteral("sheet.pdf"));
    const std::optional<QString> info = testing_export::Poppler(QStringLiteral("pdfinfo"), {sheet});
    if (!info) GTEST_SKIP() << "poppler-utils are not installed";
    // No --title is given, so the document carries the default title in the chosen language.
    EXPECT_TRUE(info->contains(QStringLiteral("Title:           Worksheet"))) << info->toStdString();
    const QString text = *testing_export::Poppler(QStringLiteral("pdftotext"), {sheet, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Fig. 1: Binomial distribution n = 40, p = 0.5; P(X ≤ 16) = 0.1341")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Fig. 2: Galton board with 6 rows, p = 0.3: 1000 balls"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0.0")));
    // Searches for what must not be there: a comma between two digits would be a German decimal,
    // "Abb." a German caption.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d|Abb\\.")))) << text.toStdString();

    WriteList("--module binomial --n 40 --p 0.5 --figure-only\n--module binomial --n 400 --p 0.5\n");
    const Outcome bad = RunZenoval({QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--list"), list,
                                    QStringLiteral("--sheet"), QStringLiteral("bad.pdf")},
                                   dir.path());
    EXPECT_EQ(bad.status, 2);
    ASSERT_EQ(bad.own.size(), 1) << bad.own.join(u'\n').toStdString();
    EXPECT_TRUE(bad.own[0].contains(QStringLiteral(", line 2: --n: "))) << bad.own[0].toStdString();
    EXPECT_TRUE(bad.own[0].contains(QStringLiteral("is outside the allowed range from 20 to 100. A graph with --axes fit")))
        << bad.own[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("bad.pdf"))));
}

// A sheet's distribution figures are laid out for their places: their
// labels come out at about 10 points whatever the size of the place, and a
// wheel's table can stand on a sheet.
TEST_F(Sheet, FiguresAreLaidOutForTheirPlaces) {
    const QByteArray figures =
        "--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve --nur-grafik --k-von 10 --k-bis 30\n"
        "--modul uebergang --n 50 --p 0,5 --ansicht 1 --kurve --nur-grafik\n"
        "--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 --nur-grafik\n";
    const QByteArray wheel =
        "--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 300 --seed 7 --nur-grafik --teil tabelle\n";
    // First three figures, then five: the first line is repeated, cut off after its line break,
    // and the wheel's table is added. More figures mean smaller places, and the labels must keep
    // their size there too.
    for (const QByteArray& text : {figures, figures + figures.left(figures.indexOf('\n') + 1) + wheel}) {
        SCOPED_TRACE(text.count('\n'));
        WriteList(text);
        const Outcome o = RunZenoval(
            {QStringLiteral("--liste"), list, QStringLiteral("--blatt"), QStringLiteral("blatt.pdf")}, dir.path());
        ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
        // With -bbox, pdftotext lists each word with the corners of its box in points, so the size
        // of the printed letters can be measured.
        const std::optional<QString> words = testing_export::Poppler(
            QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), File(QStringLiteral("blatt.pdf")), QStringLiteral("-")});
        if (!words) GTEST_SKIP() << "poppler-utils are not installed";
        // A word's box is the font's ascent and descent high: 1,117 times its
        // size in Liberation Sans.
        static const QRegularExpression word(
            QStringLiteral(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">(P\(H=k\)|k–Skala|0,28|0,50)<)re"));
        // Counts the words measured. The limits in the loop say nothing if the pattern finds no
        // label, so a minimum is asked for afterwards.
        int seen = 0;
        for (QRegularExpressionMatchIterator i = word.globalMatch(*words); i.hasNext();) {
            const QRegularExpressionMatch m = i.next();
            // A box 11.17 points high belongs to a 10 point font.
            const double points = (m.captured(2).toDouble() - m.captured(1).toDouble()) / 1.117;
            EXPECT_GE(points, 9) << m.captured(3).toStdString();
            EXPECT_LE(points, 11) << m.captured(3).toStdString();
            ++seen;
        }
        EXPECT_GE(seen, 6);
        if (text.contains("gluecksrad")) {
            EXPECT_TRUE(words->contains(QStringLiteral(">Summe<")));
            EXPECT_TRUE(words->contains(QStringLiteral(">300<")));
        }
    }
}

TEST_F(Sheet, BadListsAreOneLineWithStatusTwoAndNoFile) {
    const QByteArray figure = "--modul binomial --n 40 --p 0,5 --nur-grafik\n";
    const struct {
        QByteArray text;
        const char* named;
    } cases[] = {
        {figure.repeated(7), "Zeile 7: Auf ein Blatt passen höchstens 6 Abbildungen."},
        {figure + "--modul binomial --n 400 --p 0,5\n" + figure, "Zeile 2: --n:"},
        {"# nur ein Kommentar\n\n", "enthält keine Abbildung"},
        {figure + figure + "--modul normal --n 50 --p 0,5 --titel \"offen\n", "Zeile 3: Ein Anführungszeichen"},
        {"--modul normal --n 50 --p 0,5 --export a.pdf\n", "Zeile 1: Die Option „--export“ gilt nicht"},
        // n = 100 with its table, on a place of a two-column sheet: too long.
        {figure.repeated(4) + "# Kommentar\n--modul binomial --n 100 --p 0,3 --nur-grafik --tabelle\n",
         "Zeile 6: Die Tabelle passt nicht unter die Abbildung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        WriteList(c.text);
        const Outcome o =
            RunZenoval({QStringLiteral("--liste"), list, QStringLiteral("--blatt"), QStringLiteral("blatt.pdf")}, dir.path());
        EXPECT_EQ(o.status, 2);
        ASSERT_EQ(o.own.size(), 1) << o.own.join(u'\n').toStdString();
        EXPECT_TRUE(o.own[0].contains(QString::fromUtf8(c.named))) << o.own[0].toStdString();
        // All cases share one output name, so the successful run has to come after the loop; its
        // file would otherwise be found here.
        EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("blatt.pdf"))));
    }
    // Six figures fit.
    WriteList(figure.repeated(6));
    // The upper limit from the other side: seven figures are refused above, six are accepted.
    EXPECT_EQ(RunZenoval({QStringLiteral("--liste"), list, QStringLiteral("--blatt"), QStringLiteral("blatt.pdf")}, dir.path())
                  .status,
              0);
    EXPECT_TRUE(QFileInfo::exists(File(QStringLiteral("blatt.pdf"))));
    // A list that cannot be read.
    const Outcome missing = RunZenoval({QStringLiteral("--liste"), QStringLiteral("fehlt.txt"), QStringLiteral("--blatt"),
                                 QStringLiteral("neu.pdf")},
                                dir.path());
    EXPECT_EQ(missing.status, 2);
    EXPECT_FALSE(QFileInfo::exists(File(QStringLiteral("neu.pdf"))));
}

// Needs no program run and no folder, since it calls the layout and table functions directly.
TEST(SheetLayout, PlacesStayOnThePageAndApart) {
    for (int count = 1; count <= MaxSheetFigures; ++count)
        for (bool titled : {false, true}) {
            const std::vector<QRectF> places = SheetPlaces(count, titled);
            ASSERT_EQ(int(places.size()), count);
            // The page without its margins. The places are checked against this inner rectangle,
            // not against the edge of the paper.
            const QRectF page(QPointF(SheetMarginPoints, SheetMarginPoints),
                              SheetPagePoints - QSizeF(2 * SheetMarginPoints, 2 * SheetMarginPoints) +
                                  QSizeF(1e-9, 1e-9));  // the last place ends on the margin
            for (std::size_t i = 0; i < places.size(); ++i) {
                EXPECT_TRUE(page.contains(places[i])) << count;
                // 150 points are about 53 mm, the least height that a place may have even when the
                // sheet is full.
                EXPECT_GT(places[i].height(), 150) << count;
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(places[i].intersects(places[j])) << count;
            }
        }
    // Cells as printed: four decimals below 10, two from 10 on, whole numbers as they are.
    EXPECT_EQ(SheetCell(CsvCell(0.13414859f)), QStringLiteral("0,1341"));
    EXPECT_EQ(SheetCell(CsvCell(33.333333)), QStringLiteral("33,33"));
    // A tiny negative value rounds to zero and must not keep its sign as "-0,0000".
    EXPECT_EQ(SheetCell(CsvCell(-0.00001)), QStringLiteral("0,0000"));
    EXPECT_EQ(SheetCell(CsvCell(40)), QStringLiteral("40"));
    // A k range keeps the header and the rows of its k.
    const CsvTable part = RowsOfKRange(CsvTable{{}, {{"k", "P"}, {9, 0.1}, {10, 0.2}, {11, 0.3}, {"Summe", 0.6}}}, 10, 10);
    EXPECT_EQ(part.rows, (std::vector<CsvRow>{{"k", "P"}, {10, 0.2}, {"Summe", 0.6}}));
    // A tall table is turned: its columns become rows.
    const std::vector<QStringList> turned = SheetTable(CsvTable{{}, {{"k", "P"}, {0, 0.5}, {1, 0.5}}});
    // Two columns become two rows. The first holds the heading k and then the k values, three
    // cells from three rows.
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(turned[0], (QStringList{QStringLiteral("k"), QStringLiteral("0"), QStringLiteral("1")}));
}

// ---- CSV tables that say what they record, read with Python's csv module ----

TEST_F(Figures, EveryModulesCsvNamesItsParametersAsASpreadsheetReadsThem) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    // `parameters` lists only the first rows expected, not the whole block. Some of them are
    // derived from the input: the mean is 500 * 0.3 = 150, and a winning angle of 90 degrees
    // leaves 270 for the other sector and p = 90 / 360 = 0.25.
    const struct {
        const char* values;
        std::vector<std::pair<const char*, const char*>> parameters;  // first rows, in order
        const char* header;
    } cases[] = {
        {"--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16",
         {{"Modul", "Binomialverteilung"}, {"n", "40"}, {"p", "0,5"}, {"Ereignis", "P(H ≤ 16)"}},
         "k"},
        {"--modul normal --n 500 --p 0,3",
         {{"Modul", "Normalverteilung"}, {"n", "500"}, {"p", "0,3"}, {"μ", "150"}},
         "z"},
        {"--modul uebergang --n 50 --p 0,5 --ansicht 2",
         {{"Modul", "Übergang Binomial- zur Normalverteilung"}, {"n", "50"}, {"p", "0,5"}},
         "k"},
        {"--modul gluecksrad --winkel 90 --drehungen 10 --wiederholungen 100 --seed 12",
         {{"Modul", "Glücksrad"},
          {"Winkel Treffer in Grad", "90"},
          {"Winkel Niete in Grad", "270"},
          {"p", "0,25"},
          {"Drehungen n", "10"},
          {"Wiederholungen", "100"},
          {"Startwert", "12"}},
         "k"},
        {"--modul nagelbrett --reihen 4 --p 0,4 --wiederholungen 50 --seed 3",
         {{"Modul", "Nagelbrett"}, {"Reihen", "4"}, {"p", "0,4"}, {"Kugeln", "50"}, {"Startwert", "3"}},
         "Rechts"},
    };
    // The first empty row separates the parameters from the table. With 5 parameters it has index
    // 5 and the header index 6, so 48 rows in all leave 48 - 5 - 2 = 41 data rows. The semicolon
    // keeps decimal commas inside their cells, and utf-8-sig drops a byte order mark. Without an
    // empty row the script ends with an error, which the exit code shows.
    const QString reader = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
        "    rows = list(csv.reader(f, delimiter=';'))\n"
        "blank = rows.index([])\n"
        "print(json.dumps({'parameters': rows[:blank], 'header': rows[blank + 1], 'data': len(rows) - blank - 2}))\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        const Outcome o = RunZenoval(Words(c.values) << QStringLiteral("--export") << QStringLiteral("t.csv"), dir.path());
        ASSERT_EQ(o.status, 0) << o.own.join(u'\n').toStdString();
        QProcess process;
        // The script is passed as one argument without a shell, so its quotes and line breaks need
        // no escaping. Python puts the file name in sys.argv[1].
        process.start(python, {QStringLiteral("-c"), reader, File(QStringLiteral("t.csv"))});
        ASSERT_TRUE(process.waitForFinished(30000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // Output that is not valid JSON gives an empty object here; the size check below then
        // fails before any row is read.
        const QJsonObject read = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
        const QJsonArray parameters = read[QStringLiteral("parameters")].toArray();
        // Strictly more, because the row with the program's version follows those listed in the
        // case.
        ASSERT_GT(parameters.size(), int(c.parameters.size()));
        for (std::size_t i = 0; i < c.parameters.size(); ++i) {
            const QJsonArray row = parameters[int(i)].toArray();
            ASSERT_EQ(row.size(), 2);
            EXPECT_EQ(row[0].toString(), QString::fromUtf8(c.parameters[i].first));
            EXPECT_EQ(row[1].toString(), QString::fromUtf8(c.parameters[i].second));
        }
        // Every row a name and its value; the program's version last.
        for (const QJsonValue& row : parameters) EXPECT_EQ(row.toArray().size(), 2);
        const QJsonArray last = parameters.last().toArray();
        EXPECT_EQ(last[0].toString(), QStringLiteral("Programm"));
        // The version is taken from the code linked into the test, so the check needs no change
        // when the number does.
        EXPECT_EQ(last[1].toString(), QStringLiteral("Zenoval ") + QString::fromLatin1(ProgramVersion()));
        EXPECT_EQ(read[QStringLiteral("header")].toArray()[0].toString(), QString::fromUtf8(c.header));
        EXPECT_GT(read[QStringLiteral("data")].toInt(), 2);
    }
}

}  // namespace

// The wheel of fortune's pictures and the key-figures boxes, painted into
// images and checked where a reader would see a fault.
#include <gtest/gtest.h>

#include <QImage>
#include <QMap>
#include <QPainter>

#include "simulations/WheelDraw.h"
#include "simulations/KeyFiguresDraw.h"
#include "toolkit/Canvas.h"
#include "image_compare.h"
#include "toolkit/FormulaText.h"
#include "toolkit/LayerCache.h"
#include "toolkit/Random.h"

using namespace zenoval;
using testing_images::MatchesReference;

namespace {

struct WheelPictures : ::testing::Test {
    // What the window hands its pictures besides the wheel.
    struct Run {
        std::int32_t Repetitions = 0, CurrentRepetition = 0, ChartMaximum = 0;
        bool ResultsPresent = false;
    };
    WheelState s;
    Run g;
    std::vector<Canvas::TextOutRecord> texts;

    void Start(int n, int alpha, int N) {
        s = WheelState{};
        s.WheelSpins = static_cast<std::uint8_t>(n);
        s.SectorAngle = alpha;
        FillWheelPercent(s);
        g = Run{};
        g.Repetitions = N;
        g.ChartMaximum = WheelChartMaximum(s, N);
    }
    QImage Chart() {
        QImage image(WheelChartSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        Canvas canvas(p, Qt::white);
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { texts.push_back(r); };
        PaintWheelChart(canvas, s, g.Repetitions, g.ChartMaximum, g.ResultsPresent);
        return image;
    }
    QImage Table() {
        QImage image(WheelTableSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        Canvas canvas(p, Qt::white);
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { texts.push_back(r); };
        PaintWheelTable(canvas, s, g.Repetitions, g.CurrentRepetition, g.ResultsPresent);
        return image;
    }
    // The text drawn nearest to the centre of a table cell.
    const Canvas::TextOutRecord* TextAt(int x, int y) {
        for (const auto& r : texts) {
            Canvas::FontState f = r.font;
            const QFontMetrics m(MakeFont(f.name, f.size, f.bold));
            const QRect box(r.x, r.y, m.horizontalAdvance(r.text), m.height());
            if (box.contains(x, y)) return &r;
        }
        return nullptr;
    }
    static bool ColumnHas(const QImage& image, int x, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == colour) return true;
        return false;
    }
};

QRgb Indigo() { return Rgb::Indigo.rgb(); }

}  // namespace

TEST_F(WheelPictures, BarsOfOneSpinAre114Wide) {
    Start(1, 180, 10);
    ASSERT_EQ(g.ChartMaximum, 10);
    s.HitCounts = {5, 10};
    g.ResultsPresent = true;
    const QImage chart = Chart();
    // Bar of k = 0: x 166..279, half the chart high (top 290).
    EXPECT_EQ(chart.pixel(166, 400), Indigo());
    EXPECT_EQ(chart.pixel(279, 400), Indigo());
    EXPECT_EQ(chart.pixel(165, 400), qRgb(255, 255, 255));
    EXPECT_EQ(chart.pixel(280, 400), qRgb(255, 255, 255));
    EXPECT_EQ(chart.pixel(223, 290), Indigo());
    EXPECT_EQ(chart.pixel(223, 289), qRgb(255, 255, 255));
    // Bar of k = 1: centred at 396, up to the top of the chart area.
    EXPECT_EQ(chart.pixel(339, 31), Indigo());
    EXPECT_EQ(chart.pixel(452, 31), Indigo());
    EXPECT_EQ(chart.pixel(453, 31), qRgb(255, 255, 255));
    EXPECT_EQ(chart.pixel(300, 400), qRgb(255, 255, 255));  // between the bars
}

TEST_F(WheelPictures, BarsOfTwentySpinsAre14Wide) {
    Start(20, 180, 100);
    ASSERT_EQ(g.ChartMaximum, 50);
    s.HitCounts[10] = 25;
    g.ResultsPresent = true;
    const QImage chart = Chart();
    // Centre 50 + 11 * 23 = 303: x 296..309, 260 high.
    for (int x = 296; x <= 309; ++x) EXPECT_EQ(chart.pixel(x, 300), Indigo()) << x;
    EXPECT_EQ(chart.pixel(295, 300), qRgb(255, 255, 255));
    EXPECT_EQ(chart.pixel(310, 300), qRgb(255, 255, 255));
    EXPECT_EQ(chart.pixel(303, 290), Indigo());
    EXPECT_EQ(chart.pixel(303, 289), qRgb(255, 255, 255));
}

TEST_F(WheelPictures, AxesScaleAndHitLabels) {
    Start(20, 180, 100);
    const QImage chart = Chart();
    // Axes 2 pixels wide: base line on rows 549-550, y axis on columns 49-50.
    EXPECT_EQ(chart.pixel(300, 549), qRgb(0, 0, 0));
    EXPECT_EQ(chart.pixel(300, 550), qRgb(0, 0, 0));
    EXPECT_EQ(chart.pixel(49, 300), qRgb(0, 0, 0));
    EXPECT_EQ(chart.pixel(50, 300), qRgb(0, 0, 0));
    // No bars before a run.
    EXPECT_EQ(chart.pixel(303, 540), qRgb(255, 255, 255));
    // Labels 0, 5, ..., 50 share one centre line; the widest ends 5 pixels left of the axis.
    QStringList scale;
    for (const auto& r : texts)
        if (r.y < 545 && r.x < 50) scale << r.text;
    EXPECT_EQ(scale, (QStringList{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}));
    const Canvas::TextOutRecord* top = TextAt(35, 30);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text, QStringLiteral("50"));
    const QFontMetrics m(MakeFont(QStringLiteral("Arial"), 12, true));
    EXPECT_EQ(top->x + m.horizontalAdvance(QStringLiteral("50")), 45);
    // k labels under the bars in indigo.
    const Canvas::TextOutRecord* k20 = TextAt(533, 563);
    ASSERT_NE(k20, nullptr);
    EXPECT_EQ(k20->text, QStringLiteral("20"));
    EXPECT_EQ(k20->font.color, Rgb::Indigo);
}

TEST_F(WheelPictures, CurveRunsFrom62To542AfterARun) {
    Start(20, 180, 100);
    s.ShowDistribution = true;
    g.ResultsPresent = true;
    const QImage chart = Chart();
    const QRgb crimson = Rgb::Crimson.rgb();
    EXPECT_TRUE(ColumnHas(chart, 62, crimson));
    EXPECT_TRUE(ColumnHas(chart, 302, crimson));
    EXPECT_TRUE(ColumnHas(chart, 541, crimson));  // the line's end point itself is left out
    EXPECT_FALSE(ColumnHas(chart, 61, crimson));
    EXPECT_FALSE(ColumnHas(chart, 543, crimson));
    // The peak: 3 pixels thick around 550 - 186.
    EXPECT_EQ(chart.pixel(302, 364), crimson);
    // Without the switch, or before results, no curve.
    s.ShowDistribution = false;
    EXPECT_FALSE(ColumnHas(Chart(), 302, crimson));
    s.ShowDistribution = true;
    g.ResultsPresent = false;
    EXPECT_FALSE(ColumnHas(Chart(), 302, crimson));
}

TEST_F(WheelPictures, TableTextsAndColours) {
    Start(20, 180, 100);
    s.HitCounts[10] = 17;
    g.CurrentRepetition = 100;
    g.ResultsPresent = true;
    const QImage table = Table();
    auto at = [&](int column, int row) { return TextAt(WheelTableColumnCentre(column), WheelTableRowCentre(row)); };
    ASSERT_NE(at(3, 11), nullptr);
    EXPECT_EQ(at(3, 11)->text, QStringLiteral("17,62%"));
    EXPECT_EQ(at(3, 22)->text, QStringLiteral("100,00%"));
    EXPECT_EQ(at(0, 22)->text, QStringLiteral("Summe"));
    EXPECT_EQ(at(0, 0)->text, QStringLiteral("Ausfall (k)"));
    EXPECT_EQ(at(3, 0)->text, QStringLiteral("P(H = k)"));
    EXPECT_EQ(at(1, 11)->text, QStringLiteral("17"));
    EXPECT_EQ(at(1, 11)->font.color, Rgb::Indigo);
    EXPECT_EQ(at(2, 11)->text, QStringLiteral("17,00%"));
    EXPECT_EQ(at(2, 11)->font.color, QColor(Qt::black));
    EXPECT_EQ(at(1, 1)->text, QStringLiteral("0"));
    EXPECT_EQ(at(1, 22)->text, QStringLiteral("100"));
    EXPECT_EQ(at(2, 22)->text, QStringLiteral("100,00%"));
    // The count's glyphs are indigo in the middle of its cell.
    bool indigo = false;
    for (int x = WheelTableColumnCentre(1) - 10; x < WheelTableColumnCentre(1) + 10; ++x)
        for (int y = WheelTableRowCentre(11) - 6; y < WheelTableRowCentre(11) + 6; ++y) indigo |= table.pixel(x, y) == Indigo();
    EXPECT_TRUE(indigo);
    // The grid ends at y = 5 + 23 * 25 = 580, with a thick line above the bottom row.
    EXPECT_EQ(table.pixel(30, 579), qRgb(255, 255, 255));
    EXPECT_EQ(table.pixel(30, 580), qRgb(0, 0, 0));
    EXPECT_EQ(table.pixel(30, 554), qRgb(0, 0, 0));
    EXPECT_EQ(table.pixel(30, 555), qRgb(0, 0, 0));
    EXPECT_EQ(table.pixel(30, 581), qRgb(255, 255, 255));
}

TEST_F(WheelPictures, AStepOverwritesItsCellsAndGrowsItsBar) {
    Start(1, 180, 10);
    QImage chart = Chart();
    QImage table = Table();
    texts.clear();
    s.HitCounts[1] = 1;
    {
        QPainter p(&table);
        Canvas canvas(p, Qt::white);
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { texts.push_back(r); };
        DrawWheelStepCells(canvas, s, 1, 1, 10);
    }
    QStringList written;
    for (const auto& r : texts) written << r.text;
    EXPECT_EQ(written, (QStringList{"1", "10,00%", "1", "10,00%"}));
    // A boxed text erases what stood in its cell: write 9 over 1.
    s.HitCounts[1] = 9;
    {
        QPainter p(&table);
        Canvas canvas(p, Qt::white);
        DrawWheelStepCells(canvas, s, 1, 9, 10);
    }
    QImage fresh(WheelTableSize, QImage::Format_RGB32);
    fresh.fill(Qt::white);
    {
        QPainter p(&fresh);
        Canvas canvas(p, Qt::white);
        g.ResultsPresent = true;
        g.CurrentRepetition = 9;
        PaintWheelTable(canvas, s, g.Repetitions, g.CurrentRepetition, g.ResultsPresent);
    }
    const QRect cells = WheelStepCellsArea(s, 1);
    EXPECT_EQ(table.copy(cells), fresh.copy(cells));
    // The bar step draws only the bar of k, inside its area.
    {
        QPainter p(&chart);
        Canvas canvas(p, Qt::white);
        DrawWheelStepBar(canvas, s, 1, 10);
    }
    const QRect area = WheelStepBarArea(s, 1, 10);
    EXPECT_EQ(area, QRect(QPoint(339, 82), QPoint(452, 549)));
    EXPECT_EQ(chart.pixel(396, 82), Indigo());
    EXPECT_EQ(chart.pixel(396, 81), qRgb(255, 255, 255));
}

TEST(WheelPicture, SectorsAndPointer) {
    auto paint = [](int alpha, int pointer) {
        QImage image(WheelPictureSize, QImage::Format_RGB32);
        image.fill(QColor(255, 255, 204));
        QPainter p(&image);
        DrawWheelPicture(p, alpha, pointer);
        return image;
    };
    const QRgb one = Sector1Color.rgb(), two = Sector2Color.rgb();
    // alpha = 90: the upper right quadrant is sector 1, the rest sector 2; pointer to the left.
    QImage image = paint(90, 180);
    EXPECT_EQ(image.pixel(115, 55), one);
    EXPECT_EQ(image.pixel(115, 95), two);
    EXPECT_EQ(image.pixel(40, 40), two);
    EXPECT_EQ(image.pixel(55, 75), qRgb(0, 0, 0));   // the pointer's shaft
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 255, 204));  // outside the wheel
    EXPECT_EQ(image.pixel(75, 10), qRgb(0, 0, 0));   // the outline at the top
    // alpha = 0: all sector 2; alpha = 360: all sector 1.
    image = paint(0, 90);
    EXPECT_EQ(image.pixel(115, 55), two);
    EXPECT_EQ(image.pixel(40, 100), two);
    image = paint(360, 90);
    EXPECT_EQ(image.pixel(115, 55), one);
    EXPECT_EQ(image.pixel(40, 100), one);
}

namespace {

struct KeyFigureBoxes : ::testing::Test {
    std::vector<Canvas::TextOutRecord> texts;
    QImage Paint(bool frequency, float mean, float variance) {
        texts.clear();
        QImage image(KeyFiguresBoxSize, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        Canvas canvas(p);
        canvas.onTextOut = [this](const Canvas::TextOutRecord& r) { texts.push_back(r); };
        if (frequency)
            PaintFrequencyFigures(canvas, mean, variance);
        else
            PaintProbabilityFigures(canvas, mean, variance);
        return image;
    }
    // The numbers written at x >= 360, one string per row.
    QStringList Numbers() {
        QMap<int, QString> rows;
        for (const auto& r : texts)
            if (r.x >= 360) rows[r.y] += r.text;
        return rows.values();
    }
};

}  // namespace

TEST_F(KeyFigureBoxes, ExpectationVarianceDeviation) {
    Paint(false, 10.0f, 5.0f);
    EXPECT_EQ(Numbers(), (QStringList{"10,00", "5,00", "2,24"}));
    Paint(false, 0.0f, 0.0f);
    EXPECT_EQ(Numbers(), (QStringList{"0,00", "0,00", "0,00"}));
    // A variance that rounding made slightly negative: 0,00, never "nan".
    Paint(true, 3.0f, -2.4e-7f);
    EXPECT_EQ(Numbers(), (QStringList{"3,00", "0,00", "0,00"}));
}

TEST_F(KeyFigureBoxes, LabelsWithGreekLettersAndTheBarOverX) {
    QImage image = Paint(false, 1, 1);
    QString symbols;
    for (const auto& r : texts)
        if (r.font.name == QLatin1String("Symbol")) symbols += r.text;
    EXPECT_EQ(symbols, QStringLiteral("mss"));
    for (const auto& r : texts) EXPECT_EQ(r.font.color, KeyFiguresMaroon);
    image = Paint(true, 1, 1);
    // The "x" of "Mittelwert ( x )" lies under the bar from 95 to 104.
    const Canvas::TextOutRecord* x = nullptr;
    for (const auto& r : texts)
        if (r.text == QLatin1String("x") && r.y == 10) x = &r;
    ASSERT_NE(x, nullptr);
    const QFontMetrics m(MakeFont(QStringLiteral("Arial"), 12, true));
    EXPECT_LE(x->x, 97);
    EXPECT_GE(x->x + m.horizontalAdvance(QStringLiteral("x")), 103);
    EXPECT_EQ(image.pixel(100, 11), KeyFiguresNavy.rgb());
    EXPECT_EQ(image.pixel(100, 12), KeyFiguresNavy.rgb());
    // The raised 2 of s^2 is a small character above the line.
    bool raised = false;
    for (const auto& r : texts) raised |= r.text == QLatin1String("2") && r.y < 40 && r.font.size == 9;
    EXPECT_TRUE(raised);
    // Dotted leaders: every other pixel.
    EXPECT_NE(image.pixel(200, 25), image.pixel(201, 25));
}

using testing_images::Drawn;

// The table, the chart with its curve and the small wheel, whole.
TEST_F(WheelPictures, WholePicturesAfterASeededRun) {
    s = WheelState{};
    s.WheelSpins = 10;
    s.SectorAngle = 144;
    s.ShowDistribution = true;
    FillWheelPercent(s);
    ClearCounts(s);
    EngineRandom random(7);
    constexpr int N = 200;
    for (int i = 0; i < N; ++i) RunRepetition(s, random);
    g = Run{};
    g.Repetitions = N;
    g.CurrentRepetition = N;
    g.ResultsPresent = true;
    g.ChartMaximum = WheelChartMaximum(s, N);
    auto canvasOf = [](auto paint) {
        return [paint](QPainter& p) {
            p.fillRect(QRect(0, 0, 1000, 1000), Qt::white);
            Canvas canvas(p, Qt::white);
            paint(canvas);
        };
    };
    EXPECT_TRUE(MatchesReference(
        Drawn(WheelTableSize, canvasOf([&](Canvas& c) { PaintWheelTable(c, s, g.Repetitions, g.CurrentRepetition, g.ResultsPresent); })), "wheel_table"));
    EXPECT_TRUE(MatchesReference(
        Drawn(WheelChartSize, canvasOf([&](Canvas& c) { PaintWheelChart(c, s, g.Repetitions, g.ChartMaximum, g.ResultsPresent); })), "wheel_chart"));
    // Repaints through kept still layers give the same pictures, also after
    // other start values were shown in between.
    LayerCache table, chart;
    const WheelState shown = s;
    s.WheelSpins = 12;
    s.SectorAngle = 90;
    g.ChartMaximum = 100;
    Drawn(WheelTableSize, canvasOf([&](Canvas& c) { PaintWheelTable(c, s, g.Repetitions, g.CurrentRepetition, g.ResultsPresent, &table); }));
    Drawn(WheelChartSize, canvasOf([&](Canvas& c) { PaintWheelChart(c, s, g.Repetitions, g.ChartMaximum, g.ResultsPresent, &chart); }));
    s = shown;
    g.ChartMaximum = WheelChartMaximum(s, N);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(MatchesReference(
            Drawn(WheelTableSize, canvasOf([&](Canvas& c) { PaintWheelTable(c, s, g.Repetitions, g.CurrentRepetition, g.ResultsPresent, &table); })), "wheel_table"));
        EXPECT_TRUE(MatchesReference(
            Drawn(WheelChartSize, canvasOf([&](Canvas& c) { PaintWheelChart(c, s, g.Repetitions, g.ChartMaximum, g.ResultsPresent, &chart); })), "wheel_chart"));
        EXPECT_EQ(table.LastPaintCopied(), pass == 1);
        EXPECT_EQ(chart.LastPaintCopied(), pass == 1);
        EXPECT_EQ(chart.LastCurveFromRuns(), pass == 1);  // the same curve again
    }
    EXPECT_TRUE(MatchesReference(Drawn(WheelPictureSize,
                                      [](QPainter& p) {
                                          p.fillRect(QRect(0, 0, 150, 150), Qt::white);
                                          DrawWheelPicture(p, 144, 30);
                                      }),
                                 "wheel_picture"));
}

// The circle fills its box (10, 10)-(140, 140) without the right and bottom
// edge, 10..139 both ways about the centre (75, 75): the dividers at 0 and
// 180 degrees lie on row 75, the ones at 90 and 270 degrees on column 75.
TEST(WheelPicture, CircleCoversItsBoxAboutTheCentre) {
    for (const int alpha : {90, 180, 270, 360}) {
        const QImage image = Drawn(WheelPictureSize, [alpha](QPainter& p) {
            p.fillRect(QRect(0, 0, 150, 150), Qt::white);
            DrawWheelPicture(p, alpha, 45);
        });
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        int left = 150, right = -1, top = 150, bottom = -1;
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 150; ++x)
                if (image.pixel(x, y) != white) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_EQ(left, 10) << alpha;
        EXPECT_EQ(right, 139) << alpha;
        EXPECT_EQ(top, 10) << alpha;
        EXPECT_EQ(bottom, 139) << alpha;
        // The divider at 0 degrees runs from the pointer's hub to the rim on row 75.
        if (alpha < 360) {
            for (int x = 100; x <= 138; ++x) EXPECT_EQ(image.pixel(x, 75), black) << alpha << " at " << x;
        }
        if (alpha == 180) {
            for (int x = 11; x <= 50; ++x) EXPECT_EQ(image.pixel(x, 75), black) << "180 at " << x;
        }
        if (alpha == 90) {
            for (int y = 11; y <= 50; ++y) EXPECT_EQ(image.pixel(75, y), black) << "90 at " << y;
        }
    }
}

// A module's figures made from a request's values without a window against
// the window set to the same values: the same pictures pixel for pixel, the
// same table, summary and caption, and the same seeded runs.
#include <gtest/gtest.h>

#include <QAccessible>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <memory>

#include "export/CsvTable.h"
#include "frame/ModuleWindow.h"
#include "frame/Widgets.h"
#include "shell/CommandLine.h"
#include "shell/RunExport.h"
#include "shell/SheetCommand.h"
#include "simulations/GaltonFigure.h"
#include "simulations/WheelWindow.h"
#include "simulations/GaltonWindow.h"
#include "simulations/WheelFigure.h"
#include "toolkit/Random.h"

using namespace zenoval;

namespace {

// Splits the values on single spaces, so a value can't itself contain one, and appends the export
// switch so that the parser yields an export action. The tests here use only the parsed request.
// If parsing fails, the expectation records the parser's error and a default request is returned,
// so the caller carries on with default values and may report further failures that follow from
// the first.
ExportRequest Request(const char* values) {
    std::vector<std::string> args;
    for (const QString& w : QString::fromUtf8(values).split(u' ', Qt::SkipEmptyParts)) args.push_back(w.toStdString());
    args.insert(args.end(), {"--export", "x.png"});
    const CommandLine c = ParseCommandLine(args);
    EXPECT_EQ(c.action, CommandLine::Action::Export) << c.error;
    return c.exportRequest.value_or(ExportRequest{});
}

// The window's box of a part, by the name it has in the window.
const char* BoxName(StartModule m, ModulePart part) {
    // Only the wheel's box depends on the part. For the Galton board, and for the remaining
    // modules with their graph, the part is ignored, so a second part in one of those would be
    // looked up under the same name.
    if (m == StartModule::Wheel) return part == ModulePart::Table ? "tableBox" : "chartBox";
    return m == StartModule::Galton ? "boardBox" : "graphBox";
}

// A box drawn by its own paint routine for a medium, on white.
QImage BoxPicture(QWidget* box, Medium medium) {
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Both scopes must be alive while the box renders, so they stay named locals; as unnamed
    // temporaries they would end before the render call.
    const RenderMediumScope drawnFor(box, medium);
    const PictureScope inPicture(box);
    // DrawChildren alone leaves out the window background that the default flags would also paint.
    // The white fill then stays wherever the box draws nothing, as in FacePicture.
    box->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Starts from the same pixel format and white fill as BoxPicture, so a difference between the two
// images comes from the drawing or the size.
QImage FacePicture(const ModuleFigures& figures, ModulePart part, Medium medium) {
    QImage image(figures.OwnSize(part), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    figures.Draw(painter, medium, part);
    return image;
}

struct ModuleFiguresTest : ::testing::Test {
    // The seeded test writes to the override through a reference, and the value outlives the test
    // body. Without the reset, its last seed, 123456789, would still be set for the next test in
    // the process. TearDown also runs when an ASSERT leaves the test early.
    void TearDown() override { SeedOverride().reset(); }
};

// Probabilities are written with a decimal comma. The gluecksrad and nagelbrett lines each carry a
// seed, because the figures and the window are built separately from the request and have to
// arrive at the same random run.
const char* const Cases[] = {
    "--modul binomial --n 40 --p 0,5",
    "--modul binomial --n 33 --p 0,27 --kurve --ereignis 3 --k1 10 --k2 15",
    "--modul binomial --n 60 --p 0,4 --ereignis 6",
    "--modul normal --n 500 --p 0,5",
    "--modul normal --n 300 --p 0,3 --ereignis 6",
    "--modul normal --n 120 --p 0,45 --ereignis 3 --k1 40 --k2 60",
    "--modul uebergang --n 50 --p 0,5 --ansicht 3 --kurve",
    "--modul uebergang --n 37 --p 0,35 --ansicht 2",
    "--modul uebergang --n 80 --p 0,62 --kurve",
    "--modul gluecksrad --winkel 120 --drehungen 15 --wiederholungen 300 --kurve --seed 7",
    "--modul gluecksrad --winkel 90 --drehungen 5 --wiederholungen 100 --seed 3",
    "--modul nagelbrett --reihen 6 --p 0,3 --wiederholungen 200 --koeffizienten --seed 7",
    "--modul nagelbrett --reihen 10 --p 0,55 --wiederholungen 1000 --seed 11",
};

}  // namespace

// Every part of every module: the figures' picture is the window box's, on
// the screen and in a document, and their summary is the box's description.
TEST_F(ModuleFiguresTest, EachPartIsTheWindowsBox) {
    for (const char* values : Cases) {
        SCOPED_TRACE(values);
        const ExportRequest request = Request(values);
        const std::unique_ptr<ModuleFigures> figures = ExportFigures(request);
        const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
        EXPECT_EQ(figures->Title(), window->windowTitle());
        for (const ModulePart part : figures->Parts()) {
            auto* box = window->Client()->findChild<PaintBox*>(QLatin1String(BoxName(request.module, part)));
            ASSERT_TRUE(box);
            // The pixel comparison below depends on this, since images of different sizes are
            // never equal.
            EXPECT_EQ(figures->OwnSize(part), box->size());
            for (const Medium medium : {Medium::Screen, Medium::Document}) {
                const QImage face = FacePicture(*figures, part, medium);
                const QImage boxPicture = BoxPicture(box, medium);
                // Two pictures left white would match each other, so the figure must first differ
                // from an empty image of its own size.
                QImage blank(face.size(), QImage::Format_RGB32);
                blank.fill(Qt::white);
                EXPECT_NE(face, blank) << "part " << int(part) << ", medium " << int(medium);
                EXPECT_TRUE(face == boxPicture) << "part " << int(part) << ", medium " << int(medium);
            }
            ASSERT_TRUE(box->describe);
            // The query can return null, in which case the full texts are compared in the else
            // branch.
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
            if (read && read->tableInterface()) {
                // A box a reader reads as a table has a short name of its own
                // (the cells carry the rest): the same figure, the summary's
                // first clause.
                const QString name = box->describe();
                // Section 0 to 0 is the text before the first comma, or the whole text if there is
                // none. A decimal comma cuts as well: "p = 0,5, n = 40" would give "p = 0".
                EXPECT_EQ(figures->Summary(part).section(QLatin1Char(','), 0, 0), name.section(QLatin1Char(','), 0, 0))
                    << "part " << int(part);
                EXPECT_GT(read->tableInterface()->rowCount(), 1);
            } else {
                EXPECT_EQ(figures->Summary(part), box->describe()) << "part " << int(part);
            }
        }
    }
}

TEST_F(ModuleFiguresTest, TableAndCaptionAreTheWindows) {
    for (const char* values : Cases) {
        SCOPED_TRACE(values);
        const ExportRequest request = Request(values);
        const std::unique_ptr<ModuleFigures> figures = ExportFigures(request);
        const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
        const std::optional<CsvTable> mine = figures->Table(), windows = window->CsvExport();
        // Both optionals are dereferenced below, so a missing table on either side has to end the
        // test here.
        ASSERT_TRUE(mine && windows);
        EXPECT_EQ(CsvText(*mine), CsvText(*windows));
        EXPECT_EQ(FigureCaption(*figures), FigureCaption(*window, request));
    }
}

TEST_F(ModuleFiguresTest, CaptionsNameTheValuesAndTheResult) {
    // A result follows the values only where an event is asked for: event 1 with k1 = 16 adds P(H
    // ≤ 16) = 0,1341 for n = 40, p = 0,5. The seeds do not appear in the captions.
    const struct {
        const char* values;
        const char* caption;
    } cases[] = {
        {"--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16",
         "Binomialverteilung n = 40, p = 0,5; P(H ≤ 16) = 0,1341"},
        {"--modul binomial --n 40 --p 0,25", "Binomialverteilung n = 40, p = 0,25"},
        {"--modul normal --n 100 --p 0,9", "Normalverteilung n = 100, p = 0,9"},
        {"--modul uebergang --n 50 --p 0,35 --ansicht 3", "Übergang zur Normalverteilung n = 50, p = 0,35, μ und σ fixiert"},
        {"--modul gluecksrad --winkel 120 --drehungen 5 --wiederholungen 20 --seed 3",
         "Glücksrad mit Trefferwinkel 120°: 5 Drehungen, 20 Wiederholungen"},
        {"--modul nagelbrett --reihen 6 --p 0,07 --wiederholungen 10 --seed 3", "Nagelbrett mit 6 Reihen, p = 0,07: 10 Kugeln"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExportFigures(Request(c.values))->Caption(), QString::fromUtf8(c.caption)) << c.values;
    }
}

// The command line runs the simulations without a window: the same counts as
// a window's whole run with the seed.
TEST_F(ModuleFiguresTest, SeededRunsAreTheWindowsRuns) {
    for (const std::uint64_t seed : {1u, 7u, 123456789u}) {
        SCOPED_TRACE(seed);
        // Set before either window exists, so it holds from construction through the run. The
        // Galton window runs second under the same override and is still compared with a run
        // started afresh from the seed, so the wheel's run must not use the override up.
        SeedOverride() = seed;
        WheelWindow wheel;
        wheel.onActivated();
        const WheelSettings settings{144, 12, true, 100};
        wheel.AnswerStartValues({settings, 700});
        // The state is read straight afterwards with no event loop in between, so the run has to
        // be complete when this call returns.
        wheel.RunWhole();
        const WheelRunState run = WheelRunOf(settings, 700, seed);
        EXPECT_EQ(run.wheel.HitCounts, wheel.State().HitCounts);
        EXPECT_EQ(run.wheel.HitPercent, wheel.State().HitPercent);
        EXPECT_EQ(run.current, wheel.Run()->CurrentRepetition());
        EXPECT_EQ(run.chartMaximum, wheel.Run()->ChartMaximum());
        EXPECT_TRUE(run.resultsPresent && wheel.ResultsPresent());

        GaltonWindow galton;
        galton.onActivated();
        // One values object feeds both the window and GaltonRunOf, so the float 0.37f is rounded
        // identically on both sides and exact comparison is possible.
        const GaltonValues values{7, 0.37f, true, 1};
        galton.TakeStartValues({values, 900});
        galton.RunWhole();
        const GaltonRunState board = GaltonRunOf(values, 900, seed);
        EXPECT_EQ(board.board.RightCounts, galton.Board().RightCounts);
        // Equal counts alone could hide a different order of falls; the ball's final position has
        // to agree too.
        EXPECT_EQ(board.board.BallX, galton.Board().BallX);
        EXPECT_EQ(board.board.BallY, galton.Board().BallY);
        EXPECT_EQ(board.board.BoardCentreX, galton.Board().BoardCentreX);
    }
}

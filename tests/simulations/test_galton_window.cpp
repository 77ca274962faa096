// The Galton board window: start values, the animated run with its menu
// states, pause and Escape, and the key figures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <numeric>

#include "export/export_helpers.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonDraw.h"
#include "simulations/GaltonWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/KeyFigures.h"
#include "toolkit/FixedText.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Probability.h"
#include "toolkit/Random.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Plays through the window as a user would: open it, answer the start dialog, run the animation,
// pause or stop it, then read the key figures and save the table and the PDF. The random source is
// replaced by a script or a seeded engine, so the counts can be foreseen or repeated. Tests look
// into the running simulation through hooks of the run controller: onStep after rows and balls,
// onShown after a frame. Pictures are checked by comparing the one the window keeps with one drawn
// afresh from the board's state. Open has to come before a run, and UseRandom before the run that
// is to draw from it.
struct GaltonWindowTest : ::testing::Test {
    GaltonStartDialog dialog;
    // Destroyed before the dialog above, to which it holds a pointer.
    GaltonWindow window;
    // Owns the source; the program itself is given a plain pointer to it.
    std::unique_ptr<RandomSource> random;

    void SetUp() override {
        window.SetStartValuesDialog(&dialog);
    }
    void TearDown() override {
        // The hook refers to local variables of the test body, which are gone by now.
        window.Run()->onStep = nullptr;
        window.hide();
        // Takes the pointer back before the member random destroys the source it points to.
        SetRandomSource(nullptr);
    }
    void UseRandom(std::unique_ptr<RandomSource> source) {
        // The assignment destroys the source used before, so the pointer has to be replaced right
        // after it and not while a run is drawing.
        random = std::move(source);
        SetRandomSource(random.get());
    }
    // Opens the window; the dialog is answered with rows, scroll position of
    // p, balls and the coefficient switch, with no delay.
    void Open(int rows, int position, int balls, bool coefficients = false, bool cancel = false) {
        // Set by the answer to the dialog. Open waits for it first, since a dialog that has not
        // appeared yet cannot be told from one already closed.
        bool answered = false;
        testing_ui::OnNext<GaltonStartDialog>([=, &answered](GaltonStartDialog* d) {
            answered = true;
            d->rowButtons[static_cast<size_t>(rows - 1)]->click();
            d->pBar->setValue(position);
            // The lowest position of the bar gives a step delay of 0, so runs do not wait between
            // moves.
            d->speedBar->setValue(0);
            d->countField->setText(QString::number(balls));
            d->coefficientsCheck->setChecked(coefficients);
            (cancel ? d->cancelButton : d->okButton)->click();
        });
        window.onActivated();
        window.show();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return answered; }));
        // The window can be used again once the dialog is hidden and no other modal window is
        // open.
        ASSERT_TRUE(testing_ui::WaitFor([&] { return !dialog.isVisible() && QApplication::activeModalWidget() == nullptr; }));
        QApplication::processEvents();
    }
    bool Visible(const char* name) { return window.Action(QString::fromLatin1(name))->isVisible(); }
    bool Enabled(const char* name) { return window.Action(QString::fromLatin1(name))->isEnabled(); }
    // The picture drawn afresh from the board's state.
    QImage Fresh() {
        const QColor bg = window.boardBox->palette().color(QPalette::Window);
        QImage image(GaltonBoxWidth, GaltonBoxHeight, QImage::Format_RGB32);
        image.fill(bg);
        QPainter painter(&image);
        // Takes the board as it is now, so after a run it shows what a complete redraw would give.
        // Differences from the kept picture are leftovers of the animation.
        DrawGaltonPicture(painter, window.Board(), MakeBoardSnapshot(window.Board(), bg, 1),
                          SpriteFor(MakeBallPicture(1), MakeBallMask(1), MakeBallPicture(2), MakeBallMask(2), 1));
        return image;
    }
    // Converted to RGB32 because QImage also compares the formats, and Fresh draws in RGB32.
    QImage Kept() { return window.boardBox->Picture().convertToFormat(QImage::Format_RGB32); }
    // Enough red and little green tells the ball from light and dark ground: white fails by its
    // green, black by its red.
    static bool IsBall(QRgb c) { return qRed(c) > 100 && qGreen(c) < 90; }
    bool BallAt(GaltonPoint centre) {
        // Ball centres are given in window coordinates, the picture in those of its box, hence the
        // subtraction of the origin.
        return IsBall(Kept().pixel(centre.x - GaltonBoxOrigin.x, centre.y - GaltonBoxOrigin.y));
    }
};

}  // namespace

TEST_F(GaltonWindowTest, StartValuesShowBoardHeadingAndMenuStates) {
    // Three rows, p = 0.50 and 100 balls; the heading below has to show all three, with a decimal
    // comma.
    Open(3, 50, 100);
    EXPECT_TRUE(window.Repetitions().has_value());
    EXPECT_EQ(window.headingLabel->text(),
              QStringLiteral("Eine Kugel trifft auf 3 Stiftreihen und wird dabei mit p = 0,50 nach rechts abgelenkt. "
                             "Die Anzahl der Wegstrecken nach rechts kann dabei die Werte 0 – 3 annehmen. Eine "
                             "Simulation führt diesen Vorgang 100 mal durch."));
    EXPECT_EQ(window.repetitionsLabel->text(), QStringLiteral("100"));
    EXPECT_EQ(window.probabilityLabel->text(), QStringLiteral("0,50"));
    EXPECT_EQ(window.currentLabel->text(), QStringLiteral("0"));
    EXPECT_TRUE(window.currentGroup->isVisible() && window.probabilityGroup->isVisible() && window.repetitionsGroup->isVisible());
    EXPECT_TRUE(Enabled("Simulation"));
    // Key figures, printing and saving need results, so they stay disabled until a run has been
    // made.
    EXPECT_FALSE(Enabled("Kennzahlen"));
    EXPECT_FALSE(Enabled("Drucken"));
    EXPECT_FALSE(Enabled("Speichern"));
    EXPECT_FALSE(Visible("Stoppen"));
    EXPECT_EQ(window.Values().StepDelay, 0);
    // The board, the ball at its start and the table with zero counts.
    EXPECT_EQ(Kept(), Fresh());
    EXPECT_TRUE(BallAt({553, 142}));

    // One row is the case in which the heading needs the singular. It also shows that a second
    // dialog replaces the earlier values.
    Open(1, 50, 10);
    EXPECT_TRUE(window.headingLabel->text().startsWith(QStringLiteral("Eine Kugel trifft auf 1 Stiftreihe und wird")));
}

TEST_F(GaltonWindowTest, CancelledDialogLeavesNoStartValues) {
    Open(3, 50, 100, false, true);
    EXPECT_FALSE(window.Repetitions().has_value());
    EXPECT_EQ(window.headingLabel->text(), QStringLiteral("Nagelbrett–Simulationen"));
    EXPECT_FALSE(Enabled("Simulation"));
    EXPECT_FALSE(window.repetitionsGroup->isVisible());
    const QImage kept = Kept();
    // QColor::rgb and QImage::pixel on an RGB32 image both give full opacity, so the two values
    // can be compared directly.
    const QRgb bg = window.boardBox->palette().color(QPalette::Window).rgb();
    EXPECT_EQ(kept.pixel(547, 58), bg);  // no pin
    EXPECT_EQ(kept.pixel(390, 120), bg);  // no table
}

TEST_F(GaltonWindowTest, RunMenuStatesCountsAndAnimation) {
    // Two rows and 20 balls need 40 numbers, so the script of four is gone through ten times. Ball
    // 1 takes 0 and 70, ball 2 takes 20 and 99.
    UseRandom(std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{0, 70, 20, 99}));
    Open(2, 50, 20, true);
    int rowsSeen = 0;
    GaltonPoint previous{0, 0};
    // The run's own clock: 2 ms more at each reading, so that a frame is
    // presented every few moves of the ball.
    std::int64_t clock = 0;
    // With a clock that advances by reading it, the choice of frames does not depend on the speed
    // of the machine.
    window.Run()->clock = [&] { return clock += 2; };
    int framesChecked = 0;
    window.Run()->onShown = [&] {
        // In each frame the ball is where the run has left it, and its image
        // of the frame before is gone.
        const GaltonPoint now = BallCentre(window.Board());
        // 158 is the height of the ball's centre at the end of its entry, so the checks are
        // limited to balls already among the rows.
        if (now.y > 158) {
            ++framesChecked;
            EXPECT_TRUE(BallAt(now));
            // A ball moves downwards, so a larger y than before means it is still the same ball
            // and has left its old place. A smaller one belongs to the next ball.
            if (previous.y > 158 && previous.y < now.y) {
                EXPECT_FALSE(BallAt(previous));
            }
        }
        previous = now;
    };
    window.Run()->onStep = [&] {
        // Looks at the menu once, at the first event of the run; the counter goes on for the check
        // of the number of events.
        if (rowsSeen++ == 0) {
            // During a run only "Schließen" and the pause item are shown.
            EXPECT_TRUE(Visible("menSchliessen"));
            EXPECT_TRUE(Visible("Stoppen"));
            EXPECT_EQ(window.Action(QStringLiteral("Stoppen"))->text(),
                      QStringLiteral("Berechnung anhalten (Abbruch mit ESC)"));
            for (const char* hidden : {"Formular", "Startwerte", "Simulation", "Kennzahlen", "Erklaerung"})
                EXPECT_FALSE(Visible(hidden)) << hidden;
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    // Both hooks are removed as soon as the run is over, since the figures and checks that follow
    // are about the finished window.
    window.Run()->clock = nullptr;
    window.Run()->onShown = nullptr;
    EXPECT_EQ(rowsSeen, 20 * 2 + 20);  // events after every row and every ball
    // The checks in onShown depend on a condition and would pass unnoticed if it never held. This
    // makes sure that they took place.
    EXPECT_GE(framesChecked, 10);
    EXPECT_EQ(window.currentLabel->text(), QStringLiteral("20"));
    const auto& counts = window.Board().RightCounts;
    // Fails if a ball is lost or counted twice in the animated run.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 20);
    // Script 0, 70, 20, 99: right-left, right-left ... every ball lands at k = 1.
    EXPECT_EQ(counts[1], 20);
    for (const char* shown : {"Formular", "Startwerte", "Simulation", "Kennzahlen", "Erklaerung"})
        EXPECT_TRUE(Visible(shown)) << shown;
    EXPECT_FALSE(Visible("Stoppen"));
    EXPECT_TRUE(Enabled("Kennzahlen") && Enabled("Drucken") && Enabled("Speichern"));
    EXPECT_TRUE(window.ResultsPresent());
    // The table after the last ball shows the final counts, the ball waits at the start.
    EXPECT_EQ(Kept(), Fresh());
    EXPECT_TRUE(BallAt({553, 142}));

    // A second run starts from zero counts.
    window.Run()->onStep = nullptr;
    // The single number 99 is used again for every draw and always goes left at p = 0.50, so all
    // 20 balls land at k = 0.
    UseRandom(std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{99}));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(window.Board().RightCounts[0], 20);
    // This box held 20 after the first run, so a 0 shows that the counts were cleared.
    EXPECT_EQ(window.Board().RightCounts[1], 0);
}

TEST_F(GaltonWindowTest, PauseShowsTheBallAtTheStartThenEscapeEndsTheRun) {
    UseRandom(std::make_unique<EngineRandom>(3));
    // With four rows a ball causes five events, so a full run of 50 balls would cause 250.
    Open(4, 50, 50);
    int events = 0;
    bool ballAtStartWhilePaused = false;
    bool toldToStop = false;
    // Once the run waits with the ball at its start, press Escape. The pause
    // item's state changes at once; the ball lands first.
    QTimer poll;
    poll.setInterval(5);
    // A timer set up without a time counts as expired; it gets its five seconds before the polling
    // starts.
    QDeadlineTimer deadline;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Paused alone is not enough, as the state changes while the ball is still falling. The
        // ball at its start shows that the run is really waiting.
        const bool waiting = window.Run()->state() == RunController::State::Paused && BallAt({553, 142});
        // After the deadline the code goes on and presses Escape all the same, so a pause that
        // does not work ends in a failed check and not in a test that hangs.
        if (!waiting && !deadline.hasExpired()) return;
        // Stopped before Escape, so that a further tick cannot press it again.
        poll.stop();
        ballAtStartWhilePaused = waiting && window.currentLabel->text() == QStringLiteral("1");
        toldToStop = true;
        window.Run()->EscapeSeen();
    });
    window.Run()->onStep = [&] {
        // Event 2 comes after the second of four rows, in the middle of the first ball's way.
        if (++events == 2) {
            // Pausing in the middle of ball 1 takes effect once it has landed.
            window.onStop();
            EXPECT_EQ(window.Action(QStringLiteral("Stoppen"))->text(),
                      QStringLiteral("Berechnung fortsetzen (Abbruch mit ESC)"));
            EXPECT_FALSE(window.Run()->NotPaused());
            deadline.setRemainingTime(5000);
            poll.start();
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(toldToStop);
    EXPECT_TRUE(ballAtStartWhilePaused);
    EXPECT_TRUE(window.Run()->EscapePressed());
    // Balls falling on behind the pause would soon have passed 40 events.
    EXPECT_LT(events, 40);  // the paused run waited instead of turning over
    EXPECT_EQ(window.currentLabel->text(), QStringLiteral("1"));
    const auto& counts = window.Board().RightCounts;
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 1);
    EXPECT_TRUE(Enabled("Kennzahlen"));
    // Escape during a pause also clears the pause, so the next run does not begin in it.
    EXPECT_TRUE(window.Run()->NotPaused());
    // The table agrees with the ball count shown.
    EXPECT_EQ(Kept(), Fresh());
}

TEST_F(GaltonWindowTest, EscapeEndsAfterTheBallAndTheTableAgrees) {
    UseRandom(std::make_unique<EngineRandom>(5));
    Open(5, 50, 100, true);
    int events = 0;
    window.Run()->onStep = [&] {
        // Escape during the third row of ball 3 (5 rows + 1 per ball).
        if (++events == 2 * 6 + 3) window.Run()->EscapeSeen();
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(window.Run()->EscapePressed());
    EXPECT_EQ(window.currentLabel->text(), QStringLiteral("3"));
    const auto& counts = window.Board().RightCounts;
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 3);
    // Stopping early must leave the table on the last counts, with no trace of a ball on the
    // board.
    EXPECT_EQ(Kept(), Fresh());
}

TEST_F(GaltonWindowTest, KeyFiguresOfARun) {
    UseRandom(std::make_unique<EngineRandom>(11));
    Open(10, 30, 200);
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    // A local dialog stands in for the window's own, so its figures can be read after it has
    // closed.
    KeyFiguresDialog shown;
    window.SetKeyFiguresDialog(&shown);
    bool opened = false;
    testing_ui::OnNext<KeyFiguresDialog>([&](KeyFiguresDialog* d) {
        // Comparing the addresses makes sure that the window used the dialog given to it.
        opened = d == &shown;
        // Closes the dialog from inside, as onKeyFigures is expected to return only after that.
        d->accept();
    });
    window.onKeyFigures();
    EXPECT_TRUE(opened);
    // For 10 rows and p = 0.30 the mean is 10 * 0.3 = 3, the variance 3 * 0.7 = 2.1 and the
    // deviation its root, about 1.449.
    EXPECT_EQ(FixedText(shown.Figures().ExpMean, 2), QStringLiteral("3,00"));
    EXPECT_EQ(FixedText(shown.Figures().ExpVariance, 2), QStringLiteral("2,10"));
    EXPECT_EQ(FixedText(DeviationOf(shown.Figures().ExpVariance), 2), QStringLiteral("1,45"));
    const auto& counts = window.Board().RightCounts;
    // Summed in single precision, to be compared with the dialog's figures by EXPECT_FLOAT_EQ,
    // which allows for a few units in the last place.
    float sum = 0, squares = 0;
    for (int k = 0; k <= 10; ++k) {
        sum += static_cast<float>(k) * static_cast<float>(counts[static_cast<size_t>(k)]);
        squares += static_cast<float>(k * k) * static_cast<float>(counts[static_cast<size_t>(k)]);
    }
    EXPECT_FLOAT_EQ(shown.Figures().EmpMean, sum / 200);
    // The variance is the mean of the squares minus the square of the mean, divided by all 200
    // balls and not by 199.
    EXPECT_FLOAT_EQ(shown.Figures().EmpVariance, squares / 200 - (sum / 200) * (sum / 200));
    // The dialog ends with this test body, the window later, so the window must let go of it here.
    window.SetKeyFiguresDialog(nullptr);
}

TEST_F(GaltonWindowTest, ANumberThatFailedTheCheckNeverRuns) {
    // The plain pointer is kept to ask for the numbers drawn; the fixture owns the source from the
    // next line on.
    auto* scripted = new ScriptedRandom({0});
    UseRandom(std::unique_ptr<RandomSource>(scripted));
    // Two values below the permitted 10 to 10000 and the first one above it.
    for (const std::int32_t bad : {0, 5, 10001}) {
        // OK refuses the number; the dialog is then cancelled.
        testing_ui::OnNext<GaltonStartDialog>([bad](GaltonStartDialog* d) {
            d->countField->setText(QString::number(bad));
            // The message has to be given its answer before OK is clicked, because the click is
            // what brings it up.
            testing_ui::AnswerNextMessage(nullptr);
            d->okButton->click();
            d->cancelButton->click();
        });
        window.onActivated();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return window.headingLabel->text() == QStringLiteral("Nagelbrett–Simulationen"); }));
        EXPECT_FALSE(window.Repetitions().has_value()) << bad;
        EXPECT_FALSE(Enabled("Simulation")) << bad;
        // The run is asked for despite the disabled item. It has to return without drawing a
        // number.
        ASSERT_TRUE(testing_ui::RunSimulation(window));
        EXPECT_EQ(scripted->Drawn(), 0u) << bad;
    }
}

TEST_F(GaltonWindowTest, TableAndPdfOfARun) {
    // Answers the file dialog with save.answer, which therefore has to be set before each saving
    // call.
    testing_export::AnswerSave save;
    QTemporaryDir dir;
    UseRandom(std::make_unique<EngineRandom>(7));
    Open(4, 30, 60);
    EXPECT_FALSE(Enabled("CsvDatei"));  // no results yet, like "Drucken"
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    ASSERT_TRUE(Enabled("CsvDatei"));
    // The name ends in .txt on purpose: the table is expected under Brett.csv, with the ending
    // replaced.
    save.answer = dir.filePath(QStringLiteral("Brett.txt"));
    window.onSaveCsv();
    const auto rows = testing_export::ReadCsv(dir.filePath(QStringLiteral("Brett.csv")));
    // A heading line and three lines of values; with four rows of pins the columns run from 0 to 4
    // rights.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("Rechts"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(rows[1][0], QStringLiteral("Anzahl"));
    EXPECT_EQ(rows[2][0], QStringLiteral("Simuliert in %"));
    EXPECT_EQ(rows[3][0], QStringLiteral("Berechnet in %"));
    const GaltonBoard& b = window.Board();
    long double balls = 0, computed = 0;
    for (int k = 0; k <= 4; ++k) {
        // Column 0 holds the caption of the line, so the value for k is in column k + 1.
        const QString& count = rows[1][k + 1];
        EXPECT_EQ(testing_export::CsvValue(count), b.RightCounts[static_cast<size_t>(k)]);
        // The simulated share as the exact ratio to 10 significant digits, the computed one as a single.
        EXPECT_NEAR(static_cast<double>(testing_export::CsvValue(rows[2][k + 1])),
                    100.0 * b.RightCounts[static_cast<size_t>(k)] / b.Balls,
                    1e-9 * 100.0 * b.RightCounts[static_cast<size_t>(k)] / b.Balls);
        // The probability is a single, so the text read back has to give the same single again,
        // without a tolerance.
        EXPECT_EQ(static_cast<float>(testing_export::CsvValue(rows[3][k + 1])),
                  static_cast<float>(
                      static_cast<long double>(BinomProb(4, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100));
        balls += testing_export::CsvValue(count);
        computed += testing_export::CsvValue(rows[3][k + 1]);
    }
    EXPECT_EQ(balls, 60);
    // Five rounded singles are added, so the sum may miss 100 by a little.
    EXPECT_NEAR(static_cast<double>(computed), 100, 1e-4);

    // Without an ending, .pdf is added to the name.
    save.answer = dir.filePath(QStringLiteral("Brett"));
    window.onSavePdf();
    const QString pdf = dir.filePath(QStringLiteral("Brett.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const auto info = testing_export::Poppler(QStringLiteral("pdfinfo"), {pdf});
    // Skipping leaves the test here. The table and the existence of the PDF have been checked by
    // then, only its contents have not.
    if (!info) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Page size:\\s+762 x 542 pts")))) << info->toStdString();
    // The dash makes pdftotext write to standard output, from where the text is read.
    const auto text = testing_export::Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text);
    // The table of the kept picture is drawn afresh as text.
    for (const QString& shown : {QStringLiteral("Berechnet"), QStringLiteral("Simuliert"),
                                 FixedText(SimulatedPercent(b, 1), 2) + QStringLiteral("%"), QStringLiteral("60")})
        EXPECT_TRUE(text->contains(shown)) << shown.toStdString() << "\n" << text->toStdString();
}

// The Galton board window's ball stream: its table against a run one ball at
// a time, pause, continue and Escape, the rate keys and the remembered choice.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <numeric>

#include "export/CsvTable.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "simulations/GaltonDraw.h"
#include "simulations/GaltonFigure.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"
#include "shell/App.h"
#include "simulations/SimulationRuns.h"
#include "toolkit/Random.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Runs the real window in its stream mode, where many balls fall at once, and compares the outcome
// with a run computed one ball at a time from the same seed. The fixture answers the start dialog,
// fixes the seed through a global override and redraws the board from its state to compare
// pictures. Tests step into a running stream through the onStep hook of the run controller, from
// which they change the rate, pause or press Escape. The remembered choice lives in QSettings,
// outside the windows, so it has to be removed between tests.
const QString StreamKey = QStringLiteral("Nagelbrett/Kugelstrom");

// Works on the settings directly, without a window, so the saved choice can be dropped whatever
// state the windows are in.
void ForgetStreamChoice() { QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).remove(StreamKey); }

struct GaltonStreamWindow : ::testing::Test {
    // Declared before the window, so it is destroyed after it; the window holds a pointer to this
    // dialog.
    GaltonStartDialog dialog;
    GaltonWindow window;

    void SetUp() override {
        window.SetStartValuesDialog(&dialog);
        // The second argument false keeps the mode out of the saved settings, so the fixture
        // leaves no trace in them.
        window.SetStreamMode(true, false);
    }
    void TearDown() override {
        // The hook refers to local variables of the test body, which no longer exist at this
        // point.
        window.Run()->onStep = nullptr;
        window.hide();
        // The override is global and would otherwise fix the seed of later tests too.
        SeedOverride().reset();
        ForgetStreamChoice();
    }
    // Opens the window with the seed; the dialog is answered with rows, the
    // scroll position of p and the balls.
    void Open(int rows, int position, int balls, std::uint64_t seed) {
        SeedOverride() = seed;
        bool answered = false;
        // The answer is registered before onActivated so that it is in place when the dialog
        // appears. The numbers are captured by value, answered by reference.
        testing_ui::OnNext<GaltonStartDialog>([=, &answered](GaltonStartDialog* d) {
            answered = true;
            // The buttons count from 0, so 10 rows is button 9.
            d->rowButtons[static_cast<size_t>(rows - 1)]->click();
            d->pBar->setValue(position);
            d->speedBar->setValue(0);
            d->countField->setText(QString::number(balls));
            d->okButton->click();
        });
        window.onActivated();
        window.show();
        // A failing ASSERT returns from the function it stands in, which is why Open has to return
        // void.
        ASSERT_TRUE(testing_ui::WaitFor([&] { return answered; }));
        ASSERT_TRUE(testing_ui::WaitFor([&] { return !dialog.isVisible() && QApplication::activeModalWidget() == nullptr; }));
        QApplication::processEvents();
    }
    std::int32_t CountedBalls() const {
        const auto& counts = window.Board().RightCounts;
        return std::accumulate(counts.begin(), counts.end(), 0);
    }
    // QImage treats pictures of different formats as unequal, so both sides of the comparison are
    // brought to RGB32.
    QImage Kept() { return window.boardBox->Picture().convertToFormat(QImage::Format_RGB32); }
    // The picture drawn afresh from the board's state, as after a run one ball at a time.
    QImage Fresh() {
        const QColor bg = window.boardBox->palette().color(QPalette::Window);
        QImage image(GaltonBoxWidth, GaltonBoxHeight, QImage::Format_RGB32);
        // A new QImage has undefined contents, so the background is filled in before anything is
        // drawn.
        image.fill(bg);
        QPainter painter(&image);
        DrawGaltonPicture(painter, window.Board(), MakeBoardSnapshot(window.Board(), bg, 1),
                          SpriteFor(MakeBallPicture(1), MakeBallMask(1), MakeBallPicture(2), MakeBallMask(2), 1));
        return image;
    }
};

}  // namespace

TEST_F(GaltonStreamWindow, TableIsThatOfARunOneBallAtATimeWithTheSameSeed) {
    const struct {
        int rows, position, balls;
        std::uint64_t seed;
    } cases[] = {{10, 50, 300, 7}, {3, 27, 120, 12345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        Open(c.rows, c.position, c.balls, c.seed);
        // Quick, and the rate changes while the balls fall.
        for (int i = 0; i < 4; ++i) window.onFaster();
        int frames = 0;
        std::size_t frameOfSlower = 0;
        window.Run()->onStep = [&] {
            if (++frames == 5) {
                // Slowing down in the middle of the run changes when balls are released, but must
                // not change which random numbers a ball gets.
                window.onSlower();
                frameOfSlower = 5;
            }
        };
        ASSERT_TRUE(testing_ui::RunSimulation(window));
        // Shows that the fifth step was reached; otherwise the comparison below would say nothing
        // about a change of rate during the run.
        EXPECT_EQ(frameOfSlower, 5u);
        EXPECT_FALSE(window.Run()->EscapePressed());
        EXPECT_EQ(window.currentLabel->text(), QString::number(c.balls));
        EXPECT_EQ(CountedBalls(), c.balls);

        // Repeats the run without the window, from the values the window took from the dialog and
        // the same seed.
        const GaltonRunState one = GaltonRunOf(window.Values(), c.balls, c.seed);
        EXPECT_EQ(window.Board().RightCounts, one.board.RightCounts);
        const std::optional<CsvTable> table = window.CsvExport();
        ASSERT_TRUE(table);
        const std::optional<CsvTable> oneTable = GaltonFigure(one).Table();
        ASSERT_TRUE(oneTable);
        EXPECT_EQ(CsvText(*table), CsvText(*oneTable));
        // The finished board looks as after a run one ball at a time.
        EXPECT_EQ(Kept(), Fresh());
        // The hook refers to frames and frameOfSlower, which end with this pass of the loop.
        window.Run()->onStep = nullptr;
    }
}

TEST_F(GaltonStreamWindow, PauseHoldsTheStreamContinueGoesOnEscapeEndsIt) {
    // At the default 60 balls per second, 2000 balls take more than half a minute to release,
    // which leaves room for a pause and an Escape.
    Open(8, 50, 2000, 3);
    int frames = 0;
    std::int32_t countedAtPause = -1, framesAtPause = -1;
    bool heldWhilePaused = false, escaped = false;
    window.Run()->onStep = [&] {
        ++frames;
        if (frames == 120) {
            // Paused: the stream waits, the counts stay.
            window.onStop();
            EXPECT_EQ(window.Action(QStringLiteral("Stoppen"))->text(), RunController::ResumeCaption());
            countedAtPause = CountedBalls();
            framesAtPause = frames;
            // The check runs from a timer because the hook is not called while the stream is held.
            // An unchanged frames value after 200 ms shows just that.
            QTimer::singleShot(200, &window, [&] {
                heldWhilePaused = window.Run()->state() == RunController::State::Paused && CountedBalls() == countedAtPause &&
                                  frames == framesAtPause &&
                                  window.currentLabel->text() == QString::number(countedAtPause);
                // onStop switches between pause and continue, so the second call lets the stream
                // go on.
                window.onStop();  // continue
            });
        }
        // Forty steps after the pause, so reaching this also proves that the stream went on.
        if (frames == 160 && !escaped) {
            escaped = true;
            window.Run()->EscapeSeen();
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(heldWhilePaused);
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(window.Run()->EscapePressed());
    // Rules out a pause before the first landing, when equal counts of 0 would prove little.
    EXPECT_GT(countedAtPause, 0);
    // Stopped with the balls counted so far; those in flight are not.
    const std::int32_t counted = CountedBalls();
    EXPECT_GE(counted, countedAtPause);
    EXPECT_LT(counted, 2000);
    EXPECT_EQ(window.currentLabel->text(), QString::number(counted));
    EXPECT_EQ(Kept(), Fresh());
    // The window is usable as after a stopped run: the menu back, the table to save, another run.
    for (const char* name : {"Formular", "Startwerte", "Simulation", "Kennzahlen"})
        EXPECT_TRUE(window.Action(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_TRUE(window.Action(QStringLiteral("Kennzahlen"))->isEnabled());
    EXPECT_TRUE(window.CsvExport());
    EXPECT_FALSE(window.Run()->Active());
    // Escape at the first step ends the second run almost at once. The small count shows that it
    // started again from empty boxes.
    window.Run()->onStep = [&] { window.Run()->EscapeSeen(); };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_LT(CountedBalls(), 10);
}

TEST_F(GaltonStreamWindow, RateKeysStepTheRateWithinItsBoundsAndShowIt) {
    Open(5, 50, 100, 1);
    EXPECT_EQ(window.StreamRate(), StreamDefaultRate);
    EXPECT_TRUE(window.currentGroup->title().contains(QStringLiteral("60 Kugeln/s")));
    window.activateWindow();
    QApplication::processEvents();
    const struct {
        Qt::Key key;
        int presses;
        std::int32_t rate;
    } steps[] = {
        {Qt::Key_Plus, 1, 90}, {Qt::Key_Plus, 20, 500}, {Qt::Key_Minus, 1, 350}, {Qt::Key_Minus, 30, 10}, {Qt::Key_Plus, 2, 20},
    };
    // The rate carries over from entry to entry: 60 to 90, up to the limit of 500, down to 350,
    // down to the limit of 10, then by 15 to 20.
    for (const auto& s : steps) {
        for (int i = 0; i < s.presses; ++i) {
            // Key presses need an active window, which some platforms do not provide; there the
            // menu items take the same way.
            if (QApplication::activeWindow() == &window)
                QTest::keyClick(&window, s.key);
            else  // a platform without an active window: the keys' items
                window.Action(QString::fromLatin1(s.key == Qt::Key_Plus ? "Schneller" : "Langsamer"))->trigger();
        }
        EXPECT_EQ(window.StreamRate(), s.rate);
        EXPECT_TRUE(window.currentGroup->title().contains(QStringLiteral("%1 Kugeln/s").arg(s.rate)));
        EXPECT_TRUE(window.currentGroup->accessibleDescription().contains(QString::number(s.rate)));
    }
    // One ball at a time: the keys do nothing, the caption is the plain one.
    window.SetStreamMode(false, false);
    window.Action(QStringLiteral("Schneller"))->trigger();
    window.onFaster();
    // The rate reached last, 20, outlives the change of mode and is not altered by the keys.
    EXPECT_EQ(window.StreamRate(), 20);
    EXPECT_EQ(window.currentGroup->title(), QStringLiteral(" Aktueller Versuch "));
    EXPECT_TRUE(window.currentGroup->accessibleDescription().isEmpty());
}

TEST_F(GaltonStreamWindow, TheMenuItemsChoiceIsRemembered) {
    // The fixture's window already exists; what counts is that the setting is gone before the
    // first window below is built.
    ForgetStreamChoice();
    {
        // The block ends this window's life before the next is built, so the choice can only pass
        // between them through the settings.
        GaltonWindow first;
        EXPECT_FALSE(first.StreamMode());
        QAction* item = first.Action(QStringLiteral("Kugelstrom"));
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->isCheckable());
        EXPECT_FALSE(item->isChecked());
        item->trigger();
        EXPECT_TRUE(first.StreamMode());
    }
    {
        GaltonWindow second;
        EXPECT_TRUE(second.StreamMode());
        EXPECT_TRUE(second.Action(QStringLiteral("Kugelstrom"))->isChecked());
        // Switching off by the menu is saved as well. This is the value that the third window
        // finds, not the later session choice.
        second.Action(QStringLiteral("Kugelstrom"))->trigger();
        EXPECT_FALSE(second.StreamMode());
        // The command line's choice holds for the session only.
        second.SetStreamMode(true, false);
        EXPECT_TRUE(second.Action(QStringLiteral("Kugelstrom"))->isChecked());
    }
    GaltonWindow third;
    EXPECT_FALSE(third.StreamMode());
    EXPECT_FALSE(third.Action(QStringLiteral("Kugelstrom"))->isChecked());
}

TEST(GaltonStreamStart, TheCommandLinesStreamHoldsForThisSessionOnly) {
    ForgetStreamChoice();
    Zenoval app;
    // Set before app.galton is used, since the flag is picked up when the window is created.
    app.galtonStream = true;  // --strom, before the window is first asked for
    EXPECT_TRUE(app.galton->StreamMode());
    EXPECT_TRUE(app.galton->Action(QStringLiteral("Kugelstrom"))->isChecked());
    // Showing the stream as switched on must not have written the key.
    EXPECT_FALSE(QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).contains(StreamKey));
}

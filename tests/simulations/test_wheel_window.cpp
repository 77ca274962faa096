// The wheel-of-fortune window with its start-values dialog and the
// key-figures dialog, driven as a user would.
#include <gtest/gtest.h>

#include <numeric>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "export/export_helpers.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelDraw.h"
#include "simulations/WheelModel.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/KeyFiguresDraw.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/AxisScale.h"
#include "toolkit/Random.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

using DialogAct = std::function<void(WheelStartDialog*)>;

// Shared fixture for the window tests. The window works with pointers to the two dialogs, so they
// are declared before it and, members being destroyed in reverse order, outlive it. The tests
// drive the public controls and slots, then read the outcome from the state, the run controller or
// grabbed images.
struct WheelWindowTest : ::testing::Test {
    WheelStartDialog dialog;
    KeyFiguresDialog keyFigures;
    WheelWindow window;
    // Bound to the window's own state, so a test reads the current values after each action. It
    // has to follow window, because members are initialised in declaration order.
    const WheelState& s = window.State();
    // Keeps the installed source alive, since SetRandomSource receives a raw pointer. TearDown
    // uninstalls that pointer before this member is destroyed.
    std::unique_ptr<RandomSource> source;

    void SetUp() override {
        window.SetDialogs(&dialog, &keyFigures);
        window.show();
    }
    void TearDown() override {
        // The step hooks capture locals of the test body by reference, and those are gone by now.
        // The hook is therefore dropped before the window is touched again.
        window.Run()->onStep = nullptr;
        SetRandomSource(nullptr);
        window.hide();
    }
    // Takes ownership first and then installs the raw pointer. Call it between runs: the
    // assignment destroys the previous source before the new one is installed.
    void UseSource(std::unique_ptr<RandomSource> r) {
        source = std::move(r);
        SetRandomSource(source.get());
    }
    // Opens the window (its activation shows the dialog) and acts in the dialog.
    void Activate(const DialogAct& act) {
        // Registered before the dialog opens, because onActivated returns after the dialog has
        // closed. The action must therefore end by closing the dialog, by OK, cancel or the close
        // box.
        testing_ui::OnNext<WheelStartDialog>(act);
        window.onActivated();
    }
    // Like Activate, but by the menu's route to the start values, so it does not go through the
    // activation that resets the delay.
    void Startwerte(const DialogAct& act) {
        testing_ui::OnNext<WheelStartDialog>(act);
        window.onStartValues();
    }
    // Start values by the dialog's controls: angle, spins, repetitions, delay 0.
    static DialogAct Values(int alpha, int n, const QString& N, bool curve = false) {
        // Captures by value, because the returned action runs after this function has ended. The
        // reference parameter N is copied into the lambda as well.
        return [=](WheelStartDialog* d) {
            d->angleBar->setValue(alpha);
            d->spinsBar->setValue(n);
            d->speedBar->setValue(0);
            // The tick comes after angle and spins, as moving either bar can remove it again when
            // the curve rule is not met.
            if (curve) d->distributionCheck->setChecked(true);
            d->countField->setText(N);
            d->okButton->click();
        };
    }
    QAction* A(const char* name) { return window.Action(QString::fromLatin1(name)); }
    // Collects the object names of the visible top-level entries in menu bar order, so a
    // comparison checks both the selection and the order.
    QStringList VisibleItems() {
        QStringList items;
        for (QAction* a : window.menuBar()->actions())
            if (a->isVisible()) items << a->objectName();
        return items;
    }
    // Renders the widget as it would appear now. The fixed format matters because QImage equality
    // also compares the formats, and the expected pictures are built in RGB32.
    QImage Shown(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void PressEscape() { QTest::keyClick(&window, Qt::Key_Escape); }
};

}  // namespace

TEST_F(WheelWindowTest, FirstShowingOfTheDialog) {
    QString a, b, p, drehung, wert, wh;
    // The two flags start with the opposite of what is expected, so the checks below fail if the
    // action did not run.
    bool curveBox = false, noCurveBox = true;
    QWidget* focus = nullptr;
    Activate([&](WheelStartDialog* d) {
        a = d->anglePanel->caption();
        b = d->otherAnglePanel->caption();
        p = d->hitProbabilityLabel->text();
        drehung = d->spinsLabel->text();
        wert = d->speedLabel->text();
        wh = d->repetitionsLabel->text();
        curveBox = d->distributionGroup->isVisible();
        noCurveBox = d->noDistributionGroup->isVisible();
        focus = d->focusWidget();
        // Must come last in the action: the controls are read while the dialog is open, and their
        // visibility would be lost once it closes.
        d->okButton->click();
    });
    EXPECT_EQ(a, QStringLiteral("180 Grad"));
    EXPECT_EQ(b, QStringLiteral("180 Grad"));
    EXPECT_EQ(p, QStringLiteral("p = 0,5000"));
    EXPECT_EQ(drehung, QStringLiteral("20"));
    EXPECT_EQ(wert, QStringLiteral("20"));  // the bar moved from 10 to its end and stored 20
    EXPECT_EQ(window.Settings().StepDelay, 20);
    EXPECT_EQ(wh, QStringLiteral("10–10000"));
    EXPECT_TRUE(curveBox);
    EXPECT_FALSE(noCurveBox);
    EXPECT_EQ(focus, dialog.countField);
    EXPECT_EQ(dialog.geometry().size(), QSize(492, 443));
    EXPECT_EQ(dialog.wheelBox->geometry(), QRect(2, 2, 150, 150));
    EXPECT_EQ(dialog.okButton->geometry(), QRect(330, 401, 154, 35));
    // Accepted: the explanation, the boxes, the menu.
    EXPECT_TRUE(window.Repetitions().has_value());
    EXPECT_EQ(window.Repetitions().value_or(0), 100);
    EXPECT_EQ(window.headingLabel->text(),
              QStringLiteral("Ein Glücksrad wird 20 mal gedreht. Die Anzahl der erhaltenen Treffer kann dabei die Werte "
                             "0 – 20 annehmen. Eine Simulation führt den Vorgang des Drehens des Glücksrades 100 mal "
                             "durch."));
    // The window shows p with three decimals, while the dialog shows four: 180 / 360 gives 0,500
    // here and 0,5000 there.
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("0,500"));
    EXPECT_EQ(window.repetitionsLabel->text(), QStringLiteral("100"));
    EXPECT_TRUE(window.pGroup->isVisible());
    EXPECT_TRUE(A("Simulation")->isEnabled());
    EXPECT_FALSE(A("Kennzahlen")->isEnabled());
    EXPECT_FALSE(A("Drucken")->isEnabled());
    EXPECT_FALSE(A("Speichern")->isEnabled());
    // For n = 20 and p = 0.5 the largest expected share is 17.62 %, about 18 of 100 repetitions,
    // and the axis ends at 50.
    EXPECT_EQ(window.Run()->ChartMaximum(), 50);
}

// An activation sets the delay to 100 and the bar to 20. A Qt slider that is set to its present
// value sends no valueChanged, so whether 100 survives depends on where the bar stood before.
TEST_F(WheelWindowTest, DelayBarAndTheWindowsHundred) {
    Activate([](WheelStartDialog* d) { d->okButton->click(); });
    ASSERT_EQ(dialog.speedBar->value(), 20);
    // A later activation: the bar stands at 20 and does not move, so 100 stays.
    QString wert;
    Activate([&](WheelStartDialog* d) {
        wert = d->speedLabel->text();
        // Stores 5 and also leaves the bar away from 20, which gives the following activation a
        // real move to make.
        d->speedBar->setValue(5);
        d->okButton->click();
    });
    EXPECT_EQ(wert, QStringLiteral("100"));
    EXPECT_EQ(window.Settings().StepDelay, 5);
    // With the bar elsewhere it jumps to 20 and the delay becomes 20.
    Activate([&](WheelStartDialog* d) {
        wert = d->speedLabel->text();
        d->okButton->click();
    });
    EXPECT_EQ(wert, QStringLiteral("20"));
    EXPECT_EQ(window.Settings().StepDelay, 20);
}

// The cases run in one showing of the dialog and build on each other, because a rejected number
// can stay stored. 9 and 10001 are stored although they are out of range; 99999999999 does not fit
// an int, so the 10001 of the case before it remains.
TEST_F(WheelWindowTest, RepetitionsCheckInItsOrder) {
    struct Case {
        QString typed, message;
        int stored;  // Repetitions afterwards
    };
    const QString empty = QStringLiteral("Das Eingabefeld darf nicht leer sein.");
    const QString range = QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
    const Case cases[] = {{"", empty, 0}, {"9", range, 9}, {"10001", range, 10001}, {"99999999999", range, 10001},
                          {"0", range, 0}};
    std::vector<QString> messages, titles, fields;
    std::vector<int> stored;
    bool stillOpen = true;
    Activate([&](WheelStartDialog* d) {
        for (const Case& c : cases) {
            d->countField->setText(c.typed);
            QString text, title;
            // The answer is prepared before the click, since the message box holds up the click
            // until it is closed. Text and title are written to the two locals.
            testing_ui::AnswerNextMessage(&text, &title);
            d->okButton->click();
            messages.push_back(text);
            titles.push_back(title);
            fields.push_back(d->countField->text());
            stored.push_back(d->Repetitions());
            // Accumulates over the cases, so one case that closes the dialog or leaves the focus
            // elsewhere makes the final check fail.
            stillOpen = stillOpen && d->isVisible() && d->focusWidget() == d->countField;
        }
        // The upper limit itself is accepted, and this closes the dialog after five rejections.
        // The lower limit 10 gets its own showing below.
        d->countField->setText(QStringLiteral("10000"));
        d->okButton->click();
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(messages[i], cases[i].message) << i;
        EXPECT_EQ(titles[i], QStringLiteral("Fehler"));
        // A rejected entry is replaced by 100 in the field, whatever was typed, while the stored
        // number follows its own rule.
        EXPECT_EQ(fields[i], QStringLiteral("100")) << i;
        EXPECT_EQ(stored[i], cases[i].stored) << i;
    }
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(window.Repetitions().value_or(0), 10000);
    EXPECT_TRUE(window.Repetitions().has_value());
    Startwerte([](WheelStartDialog* d) {
        d->countField->setText(QStringLiteral("10"));
        d->okButton->click();
    });
    EXPECT_EQ(window.Repetitions().value_or(0), 10);
}

TEST_F(WheelWindowTest, CloseBoxNeverLeadsToARunWithABadNumber) {
    // Nothing has passed the check yet: the close box counts as a cancel.
    Activate([](WheelStartDialog* d) { d->close(); });
    EXPECT_FALSE(window.Repetitions().has_value());
    EXPECT_FALSE(A("Simulation")->isEnabled());
    EXPECT_EQ(window.headingLabel->text(), QStringLiteral("Glücksrad–Simulationen"));
    // Called directly, because the disabled menu entry would not pass a click on. The slot itself
    // must refuse to run without accepted repetitions.
    window.onSimulation();  // nothing happens
    EXPECT_EQ(window.Run()->CurrentRepetition(), 0);
    // 250 passes; later 9 is rejected and the dialog closed: 250 is kept.
    Startwerte(Values(180, 20, QStringLiteral("250")));
    ASSERT_EQ(window.Repetitions().value_or(0), 250);
    // The rejected 9 may be stored in the dialog, but closing it must not hand that number to the
    // window, which goes on with the accepted 250.
    Startwerte([](WheelStartDialog* d) {
        d->countField->setText(QStringLiteral("9"));
        testing_ui::AnswerNextMessage(nullptr);
        d->okButton->click();
        d->close();
    });
    EXPECT_EQ(window.Repetitions().value_or(0), 250);
    EXPECT_TRUE(window.Repetitions().has_value());
    EXPECT_EQ(window.repetitionsLabel->text(), QStringLiteral("250"));
    UseSource(std::make_unique<EngineRandom>(3));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    // The run length proves which number was used: 250 repetitions, not the 9 typed last.
    EXPECT_EQ(window.Run()->CurrentRepetition(), 250);
}

// Cancelling withdraws the repetitions, and with them the run and the drawn content. The bars
// write to the window's settings as they move, so the angle of 90 stays.
TEST_F(WheelWindowTest, CancelLeavesNoStartValuesButKeepsTheSettings) {
    Activate([](WheelStartDialog* d) {
        d->angleBar->setValue(90);
        d->cancelButton->click();
    });
    EXPECT_FALSE(dialog.Answer().repetitions.has_value());
    EXPECT_FALSE(window.Repetitions().has_value());
    EXPECT_FALSE(A("Simulation")->isEnabled());
    EXPECT_FALSE(window.pGroup->isVisible());
    EXPECT_EQ(s.SectorAngle, 90);
    // The pictures are taken after the cancel and sampled at places where grid and axis would be
    // drawn if start values were present.
    const QImage table = Shown(window.tableBox);
    const QImage chart = Shown(window.chartBox);
    EXPECT_EQ(table.pixel(17 + 45, 5), qRgb(255, 255, 255));  // no grid
    EXPECT_EQ(chart.pixel(300, 549), qRgb(255, 255, 255));    // no axis
    // The next showing shows the angle again.
    QString a;
    // The angle is read without touching the bar, so 90 must come from the kept settings.
    Startwerte([&](WheelStartDialog* d) {
        a = d->anglePanel->caption();
        d->okButton->click();
    });
    EXPECT_EQ(a, QStringLiteral("90 Grad"));
}

TEST_F(WheelWindowTest, KeysOfTheDialog) {
    int beeps = -1;
    QString text;
    QWidget* afterEnter = nullptr;
    bool openAfterEscape = false;
    Activate([&](WheelStartDialog* d) {
        QLineEdit* e = d->countField;
        e->setFocus();
        e->clear();
        // Beeps are counted as a difference, so earlier ones do not matter.
        const int before = d->Beeps();
        // The letter a is refused with a beep and the digits pass. With the umlaut and the minus
        // sign that follow, this makes the three beeps expected below.
        QTest::keyClicks(e, QStringLiteral("1a2"));
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Adiaeresis, QStringLiteral("ä"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Minus, QStringLiteral("-"), Qt::NoModifier);
        QTest::keyClicks(e, QStringLiteral("03"));
        // Backspace arrives with a control character as its text. It must edit the field although
        // that character is not a digit.
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
        // Delete as X11 delivers it, with its text: it deletes, no beep.
        e->setCursorPosition(0);
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
        text = e->text();
        beeps = d->Beeps() - before;
        // Enter moves the focus on and does not press OK.
        QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        afterEnter = d->focusWidget();
        // Escape goes to the delay bar, a control other than the number field, and still must not
        // close the dialog.
        QTest::sendKeyEvent(QTest::Click, d->speedBar, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
        openAfterEscape = d->isVisible();
        // The field holds 20 by now, which would be accepted too. Setting 100 makes the final
        // number show that this last entry was taken.
        d->countField->setText(QStringLiteral("100"));
        d->okButton->setFocus();
        QTest::sendKeyEvent(QTest::Click, d->okButton, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
    });
    EXPECT_EQ(text, QStringLiteral("20"));  // "1203", Backspace -> "120", Delete at the start -> "20"
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(afterEnter, dialog.speedBar);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(window.Repetitions().has_value());  // Enter on the focused OK pressed it
    EXPECT_EQ(window.Repetitions().value_or(0), 100);
}

// The curve is offered when both n·p and n·(1–p) exceed 5 in single precision. The test crosses
// that limit once by the angle and once by the spins.
TEST_F(WheelWindowTest, CurveSwitchFollowsTheRule) {
    std::vector<bool> shown;
    bool tickAfter = true;
    Activate([&](WheelStartDialog* d) {
        d->spinsBar->setValue(15);
        // 15 * 120 / 360 is 5 on paper, yet the single-precision shares let it pass, so 120 is the
        // smallest angle allowed for 15 spins.
        d->angleBar->setValue(120);
        shown.push_back(d->distributionGroup->isVisible());
        d->distributionCheck->setChecked(true);
        // One degree less gives 15 * 119 / 360 = 4.96. The curve group disappears and the tick set
        // just before is removed.
        d->angleBar->setValue(119);
        shown.push_back(d->distributionGroup->isVisible());
        tickAfter = d->distributionCheck->isChecked();
        // At 180 degrees n·p is 7.5, so the curve is allowed and can be ticked again before the
        // spins are lowered.
        d->angleBar->setValue(180);
        d->distributionCheck->setChecked(true);
        d->spinsBar->setValue(10);  // n <= 10 removes the tick at once
        shown.push_back(d->noDistributionGroup->isVisible());
        d->okButton->click();
    });
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(tickAfter);
    // The removed tick reaches the window's state too, so no curve is drawn after OK.
    EXPECT_FALSE(s.ShowDistribution);
    EXPECT_EQ(dialog.noDistributionLabel->text(), QStringLiteral("n·p bzw. n·(1–p) ist nicht größer als 5"));
}

TEST_F(WheelWindowTest, AllMissesAndAllHits) {
    // The script repeats from its start when used up. It holds both ends of the circle, 0 and 359,
    // so angle 0 must miss even on 0 and angle 360 must hit even on 359.
    UseSource(std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{0, 359, 17, 200}));
    Activate(Values(0, 20, QStringLiteral("200")));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(s.HitCounts[0], 200);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(s.HitCounts[k], 0);
    QImage chart = Shown(window.chartBox);
    // Row 548 lies just above the base at 550, inside a bar of some height. The neighbouring
    // column has count 0 and stays white.
    EXPECT_EQ(chart.pixel(BarCentre(20, 0), 548), Rgb::Indigo.rgb());
    EXPECT_EQ(chart.pixel(BarCentre(20, 1), 548), qRgb(255, 255, 255));
    Startwerte(Values(360, 20, QStringLiteral("200")));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(s.HitCounts[20], 200);
    // The 200 misses of the first run are gone, so the second run began with cleared counts.
    EXPECT_EQ(s.HitCounts[0], 0);
    chart = Shown(window.chartBox);
    EXPECT_EQ(chart.pixel(BarCentre(20, 20), 548), Rgb::Indigo.rgb());
    EXPECT_EQ(chart.pixel(BarCentre(20, 0), 548), qRgb(255, 255, 255));
}

TEST_F(WheelWindowTest, TwoRunsInARowBothStartFromZero) {
    // With angle 0 a draw of 5 is a miss, so each run puts its 50 repetitions into row 0, and
    // leftovers from the first would show there.
    UseSource(std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{5}));
    Activate(Values(0, 5, QStringLiteral("50")));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    ASSERT_EQ(s.HitCounts[0], 50);
    std::array<int, 2> seenAtStart{-1, -1};
    // Set after the first run, so it observes the second one. The hook runs once a repetition has
    // been counted: row 0 must hold 1, where uncleared counts would give 51.
    window.Run()->onStep = [&] {
        if (window.Run()->CurrentRepetition() == 1) seenAtStart = {s.HitCounts[0], window.ResultsPresent()};
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(seenAtStart[0], 1);  // row 0 started again from 0
    EXPECT_EQ(seenAtStart[1], 0);
    EXPECT_EQ(s.HitCounts[0], 50);
    EXPECT_EQ(window.Run()->CurrentRepetition(), 50);
}

TEST_F(WheelWindowTest, MenuDuringAndAfterARun) {
    UseSource(std::make_unique<EngineRandom>(7));
    Activate(Values(180, 20, QStringLiteral("100")));
    QStringList during;
    QString pauseCaption;
    // The menu has to be read from inside the run, because RunSimulation returns when the run is
    // over and the normal entries are back.
    window.Run()->onStep = [&] {
        if (window.Run()->CurrentRepetition() == 10) {
            during = VisibleItems();
            pauseCaption = A("Stoppen")->text();
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(during, (QStringList{"menSchliessen", "Stoppen"}));
    EXPECT_EQ(pauseCaption, QStringLiteral("Berechnung anhalten (Abbruch mit ESC)"));
    EXPECT_EQ(VisibleItems(),
              (QStringList{"menSchliessen", "Formular", "Startwerte", "Simulation", "Kennzahlen", "Erklaerung"}));
    EXPECT_TRUE(A("Kennzahlen")->isEnabled());
    EXPECT_TRUE(A("Drucken")->isEnabled());
    EXPECT_TRUE(A("Speichern")->isEnabled());
    EXPECT_TRUE(window.ResultsPresent());
    // Start values again: the key figures are gone.
    Startwerte([](WheelStartDialog* d) { d->okButton->click(); });
    EXPECT_FALSE(A("Kennzahlen")->isEnabled());
    EXPECT_FALSE(A("Drucken")->isEnabled());
}

// An aborted run still counts as a result. Its shares are taken of the chosen 100 repetitions, not
// of the 30 that were done.
TEST_F(WheelWindowTest, EscapeMidRunKeepsWhatWasDoneAndDividesByN) {
    UseSource(std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{0}));  // every spin a hit
    Activate(Values(180, 4, QStringLiteral("100")));
    window.Run()->onStep = [&] {
        // Pressed while repetition 30 is being reported. The run notices it before the next one,
        // so the counter stays at 30.
        if (window.Run()->CurrentRepetition() == 30) PressEscape();
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(window.Run()->EscapePressed());
    EXPECT_EQ(window.Run()->CurrentRepetition(), 30);
    EXPECT_EQ(s.HitCounts[4], 30);
    EXPECT_TRUE(A("Kennzahlen")->isEnabled());
    // The bottom row (row n + 2 = 6) shows the repetitions done.
    const QImage table = Shown(window.tableBox);
    // The expected table is painted afresh from the same state and compared pixel by pixel with
    // what the window shows.
    QImage expected(WheelTableSize, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The enclosing braces end the painter before the image is compared.
        QPainter p(&expected);
        Canvas canvas(p, Qt::white);
        std::vector<QString> bottom;
        // Records the texts whose position lies within 12 pixels of the centre of row 6, so the
        // numbers can be checked as well as the pixels.
        canvas.onTextOut = [&](const Canvas::TextOutRecord& r) {
            if (r.y > WheelTableRowCentre(6) - 12 && r.y < WheelTableRowCentre(6) + 12) bottom.push_back(r.text);
        };
        PaintWheelTable(canvas, s, *window.Repetitions(), window.Run()->CurrentRepetition(), window.ResultsPresent());
        // The 100,00% is the sum of the probabilities, and 30,00% is 30 of the chosen 100.
        EXPECT_EQ(bottom, (std::vector<QString>{"Summe", "100,00%", "30", "30,00%"}));
    }
    EXPECT_EQ(table, expected);
    // Key figures: x-bar = 4 * 30 / 100.
    QString shownMean;
    testing_ui::OnNext<KeyFiguresDialog>([&](KeyFiguresDialog* d) {
        // Read while the dialog is open, which shows that the figures are ready by then.
        // QString::number writes a point in every locale, hence 1.2 below.
        shownMean = QString::number(d->Figures().EmpMean);
        d->okButton->click();
    });
    window.onKeyFigures();
    EXPECT_FLOAT_EQ(keyFigures.Figures().EmpMean, 1.2f);
    EXPECT_EQ(shownMean, QStringLiteral("1.2"));
    // The next run starts unpaused and runs to the end.
    window.Run()->onStep = nullptr;
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(window.Run()->CurrentRepetition(), 100);
    EXPECT_FALSE(window.Run()->EscapePressed());
}

TEST_F(WheelWindowTest, PauseThenEscape) {
    UseSource(std::make_unique<EngineRandom>(11));
    Activate(Values(180, 20, QStringLiteral("1000")));
    QString resumeCaption;
    int stepsWhilePaused = 0;
    bool paused = false;
    window.Run()->onStep = [&] {
        if (paused) ++stepsWhilePaused;
        // The counter stays at 40 during the pause while the hook can still be called. The flag
        // makes sure that the run is paused once and one Escape is scheduled.
        if (window.Run()->CurrentRepetition() == 40 && !paused) {
            paused = true;
            window.onStop();
            resumeCaption = A("Stoppen")->text();
            // Sent by a timer, so it arrives from the event loop while the run is held. A pause
            // that did not process events would not see it.
            QTimer::singleShot(60, &window, [this] { PressEscape(); });
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(resumeCaption, QStringLiteral("Berechnung fortsetzen (Abbruch mit ESC)"));
    EXPECT_EQ(window.Run()->CurrentRepetition(), 40);  // the pause held the run after repetition 40
    EXPECT_LT(stepsWhilePaused, 30);     // waited for events instead of turning over
    EXPECT_TRUE(window.Run()->EscapePressed());
    // Escape ends the pause as well as the run, so the next run does not start held.
    EXPECT_TRUE(window.Run()->NotPaused());
    QString caption;
    bool notPaused = false;
    // Replaces the pausing hook and looks at the first repetition of a new run, where both the
    // caption and the flag must be back to normal.
    window.Run()->onStep = [&] {
        if (window.Run()->CurrentRepetition() == 1) {
            caption = A("Stoppen")->text();
            notPaused = window.Run()->NotPaused();
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_EQ(caption, QStringLiteral("Berechnung anhalten (Abbruch mit ESC)"));
    EXPECT_TRUE(notPaused);
    EXPECT_EQ(window.Run()->CurrentRepetition(), 1000);
}

TEST_F(WheelWindowTest, ARepaintDuringARunKeepsBarsAndCells) {
    // Four spins use the script up exactly once. 300 is not below 180, so each repetition gives
    // three hits and one column alone grows.
    UseSource(std::make_unique<ScriptedRandom>(std::vector<std::uint32_t>{0, 0, 0, 300}));  // 3 hits of 4
    Activate(Values(180, 4, QStringLiteral("100")));
    QImage chartMid, tableMid, chartFresh;
    // The run's own clock: 4 ms per repetition, so that frames are presented during it.
    std::int64_t now = 0;
    // Time comes from the test, so when a frame is due depends on the repetitions done and not on
    // the speed of the machine.
    window.Run()->clock = [&] { return now; };
    window.Run()->onStep = [&] { now += 4; };
    std::int32_t shownAt = 0;
    window.Run()->onShown = [&] {
        // Acts on the first frame shown from repetition 20 on. shownAt doubles as the mark that
        // the pictures have been taken.
        if (shownAt == 0 && window.Run()->CurrentRepetition() >= 20) {
            shownAt = window.Run()->CurrentRepetition();
            window.chartBox->repaint();  // an exposure
            window.tableBox->repaint();
            chartMid = Shown(window.chartBox);
            tableMid = Shown(window.tableBox);
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    // Both functions refer to locals of this test, and TearDown clears onStep alone, so they are
    // removed here.
    window.Run()->clock = nullptr;
    window.Run()->onShown = nullptr;
    ASSERT_GE(shownAt, 20);
    ASSERT_LT(shownAt, 100);
    const int x = BarCentre(4, 3);
    // shownAt repetitions of 3 hits: 520 * shownAt / top above the base.
    const int top = 550 - BarHeight(shownAt, window.Run()->ChartMaximum());
    // The bar's top row is coloured and the row above it is white, which pins the height to the
    // exact count at that frame.
    EXPECT_EQ(chartMid.pixel(x, top), Rgb::Indigo.rgb());
    EXPECT_EQ(chartMid.pixel(x, top - 1), qRgb(255, 255, 255));
    // Row of k = 3 (row 4) still shows its count after the exposure.
    bool indigo = false;
    // Searches a small area around the count's cell for a pixel of the digits' colour, because the
    // exact place of the strokes depends on the font.
    for (int px = WheelTableColumnCentre(1) - 10; px < WheelTableColumnCentre(1) + 10; ++px)
        for (int py = WheelTableRowCentre(4) - 6; py < WheelTableRowCentre(4) + 6; ++py)
            indigo |= tableMid.pixel(px, py) == Rgb::Indigo.rgb();
    EXPECT_TRUE(indigo);
    // After the run the whole picture is drawn from the state.
    QImage expected(WheelChartSize, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        Canvas canvas(p, Qt::white);
        PaintWheelChart(canvas, s, *window.Repetitions(), window.Run()->ChartMaximum(), window.ResultsPresent());
    }
    EXPECT_EQ(Shown(window.chartBox), expected);
}

TEST_F(WheelWindowTest, EachPresentedFrameShowsEveryBarThatChanged) {
    UseSource(std::make_unique<EngineRandom>(17));
    Activate(Values(180, 10, QStringLiteral("300")));
    // The run's own clock: 5 ms per repetition, a frame every few repetitions.
    std::int64_t now = 0;
    window.Run()->clock = [&] { return now; };
    window.Run()->onStep = [&] { now += 5; };
    int frames = 0, mismatches = 0;
    window.Run()->onShown = [&] {
        // Frames shown outside the run or after the last repetition are skipped; what counts here
        // is the picture kept while the run goes on.
        if (!window.Run()->Active() || window.Run()->CurrentRepetition() >= 300) return;
        ++frames;
        // The kept chart holds the bar of every count reached so far.
        QImage fresh(WheelChartSize, QImage::Format_RGB32);
        fresh.fill(Qt::white);
        {
            QPainter p(&fresh);
            Canvas canvas(p, Qt::white);
            // Passes true for the results, because the window does not report them as present
            // during a run and the bars are needed for the comparison.
            PaintWheelChart(canvas, s, *window.Repetitions(), window.Run()->ChartMaximum(), true);
        }
        // Compares the box's kept picture rather than a grab, so a bar missing from it is noticed.
        if (window.chartBox->Picture().convertToFormat(QImage::Format_RGB32) != fresh) ++mismatches;
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    window.Run()->clock = nullptr;
    window.Run()->onShown = nullptr;
    // Guards against a pass without comparisons. The run lasts 300 * 5 = 1500 ms on its own clock,
    // so 50 frames mean at least one every 30 ms.
    EXPECT_GE(frames, 50);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(WheelWindowTest, ASeededRunDoesNotDependOnHowOftenTheDialogWasShown) {
    // Set for the whole program and not undone by TearDown, so it is reset below. No source is
    // installed in this test, which leaves the window to its own seeded one.
    SeedOverride() = 99;
    // Each activation seeds the window's source again; the dialog's pointer
    // draws from a source of its own.
    auto countsAfter = [&](int moreShowings) {
        Activate(Values(180, 10, QStringLiteral("100")));
        // The extra showings lie between seeding and run. If they drew from the window's source,
        // the run would begin further along the sequence and count differently.
        for (int i = 0; i < moreShowings; ++i) Startwerte(Values(180, 10, QStringLiteral("100")));
        // EXPECT instead of ASSERT, since the ASSERT macros return without a value and cannot be
        // used in a lambda that returns one.
        EXPECT_TRUE(testing_ui::RunSimulation(window));
        // With 10 spins the hits range from 0 to 10, so the first 11 counts are in use.
        return std::vector<std::int32_t>(s.HitCounts.begin(), s.HitCounts.begin() + 11);
    };
    const std::vector<std::int32_t> once = countsAfter(0);
    const std::vector<std::int32_t> thrice = countsAfter(2);
    SeedOverride().reset();
    EXPECT_EQ(once, thrice);
    EXPECT_EQ(std::accumulate(once.begin(), once.end(), 0), 100);
}

TEST_F(WheelWindowTest, CloseDuringARunTakesEffectAtItsEnd) {
    UseSource(std::make_unique<EngineRandom>(5));
    Activate(Values(180, 20, QStringLiteral("500")));
    bool visibleAfterClose = false;
    window.Run()->onStep = [&] {
        // Closing from inside the run leaves the window visible. The request is kept until
        // repetition 500 and then carried out, so the run does not lose its window midway.
        if (window.Run()->CurrentRepetition() == 10) {
            window.close();
            visibleAfterClose = window.isVisible();
        }
    };
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(visibleAfterClose);
    EXPECT_EQ(window.Run()->CurrentRepetition(), 500);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WheelWindowTest, KeyFiguresDialogShowsTheFigures) {
    UseSource(std::make_unique<EngineRandom>(2024));
    Activate(Values(180, 20, QStringLiteral("10000")));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    QImage lower, upper;
    QSize size;
    QWidget* focus = nullptr;
    testing_ui::OnNext<KeyFiguresDialog>([&](KeyFiguresDialog* d) {
        size = d->size();
        focus = d->focusWidget();
        upper = d->frequencyBox->grab().toImage();
        lower = d->probabilityBox->grab().toImage();
        d->okButton->click();
    });
    window.onKeyFigures();
    EXPECT_EQ(size, QSize(422, 333));
    EXPECT_EQ(focus, keyFigures.frequencyBox);  // the figures first, for a reader
    EXPECT_NEAR(keyFigures.Figures().ExpMean, 10.0f, 1e-4);
    EXPECT_NEAR(keyFigures.Figures().ExpVariance, 5.0f, 1e-3);
    // The standard error of the mean is sqrt(5 / 10000) = 0.022, so 0.1 leaves more than four of
    // them. The variance varies more and gets 0.3.
    EXPECT_NEAR(keyFigures.Figures().EmpMean, 10.0f, 0.1f);
    EXPECT_NEAR(keyFigures.Figures().EmpVariance, 5.0f, 0.3f);
    // The lower box as the drawing routine paints 10,00 / 5,00 / 2,24.
    QImage expected(KeyFiguresBoxSize, QImage::Format_RGB32);
    // The box has no white ground of its own, so the expected picture starts from the dialog's
    // window colour and the canvas gets no background.
    expected.fill(keyFigures.probabilityBox->palette().color(QPalette::Window));
    {
        QPainter p(&expected);
        Canvas canvas(p);
        std::vector<QString> numbers;
        canvas.onTextOut = [&](const Canvas::TextOutRecord& r) {
            // Keeps the texts from x = 360 on, which are the numbers, and leaves out the formulas
            // to their left.
            if (r.x >= 360) numbers.push_back(r.text);
        };
        PaintProbabilityFigures(canvas, keyFigures.Figures().ExpMean, keyFigures.Figures().ExpVariance);
        QString joined;
        for (const QString& t : numbers) joined += t;
        // The three numbers joined without separators, in drawing order: mean 10,00, variance 5,00
        // and deviation 2,24, the square root of 5.
        EXPECT_EQ(joined, QStringLiteral("10,005,002,24"));
    }
    EXPECT_EQ(lower.convertToFormat(QImage::Format_RGB32), expected);
    // alpha = 0: all six figures 0,00.
    Startwerte(Values(0, 20, QStringLiteral("100")));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    testing_ui::OnNext<KeyFiguresDialog>([](KeyFiguresDialog* d) { d->okButton->click(); });
    window.onKeyFigures();
    EXPECT_EQ(keyFigures.Figures().EmpMean, 0.0f);
    EXPECT_EQ(keyFigures.Figures().EmpVariance, 0.0f);
    EXPECT_EQ(keyFigures.Figures().ExpMean, 0.0f);
    EXPECT_EQ(keyFigures.Figures().ExpVariance, 0.0f);
}

TEST_F(WheelWindowTest, OpenedFromTheStartWindowTheDialogComesOverTheShownWindow) {
    // SetUp has already shown the window. Hidden again, it starts as it would when opened from
    // elsewhere.
    window.hide();
    bool windowShown = false;
    testing_ui::OnNext<WheelStartDialog>([&](WheelStartDialog* d) {
        windowShown = window.isVisible();
        d->cancelButton->click();
        // Queued, because this code still runs inside the dialog. The close must reach the window
        // after the dialog has ended, or ShowModal would not return.
        QTimer::singleShot(0, &window, [this] { window.onClose(); });
    });
    window.ShowModal();
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(dialog.Answer().repetitions.has_value());
    EXPECT_EQ(window.headingLabel->text(), QStringLiteral("Glücksrad–Simulationen"));
}

TEST_F(WheelWindowTest, TableOfARunHoldsCountsSharesAndProbabilities) {
    testing_export::AnswerSave save;
    QTemporaryDir dir;
    // The answer has no suffix; the file is expected as Rad.csv, so saving must add it.
    save.answer = dir.filePath(QStringLiteral("Rad"));
    Activate(Values(120, 6, QStringLiteral("300")));
    EXPECT_FALSE(A("CsvDatei")->isEnabled());  // no results yet, like "Drucken"
    // Called directly, past the disabled entry. Without results the slot must not write a file.
    window.onSaveCsv();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Rad.csv"))));

    UseSource(std::make_unique<EngineRandom>(5));
    ASSERT_TRUE(testing_ui::RunSimulation(window));
    EXPECT_TRUE(A("CsvDatei")->isEnabled());
    window.onSaveCsv();
    const auto rows = testing_export::ReadCsv(dir.filePath(QStringLiteral("Rad.csv")));
    // One heading row, seven rows for k = 0 to 6 and the row of sums.
    ASSERT_EQ(rows.size(), 1u + 7u + 1u);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("k"), QStringLiteral("H(k)"), QStringLiteral("h(k) in %"),
                                    QStringLiteral("P(H = k) in %")}));
    long double total = 0;
    for (int k = 0; k <= 6; ++k) {
        // Shifted by one because row 0 holds the headings.
        const QStringList& r = rows[static_cast<std::size_t>(k) + 1];
        EXPECT_EQ(testing_export::CsvValue(r[0]), k);
        EXPECT_EQ(testing_export::CsvValue(r[1]), s.HitCounts[static_cast<std::size_t>(k)]);
        // The share is the exact ratio to 10 significant digits.
        EXPECT_NEAR(static_cast<double>(testing_export::CsvValue(r[2])), 100.0 * s.HitCounts[static_cast<std::size_t>(k)] / 300,
                    1e-9 * 100.0 * s.HitCounts[static_cast<std::size_t>(k)] / 300);
        // Compared for equality after conversion to float, so the file must carry enough digits to
        // restore the stored value.
        EXPECT_EQ(static_cast<float>(testing_export::CsvValue(r[3])), s.HitPercent[static_cast<std::size_t>(k)]);
        total += testing_export::CsvValue(r[1]);
    }
    EXPECT_EQ(total, 300);
    EXPECT_EQ(rows.back(), (QStringList{QStringLiteral("Summe"), QStringLiteral("300"), QStringLiteral("100"),
                                        QStringLiteral("100")}));
    // New start values take the results away again.
    Startwerte(Values(120, 6, QStringLiteral("300")));
    EXPECT_FALSE(A("CsvDatei")->isEnabled());
}

// What a screen reader gets from the program: a name for every control a
// user can reach, the events told apart, and the painted results as text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include "distributions/BinomialDialog.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalWindow.h"
#include "frame/Help.h"
#include "frame/ModuleWindow.h"
#include "frame/ProbabilityDialog.h"
#include "frame/Widgets.h"
#include "shell/App.h"
#include "shell/StartWindow.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// What a reader gets for a control, in UTF-8 for readable test messages.
std::string Read(QWidget* w, QAccessible::Text what = QAccessible::Name) {
    // Qt hands out a null interface for a widget it can't describe. Read() turns that into an
    // empty string, so such a control fails as nameless in ExpectAllNamed() instead of crashing
    // the test.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what).toStdString() : std::string();
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The controls of a window a user can move the focus to, shown now or later.
QList<QWidget*> FocusableControls(QWidget* window) {
    QList<QWidget*> found;
    // The search goes through all nested children and doesn't ask for visibility. StrongFocus and
    // WheelFocus contain the TabFocus bit, so they count too. isEnabledTo() ignores whether the
    // window itself is enabled and looks only at what is disabled below it.
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabledTo(window)) found << w;
    return found;
}

// Every focusable control of the window, and every item of its menu bar,
// has a name; reports the nameless ones.
void ExpectAllNamed(QWidget* window, const char* what) {
    SCOPED_TRACE(what);
    const QList<QWidget*> controls = FocusableControls(window);
    // A name of nothing but spaces counts as missing, hence trimmed(). The class and object name
    // in the message identify the control, which has no name of its own to report.
    for (QWidget* w : controls)
        EXPECT_FALSE(QString::fromStdString(Read(w)).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    int menuItems = 0;
    // Menu bar items are actions rather than widgets, so FocusableControls() can't find them; they
    // are reached as accessible children of the bar.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
        // In this void helper a failed ASSERT leaves only the helper; the calling test goes on
        // with its next window.
        ASSERT_TRUE(a);
        for (int i = 0; i < a->childCount(); ++i, ++menuItems)
            EXPECT_FALSE(a->child(i)->text(QAccessible::Name).remove(u'&').trimmed().isEmpty()) << "menu item " << i;
    }
    // Without this check a window in which neither loop found anything would pass unexamined.
    EXPECT_GT(controls.size() + menuItems, 0);
}

// GoogleTest builds a new fixture for each test, so start values, results and chosen views set by
// one test don't reach the next. TearDown() runs before the member app is destroyed, so its
// windows still exist while they are being hidden.
struct ScreenReader : ::testing::Test {
    Zenoval app;
    void TearDown() override {
        HelpQuit();
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
};

}  // namespace

TEST_F(ScreenReader, EveryFocusableControlOfEveryWindowAndDialogHasAName) {
    Zenoval& z = app;
    const std::pair<const char*, QWidget*> windows[] = {
        {"start", z.startWindow.get()},           {"wheel", z.wheel.get()},
        {"board", z.galton.get()},      {"binomial", z.binomial.get()},
        {"transition", z.transition.get()}, {"normal", z.normal.get()},
    };
    // The windows are examined without being shown here, which works because FocusableControls()
    // takes hidden controls as well.
    for (const auto& [name, window] : windows) ExpectAllNamed(window, name);

    // Each dialog as its window opens it.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"wheel start values", [&z] { z.wheel->onStartValues(); }},
        {"board start values", [&z] { z.galton->onStartValues(); }},
        {"binomial event", [&z] { z.binomial->onProbabilities(); }},
        {"normal event", [&z] { z.normal->onProbabilities(); }},
        {"key figures", [&z] { z.keyFiguresDialog->Show(z.wheel.get(), KeyFigures{1, 2, 3, 4}); }},
    };
    for (const auto& [name, open] : dialogs) {
        bool seen = false;
        // The handler has to be in place before open(), because seen is checked as soon as open()
        // returns. Asking for the base class ModalDialog lets one handler serve all five dialogs,
        // and reject() closes each without its OK. The capture name = name makes an ordinary
        // variable, since C++17 doesn't allow a structured binding to be captured directly.
        testing_ui::OnNext<ModalDialog>([&seen, name = name](ModalDialog* d) {
            seen = true;
            ExpectAllNamed(d, name);
            d->reject();
        });
        open();
        EXPECT_TRUE(seen) << name;
    }

    bool aboutSeen = false;
    // The about box is a QMessageBox, so it needs a handler for that type.
    testing_ui::OnNext<QMessageBox>([&aboutSeen](QMessageBox* box) {
        aboutSeen = true;
        ExpectAllNamed(box, "about box");
        box->accept();
    });
    z.startWindow->onAbout();
    EXPECT_TRUE(aboutSeen);

    HelpContext(HelpTopic::Start);
    // The browser is dereferenced next, so the test must stop here if there is none. Going through
    // window() includes the controls around the browser, not just the browser itself.
    ASSERT_TRUE(HelpBrowser());
    ExpectAllNamed(HelpBrowser()->window(), "help viewer");
}

TEST_F(ScreenReader, TheEightEventsAndTheBoundFieldsAreToldApart) {
    const std::pair<const char*, ProbabilityDialog*> dialogs[] = {
        {"binomial", app.binomialDialog.get()}, {"normal", app.normalDialog.get()}};
    for (const auto& [name, d] : dialogs) {
        SCOPED_TRACE(name);
        // Equal texts collapse in a set, so a size of 8 shows that the eight buttons read
        // differently. One empty text would still count as an entry, which is why "" is ruled out
        // separately.
        std::set<std::string> names, spoken;
        for (QRadioButton* r : d->choiceButtons) {
            names.insert(Read(r));
            spoken.insert(Read(r, QAccessible::Description));
        }
        EXPECT_EQ(names.size(), 8);
        EXPECT_EQ(spoken.size(), 8);
        EXPECT_FALSE(names.count(""));
        EXPECT_FALSE(spoken.count(""));
        EXPECT_EQ(Read(d->choiceButtons[0]), "P(H ≤ k)");
        // The name keeps the formula's signs, while the description gives the same event in words.
        EXPECT_EQ(Read(d->choiceButtons[0], QAccessible::Description), "P von H kleiner gleich k");
        // Each field is named by the caption above it, which is its buddy too.
        for (auto [label, field] : {std::pair{d->lowerLabel, d->lowerField}, std::pair{d->upperLabel, d->upperField}}) {
            EXPECT_EQ(label->buddy(), field);
            EXPECT_EQ(Read(field), label->text().toStdString());
        }
    }
    EXPECT_EQ(Read(app.binomialDialog->lowerField), "Untere Grenze");
    EXPECT_EQ(Read(app.normalDialog->upperField), "Rechte Grenze");
}

TEST_F(ScreenReader, ViewButtonsAndRowChoicesAreNamedAsTheyRead) {
    TransitionWindow& t = *app.transition;
    EXPECT_EQ(Read(t.viewButtons[0]), "Normal");
    EXPECT_EQ(Read(t.viewButtons[1]), "μ fixiert");
    EXPECT_EQ(Read(t.viewButtons[2]), "μ und σ fixiert");
    // The picture and the heading are read for the chosen view.
    t.onActivated();
    // Strings are compared byte for byte: the picture's text has a plain hyphen in "k-Skala", the
    // heading's further down an en dash.
    EXPECT_TRUE(Contains(Read(t.graphBox), "über der k-Skala")) << Read(t.graphBox);
    // setChecked() emits toggled() but not clicked(), so the texts have to follow the checked
    // state and not a mouse click.
    t.viewButtons[2]->setChecked(true);
    EXPECT_TRUE(Contains(Read(t.graphBox), "μ und σ fixiert")) << Read(t.graphBox);
    EXPECT_TRUE(Read(t.headingBox).ends_with("über dem Punkt μ+σ der k–Skala.")) << Read(t.headingBox);
    // The row choices are read without the spaces that line up their captions.
    GaltonStartDialog& board = *app.galtonStartDialog;
    // The index counts from 0 and the caption from 1, so button 5 reads "6 Stiftreihen". One
    // caption with a single digit and one with two are checked, as their padding may differ.
    EXPECT_EQ(Read(board.rowButtons[5]), "6 Stiftreihen");
    EXPECT_EQ(Read(board.rowButtons[9]), "10 Stiftreihen");
    EXPECT_EQ(Read(board.pictureLabel), "Bild eines Nagelbretts");
}

TEST_F(ScreenReader, TheBinomialResultIsReadAfterOk) {
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    EXPECT_EQ(Read(w.resultBox), "noch keine Wahrscheinlichkeit berechnet");
    // μ = n · p = 40 · 0.5 = 20, from the same n and p that the graph's description names below.
    EXPECT_EQ(Read(w.muBox), "μ = 20,00");
    // Choices are numbered from 1 but choiceButtons from 0: onChoice(1) selects the event of
    // choiceButtons[0], P(H ≤ k). OK is pressed inside the handler, so the result is there once
    // onProbabilities() returns.
    testing_ui::OnNext<BinomialDialog>([](BinomialDialog* d) {
        d->onChoice(1);
        d->lowerField->setText(QStringLiteral("16"));
        d->onOkClicked();
    });
    w.onProbabilities();
    EXPECT_EQ(Read(w.resultBox), "P(H ≤ 16) = 0,1341");
    const std::string graph = Read(w.graphBox, QAccessible::Description);
    EXPECT_TRUE(graph.starts_with("Binomialverteilung n = 40, p = 0,50")) << graph;
    EXPECT_TRUE(graph.ends_with("markiert: P(H ≤ 16) = 0,1341")) << graph;
    // The summary follows the window's state.
    w.nBar->setValue(41);
    // Moving the bar from 40 to 41 must be enough; the window isn't activated again and no dialog
    // is opened in between.
    EXPECT_TRUE(Read(w.graphBox).starts_with("Binomialverteilung n = 41")) << Read(w.graphBox);
}

TEST_F(ScreenReader, TheNormalResultAndTheDialogsBoxesAreRead) {
    NormalWindow& w = *app.normal;
    w.onActivated();
    EXPECT_TRUE(Read(w.headingBox).ends_with("mit den Parametern μ und σ.")) << Read(w.headingBox);
    std::string inDialog;
    testing_ui::OnNext<NormalDialog>([&inDialog](NormalDialog* d) {
        d->onChoice(1);
        d->lowerField->setText(QStringLiteral("260"));
        // Both boxes are read before OK, so the z value must already follow the typed bound.
        // setText() emits textChanged() but not textEdited().
        inDialog = Read(d->zBox) + " | " + Read(d->boundsBox);
        d->onOkClicked();
    });
    w.onProbabilities();
    // With p = 0.5, μ = 500 · 0.5 = 250 and σ = √(500 · 0.5 · 0.5) = √125 ≈ 11.1803. The bound 260
    // then gives z1 = (260 − 250) / 11.1803 ≈ 0.89.
    EXPECT_EQ(inDialog, "z1 = 0,89 | n = 500, μ = 250, σ = 11,1803");
    EXPECT_TRUE(Read(w.resultBox).starts_with("P(H ≤ 260) = 0,")) << Read(w.resultBox);
    EXPECT_TRUE(Contains(Read(w.graphBox), "schraffiert: P(H ≤ 260)"));
}

TEST_F(ScreenReader, TheBinomialDialogReadsItsDerivedBounds) {
    // The texts are copied out while the dialog is open and compared after it has closed. It is
    // left with reject(), so choosing the event must fill the boxes without OK.
    std::string muSigma, bounds;
    testing_ui::OnNext<BinomialDialog>([&](BinomialDialog* d) {
        d->onChoice(4);
        muSigma = Read(d->muSigmaBox);
        bounds = Read(d->resultBox);
        d->reject();
    });
    app.binomial->onActivated();
    app.binomial->onProbabilities();
    EXPECT_EQ(muSigma, "μ = 20,00, σ = 3,1623");
    // σ = √(40 · 0.5 · 0.5) = √10 ≈ 3.1623, and the bound is μ − σ = 20 − 3.1623 ≈ 16.84. No bound
    // is typed for this choice.
    EXPECT_TRUE(bounds.starts_with("P(H ≤ 16,84)")) << bounds;
}

TEST_F(ScreenReader, SimulationPicturesSayWhenNoStartValuesAreAccepted) {
    WheelWindow& wheel = *app.wheel;
    EXPECT_TRUE(Contains(Read(wheel.tableBox), "noch keine Startwerte"));
    EXPECT_TRUE(Contains(Read(wheel.chartBox), "noch keine Startwerte"));
    // OK is pressed on the untouched dialog, so its preset values are the ones accepted; the
    // table's text below shows n = 20.
    testing_ui::OnNext<WheelStartDialog>([](WheelStartDialog* d) { d->onOkClicked(); });
    wheel.onStartValues();
    ASSERT_TRUE(wheel.Repetitions());
    EXPECT_TRUE(Read(wheel.tableBox).starts_with("Tabelle für n = 20 Drehungen")) << Read(wheel.tableBox);
    // Accepting start values runs no simulation: the table can already name n, but the chart has
    // nothing to show yet.
    EXPECT_TRUE(Contains(Read(wheel.chartBox), "noch keine Ergebnisse"));

    GaltonWindow& board = *app.galton;
    EXPECT_TRUE(Contains(Read(board.boardBox), "noch keine Startwerte"));
    testing_ui::OnNext<GaltonStartDialog>([](GaltonStartDialog* d) { d->onOkClicked(); });
    board.onStartValues();
    // A single row must be read in the singular, "1 Stiftreihe".
    EXPECT_TRUE(Read(board.boardBox).starts_with("Nagelbrett mit 1 Stiftreihe, ")) << Read(board.boardBox);
}

TEST_F(ScreenReader, TheKeyFiguresAreRead) {
    std::string frequency, probability;
    testing_ui::OnNext<KeyFiguresDialog>([&](KeyFiguresDialog* d) {
        frequency = Read(d->frequencyBox);
        probability = Read(d->probabilityBox);
        d->accept();
    });
    // The figures are passed in directly, so no run is needed. The first, 2.5, is read as the
    // mean; the fourth, 2.25, comes back as its square root, 1.50.
    app.keyFiguresDialog->Show(app.wheel.get(), KeyFigures{2.5f, 4, 3, 2.25f});
    EXPECT_TRUE(frequency.starts_with("Mittelwert x̄ = 2,50")) << frequency;
    EXPECT_TRUE(Contains(probability, "Standardabweichung σ = 1,50")) << probability;
}

// A counter label's name follows its text as it is painted, at most every
// 300 ms (a burst ends on its last text), and nothing keeps running once
// the name has caught up.
TEST(CounterLabel, ItsNameFollowsItsPaintedTextAtMostEvery300msAndThenRests) {
    QWidget window;
    // The window owns the label as its child and deletes it, so the test doesn't. The text "0" is
    // set before the throttling starts and must be the first name.
    auto* label = new QLabel(QStringLiteral("0"), &window);
    ReadAtMostEvery300ms(label);
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.isVisible(); }));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("0"));
    label->setText(QStringLiteral("1"));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return label->accessibleName() == QStringLiteral("1"); }, 1000));
    for (const char* text : {"2", "3", "4"}) {
        label->setText(QString::fromLatin1(text));
        // repaint() paints at once, so each text of the burst really reaches the screen. With
        // update() alone Qt would merge the three changes into a single paint of "4", and no burst
        // would be tested.
        label->repaint();
    }
    // Within 300 ms of the last name the burst waits, then reads its end.
    EXPECT_EQ(label->accessibleName(), QStringLiteral("1"));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return label->accessibleName() == QStringLiteral("4"); }, 1000));
    // An idle label must not keep waking the event loop, so its timers have to be stopped once the
    // last name is set.
    for (QTimer* timer : label->findChildren<QTimer*>()) EXPECT_FALSE(timer->isActive());
}

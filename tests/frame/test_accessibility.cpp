// What a screen reader and a keyboard user get beyond the names: the focus
// back after a dialog, keys for every command, results announced, the
// simulations' tables as tables, value texts, the program's own colours and
// the keyboard help.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QAccessible>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>

#include "distributions/BinomialDialog.h"
#include "distributions/BinomialDraw.h"
#include "distributions/TransitionDraw.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalDraw.h"
#include "distributions/NormalWindow.h"
#include "frame/Help.h"
#include "export/PictureExport.h"
#include "frame/ModuleWindow.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "shell/App.h"
#include "shell/ProgramLanguage.h"
#include "shell/StartWindow.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonDraw.h"
#include "simulations/GaltonWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"
#include "toolkit/Random.h"
#include "contrast_helpers.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// The events sent to assistive tools while a recorder lives: whom they were
// about, their kind and the text they carried (a name then, or the new text).
struct Heard {
    QObject* object;
    QAccessible::Event type;
    QString text;
    qint64 at;  // ms since the recorder began
};

class EventRecorder {
public:
    EventRecorder() {
        Current() = this;
        clock_.start();
        WatchAssistiveEvents([](QAccessibleEvent& event) { Handle(&event); });
    }
    ~EventRecorder() {
        WatchAssistiveEvents(nullptr);
        Current() = nullptr;
    }
    std::vector<Heard> heard;
    std::vector<Heard> About(const QObject* object, QAccessible::Event type) const {
        std::vector<Heard> found;
        for (const Heard& h : heard)
            if (h.object == object && h.type == type) found.push_back(h);
        return found;
    }

private:
    static EventRecorder*& Current() {
        static EventRecorder* current = nullptr;
        return current;
    }
    static void Handle(QAccessibleEvent* event) {
        EventRecorder* r = Current();
        if (!r) return;
        QString text;
        if (event->type() == QAccessible::TextUpdated)
            text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        else if (QAccessibleInterface* a = event->accessibleInterface())
            text = a->text(QAccessible::Name);
        r->heard.push_back({event->object(), event->type(), text, r->clock_.elapsed()});
    }
    QElapsedTimer clock_;
};

QAccessibleInterface* Ui(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

struct Access : ::testing::Test {
    Zenoval app;
    void TearDown() override {
        HelpQuit();
        ApplyProgramLook(false);
        RememberHighContrast(false);
        SeedOverride().reset();
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
    // Shows a module window and makes it the active one.
    static void Show(ModuleWindow& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(testing_ui::WaitFor([&w] { return QApplication::activeWindow() == &w; }));
    }
    // The menu bar item with a caption, reached as a keyboard user does:
    // Alt, then the arrow keys, then Enter.
    static void ChooseInMenuBar(ModuleWindow& w, const QString& objectName) {
        QMenuBar* bar = w.menuBar();
        QTest::keyClick(&w, Qt::Key_Alt);
        ASSERT_TRUE(testing_ui::WaitFor([bar, &w] { return w.focusWidget() == bar; }));
        const QList<QAction*> items = bar->actions();
        int steps = 0;
        while (steps < items.size() && items[steps]->objectName() != objectName) ++steps;
        ASSERT_LT(steps, items.size()) << objectName.toStdString();
        for (int i = 0; i < steps; ++i) QTest::keyClick(bar, Qt::Key_Right);
        ASSERT_EQ(bar->activeAction(), items[steps]);
        QTest::keyClick(bar, Qt::Key_Return);
    }
};

}  // namespace

// Item: the focus after a dialog opened from the menu bar, closed by OK or
// by Escape, and from a window where a control had the focus before.
TEST_F(Access, TheFocusComesBackFromADialogOpenedFromTheMenuBar) {
    struct Case {
        const char* what;
        bool focusP;  // the p scroll bar had the focus before
        bool ok;
        const char* expected;  // object name of the focused control afterwards
    };
    const Case cases[] = {
        {"escape: back on the control the window's activation focused", false, false, "nBar"},
        {"escape, scroll bar focused before: back on it", true, false, "pBar"},
        {"ok: on the new result", true, true, "resultBox"},
    };
    BinomialWindow& w = *app.binomial;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.onActivated();
        Show(w);
        if (c.focusP) {
            w.pBar->setFocus();
            ASSERT_TRUE(testing_ui::WaitFor([&w] { return w.pBar->hasFocus(); }));
        } else {
            if (w.focusWidget()) w.focusWidget()->clearFocus();
        }
        const bool ok = c.ok;
        testing_ui::OnNext<BinomialDialog>([ok](BinomialDialog* d) {
            if (!ok) {
                testing_ui::KeyClick(d, Qt::Key_Escape);
                return;
            }
            d->onChoice(1);
            d->lowerField->setText(QStringLiteral("16"));
            d->onOkClicked();
        });
        ChooseInMenuBar(w, QStringLiteral("menWahr"));
        ASSERT_TRUE(testing_ui::WaitFor([] { return !QApplication::activeModalWidget(); }));
        QApplication::setActiveWindow(&w);  // as the window manager does when the dialog goes
        ASSERT_TRUE(testing_ui::WaitFor([&w, &c] {
            QWidget* f = QApplication::focusWidget();
            return f && f->objectName() == QLatin1String(c.expected) && w.isAncestorOf(f);
        })) << (w.focusWidget() ? w.focusWidget()->objectName().toStdString() : "none") << " app "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_FALSE(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
        w.hide();
    }
}

TEST_F(Access, AfterTheStartValuesTheFocusIsOnTheTableAndAMessageBoxGivesItBack) {
    WheelWindow& wheel = *app.wheel;
    testing_ui::OnNext<WheelStartDialog>([](WheelStartDialog* d) { d->onOkClicked(); });
    wheel.onActivated();
    Show(wheel);
    ASSERT_TRUE(testing_ui::WaitFor([&wheel] { return wheel.Repetitions().has_value(); }));
    QApplication::setActiveWindow(&wheel);
    ASSERT_TRUE(testing_ui::WaitFor([&wheel] { return QApplication::focusWidget() == wheel.tableBox; }));
    // A message box of the window's own (as an export's error) opened from
    // the menu bar: the menu bar does not keep the focus.
    wheel.chartBox->setFocus();
    QTest::keyClick(&wheel, Qt::Key_Alt);
    ASSERT_TRUE(testing_ui::WaitFor([&wheel] { return QApplication::focusWidget() == wheel.menuBar(); }));
    testing_ui::AnswerNextMessage(nullptr);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), QStringLiteral("Test"), QMessageBox::Ok, &wheel);
    box.exec();
    QApplication::setActiveWindow(&wheel);
    EXPECT_TRUE(testing_ui::WaitFor([&wheel] { return QApplication::focusWidget() == wheel.chartBox; }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

// Item: the commands without an Alt letter have keys a reader sees and the
// keyboard help lists.
TEST_F(Access, ProbabilitiesAndTheCurveHaveFunctionKeys) {
    struct Case {
        ModuleWindow* window;
        const char* action;
        QKeySequence key;
    };
    const Case cases[] = {
        {app.binomial.get(), "menWahr", QKeySequence(Qt::Key_F5)},
        {app.binomial.get(), "Verteilungskurve", QKeySequence(Qt::Key_F6)},
        {app.transition.get(), "Verteilungskurve", QKeySequence(Qt::Key_F6)},
        {app.normal.get(), "Wahrscheinlichkeiten", QKeySequence(Qt::Key_F5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        c.window->onActivated();
        QAction* a = c.window->Action(QLatin1String(c.action));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->shortcut(), c.key);
        // The caption stays as it is.
        EXPECT_FALSE(a->text().contains(QLatin1String("F5")) || a->text().contains(QLatin1String("F6")));
        // A reader gets the key of the menu bar item (its key binding over AT-SPI).
        QAccessibleInterface* bar = Ui(c.window->menuBar());
        ASSERT_TRUE(bar);
        QString accelerator;
        for (int i = 0; i < bar->childCount(); ++i)
            if (bar->child(i)->object() == a) accelerator = bar->child(i)->text(QAccessible::Accelerator);
        EXPECT_EQ(accelerator, c.key.toString());
    }
    // F6 draws the curve and F5 opens the dialog.
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    Show(w);
    QTest::keyClick(&w, Qt::Key_F6);
    EXPECT_TRUE(w.State().CurveVisible);
    bool asked = false;
    testing_ui::OnNext<BinomialDialog>([&asked](BinomialDialog* d) {
        asked = true;
        d->reject();
    });
    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_TRUE(testing_ui::WaitFor([&asked] { return asked; }));
}

// Item: a result's new text reaches the reader before the focus does (a
// reader speaks the focused object's name at the focus event): the normal
// window's result after OK, the binomial window's, the key figures as their
// dialog opens.
TEST_F(Access, AResultsTextIsSentBeforeTheFocusMovesToIt) {
    struct Case {
        const char* name;
        std::function<QWidget*()> box;  // the box that gets the focus
        std::function<void()> open;
        const char* start;  // its text begins so
    };
    KeyFiguresDialog keyFigures;
    const Case cases[] = {
        {"normal", [&] { return static_cast<QWidget*>(app.normal->resultBox); },
         [&] {
             testing_ui::OnNext<NormalDialog>([](NormalDialog* d) {
                 d->onChoice(1);
                 d->lowerField->setText(QStringLiteral("260"));
                 d->onOkClicked();
             });
             app.normal->onActivated();
             Show(*app.normal);
             app.normal->onProbabilities();
             QApplication::setActiveWindow(app.normal.get());  // offscreen the focus arrives with the activation
         },
         "P(H ≤ 260) = 0,"},
        {"binomial", [&] { return static_cast<QWidget*>(app.binomial->resultBox); },
         [&] {
             testing_ui::OnNext<BinomialDialog>([](BinomialDialog* d) {
                 d->onChoice(1);
                 d->lowerField->setText(QStringLiteral("20"));
                 d->onOkClicked();
             });
             app.binomial->onActivated();
             Show(*app.binomial);
             app.binomial->onProbabilities();
             QApplication::setActiveWindow(app.binomial.get());  // offscreen the focus arrives with the activation
         },
         "P(H ≤ 20) = 0,"},
        {"key figures", [&] { return static_cast<QWidget*>(keyFigures.frequencyBox); },
         [&] {
             testing_ui::OnNext<KeyFiguresDialog>([](KeyFiguresDialog* d) {
                 testing_ui::WaitFor([d] { return QApplication::focusWidget() == d->frequencyBox; });
                 d->okButton->click();
             });
             keyFigures.Show(nullptr, KeyFigures{10.17f, 4.9f, 10.0f, 5.0f});
         },
         "Mittelwert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The moment the focus changed: after the box took it, before the
        // platform bridge sends the focus event.
        EventRecorder events;
        long focus = -1;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
                if (now == c.box() && focus < 0) focus = static_cast<long>(events.heard.size());
            });
        c.open();
        testing_ui::WaitFor([&] { return focus >= 0; });
        QObject::disconnect(watch);
        ASSERT_GE(focus, 0);
        bool sentBefore = false;
        for (long i = 0; i < focus; ++i) {
            const Heard& h = events.heard[static_cast<std::size_t>(i)];
            sentBefore = sentBefore || (h.object == c.box() && h.type == QAccessible::NameChanged &&
                                        h.text.startsWith(QString::fromUtf8(c.start)));
        }
        EXPECT_TRUE(sentBefore);
        EXPECT_TRUE(Ui(c.box())->text(QAccessible::Name).startsWith(QString::fromUtf8(c.start)));
        EXPECT_TRUE(Ui(c.box())->state().focusable);
    }
}

// Item: after OK the result has the focus and its text is sent.
TEST_F(Access, ANewResultIsFocusedAndSentToTheReader) {
    EventRecorder events;
    NormalWindow& w = *app.normal;
    w.onActivated();
    Show(w);
    testing_ui::OnNext<NormalDialog>([](NormalDialog* d) {
        d->onChoice(1);
        d->lowerField->setText(QStringLiteral("260"));
        d->onOkClicked();
    });
    w.onProbabilities();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(testing_ui::WaitFor([&w] { return QApplication::focusWidget() == w.resultBox; }));
    // The new result's text was sent when the box showed it.
    w.resultBox->repaint();
    ASSERT_TRUE(testing_ui::WaitFor([&] {
        for (const Heard& h : events.About(w.resultBox, QAccessible::TextUpdated))
            if (h.text.startsWith(QStringLiteral("P(H ≤ 260) = 0,"))) return true;
        return false;
    }, 2000));
    // What a reader says for the focused object: its name.
    QAccessibleInterface* result = Ui(w.resultBox);
    EXPECT_TRUE(result->text(QAccessible::Name).startsWith(QStringLiteral("P(H ≤ 260) = 0,")))
        << result->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(result->state().focusable);
    EXPECT_TRUE(result->state().focused);
    ASSERT_TRUE(result->textInterface());
    EXPECT_TRUE(result->textInterface()->text(0, result->textInterface()->characterCount()).startsWith(QStringLiteral("P(H ≤ 260)")));
    // A scroll move: the result goes, and the reader is told.
    events.heard.clear();
    w.nBar->setValue(w.nBar->value() + 1);
    w.resultBox->repaint();
    // Sent at once or, so soon after the last text, 300 ms later.
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !events.About(w.resultBox, QAccessible::TextUpdated).empty(); }, 2000));
    const std::vector<Heard> updates = events.About(w.resultBox, QAccessible::TextUpdated);
    EXPECT_EQ(updates.back().text, QStringLiteral("noch keine Wahrscheinlichkeit berechnet"));
}

// The objects that appeared for assistive tools, with their role and name then.
std::vector<std::pair<QAccessible::Role, QString>> Appeared(const EventRecorder& events) {
    std::vector<std::pair<QAccessible::Role, QString>> shown;
    for (const Heard& h : events.heard)
        if (h.type == QAccessible::ObjectShow)
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(h.object)) shown.emplace_back(a->role(), h.text);
    return shown;
}

// Item: the end of a run is announced once, as a notification that appears;
// the table keeps its short name, during the run and after it, and no step of
// the run floods the reader.
TEST_F(Access, ARunsEndIsAnnouncedOnceAndTheTablesNameStaysShort) {
    {
        EventRecorder events;
        WheelWindow wheel;
        wheel.show();
        SeedOverride() = 1;
        SeedForActivation();
        wheel.TakeStartValues({WheelSettings{180, 20, false, 0}, 500});
        wheel.tableBox->setFocus();
        ASSERT_TRUE(testing_ui::RunSimulation(wheel));
        testing_ui::WaitFor([] { return false; }, 400);  // a trailing update arrives
        int ends = 0;
        for (const auto& [role, text] : Appeared(events)) {
            if (!text.startsWith(QStringLiteral("Simulation beendet"))) continue;
            ++ends;
            EXPECT_EQ(role, QAccessible::Notification);
            EXPECT_EQ(text, QStringLiteral("Simulation beendet: 500 von 500 Wiederholungen"));
        }
        EXPECT_EQ(ends, 1);
        const QString name = QStringLiteral("Tabelle für n = 20 Drehungen, Winkel 180°, 500 Wiederholungen");
        EXPECT_EQ(Ui(wheel.tableBox)->text(QAccessible::Name), name);
        for (const Heard& h : events.About(wheel.tableBox, QAccessible::NameChanged)) EXPECT_EQ(h.text, name);
        // Its text is the name once, not the table flattened.
        QAccessibleTextInterface* text = Ui(wheel.tableBox)->textInterface();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(0, text->characterCount()), name);
        // The counts are in the cells.
        EXPECT_EQ(Ui(wheel.tableBox)->tableInterface()->cellAt(21, 1)->text(QAccessible::Name), QStringLiteral("500"));
    }
    {
        EventRecorder events;
        GaltonWindow board;
        board.show();
        SeedOverride() = 1;
        SeedForActivation();
        board.TakeStartValues({GaltonValues{10, 0.5f, false, 0}, 60});
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(testing_ui::RunSimulation(board));
        testing_ui::WaitFor([] { return false; }, 400);
        const qint64 ms = clock.elapsed();
        // The counter reads by its name, kept up to date every 300 ms (a
        // label with a name of its own sends nothing on each new text).
        EXPECT_EQ(board.currentLabel->text(), QStringLiteral("60"));
        EXPECT_EQ(Ui(board.currentLabel)->text(QAccessible::Name), QStringLiteral("60"));
        // Tab reaches the board and the counter, read with its caption.
        const QList<QWidget*> order = TabOrderWithLateScrollBars(&board);
        EXPECT_GE(order.indexOf(board.boardBox), 0);
        EXPECT_GE(order.indexOf(static_cast<QWidget*>(board.currentGroup)), 0);
        EXPECT_EQ(Ui(board.currentGroup)->text(QAccessible::Name), QStringLiteral("Aktueller Versuch: 60"));
        EXPECT_LE(static_cast<qint64>(events.About(board.currentLabel, QAccessible::NameChanged).size()), ms / 300 + 3);
        int ends = 0;
        for (const auto& [role, text] : Appeared(events)) ends += text == QStringLiteral("Simulation beendet: 60 von 60 Kugeln");
        EXPECT_EQ(ends, 1);
        const QString name = Ui(board.boardBox)->text(QAccessible::Name);
        EXPECT_EQ(name, QStringLiteral("Nagelbrett mit 10 Stiftreihen, Wahrscheinlichkeit nach rechts p = 0,50, 60 Kugeln"));
        QAccessibleTextInterface* text = Ui(board.boardBox)->textInterface();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text(0, text->characterCount()), name);  // once, not twice
    }
}

// Item: both simulations' tables are tables for a reader, with headers.
TEST_F(Access, TheSimulationsTablesAreReadRowByRowAfterASeededRun) {
    WheelWindow wheel;
    wheel.show();
    SeedOverride() = 1;
    SeedForActivation();
    wheel.TakeStartValues({WheelSettings{180, 20, false, 0}, 500});
    ASSERT_TRUE(testing_ui::RunSimulation(wheel));
    QAccessibleInterface* a = Ui(wheel.tableBox);
    ASSERT_EQ(a->role(), QAccessible::Table);
    QAccessibleTableInterface* t = a->tableInterface();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->rowCount(), 22);  // k = 0 .. 20 and the sum
    ASSERT_EQ(t->columnCount(), 4);
    EXPECT_EQ(t->columnDescription(1), QStringLiteral("H(k)"));
    EXPECT_EQ(t->rowDescription(10), QStringLiteral("k = 10"));
    EXPECT_EQ(t->cellAt(10, 1)->text(QAccessible::Name), QStringLiteral("92"));  // the seed's count
    EXPECT_EQ(t->cellAt(10, 2)->text(QAccessible::Name), QStringLiteral("18,40%"));
    EXPECT_EQ(t->cellAt(21, 1)->text(QAccessible::Name), QStringLiteral("500"));
    QAccessibleTableCellInterface* cell = t->cellAt(10, 1)->tableCellInterface();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rowIndex(), 10);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells()[0]->text(QAccessible::Name), QStringLiteral("H(k)"));
    EXPECT_EQ(a->childCount(), 22 * 4);
    EXPECT_EQ(a->indexOfChild(t->cellAt(10, 1)), 41);

    GaltonWindow board;
    board.show();
    SeedOverride() = 1;
    SeedForActivation();
    board.TakeStartValues({GaltonValues{10, 0.5f, true, 0}, 60});
    ASSERT_TRUE(testing_ui::RunSimulation(board));
    QAccessibleTableInterface* g = Ui(board.boardBox)->tableInterface();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->rowCount(), 11);
    ASSERT_EQ(g->columnCount(), 4);
    const int counts[] = {0, 0, 4, 4, 16, 15, 12, 8, 1, 0, 0};
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(g->cellAt(k, 1)->text(QAccessible::Name), QString::number(counts[k])) << k;
    EXPECT_EQ(g->rowDescription(4), QStringLiteral("4 nach rechts"));
    EXPECT_EQ(g->cellAt(4, 2)->text(QAccessible::Name), QStringLiteral("26,67%"));
    EXPECT_EQ(g->cellAt(5, 3)->text(QAccessible::Name), QStringLiteral("24,61%"));
    // The description names the binomial coefficients the board shows.
    const QString d = Ui(board.boardBox)->text(QAccessible::Description);
    EXPECT_TRUE(d.contains(QStringLiteral("Reihe 10: 1 9 36 84 126 126 84 36 9 1"))) << d.toStdString();
    EXPECT_TRUE(d.startsWith(QStringLiteral("Nagelbrett mit 10 Stiftreihen"))) << d.toStdString();
}

// Item: every scroll bar reads its value as the window shows it.
TEST_F(Access, ScrollBarsReadTheirValuesAsShown) {
    struct Case {
        QScrollBar* bar;
        int value;
        const char* text;
    };
    const Case cases[] = {
        {app.binomial->pBar, 30, "p = 0,30"},
        {app.binomial->nBar, 40, "n = 40"},
        {app.normal->pBar, 55, "p = 0,55"},
        {app.normal->nBar, 500, "n = 500"},
        {app.transition->pBar, 35, "p = 0,35"},
        {app.transition->nBar, 62, "n = 62"},
        {app.wheelStartDialog->angleBar, 180, "180 Grad"},
        {app.wheelStartDialog->spinsBar, 7, "n = 7"},
        {app.wheelStartDialog->speedBar, 10, "Verzögerung 10"},
        {app.galtonStartDialog->pBar, 35, "p = 0,35"},
        {app.galtonStartDialog->speedBar, 3, "Verzögerung 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.bar->setValue(c.value);
        QAccessibleInterface* a = Ui(c.bar);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), QAccessible::ScrollBar);
        EXPECT_EQ(a->text(QAccessible::Value), QString::fromUtf8(c.text));
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(c.text));
        // The platform bridge gives readers the number alone as the value:
        // the name carries the shown text after the caption.
        const QString name = a->text(QAccessible::Name);
        EXPECT_TRUE(name.endsWith(QStringLiteral(": ") + QString::fromUtf8(c.text)) && name.size() > 2 + int(strlen(c.text)))
            << name.toStdString();
        ASSERT_TRUE(a->valueInterface());
        EXPECT_EQ(a->valueInterface()->currentValue().toInt(), c.value);
        // Set through the reader, the bar moves, and the reader hears its new name.
        EventRecorder events;
        a->valueInterface()->setCurrentValue(c.bar->minimum());
        EXPECT_EQ(c.bar->value(), c.bar->minimum());
        const std::vector<Heard> renamed = events.About(c.bar, QAccessible::NameChanged);
        ASSERT_FALSE(renamed.empty());
        EXPECT_EQ(renamed.back().text, a->text(QAccessible::Name));
        EXPECT_NE(renamed.back().text, name);
    }
}

// Item: a dark desktop's palette for the windows with their coloured texts
// readable on it, the program's light one again under a light desktop, and
// the high-contrast look for the widgets' texts.
TEST_F(Access, TheWindowsFollowADarkDesktopWithReadableTexts) {
    QPalette dark;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(g, QPalette::Window, QColor(53, 53, 53));
        dark.setColor(g, QPalette::WindowText, Qt::white);
        dark.setColor(g, QPalette::Base, QColor(35, 35, 35));
        dark.setColor(g, QPalette::Text, Qt::white);
        dark.setColor(g, QPalette::Button, QColor(53, 53, 53));
        dark.setColor(g, QPalette::ButtonText, Qt::white);
    }
    const QPalette desktop = DesktopPalette();
    FollowDesktopPalette(dark);
    ApplyProgramLook(false);
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    QPalette shown = w.headingLabel->palette();
    EXPECT_EQ(shown.color(QPalette::Window), QColor(53, 53, 53));
    EXPECT_GE(ContrastRatio(shown.color(QPalette::WindowText), shown.color(QPalette::Window)), 4.5);
    EXPECT_NEAR(shown.color(QPalette::WindowText).hslHue(), Rgb::Navy.hslHue(), 3);  // lightened, still navy
    EXPECT_EQ(app.binomialDialog->palette().color(QPalette::Base), QColor(35, 35, 35));
    EXPECT_EQ(QColor(w.Client()->grab().toImage().pixel(2, 2)), QColor(53, 53, 53));

    // Under a light desktop the program's own light palette, the heading in its colour.
    FollowDesktopPalette(desktop);
    ApplyProgramLook(false);
    shown = w.headingLabel->palette();
    EXPECT_EQ(shown.color(QPalette::Window), QColor(0xef, 0xef, 0xef));
    EXPECT_EQ(shown.color(QPalette::WindowText), Rgb::Navy);  // the heading keeps its colour
    EXPECT_EQ(app.binomialDialog->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(app.binomialDialog->palette().color(QPalette::Text), QColor(Qt::black));
    // The client's face as drawn: the light grey.
    const QImage face = w.Client()->grab().toImage();
    EXPECT_EQ(QColor(face.pixel(2, 2)), QColor(0xef, 0xef, 0xef));

    // High contrast: every text colour a widget was given reads at 7:1 or more.
    app.startWindow->SetHighContrast(true);
    EXPECT_TRUE(HighContrastRemembered());
    EXPECT_EQ(ProgramColourScheme(), ColourScheme::HighContrast);
    app.wheelStartDialog->onActivated();
    // Windows are made when first asked for: every one of them, with its coloured texts.
    ASSERT_TRUE(app.wheel.get() && app.galton.get() && app.transition.get() &&
                app.normal.get() && app.galtonStartDialog.get());
    int coloured = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* c : window->findChildren<QWidget*>()) {
            if (!c->property("zenovalTextColour").isValid()) continue;
            ++coloured;
            const QPalette p = c->palette();
            EXPECT_GE(ContrastRatio(p.color(QPalette::WindowText), p.color(QPalette::Window)), 7.0)
                << c->objectName().toStdString() << " " << p.color(QPalette::WindowText).name().toStdString();
        }
    EXPECT_GT(coloured, 5);
    // The sector captions of the start-values dialog drawn on the screen.
    const QColor sector = app.wheelStartDialog->anglePanel->palette().color(QPalette::WindowText);
    EXPECT_NE(sector, QColor(255, 0, 102));
    app.startWindow->SetHighContrast(false);
    EXPECT_FALSE(HighContrastRemembered());
    // The normal look: the crimson darkened only as far as 4.5:1 on the window.
    const QColor normal = app.wheelStartDialog->anglePanel->palette().color(QPalette::WindowText);
    EXPECT_EQ(normal, InkWithContrast(QColor(255, 0, 102), QColor(0xef, 0xef, 0xef), TextContrast));
    EXPECT_LT(ContrastRatio(normal, QColor(0xef, 0xef, 0xef)), 4.6);
}

// Item: the keyboard help lists every shortcut of every window.
TEST_F(Access, TheKeyboardHelpListsEveryShortcutAndShiftF1OpensIt) {
    HelpContext(HelpTopic::Keyboard);
    ASSERT_TRUE(HelpBrowser());
    const QString help = HelpBrowser()->toPlainText();
    EXPECT_EQ(HelpTopicTitle(HelpTopic::Keyboard), QStringLiteral("Tastaturhilfe"));
    std::vector<QWidget*> windows = {app.startWindow.get(), app.wheel.get(), app.galton.get(),
                                     app.binomial.get(), app.transition.get(), app.normal.get()};
    int keys = 0;
    for (QWidget* w : windows)
        for (QAction* a : w->findChildren<QAction*>()) {
            if (a->shortcut().isEmpty()) continue;
            ++keys;
            QString text = a->shortcut().toString(QKeySequence::PortableText);
            text.replace(QLatin1String("Ctrl"), QLatin1String("Strg")).replace(QLatin1String("Shift"), QLatin1String("Umschalt"));
            EXPECT_TRUE(help.contains(text)) << text.toStdString() << " (" << a->objectName().toStdString() << ")";
        }
    EXPECT_GE(keys, 10);
    for (const char* also : {"Tab", "Umschalt+Tab", "Alt", "F1", "Esc", "Pfeil"})
        EXPECT_TRUE(help.contains(QLatin1String(also))) << also;
    HelpQuit();
    // Shift+F1 from a window's control.
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    w.show();
    QTest::keyClick(w.nBar, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(HelpCurrentContext(), HelpTopic::Keyboard);
    // The start window's options reach it too.
    HelpQuit();
    app.startWindow->Action(QStringLiteral("Tastaturhilfe"))->trigger();
    EXPECT_EQ(HelpCurrentContext(), HelpTopic::Keyboard);
}

TEST_F(Access, ShiftTabIntoARadioGroupLandsOnTheChosenButton) {
    // The binomial dialog: Tab order bounds, OK, cancel, then the eight choices.
    std::string fromField, fromOk;
    testing_ui::OnNext<BinomialDialog>([&](BinomialDialog* d) {
        QApplication::setActiveWindow(d);
        d->onChoice(4);  // a derived event: the bound fields are hidden, OK follows the choices
        d->okButton->setFocus();
        QTest::keyClick(d->okButton, Qt::Key_Backtab, Qt::ShiftModifier);
        fromField = d->focusWidget() ? d->focusWidget()->objectName().toStdString() : "";
        d->cancelButton->setFocus();
        QTest::keyClick(d->cancelButton, Qt::Key_Tab);
        fromField += ' ';
        fromField += d->focusWidget() ? d->focusWidget()->objectName().toStdString() : "";
        // Of the eight choices, the Tab order holds the chosen one only.
        for (QWidget* w : TabOrderWithLateScrollBars(d))
            if (qobject_cast<QRadioButton*>(w)) fromOk += w->objectName().toStdString();
        d->reject();
    });
    app.binomial->onActivated();
    app.binomial->onProbabilities();
    EXPECT_EQ(fromField, "R4 R4");
    EXPECT_EQ(fromOk, app.binomialDialog->choiceButtons[3]->objectName().toStdString());
    // The transition window: back from the graph to the chosen view.
    TransitionWindow& t = *app.transition;
    t.onActivated();
    t.show();
    QApplication::setActiveWindow(&t);
    t.viewButtons[1]->setChecked(true);
    t.graphBox->setFocus();
    QTest::keyClick(t.graphBox, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(t.focusWidget(), t.viewButtons[1]);
}

// Item: the small names.
TEST_F(Access, HelpViewerIconsAndSummariesAreNamedAsTheyAre) {
    HelpContext(HelpTopic::Start);
    QWidget* viewer = HelpBrowser()->window();
    EXPECT_EQ(Ui(viewer)->role(), QAccessible::Window);
    const QString html = HelpBrowser()->toHtml();
    EXPECT_FALSE(HelpBrowser()->toPlainText().contains(QStringLiteral("Thema 101")));
    EXPECT_TRUE(HelpBrowser()->toPlainText().contains(QStringLiteral("(Glücksrad)")))
        << HelpBrowser()->toPlainText().toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("href=\"101\""))) << "the link still leads to its topic";
    HelpQuit();

    // Message box icons: the About box's and an error's.
    QString aboutIcon, errorIcon;
    testing_ui::OnNext<QMessageBox>([&aboutIcon](QMessageBox* box) {
        if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            aboutIcon = Ui(icon)->text(QAccessible::Name);
        box->button(QMessageBox::Ok)->click();
    });
    app.startWindow->onAbout();
    EXPECT_EQ(aboutIcon, QStringLiteral("Symbol von Zenoval"));
    testing_ui::OnNext<QMessageBox>([&errorIcon](QMessageBox* box) {
        if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
            errorIcon = Ui(icon)->text(QAccessible::Name);
        box->button(QMessageBox::Ok)->click();
    });
    QMessageBox error(QMessageBox::Critical, QStringLiteral("Fehler"), QStringLiteral("Falsch"), QMessageBox::Ok,
                      app.binomial.get());
    error.exec();
    EXPECT_EQ(errorIcon, QStringLiteral("Fehler"));
}

// The focus frame of a result shows on the screen, never in its picture.
TEST_F(Access, AFocusedResultShowsAFrameOnTheScreenOnly) {
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    Show(w);
    ASSERT_TRUE(w.Exporter());
    // The box's part of the window's picture that is copied, saved and printed.
    const QRect box(w.resultBox->mapTo(w.Client(), QPoint()), w.resultBox->size());
    const QImage before = w.Exporter()->FormPicture().copy(box);
    w.resultBox->setFocus();
    ASSERT_TRUE(testing_ui::WaitFor([&w] { return w.resultBox->hasFocus(); }));
    QWidget* mark = w.resultBox->findChild<QWidget*>(QStringLiteral("zenovalFocusMark"));
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isVisible());
    // That picture never shows the frame.
    EXPECT_EQ(w.Exporter()->FormPicture().copy(box), before);
    w.nBar->setFocus();
    EXPECT_TRUE(testing_ui::WaitFor([mark] { return !mark->isVisible(); }));
}

// The Galton board's table in the high-contrast look, measured from its pixels.
TEST_F(Access, TheGaltonTableDrawsEveryTextAtSevenToOneInHighContrast) {
    GaltonWindow board;
    board.show();
    board.TakeStartValues({GaltonValues{6, 0.5f, true, 0}, 20});
    board.RunWhole();
    const QSize size(GaltonBoxWidth, GaltonBoxHeight);
    auto draw = [&](Canvas& c) { DrawGaltonTable(c, board.Board()); };
    std::string worst;
    EXPECT_GE(testing_ui::SmallestTextContrast(size, ColourScheme::HighContrast, draw, &worst), 7.0) << worst;
}

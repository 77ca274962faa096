// Using the program without a mouse: scroll bars by Tab and keys with a
// focus mark, the shortcuts beside the menus, F1 in the dialogs, the help
// viewer's keys, the About box and the window icon.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include "distributions/BinomialDialog.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalWindow.h"
#include "frame/Help.h"
#include "frame/ModuleWindow.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "shell/App.h"
#include "shell/StartWindow.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"
#include "toolkit/AxisScale.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Asks Qt's accessibility layer, as a screen reader would, instead of reading the widget's
// accessibleName property, so names that are worked out on request are covered too. A widget
// without an interface gives an empty string, which the tests can report as a missing name.
QString AccessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Both sides of a comparison go through the same format without alpha. Two grabs can then be
// compared as whole images, and pixel() returns opaque values that match QColor::rgb() of an
// opaque colour.
QImage Shown(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Shows a window and makes it the active one, as a click into it would.
void Activate(QWidget* window) {
    // The window must be shown before it can become active, and keys and shortcuts depend on the
    // active window, hence the wait. A failed ASSERT in this helper leaves the helper alone: the
    // calling test is marked as failed but runs on.
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(testing_ui::WaitFor([window] { return QApplication::activeWindow() == window; }));
}

// Runs the whole program for one test. GoogleTest builds a new fixture for each test, so bar
// values and windows do not carry over. TearDown comes before app is destroyed, so the help viewer
// is closed and the top-level windows are hidden while their objects still exist.
struct Program : ::testing::Test {
    Zenoval app;
    void TearDown() override {
        HelpQuit();
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
    // The pointers stay owned by app and are valid as long as the fixture. The start window and
    // the dialogs are not in this list; a test that needs them adds them itself.
    QList<ModuleWindow*> Windows() {
        return {app.wheel.get(), app.galton.get(), app.binomial.get(),
                app.transition.get(), app.normal.get()};
    }
};

}  // namespace

TEST_F(Program, EveryScrollBarOfTheWindowsIsReachedByTabAndNamed) {
    for (ModuleWindow* window : Windows()) {
        for (QScrollBar* bar : window->findChildren<QScrollBar*>()) {
            SCOPED_TRACE((window->objectName() + QLatin1Char('.') + bar->objectName()).toStdString());
            // This tests one bit of the policy, so Qt::StrongFocus or Qt::WheelFocus, which
            // include TabFocus, pass as well, while ClickFocus or NoFocus fails.
            EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);
            EXPECT_FALSE(AccessibleName(bar).isEmpty());
        }
    }
    // The group's caption, then the value as the window shows it.
    app.binomial->nBar->setValue(40);
    // The bar holds whole hundredths: 30 stands for p = 0,30, written with the German decimal
    // comma and two places.
    app.binomial->pBar->setValue(30);
    EXPECT_EQ(AccessibleName(app.binomial->nBar), QStringLiteral("Anzahl: n = 40"));
    EXPECT_EQ(AccessibleName(app.binomial->pBar), QStringLiteral("Wahrscheinlichkeit für Treffer: p = 0,30"));
}

TEST_F(Program, ScrollBarsJoinTheTabOrderAfterTheWindowsOwnControls) {
    // The transition window's results mu and sigma, its chosen view button
    // and its graph come first, then n and p, and around again; Shift+Tab
    // goes the other way.
    TransitionWindow& w = *app.transition;
    Activate(&w);
    auto* nBar = w.findChild<QScrollBar*>(QStringLiteral("nBar"));
    auto* pBar = w.findChild<QScrollBar*>(QStringLiteral("pBar"));
    // The expected order at the end has viewButtons[1] as the single stop among the view buttons,
    // so this button has to be the chosen one before the order is read.
    w.viewButtons[1]->setChecked(true);
    w.viewButtons[1]->setFocus();
    QList<QWidget*> visited;
    // Each Tab goes to whatever has the focus at that moment, since the previous one has moved it.
    // Starting on the view button, three presses visit the graph, n and p.
    for (int i = 0; i < 3; ++i) {
        testing_ui::KeyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, (QList<QWidget*>{w.graphBox, nBar, pBar}));
    // From pBar one step back leads to nBar. Qt reports Shift+Tab as a key of its own, Key_Backtab
    // with the Shift modifier.
    testing_ui::KeyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), nBar);
    // Checks the complete order, including muBox and sigmaBox, which the three key presses above
    // do not pass.
    EXPECT_EQ(TabOrderWithLateScrollBars(&w),
              (QList<QWidget*>{w.muBox, w.sigmaBox, w.viewButtons[1], w.graphBox, nBar, pBar}));
}

TEST_F(Program, TheBinomialAndNormalWindowsAreSetUpAlike) {
    // The same controls in the same Tab order, n and p after the results, and
    // the same menus, the binomial window's curve item before help.
    struct Case {
        ModuleWindow* window;
        QScrollBar* nBar;
        QScrollBar* pBar;
        QList<QWidget*> results;
        QStringList menus;
        QString probabilities;
        QString pCaption;
    };
    BinomialWindow& b = *app.binomial;
    NormalWindow& n = *app.normal;
    // The order inside results matters twice: it is the expected Tab order, and results[2] has to
    // stay the resultBox because the geometry check in the loop picks it by index.
    const Case cases[] = {
        {&b, b.nBar, b.pBar, {b.muBox, b.sigmaBox, b.resultBox, b.graphBox},
         {"menSchliessen", "Formular", "menWahr", "Verteilungskurve", "Erklaerung"}, "menWahr",
         "Wahrscheinlichkeit für Treffer"},
        {&n, n.nBar, n.pBar, {n.muBox, n.sigmaBox, n.resultBox, n.graphBox},
         {"menSchliessen", "Formular", "Wahrscheinlichkeiten", "Erklaerung"}, "Wahrscheinlichkeiten",
         "Wahrscheinlichkeit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        c.window->onActivated();
        Activate(c.window);
        EXPECT_EQ(TabOrderWithLateScrollBars(c.window), c.results + QList<QWidget*>({c.nBar, c.pBar}));
        QStringList menus;
        // The names are collected from left to right and compared as a whole list, so a missing,
        // additional or moved menu fails.
        for (QAction* a : c.window->findChild<QMenuBar*>()->actions()) menus << a->objectName();
        EXPECT_EQ(menus, c.menus);
        EXPECT_EQ(c.window->Action(c.probabilities)->shortcut(), QKeySequence(Qt::Key_F5));
        EXPECT_EQ(c.nBar->parentWidget()->objectName(), QStringLiteral("nGroup"));
        EXPECT_EQ(c.nBar->parentWidget()->geometry(), QRect(5, 60, 220, 80));
        EXPECT_EQ(c.pBar->parentWidget()->geometry(), QRect(240, 60, 280, 80));
        EXPECT_EQ(c.results[2]->parentWidget()->geometry(), QRect(750, 60, 260, 80));
        // The accessible name continues with the current value after the caption, as in
        // "Wahrscheinlichkeit für Treffer: p = 0,30", so it is cut to the caption's length before
        // comparing.
        EXPECT_EQ(AccessibleName(c.pBar).left(c.pCaption.size()), c.pCaption);
        c.window->hide();
    }
}

TEST_F(Program, NAndPAreSetWithKeysAndThePictureFollows) {
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    Activate(&w);
    w.nBar->setFocus();
    // Taken at the values the window starts with, n = 40 and p = 0,50, to be compared with the
    // picture after the last key.
    const QImage before = Shown(w.graphBox);
    struct Step {
        QScrollBar* bar;
        Qt::Key key;
        int expected;
    };
    // The steps build on one another, so their order counts. For n: 40, 41, 40, then a page of ten
    // to 50, End to 100 and Home to 20. For p: 50, 49, a page down to 39 and up to 40. A changed
    // start value, page size or range shifts the numbers that follow.
    const Step steps[] = {
        {w.nBar, Qt::Key_Right, 41}, {w.nBar, Qt::Key_Left, 40}, {w.nBar, Qt::Key_PageUp, 50},
        {w.nBar, Qt::Key_End, 100},  {w.nBar, Qt::Key_Home, 20}, {w.pBar, Qt::Key_Left, 49},
        {w.pBar, Qt::Key_PageDown, 39}, {w.pBar, Qt::Key_Up, 40},
    };
    for (const Step& step : steps) {
        testing_ui::KeyClick(step.bar, step.key);
        EXPECT_EQ(step.bar->value(), step.expected) << step.bar->objectName().toStdString() << " " << step.key;
    }
    // The labels must agree with the last value of each bar, 20 and 40 hundredths.
    EXPECT_EQ(w.nLabel->text(), QStringLiteral("n = 20"));
    EXPECT_EQ(w.pLabel->text(), QStringLiteral("p = 0,40"));
    EXPECT_NE(Shown(w.graphBox), before);
    // Tab moves from n to p.
    w.nBar->setFocus();
    testing_ui::KeyClick(w.nBar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.pBar);
}

TEST_F(Program, AFocusedScrollBarShowsAFocusFrame) {
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    Activate(&w);
    // The focus is parked on the other bar first, so that nBar is grabbed without its mark and the
    // focus is what differs between the two images.
    w.pBar->setFocus();
    const QImage unfocused = Shown(w.nBar);
    w.nBar->setFocus();
    ASSERT_TRUE(w.nBar->hasFocus());
    const QImage focused = Shown(w.nBar);
    EXPECT_NE(focused, unfocused);
    const QRgb highlight = w.nBar->palette().color(QPalette::Highlight).rgb();
    // The frame is sampled at the middle of the top, bottom and left edges. Rows and columns count
    // from 0, so the bottom row is height - 1.
    const int midX = focused.width() / 2;
    EXPECT_EQ(focused.pixel(midX, 0), highlight);
    EXPECT_EQ(focused.pixel(midX, focused.height() - 1), highlight);
    EXPECT_EQ(focused.pixel(0, focused.height() / 2), highlight);
}

TEST_F(Program, CtrlCCopiesThePictureAndCtrlWClosesTheWindow) {
    BinomialWindow& w = *app.binomial;
    w.onActivated();
    Activate(&w);
    // The clipboard is shared and may still hold a picture from an earlier test. Emptied first, an
    // image found in it afterwards comes from this key press.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(testing_ui::WaitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }));
    const QImage copied = QGuiApplication::clipboard()->image();
    // The copy may be larger than the client area, for instance on a scaled screen, but not
    // smaller, so a lower bound is checked and not an exact size.
    EXPECT_GE(copied.width(), w.Client()->width());
    EXPECT_GE(copied.height(), w.Client()->height());
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Program, CtrlQEndsTheProgramFromTheStartWindowOnly) {
    NormalWindow& module = *app.normal;
    Activate(&module);
    // In a module window the key must leave the window open. The module is then hidden, so that
    // the start window is tried on its own.
    QTest::keyClick(&module, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(module.isVisible());
    module.hide();
    StartWindow& start = *app.startWindow;
    Activate(&start);
    QTest::keyClick(&start, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(start.isVisible());
}

TEST_F(Program, ShortcutsDoNothingWhereTheirMenuIsOffOrDuringARun) {
    WheelWindow& w = *app.wheel;
    Activate(&w);
    // During a run only Schließen and the pause item are shown.
    testing_ui::OnNext<WheelStartDialog>([](WheelStartDialog* d) {
        // The dialog is modal, so this handler is registered before onStartValues() opens it;
        // otherwise nobody would press OK and the call would not return. A count of 200 leaves
        // plenty of run after the fifth repetition, where the key is tried.
        d->angleBar->setValue(180);
        d->spinsBar->setValue(10);
        d->speedBar->setValue(0);
        d->countField->setText(QStringLiteral("200"));
        d->okButton->click();
    });
    w.onStartValues();
    // A value here shows that the dialog's entries were accepted. Without it there would be no run
    // to test.
    ASSERT_TRUE(w.Repetitions().has_value());
    bool copiedDuringRun = false, pressed = false;
    w.Run()->onStep = [&] {
        // Waits until the run is well under way and then acts once. The flag is set before the key
        // is sent because processEvents() below can let the run step again and enter this hook a
        // second time.
        if (pressed || w.Run()->CurrentRepetition() < 5) return;
        pressed = true;
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        // Gives a copy the chance to happen before the clipboard is read, so that an empty
        // clipboard means the key had no effect.
        QApplication::processEvents();
        copiedDuringRun = !QGuiApplication::clipboard()->image().isNull();
    };
    ASSERT_TRUE(testing_ui::RunSimulation(w));
    // The hook refers to local variables of this test, while the window belongs to the fixture and
    // outlives them, so it is removed before they go out of scope.
    w.Run()->onStep = nullptr;
    // Without this check the next expectation would also hold if the run had never reached the
    // fifth repetition and no key had been sent.
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(copiedDuringRun);
    // After the run the key works as its menu item does.
    Activate(&w);
    // The clipboard was emptied during the run and stayed empty, so an image now comes from this
    // second press.
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(testing_ui::WaitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }));
}

TEST_F(Program, ReachableInMenusFollowsEveryMenuAbove) {
    BinomialWindow& w = *app.binomial;
    QAction* copy = w.Action(QStringLiteral("Zwischenablage"));
    ASSERT_TRUE(copy);
    EXPECT_TRUE(ReachableInMenus(copy));
    // Three levels are switched off in turn: the top menu is hidden, the submenu is disabled, and
    // last the item itself is disabled. Each is restored before the next, so every refusal has
    // exactly one cause.
    w.Action(QStringLiteral("Formular"))->setVisible(false);
    EXPECT_FALSE(ReachableInMenus(copy));
    w.Action(QStringLiteral("Formular"))->setVisible(true);
    w.Action(QStringLiteral("Speichern"))->setEnabled(false);
    EXPECT_FALSE(ReachableInMenus(copy));
    w.Action(QStringLiteral("Speichern"))->setEnabled(true);
    copy->setEnabled(false);
    EXPECT_FALSE(ReachableInMenus(copy));
    copy->setEnabled(true);
    EXPECT_TRUE(ReachableInMenus(copy));
}

TEST_F(Program, F1InEachDialogOpensItsWindowsTopic) {
    struct Case {
        const char* name;
        std::function<void()> open;  // opens the dialog modally over its window
        int topic;
    };
    // A local reference that the lambdas can capture. They run inside this test, so it stays valid
    // for all of them.
    Zenoval& z = app;
    const Case cases[] = {
        {"wheel start values", [&z] { z.wheel->onStartValues(); }, HelpTopic::Wheel},
        {"board start values", [&z] { z.galton->onStartValues(); }, HelpTopic::Galton},
        {"binomial event", [&z] { z.binomial->onProbabilities(); }, HelpTopic::Binomial},
        {"normal event", [&z] { z.normal->onProbabilities(); }, HelpTopic::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelpQuit();
        // Stays -1 if no dialog appears, which equals no topic and makes the case fail.
        int opened = -1;
        testing_ui::OnNext<ModalDialog>([&opened](ModalDialog* d) {
            QWidget* focus = QApplication::focusWidget();
            // The key goes to the focused control when it lies in this dialog, as a real key press
            // would, and to the dialog itself otherwise.
            QTest::keyClick(focus && focus->window() == d ? focus : d, Qt::Key_F1);
            // The topic is read while the dialog is still open; reject() then ends the modal call
            // so that c.open() can return.
            opened = HelpCurrentContext();
            d->reject();
        });
        c.open();
        EXPECT_EQ(opened, c.topic);
    }
    // The key-figures dialog keeps its own topic.
    EXPECT_EQ(HelpContextFrom(app.keyFiguresDialog.get()), HelpTopic::KeyFigures);
}

// A reader walks the help as a read-only document, line by line: every
// heading and paragraph a line of its own, whatever topic is shown.
TEST_F(Program, HelpTextIsADocumentAReaderWalksLineByLine) {
    HelpContext(HelpTopic::Keyboard);
    QTextBrowser* browser = HelpBrowser();
    ASSERT_TRUE(browser);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(browser);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Document);
    EXPECT_TRUE(a->state().readOnly);
    EXPECT_EQ(a->text(QAccessible::Name), AccessibleName(browser));
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_TRUE(text);
    // One character per position of the text, so that offsets and caret agree.
    EXPECT_EQ(text->characterCount(), browser->document()->characterCount() - 1);
    // Both are filled in by textAtOffset(). The end of the first line is passed back as the offset
    // of the next call, which is how a reader steps from line to line.
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), QStringLiteral("Tastaturhilfe"));
    const QString second = text->textAtOffset(end, QAccessible::LineBoundary, &start, &end);
    EXPECT_TRUE(second.startsWith(QStringLiteral("Zenoval lässt sich ganz mit der Tastatur bedienen."))) << second.toStdString();
    // Another topic: the text follows.
    HelpContext(HelpTopic::Normal);
    // The interface fetched for the first topic is used again here, so it must read the browser's
    // present text and not a copy. The first 20 characters are enough to tell the topics apart.
    EXPECT_EQ(text->text(0, text->characterCount()).left(20), browser->toPlainText().left(20));
    // The reader's caret is the text's.
    text->setCursorPosition(5);
    // The caret is set through the accessibility interface and read back from the browser as well
    // as from the interface, so both must share one position.
    EXPECT_EQ(browser->textCursor().position(), 5);
    EXPECT_EQ(text->cursorPosition(), 5);
}

TEST_F(Program, HelpViewerGoesBackAndForthThroughFollowedLinksAndEscapeClosesIt) {
    HelpContext(HelpTopic::Start);
    QTextBrowser* text = HelpBrowser();
    ASSERT_TRUE(text);
    // This pointer is used to the end of the test, across several closings: the viewer widget
    // survives them and gives up just its native window.
    QWidget* viewer = text->window();
    auto* back = viewer->findChild<QToolButton*>(QStringLiteral("HelpBack"));
    auto* forward = viewer->findChild<QToolButton*>(QStringLiteral("HelpForward"));
    ASSERT_TRUE(back && forward);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(AccessibleName(back).isEmpty());
    EXPECT_FALSE(AccessibleName(forward).isEmpty());

    // Emitting the signal stands in for a click on a link. Both forms of target are tried, the
    // bare number and the number with ".html". The trail is now 100, 103, 104 with 104 shown.
    emit text->anchorClicked(QUrl(QStringLiteral("103")));
    EXPECT_EQ(HelpCurrentContext(), 103);
    emit text->anchorClicked(QUrl(QStringLiteral("104.html")));
    EXPECT_EQ(HelpCurrentContext(), 104);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    // Alt+Left and the back button walk the same trail: the key leads from 104 to 103, the button
    // from 103 to 100, where nothing is left to go back to.
    QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(HelpCurrentContext(), 103);
    back->click();
    EXPECT_EQ(HelpCurrentContext(), 100);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Tastenkürzel")));
    QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(HelpCurrentContext(), 103);
    // A new link drops the way forward.
    emit text->anchorClicked(QUrl(QStringLiteral("105")));
    // At 103 with 104 still ahead, the link to 105 replaces what lay ahead, so the trail is 100,
    // 103, 105. The click on the disabled button must change nothing.
    EXPECT_FALSE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(HelpCurrentContext(), 105);

    // A topic opened anew starts a new trail.
    HelpContext(HelpTopic::Normal);
    // Unlike a followed link, HelpContext() does not add to the trail, so there is no way back
    // from here to 105.
    EXPECT_FALSE(back->isEnabled());

    // Escape as X11 delivers it closes the viewer, from the text or a button.
    testing_ui::KeyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(HelpIsOpen());
    HelpContext(HelpTopic::Start);
    testing_ui::KeyClick(back, Qt::Key_Escape);
    EXPECT_FALSE(HelpIsOpen());
    // Closed, it gives back its native window; opened again it has one and
    // still shows its topic.
    EXPECT_TRUE(testing_ui::WaitFor([&] { return viewer->windowHandle() == nullptr; }));
    HelpContext(HelpTopic::Binomial);
    EXPECT_TRUE(viewer->windowHandle() != nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(HelpCurrentContext(), HelpTopic::Binomial);
    HelpQuit();
}

TEST_F(Program, AboutBoxNamesVersionLicenceAndQt) {
    const QString text = AboutText();
    // qVersion() gives the version of the Qt library that is running, so the text must name that
    // one even if the program was built against another.
    for (const QString& part : {QStringLiteral("Zenoval 4.0"), QStringLiteral("Lehrprogramm"),
                                QStringLiteral("GNU GPL Version 3 oder später"), QString::fromLatin1(qVersion())})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    QAction* item = app.startWindow->Action(QStringLiteral("UeberZenoval"));
    ASSERT_TRUE(item);
    QString title, shown;
    // Registered before trigger(), because the box is modal. The handler keeps the title and text
    // while the box exists and presses OK to let trigger() return.
    testing_ui::OnNext<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    item->trigger();
    EXPECT_EQ(title, QStringLiteral("Über Zenoval"));
    EXPECT_EQ(shown, text);
}

TEST_F(Program, EveryWindowCarriesTheProgramIcon) {
    const QIcon program = QApplication::windowIcon();
    EXPECT_EQ(program.availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
    // The help is opened first so that HelpBrowser() has a viewer window to put into the list.
    HelpContext(HelpTopic::Start);
    QList<QWidget*> windows{app.startWindow.get(), HelpBrowser()->window(), app.binomialDialog.get(),
                            app.keyFiguresDialog.get()};
    for (ModuleWindow* w : Windows()) windows << w;
    // Copies of one QIcon share a cache key, so equal keys mean the very same icon and not a
    // similar one. A window without an icon of its own reports the application's, which passes
    // too.
    for (QWidget* w : windows) EXPECT_EQ(w->windowIcon().cacheKey(), program.cacheKey()) << w->objectName().toStdString();
}

TEST_F(Program, StartPictureAndTitlesHaveNames) {
    auto* picture = app.startWindow->findChild<QWidget*>(QStringLiteral("imgWahr"));
    auto* titles = app.startWindow->findChild<QWidget*>(QStringLiteral("textArea"));
    ASSERT_TRUE(picture && titles);
    EXPECT_FALSE(AccessibleName(picture).isEmpty());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
    ASSERT_TRUE(a);
    // The name says what the picture is; the description carries its content, here the n of the
    // distribution drawn.
    EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("n = 50")));
    EXPECT_TRUE(AccessibleName(titles).contains(QStringLiteral("Wahrscheinlichkeitsrechnung")));
}

TEST(DescribedBoxes, AToolReadsWhatABoxShowsNow) {
    QWidget parent;
    auto* plain = new PaintBox(&parent, QStringLiteral("muBox"), QRect(0, 0, 100, 72));
    // One box of each kind is tested, one with the default keeping and one that keeps its picture,
    // because a kept picture must not lead to a kept description.
    auto* buffered = new PaintBox(&parent, QStringLiteral("graphBox"), QRect(0, 80, 200, 100), Qt::white,
                                 PaintBox::Keeping::Picture);
    auto description = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
    };
    int n = 40;
    for (QWidget* box : {static_cast<QWidget*>(plain), static_cast<QWidget*>(buffered)})
        EXPECT_TRUE(AccessibleName(box).isEmpty()) << box->objectName().toStdString();
    // The function reads n when it is called: 40 / 2 gives 20 now, and 50 / 2 gives 25 once n has
    // changed.
    plain->describe = [&n] { return QStringLiteral("μ = %1").arg(n / 2); };
    buffered->describe = [&n] { return QStringLiteral("Binomialverteilung n = %1").arg(n); };
    EXPECT_EQ(AccessibleName(plain), QStringLiteral("μ = 20"));
    EXPECT_EQ(description(buffered), QStringLiteral("Binomialverteilung n = 40"));
    n = 50;  // read afresh, not kept from before
    EXPECT_EQ(AccessibleName(plain), QStringLiteral("μ = 25"));
    // As long as no name has been set, the described text serves as the name as well as the
    // description.
    EXPECT_EQ(AccessibleName(buffered), QStringLiteral("Binomialverteilung n = 50"));
    // A name given to the box stays its name; the text is its description.
    buffered->setAccessibleName(QStringLiteral("Grafik"));
    EXPECT_EQ(AccessibleName(buffered), QStringLiteral("Grafik"));
    EXPECT_EQ(description(buffered), QStringLiteral("Binomialverteilung n = 50"));
}

/*
 * Drives the binomial window and its dialog through their slots, buttons and scroll bars, then
 * reads back the window's state, captions and painted pixels. One state holds n, p, the event and
 * whether its result is valid. Moving a scroll bar recomputes that state and clears the result;
 * the dialog starts from its values, and OK hands an event back while Cancel keeps the old one.
 * Activation has to come first, since it sets the n = 40 and p = 0.5 that the tests start from.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "distributions/BinomialDialog.h"
#include "distributions/BinomialDraw.h"
#include "distributions/BinomialWindow.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// GoogleTest builds a new fixture for each test, so no window state carries over from one test to
// the next.
struct BinomialWindowTest : ::testing::Test {
    // Declared before the window and therefore destroyed after it, so the pointer given to the
    // window in SetUp stays valid for the window's whole life.
    BinomialDialog dialog;
    BinomialWindow window;
    // A reference to the window's own state, not a copy: it shows each change as soon as a slot
    // has run. A value needed for a later comparison has to be copied out first.
    const BinomialState& s = window.State();

    void SetUp() override {
        window.SetProbabilityDialog(&dialog);
        window.onActivated();
    }
    // RGB32 gives every pixel full alpha, so that pixel() can be compared directly with qRgb().
    QImage Graph() { return window.graphBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Opens the dialog from the menu and lets `inDialog` act in it.
    void Request(const std::function<void(BinomialDialog*)>& inDialog) {
        // The action is registered before the slot opens the dialog. It has to close the dialog
        // itself, by accepting or cancelling, because the tests read the outcome straight after
        // Request returns.
        testing_ui::OnNext<BinomialDialog>([inDialog](BinomialDialog* d) { inDialog(d); });
        window.onProbabilities();
    }
    // A result accepted in the dialog (the event k >= mu + 2 sigma).
    void AcceptEvent() {
        Request([](BinomialDialog* d) {
            d->onChoice(4);
            d->onOkClicked();
        });
        // A failing ASSERT leaves only this helper; the calling test records the failure and
        // carries on.
        ASSERT_TRUE(s.BinomialResultValid);
    }
};

}  // namespace

TEST_F(BinomialWindowTest, ActivationStartsFresh) {
    window.onCurveToggled();
    AcceptEvent();
    ASSERT_TRUE(s.CurveVisible);
    // Curve, result and n now all differ from their starting values, so the second activation has
    // something to reset.
    window.nBar->setValue(77);
    window.onActivated();
    EXPECT_EQ(s.BinomialN, 40);
    EXPECT_EQ(s.BinomialP, 0.5f);
    EXPECT_EQ(window.nBar->value(), 40);
    // The p bar counts in hundredths: 50 stands for p = 0.50, and its range of 20 to 90 for 0.20
    // to 0.90.
    EXPECT_EQ(window.pBar->value(), 50);
    EXPECT_EQ(window.nLabel->text(), QStringLiteral("n = 40"));
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,50"));
    EXPECT_EQ(s.BinomialMu, 20.0f);
    EXPECT_FALSE(s.CurveVisible);
    EXPECT_FALSE(s.BinomialResultValid);
    EXPECT_EQ(window.Action(QStringLiteral("Verteilungskurve"))->text(), QStringLiteral("Verteilungskurve zeichnen"));
    EXPECT_TRUE(window.headingLabel->text().startsWith(QStringLiteral("Ein Zufallsexperiment wird n–mal")));
}

TEST_F(BinomialWindowTest, MaximisesItselfOnlyWhenTheScreenAsksForIt) {
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    window.SetMaximise(true);
    window.onActivated();
    // Withdrawn only after the activation that used it, so that the next activation shows whether
    // a maximised window is put back.
    window.SetMaximise(false);
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.graphBox->geometry(), QRect(5, 150, 1005, 560));  // controls keep their places
    window.onActivated();
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);  // a window keeps its state
}

TEST_F(BinomialWindowTest, LayoutAndMenu) {
    EXPECT_EQ(window.graphBox->geometry(), QRect(5, 150, 1005, 560));
    EXPECT_EQ(window.nBar->minimum(), 20);
    EXPECT_EQ(window.nBar->maximum(), 100);
    EXPECT_EQ(window.pBar->minimum(), 20);
    EXPECT_EQ(window.pBar->maximum(), 90);
    EXPECT_EQ(window.nBar->pageStep(), 10);
    // Joining object name and caption lets one comparison check the menu bar's order, names and
    // texts together. The names matter because Action() looks items up by them.
    QStringList items;
    for (QAction* a : window.menuBar()->actions()) items << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(items, (QStringList{"menSchliessen=Schließen", "Formular=&Formular", "menWahr=Wahrscheinlichkeiten",
                                  "Verteilungskurve=Verteilungskurve zeichnen", "Erklaerung=&Erklärung (F1)"}));
    EXPECT_EQ(window.Action(QStringLiteral("Zwischenablage"))->text(), QStringLiteral("&Zwischenablage"));
    EXPECT_EQ(window.Action(QStringLiteral("Datei"))->text(), QStringLiteral("&JPG-Datei"));
    EXPECT_EQ(window.Action(QStringLiteral("Drucken"))->text(), QStringLiteral("&Drucken"));
}

TEST_F(BinomialWindowTest, ScrollBarsSetNAndPAndClearTheResult) {
    AcceptEvent();
    window.nBar->setValue(60);
    EXPECT_EQ(s.BinomialN, 60);
    EXPECT_EQ(window.nLabel->text(), QStringLiteral("n = 60"));
    EXPECT_FALSE(s.BinomialResultValid);
    EXPECT_EQ(s.BinomialMu, 30.0f);
    // The last entry for n = 60 is 0.5^60, about 8.7e-19: tiny, but still well within the range of
    // a float.
    EXPECT_GT(s.BinomialTable[60], 0.0f);
    // The move of the n bar cleared the first result, so a new one is needed to see the p bar
    // clear it too.
    AcceptEvent();
    window.pBar->setValue(90);
    EXPECT_EQ(s.BinomialP, 0.9f);
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,90"));
    EXPECT_FALSE(s.BinomialResultValid);
    window.nBar->setValue(20);
    // Entry 21 was in use while n was 60; shrinking n has to zero the entries beyond it.
    EXPECT_EQ(s.BinomialTable[21], 0.0f);
    // The arrow keys move a scroll bar the way they point.
    QTest::keyClick(window.nBar, Qt::Key_Right);
    EXPECT_EQ(s.BinomialN, 21);
    QTest::keyClick(window.nBar, Qt::Key_Left);
    EXPECT_EQ(s.BinomialN, 20);
}

TEST_F(BinomialWindowTest, CurveItemTogglesTheCaptionAndTheCurve) {
    // Counts pixels of exactly the curve's colour. The zero before the first toggle shows that
    // nothing else in the graph uses it.
    const auto crimsonPixels = [this] {
        const QImage g = Graph();
        int n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) n += g.pixel(x, y) == qRgb(255, 0, 102);
        return n;
    };
    EXPECT_EQ(crimsonPixels(), 0);
    window.onCurveToggled();
    EXPECT_EQ(window.Action(QStringLiteral("Verteilungskurve"))->text(), QStringLiteral("Verteilungskurve löschen"));
    // At n = 40 the curve spans columns 70 to 430, at 9 columns per k, so a complete one gives
    // more than 300 pixels.
    EXPECT_GT(crimsonPixels(), 300);
    window.onCurveToggled();
    EXPECT_EQ(window.Action(QStringLiteral("Verteilungskurve"))->text(), QStringLiteral("Verteilungskurve zeichnen"));
    EXPECT_EQ(crimsonPixels(), 0);
}

TEST_F(BinomialWindowTest, AcceptedRequestHighlightsBarsAndShowsTheResult) {
    Request([](BinomialDialog* d) {
        d->choiceButtons[5]->click();  // choice 6
        d->okButton->click();
    });
    EXPECT_TRUE(s.BinomialResultValid);
    EXPECT_EQ(BinomialResultText(s), QStringLiteral("P(17 ~£ H ~£ 23) = 0,7318"));
    const QImage g = Graph();
    // Bars 18 and 16 stand on either side of the lower bound 17, and row 510 is just above the
    // axis, inside both bars.
    EXPECT_EQ(g.pixel(BinomialX(18), 510), qRgb(204, 51, 51));
    EXPECT_EQ(g.pixel(BinomialX(16), 510), qRgb(51, 102, 204));
    const QImage result = window.resultBox->grab().toImage();
    // Red above 100 rules out black and green below 60 rules out a white ground, which leaves the
    // dark red of the text.
    int ink = 0;
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) ink += qRed(result.pixel(x, y)) > 100 && qGreen(result.pixel(x, y)) < 60;
    EXPECT_GT(ink, 20);  // maroon text

    // Moving a scroll bar takes the result and the highlighting away at once.
    window.pBar->setValue(51);
    EXPECT_EQ(Graph().pixel(BinomialX(18), 510), qRgb(51, 102, 204));
}

TEST_F(BinomialWindowTest, CancelledRequestShowsNoResult) {
    AcceptEvent();
    // The result accepted before is dropped even though the new request was cancelled.
    Request([](BinomialDialog* d) { d->cancelButton->click(); });
    EXPECT_FALSE(s.BinomialResultValid);
}

// The dialog is asked with the window's values: a derived choice kept from an
// earlier opening shows and hands back its bounds for the present n, and a
// cancelled request leaves the window's event as it was.
TEST_F(BinomialWindowTest, TheDialogWorksOnTheWindowsPresentValues) {
    AcceptEvent();  // choice 4 at n = 40
    const std::int32_t lowerAt40 = s.BinomialLower;
    window.nBar->setValue(100);
    // No bound can be -1, so this value would remain visible if the dialog never ran.
    std::int32_t shownLower = -1;
    Request([&](BinomialDialog* d) {
        // Read before any button is clicked, so the bound must have been derived anew on opening.
        // From n = 40 to n = 100, mu - sigma moves from about 16.8 to 45.
        shownLower = d->State().BinomialLower;
        d->okButton->click();
    });
    const EventBounds expected = DerivedBounds(4, s.BinomialMu, s.BinomialSigma);
    // Were both bounds equal, the checks below could not tell a fresh bound from a kept one.
    EXPECT_NE(expected.lower, lowerAt40);
    EXPECT_EQ(shownLower, expected.lower);
    EXPECT_EQ(s.BinomialLower, expected.lower);
    EXPECT_EQ(s.BinomialN, 100);
    // Cancelled after choosing another event: the window keeps its own choice.
    Request([](BinomialDialog* d) {
        d->choiceButtons[5]->click();
        d->cancelButton->click();
    });
    EXPECT_EQ(s.BinomialChoice, 4);
    EXPECT_EQ(s.BinomialLower, expected.lower);
    // Choice and bounds survive the cancelled request, but the result's validity does not.
    EXPECT_FALSE(s.BinomialResultValid);
}

TEST_F(BinomialWindowTest, HighProbabilityKeepsSigmaInSinglePrecision) {
    window.nBar->setValue(100);
    window.pBar->setValue(90);
    EXPECT_EQ(s.BinomialSigma, 3.00000024f);
    Request([](BinomialDialog* d) {
        d->choiceButtons[3]->click();  // choice 4
        d->okButton->click();
    });
    // mu - sigma is 86.9999998 here and gives 86; a sigma of exactly 3 would give 87.
    EXPECT_TRUE(BinomialResultText(s).startsWith(QStringLiteral("P(H ~£ 86) = ")));
}

TEST_F(BinomialWindowTest, TheDialogBlocksItsWindowAndNotTheHelpViewer) {
    window.show();
    // Both start with values the test does not expect, so it fails if the dialog is never opened.
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
    Request([&](BinomialDialog* d) {
        // Modality and owner are read while the dialog is open, because the window is its parent
        // only for that time.
        modality = d->windowModality();
        owner = d->parentWidget();
        d->reject();
    });
    EXPECT_EQ(modality, Qt::WindowModal);  // an application-modal dialog would block the help viewer too
    EXPECT_EQ(owner, &window);
    EXPECT_EQ(dialog.parentWidget(), nullptr);  // handed back: the window's end never deletes it
    window.hide();
}

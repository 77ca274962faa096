/*
 * Drives a TransitionWindow through its slots, scroll bars, mouse and keyboard, then checks the
 * state it holds, the texts it shows and the pixels it paints. The fixture brings the window to
 * view 0 with a fresh activation before each test, so tests start from n = 50 and p = 0,50 and
 * change only what they study. State is read through one reference into the window, which shows
 * the effect of an action as soon as the slot returns. Painting is judged from grabbed images by
 * exact colour, and the CSV export by reading the written file back.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "distributions/TransitionDraw.h"
#include "distributions/TransitionWindow.h"
#include "export/export_helpers.h"
#include "frame/Help.h"
#include "frame/Widgets.h"
#include "toolkit/Format.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

const QRgb A = qRgb(51, 102, 204);
// The curve is counted in Crimson on views 0 and 1 and in Red on view 2, so a test must ask for
// the colour that belongs to the view on screen.
const QRgb Crimson = qRgb(255, 0, 102), Red = qRgb(255, 0, 0);

struct TransitionWindowTest : ::testing::Test {
    TransitionWindow window;
    // Bound to the window's own state, not a copy, and declared after window because members are
    // initialised in the order of their declaration.
    const TransitionState& s = window.State();

    // Activation resets n, p and the curve but keeps the view, so view 0 has to be chosen here
    // explicitly.
    void SetUp() override {
        window.onViewBoxClicked(0);
        window.onActivated();
    }
    // RGB32 reads back with full alpha, as qRgb builds its values, so pixels can be compared with
    // == and two grabs of the same painting are equal as images.
    static QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QImage Graph() { return Grab(window.graphBox); }
    // Pixels of a colour above the horizontal axis of views 2 and 3.
    int CurvePixels(QRgb colour) {
        // Grabbed once and then scanned. Only exact matches count, so a pixel blended with its
        // background is not part of the result.
        const QImage g = Graph();
        int n = 0;
        for (int y = 0; y < 493; ++y)
            for (int x = 0; x < g.width(); ++x) n += g.pixel(x, y) == colour;
        return n;
    }
    // The caption names what the next click will do: "zeichnen" while the curve is hidden,
    // "löschen" while it is drawn.
    QString CurveCaption() { return window.Action(QStringLiteral("Verteilungskurve"))->text(); }
};

}  // namespace

TEST_F(TransitionWindowTest, EveryOpeningResetsNPAndTheCurveButKeepsTheView) {
    // View, n, p and curve are all moved off their starting values first, so that each check after
    // the second activation can tell a reset from a value that never changed.
    window.onViewBoxClicked(2);
    window.nBar->setValue(77);
    window.pBar->setValue(63);
    window.onCurveToggled();
    window.onActivated();
    EXPECT_EQ(s.TransitionN, 50);
    EXPECT_EQ(s.TransitionP, 0.5f);
    EXPECT_EQ(s.TransitionCentreX, 502);
    EXPECT_EQ(window.nBar->value(), 50);
    EXPECT_EQ(window.pBar->value(), 50);
    EXPECT_EQ(window.nLabel->text(), QStringLiteral("n = 50"));
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,50"));
    EXPECT_EQ(FormatFixed(s.TransitionMu, 2, 7), "25,00");
    EXPECT_EQ(FormatFixed(s.TransitionSigma, 3, 7), "3,536");
    EXPECT_GT(s.TransitionTable[25], 0.11f);
    // The table was filled up to k = 77 before the reset, so this entry is zero only if the
    // refresh clears what lies beyond the new n.
    EXPECT_EQ(s.TransitionTable[51], 0.0f);
    EXPECT_FALSE(s.TransitionCurveVisible);
    EXPECT_EQ(CurveCaption(), QStringLiteral("Verteilungskurve zeichnen"));
    EXPECT_EQ(window.View(), TransitionView::ZScale);
    EXPECT_TRUE(window.viewButtons[2]->isChecked());
    EXPECT_EQ(window.nGroup->title(), QStringLiteral(" Anzahl (30–100) "));
    EXPECT_EQ(window.probabilityGroup->title(), QStringLiteral(" Wahrscheinlichkeit (0,30–0,70) "));
    // Looks at the painting as well as the flag: view 2 would show the curve in Red.
    EXPECT_EQ(CurvePixels(Red), 0);
}

TEST_F(TransitionWindowTest, LayoutMenuAndHelp) {
    EXPECT_EQ(window.Client()->size(), QSize(1016, 716));
    EXPECT_EQ(window.graphBox->geometry(), QRect(5, 150, 1005, 560));
    EXPECT_EQ(window.nBar->minimum(), 30);
    EXPECT_EQ(window.nBar->maximum(), 100);
    // The bar works in whole hundredths, so 30 to 70 stands for p = 0,30 to 0,70.
    EXPECT_EQ(window.pBar->minimum(), 30);
    EXPECT_EQ(window.pBar->maximum(), 70);
    EXPECT_EQ(window.nBar->singleStep(), 1);
    EXPECT_EQ(window.pBar->pageStep(), 10);
    EXPECT_EQ(window.distributionGroup->title(), QStringLiteral(" Verteilung "));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window.viewButtons[i]->geometry(), QRect(10, 20 + 19 * i, 16, 17));
        EXPECT_EQ(window.viewBoxes[i]->geometry(), QRect(5, 18 + 19 * i, 170, 19));
        EXPECT_TRUE(window.viewButtons[i]->text().isEmpty());
    }
    // Name and caption are joined per entry, so one comparison covers the order, the object names
    // and the texts of the menu bar.
    QStringList items;
    for (QAction* a : window.menuBar()->actions()) items << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(items, (QStringList{"menSchliessen=Schließen", "Formular=&Formular",
                                  "Verteilungskurve=Verteilungskurve zeichnen", "Erklaerung=&Erklärung (F1)"}));
    EXPECT_EQ(window.Action(QStringLiteral("Speichern"))->text(), QStringLiteral("S&peichern"));
    EXPECT_EQ(window.Action(QStringLiteral("Datei"))->text(), QStringLiteral("&JPG-Datei"));
    EXPECT_EQ(HelpContextFrom(window.nBar), HelpTopic::Transition);
    window.onHelp();
    EXPECT_EQ(HelpCurrentContext(), 104);
    // The help opened above must not outlive the window's turn in front, so deactivating closes
    // it.
    window.onDeactivated();
    EXPECT_FALSE(HelpIsOpen());
}

TEST_F(TransitionWindowTest, ScrollBarsSetNAndP) {
    window.nBar->setValue(100);
    window.pBar->setValue(70);
    EXPECT_EQ(window.nLabel->text(), QStringLiteral("n = 100"));
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,70"));
    EXPECT_EQ(FormatFixed(s.TransitionMu, 2, 7), "70,00");
    EXPECT_EQ(FormatFixed(s.TransitionSigma, 3, 7), "4,583");
    // The far tail is 0,7^100, about 3,2e-16, which a single still holds as a number above zero.
    EXPECT_GT(s.TransitionTable[100], 0.0f);
    window.pBar->setValue(30);
    EXPECT_EQ(window.pLabel->text(), QStringLiteral("p = 0,30"));
    window.nBar->setValue(30);
    // n fell from 100 to 30, so the first entry past the new n must have been cleared.
    EXPECT_EQ(s.TransitionTable[31], 0.0f);
    EXPECT_EQ(FormatFixed(s.TransitionMu, 2, 7), "9,00");
    // The arrow key moves the bar by its single step of 1, from 30 to 31, and has to reach the
    // state and the label just as setValue does.
    QTest::keyClick(window.nBar, Qt::Key_Right);
    EXPECT_EQ(s.TransitionN, 31);
    EXPECT_EQ(window.nLabel->text(), QStringLiteral("n = 31"));
}

TEST_F(TransitionWindowTest, CaptionBoxesAndRadioButtonsChooseTheView) {
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.isVisible(); }));
    // Kept as a reference: the heading must differ in view 1 and return to exactly this image when
    // view 0 is chosen again.
    const QImage heading1 = Grab(window.headingBox);
    QTest::mouseClick(window.viewBoxes[1], Qt::LeftButton, {}, QPoint(120, 9));
    EXPECT_TRUE(window.viewButtons[1]->isChecked());
    EXPECT_EQ(window.View(), TransitionView::MuFixed);
    EXPECT_EQ(Graph().pixel(492, 400), A);  // bar 25 of n = 50 at mu's column
    const QImage heading2 = Grab(window.headingBox);
    EXPECT_NE(heading1, heading2);
    // The caption of the chosen view repaints without changing anything.
    window.onViewBoxClicked(1);
    EXPECT_TRUE(window.viewButtons[1]->isChecked());
    EXPECT_EQ(Grab(window.headingBox), heading2);
    QTest::mouseClick(window.viewBoxes[2], Qt::LeftButton, {}, QPoint(60, 9));
    EXPECT_EQ(window.View(), TransitionView::ZScale);
    EXPECT_FALSE(window.viewButtons[1]->isChecked());
    // Clicks the radio button itself this time, the second way to a view beside the caption box.
    window.viewButtons[0]->click();
    EXPECT_EQ(window.View(), TransitionView::KScale);
    EXPECT_EQ(Grab(window.headingBox), heading1);
    EXPECT_EQ(Graph().pixel(345, 400), qRgb(85, 136, 238));  // bar 25 over the k scale
    window.close();
}

TEST_F(TransitionWindowTest, CurveIsKeptAcrossAChangeOfView) {
    EXPECT_EQ(CurvePixels(Crimson), 0);
    window.onCurveToggled();
    EXPECT_EQ(CurveCaption(), QStringLiteral("Verteilungskurve löschen"));
    // The threshold asks for a whole line of pixels, so a few stray ones of the same colour cannot
    // pass for a curve.
    EXPECT_GT(CurvePixels(Crimson), 300);
    window.onViewBoxClicked(2);
    EXPECT_TRUE(s.TransitionCurveVisible);
    EXPECT_GT(CurvePixels(Red), 300);
    window.onViewBoxClicked(1);
    EXPECT_GT(CurvePixels(Crimson), 300);
    window.onCurveToggled();
    EXPECT_EQ(CurveCaption(), QStringLiteral("Verteilungskurve zeichnen"));
    EXPECT_EQ(CurvePixels(Crimson), 0);
    // The curve was removed in view 1, and view 2 must not bring it back, since the flag is shared
    // by the views.
    window.onViewBoxClicked(2);
    EXPECT_EQ(CurvePixels(Red), 0);
}

TEST_F(TransitionWindowTest, MaximisesOnceAndClearsTheScreenFlag) {
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
    // The request is used up by the next activation: it maximises the window and clears the flag.
    window.SetMaximise(true);
    window.onActivated();
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(window.MaximiseRequested());  // windows opened later stay at their size
    EXPECT_EQ(window.graphBox->geometry(), QRect(5, 150, 1005, 560));
    window.onActivated();
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);  // the window keeps its state
    window.onActivated();
    EXPECT_FALSE(window.MaximiseRequested());
}

TEST_F(TransitionWindowTest, TableHoldsProbabilitiesTheirStandardisedHeightsAndZ) {
    testing_export::AnswerSave save;
    QTemporaryDir dir;
    // The answer carries no extension, while the file is read back as "Übergang.csv", so the
    // export has to append it.
    save.answer = dir.filePath(QStringLiteral("Übergang"));
    window.nBar->setValue(30);
    ASSERT_NE(window.Action(QStringLiteral("CsvDatei")), nullptr);
    EXPECT_TRUE(window.Action(QStringLiteral("CsvDatei"))->isEnabled());
    window.onSaveCsv();
    const auto rows = testing_export::ReadCsv(dir.filePath(QStringLiteral("Übergang.csv")));
    // One heading row and one row for each k from 0 to n, which makes 32 rows for n = 30.
    ASSERT_EQ(rows.size(), 1u + static_cast<size_t>(s.TransitionN) + 1u);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("k"), QStringLiteral("P(H = k)"), QStringLiteral("σ·P(H = k)"),
                                    QStringLiteral("z = (k − μ)/σ"), QStringLiteral("P(H ≤ k)"), QStringLiteral("P(H ≥ k)")}));
    const long double mu = s.TransitionMu, sigma = s.TransitionSigma;
    ASSERT_GT(sigma, 0);
    for (int k = 0; k <= s.TransitionN; ++k) {
        const QStringList& r = rows[static_cast<size_t>(k) + 1];
        EXPECT_EQ(testing_export::CsvValue(r[0]), k);
        // Narrowing the parsed value must give back the very same single, so the file needs enough
        // digits for an exact round trip.
        EXPECT_EQ(static_cast<float>(testing_export::CsvValue(r[1])), s.TransitionTable[static_cast<size_t>(k)]);
        // Computed from singles and written as singles.
        EXPECT_EQ(static_cast<float>(testing_export::CsvValue(r[2])),
                  static_cast<float>(sigma * s.TransitionTable[static_cast<size_t>(k)]));
        // With n = 30 and p = 0,5, mu is 15 and sigma about 2,739, so z runs from about -5,477 at
        // k = 0 through 0 at k = 15 to 5,477.
        EXPECT_EQ(static_cast<float>(testing_export::CsvValue(r[3])), static_cast<float>((k - mu) / sigma));
    }
}

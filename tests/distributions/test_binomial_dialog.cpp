/*
 * Drives a real binomial dialog by clicks, key presses and field texts, then reads back its
 * widgets and the state it works on. The fixture fills that state for n = 40 and p = 0,5 and shows
 * the dialog before a test body runs, so bounds range over 0 to 40 unless Use is called again.
 * Choices count from 1 while choiceButtons counts from 0. The last test runs a dialog of its own
 * modally, because first focus needs one not shown before.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "distributions/BinomialDialog.h"
#include "distributions/BinomialModel.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

struct Dialog : ::testing::Test {
    BinomialDialog dlg;
    BinomialState& s = dlg.State();

    // n and p have to be set before BinomialRefresh, which derives mu and sigma from them. The
    // result is invalidated because it belonged to the old values.
    void Use(int n, float p) {
        s.BinomialN = n;
        s.BinomialP = p;
        BinomialRefresh(s);
        s.BinomialResultValid = false;
    }
    void SetUp() override {
        Use(40, 0.5f);
        dlg.show();
        dlg.activateWindow();
        testing_ui::WaitFor([&] { return dlg.isVisible(); });
    }
    void TearDown() override { dlg.hide(); }
};

}  // namespace

// Derived events turn mu + m sigma into whole bounds. For n = 40, p = 0,5 mu is 20 and sigma 3,16:
// choice 4 takes 16,84 down to 16, while choice 6 takes it up to 17 and 23,16 down to 23. For n =
// 20, p = 0,3 choice 8 has -0,15 as its lower end and expects 0.
TEST_F(Dialog, DerivedBoundsAreWrittenOnSelection) {
    struct Case {
        int n;
        float p;
        int choice, lower, upper;
    };
    const Case cases[] = {{40, 0.5f, 4, 16, -1}, {40, 0.5f, 5, 23, -1}, {40, 0.5f, 6, 17, 23},
                          {40, 0.5f, 7, 14, 26}, {40, 0.5f, 8, 11, 29}, {20, 0.3f, 8, 0, 12},
                          {20, 0.2f, 8, 0, 9},   {100, 0.9f, 4, 86, -1}, {100, 0.9f, 6, 87, 93}};
    for (const Case& c : cases) {
        Use(c.n, c.p);
        // One-bound events must leave the upper bound alone, so choices 4 and 5 expect this -1
        // back.
        s.BinomialUpper = -1;
        dlg.choiceButtons[static_cast<size_t>(c.choice - 1)]->click();
        EXPECT_EQ(s.BinomialChoice, c.choice);
        EXPECT_EQ(s.BinomialLower, c.lower) << c.n << " " << c.p << " choice " << c.choice;
        EXPECT_EQ(s.BinomialUpper, c.upper) << c.n << " " << c.p << " choice " << c.choice;
        EXPECT_FALSE(s.BinomialResultValid);
    }
}

TEST_F(Dialog, FormulaBoxSelectsItsChoiceAndPanelsFollow) {
    // Box 6 belongs to choice 7, a derived event, so mu and sigma replace the bound fields.
    // Choices 3 and 1 below are entered events and bring them back.
    dlg.onChoiceBoxClicked(dlg.choiceBoxes[6]);
    EXPECT_TRUE(dlg.choiceButtons[6]->isChecked());
    EXPECT_EQ(s.BinomialChoice, 7);
    EXPECT_FALSE(dlg.boundsPanel->isVisible());
    EXPECT_FALSE(dlg.nPanel->isVisible());
    EXPECT_TRUE(dlg.muSigmaPanel->isVisible());
    EXPECT_TRUE(dlg.resultPanel->isVisible());
    dlg.choiceButtons[2]->click();
    EXPECT_TRUE(dlg.boundsPanel->isVisible());
    EXPECT_TRUE(dlg.upperField->isVisible());
    EXPECT_TRUE(dlg.upperLabel->isVisible());
    EXPECT_FALSE(dlg.muSigmaPanel->isVisible());
    dlg.choiceButtons[0]->click();
    EXPECT_FALSE(dlg.upperField->isVisible());
    EXPECT_EQ(dlg.nPanel->caption(), QStringLiteral("Anzahl: n = 40"));
}

TEST_F(Dialog, ChecksOfOkInTheirOrder) {
    struct Case {
        int choice;
        const char* lower;
        const char* upper;
        const char* message;
        bool focusUpper;
    };
    // With n = 40, 41 is out of range; 16 fails because it lies below the lower bound 17;
    // 99999999999 does not fit 32 bits and so counts as no number. If both fields are empty, the
    // lower one is reported. The quoted text stands between invisible direction isolates, U+2068
    // and U+2069, which the comparison includes.
    const Case cases[] = {
        {3, "", "", "Das Eingabefeld darf nicht leer sein.", false},
        {1, "41", "", "Die untere Grenze ist nicht im erlaubten Bereich.", false},
        {3, "17", "16", "Die obere Grenze ist nicht im erlaubten Bereich.", true},
        {3, "17", "", "Das Eingabefeld darf nicht leer sein.", true},
        {3, "5", "41", "Die obere Grenze ist nicht im erlaubten Bereich.", true},
        {2, "99999999999", "", "„\u206899999999999\u2069“ ist keine gültige ganze Zahl.", false},
    };
    for (const Case& c : cases) {
        dlg.choiceButtons[static_cast<size_t>(c.choice - 1)]->click();
        dlg.lowerField->setText(QString::fromUtf8(c.lower));
        dlg.upperField->setText(QString::fromUtf8(c.upper));
        QString title;
        QString message;
        testing_ui::AnswerNextMessage(&message, &title);
        dlg.okButton->click();
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.lower << "/" << c.upper;
        EXPECT_EQ(title, QStringLiteral("Fehler"));
        EXPECT_FALSE(s.BinomialResultValid);
        EXPECT_TRUE(dlg.isVisible());
        // Focus must land on the field at fault. The dialog's own focusWidget() tells this even
        // while its window is not active.
        EXPECT_EQ(dlg.focusWidget() == dlg.upperField, c.focusUpper) << c.lower << "/" << c.upper;
    }
}

// The limits are inclusive: 0 and n = 40 pass, and so does an upper bound equal to the lower one.
TEST_F(Dialog, AcceptedBounds) {
    const std::tuple<int, const char*, const char*, int, int> cases[] = {
        {3, "17", "17", 17, 17}, {1, "40", "", 40, -1}, {2, "0", "", 0, -1}};
    for (auto [choice, lower, upper, l, u] : cases) {
        dlg.show();
        s.BinomialUpper = -1;
        s.BinomialResultValid = false;
        dlg.choiceButtons[static_cast<size_t>(choice - 1)]->click();
        dlg.lowerField->setText(QString::fromUtf8(lower));
        dlg.upperField->setText(QString::fromUtf8(upper));
        dlg.okButton->click();
        EXPECT_TRUE(s.BinomialResultValid) << lower;
        EXPECT_EQ(s.BinomialLower, l);
        EXPECT_EQ(s.BinomialUpper, u);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST_F(Dialog, KeptChoiceIsDerivedAgainForTheNewN) {
    dlg.choiceButtons[3]->click();
    dlg.okButton->click();
    EXPECT_EQ(s.BinomialLower, 16);
    // mu - sigma moves from 16,84 to 30 - 3,87 = 26,13. No choice is clicked again, so the 26 must
    // come from reopening or from OK.
    Use(60, 0.5f);
    dlg.show();
    dlg.okButton->click();
    EXPECT_EQ(s.BinomialLower, 26);
    EXPECT_TRUE(s.BinomialResultValid);
}

TEST_F(Dialog, EveryWayOutWithoutOkClearsTheResult) {
    const std::function<void()> ways[] = {
        [&] { dlg.cancelButton->click(); },
        [&] { testing_ui::KeyClick(dlg.lowerField, Qt::Key_Escape); },
        [&] { dlg.close(); },
    };
    for (const auto& leave : ways) {
        dlg.show();
        dlg.choiceButtons[0]->click();
        // Set last, so that only the way out can have cleared it.
        s.BinomialResultValid = true;
        leave();
        EXPECT_FALSE(s.BinomialResultValid);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST_F(Dialog, BoundFieldsTakeDigitsOnlyAndEnterMovesOn) {
    using testing_ui::KeyClick;
    dlg.choiceButtons[2]->click();
    dlg.lowerField->clear();
    dlg.lowerField->setFocus();
    QTest::keyClicks(dlg.lowerField, "1a2-B 3");
    EXPECT_EQ(dlg.lowerField->text(), QStringLiteral("123"));
    KeyClick(dlg.lowerField, Qt::Key_Backspace);
    EXPECT_EQ(dlg.lowerField->text(), QStringLiteral("12"));
    dlg.lowerField->setCursorPosition(0);
    KeyClick(dlg.lowerField, Qt::Key_Delete);
    EXPECT_EQ(dlg.lowerField->text(), QStringLiteral("2"));
    KeyClick(dlg.lowerField, Qt::Key_End);
    QTest::keyClicks(dlg.lowerField, "0");
    ASSERT_EQ(dlg.lowerField->text(), QStringLiteral("20"));  // 120 would end in an error box below
    KeyClick(dlg.lowerField, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.upperField);
    EXPECT_TRUE(dlg.isVisible());
    // With one bound there is no upper field to move to, so Enter leads straight to OK. Qt has
    // separate codes for Return and the keypad's Enter; both are tried.
    dlg.choiceButtons[0]->click();
    dlg.lowerField->setFocus();
    KeyClick(dlg.lowerField, Qt::Key_Enter);
    EXPECT_EQ(dlg.focusWidget(), dlg.okButton);
    s.BinomialResultValid = false;
    KeyClick(dlg.okButton, Qt::Key_Return);  // Enter on OK presses it
    EXPECT_TRUE(s.BinomialResultValid);
    EXPECT_EQ(s.BinomialLower, 20);
}

// Opened for the first time, the dialog takes typed digits in the lower bound
// at once; with a derived choice kept there is no field to type into.
TEST(DialogOpening, TypingGoesIntoTheLowerBoundAtOnce) {
    BinomialDialog fresh;
    fresh.State().BinomialN = 40;
    QWidget* focused = nullptr;
    QString typed;
    // Registered before exec(), which blocks until the dialog closes; the reject() in the handler
    // ends it.
    testing_ui::OnNext<BinomialDialog>([&](BinomialDialog* d) {
        testing_ui::WaitFor([&] { return QApplication::focusWidget() == d->lowerField; }, 2000);
        focused = QApplication::focusWidget();
        // Typed into whatever has the focus, so a wrong first focus also shows in the text.
        if (focused) QTest::keyClicks(focused, "17");
        typed = d->lowerField->text();
        d->reject();
    });
    fresh.exec();
    EXPECT_EQ(focused, fresh.lowerField);
    EXPECT_EQ(typed, QStringLiteral("17"));

    // Reopened with choice 6 kept: the bound fields are hidden and keep no focus.
    fresh.choiceButtons[5]->click();
    testing_ui::OnNext<BinomialDialog>([&](BinomialDialog* d) {
        testing_ui::WaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000);
        focused = QApplication::focusWidget();
        d->reject();
    });
    fresh.exec();
    EXPECT_NE(focused, fresh.lowerField);
    EXPECT_EQ(fresh.lowerField->text(), QStringLiteral("17"));
}

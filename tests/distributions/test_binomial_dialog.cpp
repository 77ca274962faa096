#include <gtest/gtest.h>

#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "distributions/BinomialDlgU.h"
#include "distributions/BinomialModel.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

struct Dialog : ::testing::Test {
    TfrmBinomialDlg dlg;
    BinomialState& s = dlg.State();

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
        s.BinomialUpper = -1;
        dlg.R[static_cast<size_t>(c.choice - 1)]->click();
        EXPECT_EQ(s.BinomialChoice, c.choice);
        EXPECT_EQ(s.BinomialLower, c.lower) << c.n << " " << c.p << " choice " << c.choice;
        EXPECT_EQ(s.BinomialUpper, c.upper) << c.n << " " << c.p << " choice " << c.choice;
        EXPECT_FALSE(s.BinomialResultValid);
    }
}

TEST_F(Dialog, FormulaBoxSelectsItsChoiceAndPanelsFollow) {
    dlg.pntRClick(dlg.pntR[6]);
    EXPECT_TRUE(dlg.R[6]->isChecked());
    EXPECT_EQ(s.BinomialChoice, 7);
    EXPECT_FALSE(dlg.pnlGrenzen->isVisible());
    EXPECT_FALSE(dlg.pnlN->isVisible());
    EXPECT_TRUE(dlg.pnlMS->isVisible());
    EXPECT_TRUE(dlg.pnlP->isVisible());
    dlg.R[2]->click();
    EXPECT_TRUE(dlg.pnlGrenzen->isVisible());
    EXPECT_TRUE(dlg.edtO->isVisible());
    EXPECT_TRUE(dlg.lblO->isVisible());
    EXPECT_FALSE(dlg.pnlMS->isVisible());
    dlg.R[0]->click();
    EXPECT_FALSE(dlg.edtO->isVisible());
    EXPECT_EQ(dlg.pnlN->caption(), QStringLiteral("Anzahl: n = 40"));
}

TEST_F(Dialog, ChecksOfOkInTheirOrder) {
    struct Case {
        int choice;
        const char* lower;
        const char* upper;
        const char* message;
        bool focusUpper;
    };
    const Case cases[] = {
        {3, "", "", "Das Eingabefeld darf nicht leer sein.", false},
        {1, "41", "", "Die untere Grenze ist nicht im erlaubten Bereich.", false},
        {3, "17", "16", "Die obere Grenze ist nicht im erlaubten Bereich.", true},
        {3, "17", "", "Das Eingabefeld darf nicht leer sein.", true},
        {3, "5", "41", "Die obere Grenze ist nicht im erlaubten Bereich.", true},
        {2, "99999999999", "", "„\u206899999999999\u2069“ ist keine gültige ganze Zahl.", false},
    };
    for (const Case& c : cases) {
        dlg.R[static_cast<size_t>(c.choice - 1)]->click();
        dlg.edtU->setText(QString::fromUtf8(c.lower));
        dlg.edtO->setText(QString::fromUtf8(c.upper));
        QString title;
        QString message;
        testing_ui::AnswerNextMessage(&message, &title);
        dlg.btnOk->click();
        EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.lower << "/" << c.upper;
        EXPECT_EQ(title, QStringLiteral("Fehler"));
        EXPECT_FALSE(s.BinomialResultValid);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.focusWidget() == dlg.edtO, c.focusUpper) << c.lower << "/" << c.upper;
    }
}

TEST_F(Dialog, AcceptedBounds) {
    const std::tuple<int, const char*, const char*, int, int> cases[] = {
        {3, "17", "17", 17, 17}, {1, "40", "", 40, -1}, {2, "0", "", 0, -1}};
    for (auto [choice, lower, upper, l, u] : cases) {
        dlg.show();
        s.BinomialUpper = -1;
        s.BinomialResultValid = false;
        dlg.R[static_cast<size_t>(choice - 1)]->click();
        dlg.edtU->setText(QString::fromUtf8(lower));
        dlg.edtO->setText(QString::fromUtf8(upper));
        dlg.btnOk->click();
        EXPECT_TRUE(s.BinomialResultValid) << lower;
        EXPECT_EQ(s.BinomialLower, l);
        EXPECT_EQ(s.BinomialUpper, u);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST_F(Dialog, KeptChoiceIsDerivedAgainForTheNewN) {
    dlg.R[3]->click();
    dlg.btnOk->click();
    EXPECT_EQ(s.BinomialLower, 16);
    Use(60, 0.5f);
    dlg.show();
    dlg.btnOk->click();
    EXPECT_EQ(s.BinomialLower, 26);
    EXPECT_TRUE(s.BinomialResultValid);
}

TEST_F(Dialog, EveryWayOutWithoutOkClearsTheResult) {
    const std::function<void()> ways[] = {
        [&] { dlg.btnAbbrechen->click(); },
        [&] { testing_ui::KeyClick(dlg.edtU, Qt::Key_Escape); },
        [&] { dlg.close(); },
    };
    for (const auto& leave : ways) {
        dlg.show();
        dlg.R[0]->click();
        s.BinomialResultValid = true;
        leave();
        EXPECT_FALSE(s.BinomialResultValid);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST_F(Dialog, BoundFieldsTakeDigitsOnlyAndEnterMovesOn) {
    using testing_ui::KeyClick;
    dlg.R[2]->click();
    dlg.edtU->clear();
    dlg.edtU->setFocus();
    QTest::keyClicks(dlg.edtU, "1a2-B 3");
    EXPECT_EQ(dlg.edtU->text(), QStringLiteral("123"));
    KeyClick(dlg.edtU, Qt::Key_Backspace);
    EXPECT_EQ(dlg.edtU->text(), QStringLiteral("12"));
    dlg.edtU->setCursorPosition(0);
    KeyClick(dlg.edtU, Qt::Key_Delete);
    EXPECT_EQ(dlg.edtU->text(), QStringLiteral("2"));
    KeyClick(dlg.edtU, Qt::Key_End);
    QTest::keyClicks(dlg.edtU, "0");
    ASSERT_EQ(dlg.edtU->text(), QStringLiteral("20"));  // 120 would end in an error box below
    KeyClick(dlg.edtU, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.edtO);
    EXPECT_TRUE(dlg.isVisible());
    dlg.R[0]->click();
    dlg.edtU->setFocus();
    KeyClick(dlg.edtU, Qt::Key_Enter);
    EXPECT_EQ(dlg.focusWidget(), dlg.btnOk);
    s.BinomialResultValid = false;
    KeyClick(dlg.btnOk, Qt::Key_Return);  // Enter on OK presses it
    EXPECT_TRUE(s.BinomialResultValid);
    EXPECT_EQ(s.BinomialLower, 20);
}

// Opened for the first time, the dialog takes typed digits in the lower bound
// at once; with a derived choice kept there is no field to type into.
TEST(DialogOpening, TypingGoesIntoTheLowerBoundAtOnce) {
    TfrmBinomialDlg fresh;
    fresh.State().BinomialN = 40;
    QWidget* focused = nullptr;
    QString typed;
    testing_ui::OnNext<TfrmBinomialDlg>([&](TfrmBinomialDlg* d) {
        testing_ui::WaitFor([&] { return QApplication::focusWidget() == d->edtU; }, 2000);
        focused = QApplication::focusWidget();
        if (focused) QTest::keyClicks(focused, "17");
        typed = d->edtU->text();
        d->reject();
    });
    fresh.exec();
    EXPECT_EQ(focused, fresh.edtU);
    EXPECT_EQ(typed, QStringLiteral("17"));

    // Reopened with choice 6 kept: the bound fields are hidden and keep no focus.
    fresh.R[5]->click();
    testing_ui::OnNext<TfrmBinomialDlg>([&](TfrmBinomialDlg* d) {
        testing_ui::WaitFor([&] { return QApplication::focusWidget() != nullptr; }, 2000);
        focused = QApplication::focusWidget();
        d->reject();
    });
    fresh.exec();
    EXPECT_NE(focused, fresh.edtU);
    EXPECT_EQ(fresh.edtU->text(), QStringLiteral("17"));
}

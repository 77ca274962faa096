#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "distributions/NormalDlgU.h"
#include "distributions/NormalModel.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

struct NormalDialog : ::testing::Test {
    TfrmNormalDlg dlg;
    NormalState& s = dlg.State();

    void SetUp() override {
        s = NormalState{};
        s.NormalN = 500;
        s.NormalP = 0.5f;
        NormalRecomputeMuSigma(s);
        Open();
    }
    void Open() {
        dlg.show();
        dlg.activateWindow();
        testing_ui::WaitFor([&] { return dlg.isVisible(); });
    }
    void TearDown() override { dlg.hide(); }
    void Choose(int i) { dlg.R[static_cast<size_t>(i - 1)]->click(); }
    // Whether the z box shows any text (maroon pixels).
    bool ZBoxShowsText() {
        const QImage image = dlg.pntZ->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(128, 0, 0)) return true;
        return false;
    }
};

}  // namespace

TEST_F(NormalDialog, Layout) {
    const std::pair<const char*, QRect> boxes[] = {
        {"grpWahr", {6, 8, 260, 390}},       {"pnlN", {280, 16, 260, 40}},     {"pnlGrenzen", {280, 80, 260, 80}},
        {"pnlZ", {280, 216, 260, 40}},       {"pnlP", {280, 270, 260, 41}},    {"btnAbbrechen", {280, 362, 120, 35}},
        {"btnOk", {418, 362, 120, 35}},      {"edtU", {18, 40, 100, 27}},      {"edtO", {144, 40, 100, 27}},
        {"lblU", {8, 8, 113, 25}},           {"lblO", {136, 8, 113, 25}},      {"pntR6", {11, 255, 230, 30}},
        {"R8", {14, 348, 17, 25}},           {"pntAnzeige", {2, 2, 256, 36}},  {"bevR3", {8, 115, 240, 40}},
    };
    for (const auto& [name, rect] : boxes) {
        auto* w = dlg.findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->geometry(), rect) << name;
    }
    EXPECT_EQ(dlg.size(), QSize(547, 403));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Berechnung von Wahrscheinlichkeiten"));
    EXPECT_EQ(dlg.lblU->text(), QStringLiteral("Linke Grenze"));
    EXPECT_EQ(dlg.lblO->text(), QStringLiteral("Rechte Grenze"));
}

TEST_F(NormalDialog, TypingKeepsZCurrent) {
    Choose(1);
    EXPECT_EQ(dlg.focusWidget(), dlg.edtU);
    QTest::keyClicks(dlg.edtU, "240");
    EXPECT_NEAR(s.NormalZ1, -0.8944272f, 1e-6f);
    dlg.edtU->setText(QStringLiteral("260"));
    EXPECT_NEAR(s.NormalZ1, 0.8944272f, 1e-6f);
    dlg.edtU->setText(QStringLiteral("abc"));  // no number: no new z, no report
    EXPECT_NEAR(s.NormalZ1, 0.8944272f, 1e-6f);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(s.NormalResultValid);
}

TEST_F(NormalDialog, ChoiceThreeHandsBackItsBoundsAndZ) {
    Choose(3);
    dlg.edtU->setText(QStringLiteral("230"));
    dlg.edtO->setText(QStringLiteral("270"));
    dlg.btnOk->click();
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_EQ(s.NormalChoice, 3);
    EXPECT_EQ(s.NormalLower, 230);
    EXPECT_EQ(s.NormalUpper, 270);
    EXPECT_FLOAT_EQ(s.NormalZ1, -1.7888544f);
    EXPECT_FLOAT_EQ(s.NormalZ2, 1.7888544f);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(NormalDialog, SelectingAChoiceClearsTheFieldsAndSetsPanels) {
    Choose(1);
    dlg.edtU->setText(QStringLiteral("240"));
    EXPECT_TRUE(ZBoxShowsText());
    Choose(2);
    EXPECT_TRUE(dlg.edtU->text().isEmpty());
    EXPECT_FALSE(ZBoxShowsText());
    dlg.edtU->setText(QStringLiteral("12x"));
    EXPECT_FALSE(ZBoxShowsText());
    EXPECT_EQ(s.NormalChoice, 2);
    EXPECT_TRUE(dlg.pnlGrenzen->isVisible());
    EXPECT_FALSE(dlg.pnlP->isVisible());
    EXPECT_FALSE(dlg.edtO->isVisible());
    Choose(3);
    dlg.edtO->setText(QStringLiteral("270"));
    EXPECT_TRUE(dlg.edtO->isVisible());
    EXPECT_TRUE(dlg.lblO->isVisible());
    Choose(3);
    EXPECT_TRUE(dlg.edtO->text().isEmpty());
    dlg.pntRClick(dlg.pntR[6]);  // the formula box selects its choice
    EXPECT_TRUE(dlg.R[6]->isChecked());
    EXPECT_EQ(s.NormalChoice, 7);
    EXPECT_EQ(s.NormalZ1, -2.0f);
    EXPECT_EQ(s.NormalZ2, 2.0f);
    EXPECT_FALSE(dlg.pnlGrenzen->isVisible());
    EXPECT_TRUE(dlg.pnlP->isVisible());
    EXPECT_TRUE(dlg.pnlN->isVisible());
    EXPECT_TRUE(dlg.pnlZ->isVisible());
    // A real click on a formula box.
    QTest::mouseClick(dlg.pntR[4], Qt::LeftButton, {}, QPoint(100, 15));
    EXPECT_TRUE(dlg.R[4]->isChecked());
    EXPECT_EQ(s.NormalChoice, 5);
    EXPECT_EQ(s.NormalZ1, 1.0f);
}

TEST_F(NormalDialog, ChecksOfOkInTheirOrder) {
    struct Case {
        int choice;
        const char* lower;
        const char* upper;
        const char* message;
        bool focusUpper;
    };
    const Case cases[] = {
        {1, "", "", "Das Eingabefeld darf nicht leer sein.", false},
        {1, "501", "", "Die untere Grenze ist nicht im erlaubten Bereich.", false},
        {2, "-1", "", "Die untere Grenze ist nicht im erlaubten Bereich.", false},
        {3, "", "5", "Das Eingabefeld darf nicht leer sein.", false},
        {3, "240", "", "Das Eingabefeld darf nicht leer sein.", true},
        {3, "240", "240", "Die obere Grenze ist nicht im erlaubten Bereich.", true},
        {3, "240", "239", "Die obere Grenze ist nicht im erlaubten Bereich.", true},
        {3, "240", "501", "Die obere Grenze ist nicht im erlaubten Bereich.", true},
        {1, "abc", "", "„\u2068abc\u2069“ ist keine gültige ganze Zahl.", false},
        {1, "-", "", "„\u2068-\u2069“ ist keine gültige ganze Zahl.", false},
        {2, "99999999999", "", "„\u206899999999999\u2069“ ist keine gültige ganze Zahl.", false},
        {3, "240", "x1", "„\u2068x1\u2069“ ist keine gültige ganze Zahl.", true},
    };
    for (bool validBefore : {false, true}) {
        for (const Case& c : cases) {
            Choose(c.choice);
            dlg.edtU->setText(QString::fromUtf8(c.lower));
            dlg.edtO->setText(QString::fromUtf8(c.upper));
            s.NormalResultValid = validBefore;
            QString title, message;
            testing_ui::AnswerNextMessage(&message, &title);
            dlg.btnOk->click();
            EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.lower << "/" << c.upper;
            EXPECT_EQ(title, QStringLiteral("Fehler"));
            EXPECT_EQ(s.NormalResultValid, validBefore);  // a failed check leaves the flag
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.focusWidget(), c.focusUpper ? dlg.edtO : dlg.edtU) << c.lower << "/" << c.upper;
        }
    }
}

TEST_F(NormalDialog, AcceptedBoundsAtTheEdges) {
    const std::tuple<int, const char*, const char*, int, int> cases[] = {
        {1, "0", "", 0, -7}, {2, "500", "", 500, -7}, {3, "0", "1", 0, 1}, {3, "+499", "500", 499, 500}};
    for (auto [choice, lower, upper, l, u] : cases) {
        Open();
        s.NormalUpper = -7;
        Choose(choice);
        dlg.edtU->setText(QString::fromUtf8(lower));
        dlg.edtO->setText(QString::fromUtf8(upper));
        dlg.btnOk->click();
        EXPECT_TRUE(s.NormalResultValid) << lower;
        EXPECT_EQ(s.NormalLower, l);
        EXPECT_EQ(s.NormalUpper, u);
        EXPECT_FLOAT_EQ(s.NormalZ1, StandardZ(l, 250, s.NormalSigma));
    }
}

TEST_F(NormalDialog, KeptDerivedChoiceHandsBackItsZAgain) {
    Choose(4);
    dlg.btnOk->click();
    EXPECT_EQ(s.NormalZ1, -1.0f);
    Open();  // activation clears z
    EXPECT_EQ(s.NormalZ1, 0.0f);
    EXPECT_EQ(s.NormalZ2, 0.0f);
    dlg.btnOk->click();
    EXPECT_EQ(s.NormalZ1, -1.0f);
    EXPECT_TRUE(s.NormalResultValid);
    Open();
    Choose(8);
    Open();
    dlg.btnOk->click();
    EXPECT_EQ(s.NormalZ1, -3.0f);
    EXPECT_EQ(s.NormalZ2, 3.0f);
    EXPECT_EQ(s.NormalChoice, 8);
}

TEST_F(NormalDialog, ActivationKeepsTheLeftFieldAndFocusesIt) {
    Choose(1);
    dlg.edtU->setText(QStringLiteral("240"));
    dlg.hide();
    Open();
    EXPECT_EQ(dlg.edtU->text(), QStringLiteral("240"));
    EXPECT_TRUE(testing_ui::WaitFor([&] { return dlg.focusWidget() == dlg.edtU; }));
    Choose(3);
    dlg.edtU->setText(QStringLiteral("1"));
    dlg.edtO->setText(QStringLiteral("2"));
    dlg.hide();
    Open();
    EXPECT_EQ(dlg.edtO->text(), QStringLiteral("2"));  // kept for choice 3
    Choose(2);
    dlg.edtO->setText(QStringLiteral("2"));
    dlg.hide();
    Open();
    EXPECT_TRUE(dlg.edtO->text().isEmpty());  // cleared for any other choice
}

TEST_F(NormalDialog, EveryWayOutWithoutOkClearsTheResult) {
    const std::function<void()> ways[] = {
        [&] { dlg.btnAbbrechen->click(); },
        [&] { QTest::keyClick(dlg.edtU, Qt::Key_Escape); },
        [&] { dlg.close(); },
    };
    for (const auto& leave : ways) {
        Open();
        Choose(1);
        s.NormalResultValid = true;
        leave();
        EXPECT_FALSE(s.NormalResultValid);
        EXPECT_FALSE(dlg.isVisible());
    }
}

TEST_F(NormalDialog, EnterMovesOnAndPressesButtons) {
    Choose(3);
    dlg.edtU->setFocus();
    QTest::keyClick(dlg.edtU, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.edtO);
    QTest::keyClick(dlg.edtO, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.R[2]);  // after the bound fields: the selected choice
    Choose(1);
    QTest::keyClick(dlg.edtU, Qt::Key_Enter);
    EXPECT_EQ(dlg.focusWidget(), dlg.R[0]);
    EXPECT_TRUE(dlg.isVisible());
    // The fields take any character.
    dlg.edtU->setFocus();
    QTest::keyClicks(dlg.edtU, "a-1");
    EXPECT_EQ(dlg.edtU->text(), QStringLiteral("a-1"));
    Choose(6);
    dlg.btnOk->setFocus();
    QTest::keyClick(dlg.btnOk, Qt::Key_Return);
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_FALSE(dlg.isVisible());
}

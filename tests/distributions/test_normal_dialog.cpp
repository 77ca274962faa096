/*
 * Drives the dialog for normal probabilities through its widgets and reads the outcome from the
 * NormalState it exposes. A choice from 1 to 8 decides which fields are shown; choosing or typing
 * a number updates z at once, an accepted OK sets NormalResultValid, and leaving the dialog
 * otherwise clears it. Activation resets z to 0 but keeps the choice, so OK has to work z out
 * again. The numbers rest on n = 500 and p = 0,5: mu is 250 and sigma the root of 125, about
 * 11,1803.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "distributions/NormalDialog.h"
#include "distributions/NormalModel.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// s is a reference into dlg, so dlg has to be declared first, and assigning a fresh NormalState in
// SetUp resets the dialog's own state. This comes before Open, so the dialog is activated with the
// mu and sigma of the test.
struct NormalDialogTest : ::testing::Test {
    NormalDialog dlg;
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
    // Choices count from 1, buttons from 0. click() emits clicked even on a button that is already
    // checked.
    void Choose(int i) { dlg.choiceButtons[static_cast<size_t>(i - 1)]->click(); }
    // Whether the z box shows any text (maroon pixels).
    bool ZBoxShowsText() {
        // RGB32 pixels are opaque and so compare equal to qRgb(128, 0, 0). Text drawn only in
        // blended shades would not be found.
        const QImage image = dlg.zBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(128, 0, 0)) return true;
        return false;
    }
};

}  // namespace

TEST_F(NormalDialogTest, Layout) {
    // geometry() is relative to the parent widget, so the rectangles of nested widgets are not in
    // dialog coordinates.
    const std::pair<const char*, QRect> boxes[] = {
        {"probabilityGroup", {6, 8, 260, 390}},       {"nPanel", {280, 16, 260, 40}},     {"boundsPanel", {280, 80, 260, 80}},
        {"zPanel", {280, 216, 260, 40}},       {"resultPanel", {280, 270, 260, 41}},    {"cancelButton", {280, 362, 120, 35}},
        {"okButton", {418, 362, 120, 35}},      {"lowerField", {18, 40, 100, 27}},      {"upperField", {144, 40, 100, 27}},
        {"lowerLabel", {8, 8, 113, 25}},           {"upperLabel", {136, 8, 113, 25}},      {"pntR6", {11, 255, 230, 30}},
        {"R8", {14, 348, 17, 25}},           {"boundsBox", {2, 2, 256, 36}},  {"bevR3", {8, 115, 240, 40}},
    };
    for (const auto& [name, rect] : boxes) {
        auto* w = dlg.findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->geometry(), rect) << name;
    }
    EXPECT_EQ(dlg.size(), QSize(547, 403));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Berechnung von Wahrscheinlichkeiten"));
    EXPECT_EQ(dlg.lowerLabel->text(), QStringLiteral("Linke Grenze"));
    EXPECT_EQ(dlg.upperLabel->text(), QStringLiteral("Rechte Grenze"));
}

// z is (k - mu) / sigma without a continuity correction: (240 - 250) / 11,1803 = -0,8944. setText
// does not emit textEdited, so the update has to follow changes made by the program as well as
// typed ones.
TEST_F(NormalDialogTest, TypingKeepsZCurrent) {
    Choose(1);
    EXPECT_EQ(dlg.focusWidget(), dlg.lowerField);
    QTest::keyClicks(dlg.lowerField, "240");
    EXPECT_NEAR(s.NormalZ1, -0.8944272f, 1e-6f);
    dlg.lowerField->setText(QStringLiteral("260"));
    EXPECT_NEAR(s.NormalZ1, 0.8944272f, 1e-6f);
    dlg.lowerField->setText(QStringLiteral("abc"));  // no number: no new z, no report
    EXPECT_NEAR(s.NormalZ1, 0.8944272f, 1e-6f);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(s.NormalResultValid);
}

TEST_F(NormalDialogTest, ChoiceThreeHandsBackItsBoundsAndZ) {
    Choose(3);
    dlg.lowerField->setText(QStringLiteral("230"));
    dlg.upperField->setText(QStringLiteral("270"));
    dlg.okButton->click();
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_EQ(s.NormalChoice, 3);
    EXPECT_EQ(s.NormalLower, 230);
    EXPECT_EQ(s.NormalUpper, 270);
    EXPECT_FLOAT_EQ(s.NormalZ1, -1.7888544f);
    EXPECT_FLOAT_EQ(s.NormalZ2, 1.7888544f);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(NormalDialogTest, SelectingAChoiceClearsTheFieldsAndSetsPanels) {
    Choose(1);
    dlg.lowerField->setText(QStringLiteral("240"));
    EXPECT_TRUE(ZBoxShowsText());
    Choose(2);
    EXPECT_TRUE(dlg.lowerField->text().isEmpty());
    EXPECT_FALSE(ZBoxShowsText());
    // A parser that took the leading 12 and dropped the x would put a z into the box here.
    dlg.lowerField->setText(QStringLiteral("12x"));
    EXPECT_FALSE(ZBoxShowsText());
    EXPECT_EQ(s.NormalChoice, 2);
    EXPECT_TRUE(dlg.boundsPanel->isVisible());
    EXPECT_FALSE(dlg.resultPanel->isVisible());
    EXPECT_FALSE(dlg.upperField->isVisible());
    Choose(3);
    dlg.upperField->setText(QStringLiteral("270"));
    EXPECT_TRUE(dlg.upperField->isVisible());
    EXPECT_TRUE(dlg.upperLabel->isVisible());
    // Clicking the checked choice again must clear the fields too, so the clearing cannot hang on
    // a change of the checked button.
    Choose(3);
    EXPECT_TRUE(dlg.upperField->text().isEmpty());
    // Index 6 is choice 7, whose z values are fixed at -2 and 2, so no bounds panel is needed.
    dlg.onChoiceBoxClicked(dlg.choiceBoxes[6]);  // the formula box selects its choice
    EXPECT_TRUE(dlg.choiceButtons[6]->isChecked());
    EXPECT_EQ(s.NormalChoice, 7);
    EXPECT_EQ(s.NormalZ1, -2.0f);
    EXPECT_EQ(s.NormalZ2, 2.0f);
    EXPECT_FALSE(dlg.boundsPanel->isVisible());
    EXPECT_TRUE(dlg.resultPanel->isVisible());
    EXPECT_TRUE(dlg.nPanel->isVisible());
    EXPECT_TRUE(dlg.zPanel->isVisible());
    // A real click on a formula box.
    QTest::mouseClick(dlg.choiceBoxes[4], Qt::LeftButton, {}, QPoint(100, 15));
    EXPECT_TRUE(dlg.choiceButtons[4]->isChecked());
    EXPECT_EQ(s.NormalChoice, 5);
    EXPECT_EQ(s.NormalZ1, 1.0f);
}

TEST_F(NormalDialogTest, ChecksOfOkInTheirOrder) {
    struct Case {
        int choice;
        const char* lower;
        const char* upper;
        const char* message;
        bool focusUpper;
    };
    // A lower bound must lie in 0 to n = 500; for choice 3 the upper one must also be greater than
    // the lower, so 240/240 fails. The field at fault gets the focus. 99999999999 does not fit
    // into 32 bits and is reported as no integer, not as out of range. U+2068 and U+2069 in the
    // messages isolate the writing direction of the typed text from the sentence around it.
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
            dlg.lowerField->setText(QString::fromUtf8(c.lower));
            dlg.upperField->setText(QString::fromUtf8(c.upper));
            // Both starting values are needed: a failed check that wrongly set or cleared the flag
            // would go unnoticed with one of them.
            s.NormalResultValid = validBefore;
            QString title, message;
            // Prepared before the click, because title and message are read as soon as click()
            // returns.
            testing_ui::AnswerNextMessage(&message, &title);
            dlg.okButton->click();
            EXPECT_EQ(message, QString::fromUtf8(c.message)) << c.lower << "/" << c.upper;
            EXPECT_EQ(title, QStringLiteral("Fehler"));
            EXPECT_EQ(s.NormalResultValid, validBefore);  // a failed check leaves the flag
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(dlg.focusWidget(), c.focusUpper ? dlg.upperField : dlg.lowerField) << c.lower << "/" << c.upper;
        }
    }
}

TEST_F(NormalDialogTest, AcceptedBoundsAtTheEdges) {
    // The edges 0 and 500 are allowed themselves, and a leading plus sign is accepted. The -7
    // marks an upper bound that choices 1 and 2 leave untouched.
    const std::tuple<int, const char*, const char*, int, int> cases[] = {
        {1, "0", "", 0, -7}, {2, "500", "", 500, -7}, {3, "0", "1", 0, 1}, {3, "+499", "500", 499, 500}};
    for (auto [choice, lower, upper, l, u] : cases) {
        Open();
        s.NormalUpper = -7;
        Choose(choice);
        dlg.lowerField->setText(QString::fromUtf8(lower));
        dlg.upperField->setText(QString::fromUtf8(upper));
        dlg.okButton->click();
        EXPECT_TRUE(s.NormalResultValid) << lower;
        EXPECT_EQ(s.NormalLower, l);
        EXPECT_EQ(s.NormalUpper, u);
        EXPECT_FLOAT_EQ(s.NormalZ1, StandardZ(l, 250, s.NormalSigma));
    }
}

// Derived choices take z from the choice, not from a field. If OK did not set it again, the
// reopened dialog would hand back 0 for choice 4 instead of -1.
TEST_F(NormalDialogTest, KeptDerivedChoiceHandsBackItsZAgain) {
    Choose(4);
    dlg.okButton->click();
    EXPECT_EQ(s.NormalZ1, -1.0f);
    Open();  // activation clears z
    EXPECT_EQ(s.NormalZ1, 0.0f);
    EXPECT_EQ(s.NormalZ2, 0.0f);
    dlg.okButton->click();
    EXPECT_EQ(s.NormalZ1, -1.0f);
    EXPECT_TRUE(s.NormalResultValid);
    Open();
    Choose(8);
    Open();
    dlg.okButton->click();
    EXPECT_EQ(s.NormalZ1, -3.0f);
    EXPECT_EQ(s.NormalZ2, 3.0f);
    EXPECT_EQ(s.NormalChoice, 8);
}

TEST_F(NormalDialogTest, ActivationKeepsTheLeftFieldAndFocusesIt) {
    Choose(1);
    dlg.lowerField->setText(QStringLiteral("240"));
    dlg.hide();
    Open();
    EXPECT_EQ(dlg.lowerField->text(), QStringLiteral("240"));
    EXPECT_TRUE(testing_ui::WaitFor([&] { return dlg.focusWidget() == dlg.lowerField; }));
    Choose(3);
    dlg.lowerField->setText(QStringLiteral("1"));
    dlg.upperField->setText(QStringLiteral("2"));
    dlg.hide();
    Open();
    EXPECT_EQ(dlg.upperField->text(), QStringLiteral("2"));  // kept for choice 3
    Choose(2);
    // The program can still fill the field that choice 2 hides; the next activation empties it, so
    // no stale upper bound stays behind.
    dlg.upperField->setText(QStringLiteral("2"));
    dlg.hide();
    Open();
    EXPECT_TRUE(dlg.upperField->text().isEmpty());  // cleared for any other choice
}

TEST_F(NormalDialogTest, EveryWayOutWithoutOkClearsTheResult) {
    const std::function<void()> ways[] = {
        [&] { dlg.cancelButton->click(); },
        [&] { QTest::keyClick(dlg.lowerField, Qt::Key_Escape); },
        [&] { dlg.close(); },
    };
    for (const auto& leave : ways) {
        Open();
        Choose(1);
        // Stands for the result of an earlier OK, so each way out has to clear the flag, not
        // merely leave it unset.
        s.NormalResultValid = true;
        leave();
        EXPECT_FALSE(s.NormalResultValid);
        EXPECT_FALSE(dlg.isVisible());
    }
}

// Return and the keypad's Enter both move the focus on, and neither accepts the dialog from a
// field. Choice 1 uses no upper field, so its lower field leads straight to OK.
TEST_F(NormalDialogTest, EnterMovesOnAndPressesButtons) {
    Choose(3);
    dlg.lowerField->setFocus();
    QTest::keyClick(dlg.lowerField, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.upperField);
    QTest::keyClick(dlg.upperField, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.okButton);  // after the bound fields: OK, as in the binomial dialog
    Choose(1);
    QTest::keyClick(dlg.lowerField, Qt::Key_Enter);
    EXPECT_EQ(dlg.focusWidget(), dlg.okButton);
    EXPECT_TRUE(dlg.isVisible());
    // The fields take any character.
    dlg.lowerField->setFocus();
    QTest::keyClicks(dlg.lowerField, "a-1");
    EXPECT_EQ(dlg.lowerField->text(), QStringLiteral("a-1"));
    // Choice 6 needs no typed bounds, so OK accepts at once.
    Choose(6);
    dlg.okButton->setFocus();
    QTest::keyClick(dlg.okButton, Qt::Key_Return);
    EXPECT_TRUE(s.NormalResultValid);
    EXPECT_FALSE(dlg.isVisible());
}

// The Galton board's start-values dialog: its controls, the check of the
// number of balls (on entering the field and on OK), OK, cancel and close box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonModel.h"
#include "toolkit/AxisScale.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

struct GaltonDialog : ::testing::Test {
    GaltonStartDialog dlg;

    void SetUp() override {
        Open();
    }
    void TearDown() override { dlg.hide(); }
    void Open() {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return dlg.isVisible() && QApplication::focusWidget() == dlg.countField; }));
        QApplication::processEvents();
    }
    void Type(const QString& text) {
        dlg.countField->selectAll();
        QTest::keyClick(dlg.countField, Qt::Key_Backspace);
        QTest::keyClicks(dlg.countField, text);
    }
    // Clicks a button as a mouse does: it takes the focus first.
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

}  // namespace

TEST_F(GaltonDialog, FirstShowing) {
    EXPECT_TRUE(dlg.rowButtons[0]->isChecked());
    EXPECT_EQ(dlg.pLabel->text(), QStringLiteral("Ablenkung nach rechts: 0,50"));
    EXPECT_EQ(dlg.speedBar->value(), 1);
    EXPECT_EQ(dlg.speedLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.repetitionsLabel->text(), QStringLiteral("10–10000"));
    EXPECT_EQ(dlg.Repetitions(), 100);  // taken from the field at activation
    EXPECT_FALSE(dlg.coefficientsCheck->isChecked());
    EXPECT_EQ(dlg.rowsGroup->title(), QStringLiteral(" Simulationsauswahl "));
    // Two columns, the items of 6 to 9 with a leading space.
    EXPECT_EQ(dlg.rowButtons[0]->text(), QStringLiteral("1 Stiftreihe"));
    EXPECT_EQ(dlg.rowButtons[5]->text(), QStringLiteral(" 6 Stiftreihen"));
    EXPECT_EQ(dlg.rowButtons[8]->text(), QStringLiteral(" 9 Stiftreihen"));
    EXPECT_EQ(dlg.rowButtons[9]->text(), QStringLiteral("10 Stiftreihen"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(dlg.rowButtons[static_cast<size_t>(i)]->x(), dlg.rowButtons[static_cast<size_t>(i + 5)]->x());
        EXPECT_EQ(dlg.rowButtons[static_cast<size_t>(i)]->y(), dlg.rowButtons[static_cast<size_t>(i + 5)]->y());
    }
    EXPECT_FALSE(dlg.pictureLabel->pixmap().isNull());
    EXPECT_EQ(dlg.size(), QSize(587, 406));
}

TEST_F(GaltonDialog, ChangesTakeEffectAtOnceExceptTheProbability) {
    dlg.rowButtons[6]->click();
    EXPECT_EQ(dlg.Settings().PinRows, 7);
    dlg.speedBar->setValue(12);
    EXPECT_EQ(dlg.Settings().StepDelay, 12);
    EXPECT_EQ(dlg.speedLabel->text(), QStringLiteral("12"));
    dlg.coefficientsCheck->click();
    EXPECT_TRUE(dlg.Settings().ShowCoefficients);
    dlg.pBar->setValue(37);
    EXPECT_EQ(dlg.pLabel->text(), QStringLiteral("Ablenkung nach rechts: 0,37"));  // "nach", not "nacht"
    EXPECT_FLOAT_EQ(dlg.Settings().RightProbability, 0.5f);
    Click(dlg.okButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Settings().RightProbability, 0.37f);
    EXPECT_TRUE(dlg.Answer().repetitions.has_value());
}

TEST_F(GaltonDialog, CancelKeepsRowsAndBarButNotTheProbability) {
    dlg.rowButtons[9]->click();
    dlg.pBar->setValue(30);
    Click(dlg.cancelButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Answer().repetitions.has_value());
    EXPECT_EQ(dlg.Settings().PinRows, 10);
    EXPECT_FLOAT_EQ(dlg.Settings().RightProbability, 0.5f);
    Open();
    EXPECT_EQ(dlg.pBar->value(), 30);
    EXPECT_EQ(dlg.pLabel->text(), QStringLiteral("Ablenkung nach rechts: 0,30"));
    EXPECT_TRUE(dlg.rowButtons[9]->isChecked());
    Click(dlg.okButton);
    EXPECT_EQ(dlg.Settings().RightProbability, 0.3f);
}

TEST_F(GaltonDialog, OkChecksTheNumberAndStaysOpenOnAFailure) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"", "Das Eingabefeld darf nicht leer sein."},
        {"5", "Die Anzahl der Versuche ist nicht im erlaubten Bereich."},
        {"10001", "Die Anzahl der Versuche ist nicht im erlaubten Bereich."},
        {"99999999999", "Die Anzahl der Versuche ist nicht im erlaubten Bereich."},
    };
    for (const Case& c : cases) {
        Type(QString::fromLatin1(c.typed));
        QString text, title;
        testing_ui::AnswerNextMessage(&text, &title);
        dlg.pBar->setValue(40);
        Click(dlg.okButton);
        EXPECT_EQ(text, QString::fromLatin1(c.message)) << c.typed;
        EXPECT_EQ(title, QStringLiteral("Fehler"));
        EXPECT_TRUE(dlg.isVisible()) << c.typed;
        EXPECT_EQ(dlg.countField->text(), QStringLiteral("100"));
        // The field gained the focus again and passed its check on 100.
        EXPECT_EQ(dlg.Repetitions(), 100) << c.typed;
        EXPECT_EQ(dlg.focusWidget(), dlg.countField);
        // The probability is taken also when the check failed.
        EXPECT_FLOAT_EQ(dlg.Settings().RightProbability, 0.4f);
    }
    Type(QStringLiteral("10000"));
    Click(dlg.okButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Answer().repetitions.value_or(0), 10000);
}

TEST_F(GaltonDialog, EnteringTheFieldAgainChecksAtOnce) {
    Type(QStringLiteral("5"));
    QTest::keyClick(dlg.countField, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dlg.speedBar) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(dlg.Repetitions(), 100);  // leaving checks nothing
    QString text;
    testing_ui::AnswerNextMessage(&text);
    QTest::keyClick(dlg.speedBar, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich."));
    EXPECT_EQ(dlg.countField->text(), QStringLiteral("100"));
    EXPECT_TRUE(dlg.isVisible());
    // Coming back to the dialog after the message checks nothing more.
    QApplication::processEvents();
    EXPECT_EQ(dlg.countField->text(), QStringLiteral("100"));
}

TEST_F(GaltonDialog, KeysOfTheField) {
    Type(QStringLiteral("250"));
    // Letters are dropped; Delete as X11 sends it still deletes.
    QTest::keyClick(dlg.countField, Qt::Key_A);
    QTest::keyClick(dlg.countField, Qt::Key_Minus);
    EXPECT_EQ(dlg.countField->text(), QStringLiteral("250"));
    dlg.countField->setCursorPosition(0);
    QTest::sendKeyEvent(QTest::Click, dlg.countField, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    EXPECT_EQ(dlg.countField->text(), QStringLiteral("50"));
    // Escape neither closes the dialog nor changes the field.
    QTest::sendKeyEvent(QTest::Click, dlg.countField, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.countField->text(), QStringLiteral("50"));
    // Enter moves the focus on in tab order.
    QTest::keyClick(dlg.countField, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.speedBar);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(GaltonDialog, CloseBoxLeavesTheLastNumberThatPassed) {
    // A rejected number is stored by the check, then the close box is used.
    Type(QStringLiteral("5"));
    QTest::keyClick(dlg.countField, Qt::Key_Tab);
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dlg.Answer().repetitions.has_value());
    EXPECT_EQ(dlg.Answer().repetitions.value_or(0), 100);
    // Next showing: the field still holds 5 and fails at activation; it had
    // the focus, so the check stored 5 ...
    QString text;
    testing_ui::AnswerNextMessage(&text);
    dlg.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(dlg.countField->text(), QStringLiteral("100"));
    EXPECT_EQ(dlg.Repetitions(), 5);
    // ... but closing now hands the window the last number that passed.
    dlg.close();
    EXPECT_EQ(dlg.Answer().repetitions.value_or(0), 100);
}

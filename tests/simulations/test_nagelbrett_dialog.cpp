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

#include "simulations/NagelbrettDlgU.h"
#include "simulations/NagelbrettModel.h"
#include "toolkit/GlobalU.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

struct GaltonDialog : ::testing::Test {
    TfrmNagelbrettDlg dlg;

    void SetUp() override {
        Open();
    }
    void TearDown() override { dlg.hide(); }
    void Open() {
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(testing_ui::WaitFor([&] { return dlg.isVisible() && QApplication::focusWidget() == dlg.edtAnzahl; }));
        QApplication::processEvents();
    }
    void Type(const QString& text) {
        dlg.edtAnzahl->selectAll();
        QTest::keyClick(dlg.edtAnzahl, Qt::Key_Backspace);
        QTest::keyClicks(dlg.edtAnzahl, text);
    }
    // Clicks a button as a mouse does: it takes the focus first.
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

}  // namespace

TEST_F(GaltonDialog, FirstShowing) {
    EXPECT_TRUE(dlg.rbtnEbenen[0]->isChecked());
    EXPECT_EQ(dlg.lblP->text(), QStringLiteral("Ablenkung nach rechts: 0,50"));
    EXPECT_EQ(dlg.scrFaktor->value(), 1);
    EXPECT_EQ(dlg.lblWert->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.lblWH->text(), QStringLiteral("10–10000"));
    EXPECT_EQ(dlg.Repetitions(), 100);  // taken from the field at activation
    EXPECT_FALSE(dlg.chkKoeff->isChecked());
    EXPECT_EQ(dlg.grpEbenen->title(), QStringLiteral(" Simulationsauswahl "));
    // Two columns, the items of 6 to 9 with a leading space.
    EXPECT_EQ(dlg.rbtnEbenen[0]->text(), QStringLiteral("1 Stiftreihe"));
    EXPECT_EQ(dlg.rbtnEbenen[5]->text(), QStringLiteral(" 6 Stiftreihen"));
    EXPECT_EQ(dlg.rbtnEbenen[8]->text(), QStringLiteral(" 9 Stiftreihen"));
    EXPECT_EQ(dlg.rbtnEbenen[9]->text(), QStringLiteral("10 Stiftreihen"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(dlg.rbtnEbenen[static_cast<size_t>(i)]->x(), dlg.rbtnEbenen[static_cast<size_t>(i + 5)]->x());
        EXPECT_EQ(dlg.rbtnEbenen[static_cast<size_t>(i)]->y(), dlg.rbtnEbenen[static_cast<size_t>(i + 5)]->y());
    }
    EXPECT_FALSE(dlg.imgGalton->pixmap().isNull());
    EXPECT_EQ(dlg.size(), QSize(587, 406));
}

TEST_F(GaltonDialog, ChangesTakeEffectAtOnceExceptTheProbability) {
    dlg.rbtnEbenen[6]->click();
    EXPECT_EQ(dlg.Settings().PinRows, 7);
    dlg.scrFaktor->setValue(12);
    EXPECT_EQ(dlg.Settings().StepDelay, 12);
    EXPECT_EQ(dlg.lblWert->text(), QStringLiteral("12"));
    dlg.chkKoeff->click();
    EXPECT_TRUE(dlg.Settings().ShowCoefficients);
    dlg.scrP->setValue(37);
    EXPECT_EQ(dlg.lblP->text(), QStringLiteral("Ablenkung nach rechts: 0,37"));  // "nach", not "nacht"
    EXPECT_FLOAT_EQ(dlg.Settings().RightProbability, 0.5f);
    Click(dlg.btnOk);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Settings().RightProbability, 0.37f);
    EXPECT_TRUE(dlg.Answer().repetitions.has_value());
}

TEST_F(GaltonDialog, CancelKeepsRowsAndBarButNotTheProbability) {
    dlg.rbtnEbenen[9]->click();
    dlg.scrP->setValue(30);
    Click(dlg.btnAbbruch);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.Answer().repetitions.has_value());
    EXPECT_EQ(dlg.Settings().PinRows, 10);
    EXPECT_FLOAT_EQ(dlg.Settings().RightProbability, 0.5f);
    Open();
    EXPECT_EQ(dlg.scrP->value(), 30);
    EXPECT_EQ(dlg.lblP->text(), QStringLiteral("Ablenkung nach rechts: 0,30"));
    EXPECT_TRUE(dlg.rbtnEbenen[9]->isChecked());
    Click(dlg.btnOk);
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
        dlg.scrP->setValue(40);
        Click(dlg.btnOk);
        EXPECT_EQ(text, QString::fromLatin1(c.message)) << c.typed;
        EXPECT_EQ(title, QStringLiteral("Fehler"));
        EXPECT_TRUE(dlg.isVisible()) << c.typed;
        EXPECT_EQ(dlg.edtAnzahl->text(), QStringLiteral("100"));
        // The field gained the focus again and passed its check on 100.
        EXPECT_EQ(dlg.Repetitions(), 100) << c.typed;
        EXPECT_EQ(dlg.focusWidget(), dlg.edtAnzahl);
        // The probability is taken also when the check failed.
        EXPECT_FLOAT_EQ(dlg.Settings().RightProbability, 0.4f);
    }
    Type(QStringLiteral("10000"));
    Click(dlg.btnOk);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Answer().repetitions.value_or(0), 10000);
}

TEST_F(GaltonDialog, EnteringTheFieldAgainChecksAtOnce) {
    Type(QStringLiteral("5"));
    QTest::keyClick(dlg.edtAnzahl, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dlg.scrFaktor) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(dlg.Repetitions(), 100);  // leaving checks nothing
    QString text;
    testing_ui::AnswerNextMessage(&text);
    QTest::keyClick(dlg.scrFaktor, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(testing_ui::WaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, QStringLiteral("Die Anzahl der Versuche ist nicht im erlaubten Bereich."));
    EXPECT_EQ(dlg.edtAnzahl->text(), QStringLiteral("100"));
    EXPECT_TRUE(dlg.isVisible());
    // Coming back to the dialog after the message checks nothing more.
    QApplication::processEvents();
    EXPECT_EQ(dlg.edtAnzahl->text(), QStringLiteral("100"));
}

TEST_F(GaltonDialog, KeysOfTheField) {
    Type(QStringLiteral("250"));
    // Letters are dropped; Delete as X11 sends it still deletes.
    QTest::keyClick(dlg.edtAnzahl, Qt::Key_A);
    QTest::keyClick(dlg.edtAnzahl, Qt::Key_Minus);
    EXPECT_EQ(dlg.edtAnzahl->text(), QStringLiteral("250"));
    dlg.edtAnzahl->setCursorPosition(0);
    QTest::sendKeyEvent(QTest::Click, dlg.edtAnzahl, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    EXPECT_EQ(dlg.edtAnzahl->text(), QStringLiteral("50"));
    // Escape neither closes the dialog nor changes the field.
    QTest::sendKeyEvent(QTest::Click, dlg.edtAnzahl, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.edtAnzahl->text(), QStringLiteral("50"));
    // Enter moves the focus on in tab order.
    QTest::keyClick(dlg.edtAnzahl, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dlg.scrFaktor);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(GaltonDialog, CloseBoxLeavesTheLastNumberThatPassed) {
    // A rejected number is stored by the check, then the close box is used.
    Type(QStringLiteral("5"));
    QTest::keyClick(dlg.edtAnzahl, Qt::Key_Tab);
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
    EXPECT_EQ(dlg.edtAnzahl->text(), QStringLiteral("100"));
    EXPECT_EQ(dlg.Repetitions(), 5);
    // ... but closing now hands the window the last number that passed.
    dlg.close();
    EXPECT_EQ(dlg.Answer().repetitions.value_or(0), 100);
}

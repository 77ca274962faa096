// The four number fields (the wheel's and the Galton board's repetitions, the
// binomial and normal bounds) follow one rule: white space around a pasted
// number is no part of it, a refused text is quoted in isolation in one
// wording, and the editing shortcuts work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "distributions/BinomialDialog.h"
#include "distributions/NormalDialog.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Answers every message box shown while it lives and keeps the texts.
struct MessageWatch {
    QStringList texts;
    QTimer poll;
    MessageWatch() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(10);
    }
};

// One number field in its shown dialog: OK, and the number the dialog took
// from the field (nothing when it took none).
struct NumberField {
    const char* name;
    QDialog* dialog;
    QLineEdit* field;
    std::function<void()> ok;
    std::function<std::optional<std::int32_t>()> taken;
};

struct NumberFields : ::testing::Test {
    WheelStartDialog wheel;
    GaltonStartDialog galton;
    BinomialDialog binomial;
    NormalDialog normal;
    std::vector<NumberField> fields;

    void SetUp() override {
        binomial.State().BinomialN = 100;
        binomial.State().BinomialP = 0.5f;
        BinomialRefresh(binomial.State());
        normal.State().NormalN = 500;
        normal.State().NormalP = 0.5f;
        NormalRecomputeMuSigma(normal.State());
        fields = {
            {"wheel", &wheel, wheel.countField, [this] { wheel.onOkClicked(); },
             [this] { return wheel.Answer().repetitions; }},
            {"galton", &galton, galton.countField, [this] { galton.onOkClicked(); },
             [this] { return galton.Answer().repetitions; }},
            {"binomial", &binomial, binomial.lowerField, [this] { binomial.onOkClicked(); },
             [this]() -> std::optional<std::int32_t> {
                 if (!binomial.State().BinomialResultValid) return std::nullopt;
                 return binomial.State().BinomialLower;
             }},
            {"normal", &normal, normal.lowerField, [this] { normal.onOkClicked(); },
             [this]() -> std::optional<std::int32_t> {
                 if (!normal.State().NormalResultValid) return std::nullopt;
                 return normal.State().NormalLower;
             }},
        };
        for (NumberField& f : fields) {
            f.dialog->show();
            ASSERT_TRUE(testing_ui::WaitFor([&] { return f.dialog->isVisible(); })) << f.name;
        }
        // The bound fields belong to choice 1 (an entered lower bound).
        binomial.choiceButtons[0]->click();
        normal.choiceButtons[0]->click();
        QApplication::processEvents();
    }
    void TearDown() override {
        for (NumberField& f : fields) f.dialog->hide();
    }
    // A shortcut as X11 delivers it: Ctrl with the letter's control character as text.
    static void Shortcut(QLineEdit* field, Qt::Key key, char control) {
        QTest::sendKeyEvent(QTest::Click, field, key, QString(QChar(control)), Qt::ControlModifier);
    }
};

}  // namespace

TEST_F(NumberFields, WhiteSpaceAroundAPastedNumberIsNoPartOfIt) {
    const std::pair<const char*, std::int32_t> pasted[] = {{" 100 ", 100}, {"\t50", 50}, {" 20\t", 20}};
    for (NumberField& f : fields) {
        for (const auto& [text, number] : pasted) {
            f.field->setText(QString::fromUtf8(text));
            MessageWatch messages;
            f.ok();
            EXPECT_EQ(messages.texts, QStringList()) << f.name << " " << text;
            EXPECT_EQ(f.taken(), number) << f.name << " " << text;
            if (!f.dialog->isVisible()) {
                f.dialog->show();
                ASSERT_TRUE(testing_ui::WaitFor([&] { return f.dialog->isVisible(); }));
            }
        }
    }
}

TEST_F(NumberFields, ARefusedTextIsQuotedInIsolationInOneWording) {
    // A right-to-left mark pasted before the number: the quotes and the rest
    // of the message keep their order around the isolated text.
    for (const char* text : {"\u200f100", "12a"}) {
        for (NumberField& f : fields) {
            f.field->setText(QString::fromUtf8(text));
            MessageWatch messages;
            f.ok();
            ASSERT_FALSE(messages.texts.isEmpty()) << f.name;
            EXPECT_EQ(messages.texts.first(), QStringLiteral("„\u2068") + QString::fromUtf8(text) +
                                   QStringLiteral("\u2069“ ist keine gültige ganze Zahl."))
                << f.name;
            EXPECT_TRUE(f.dialog->isVisible()) << f.name;
        }
    }
}

TEST_F(NumberFields, EditingShortcutsWorkAndOnlyCharactersAreRefused) {
    for (NumberField& f : fields) {
        QLineEdit* e = f.field;
        e->setFocus();
        e->setText(QStringLiteral("123"));
        Shortcut(e, Qt::Key_A, '\x01');
        EXPECT_EQ(e->selectedText(), QStringLiteral("123")) << f.name;
        Shortcut(e, Qt::Key_C, '\x03');
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123")) << f.name;
        Shortcut(e, Qt::Key_X, '\x18');
        EXPECT_EQ(e->text(), QString()) << f.name;
        Shortcut(e, Qt::Key_V, '\x16');
        Shortcut(e, Qt::Key_V, '\x16');
        EXPECT_EQ(e->text(), QStringLiteral("123123")) << f.name;
        Shortcut(e, Qt::Key_Z, '\x1a');
        EXPECT_EQ(e->text(), QStringLiteral("123")) << f.name;
        // The normal bounds take any typed text and are checked on OK; the
        // other fields refuse characters, while digits and the editing keys pass.
        if (e == normal.lowerField) continue;
        QTest::keyClicks(e, QStringLiteral("4x-5"));
        testing_ui::KeyClick(e, Qt::Key_Backspace);
        e->setCursorPosition(0);
        testing_ui::KeyClick(e, Qt::Key_Delete);
        EXPECT_EQ(e->text(), QStringLiteral("234")) << f.name;
    }
}

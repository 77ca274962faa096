// Enter and Escape in every dialog of the program, by the rules each one
// declares: the start-values dialogs move on with Enter and never close on
// Escape, the probability dialogs move on with Enter and cancel on Escape,
// the key-figures box takes Qt's default (Enter presses OK).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <memory>

#include "distributions/BinomialDialog.h"
#include "distributions/NormalDialog.h"
#include "frame/ModuleWindow.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

struct KeyCase {
    const char* name;
    std::function<std::unique_ptr<ModalDialog>()> make;
    // A control of the dialog, and where Enter on it puts the focus
    // (nullptr: Enter closes the dialog as accepted).
    std::function<QWidget*(ModalDialog&)> control;
    std::function<QWidget*(ModalDialog&)> afterEnter;
    // The button that leaves the dialog without its values.
    std::function<QPushButton*(ModalDialog&)> cancel;
    bool escapeCancels;
};

template <class D>
D& As(ModalDialog& d) {
    return static_cast<D&>(d);
}

// A probability dialog with a two-sided event chosen, so that both bound fields show.
template <class D>
std::unique_ptr<ModalDialog> WithTwoBounds() {
    auto d = std::make_unique<D>();
    d->choiceButtons[2]->click();
    return d;
}

const KeyCase Cases[] = {
    {"binomial", WithTwoBounds<BinomialDialog>, [](ModalDialog& d) { return As<BinomialDialog>(d).lowerField; },
     [](ModalDialog& d) { return As<BinomialDialog>(d).upperField; },
     [](ModalDialog& d) { return As<BinomialDialog>(d).cancelButton; }, true},
    // From the last bound field both probability dialogs move on to OK.
    {"binomial upper", WithTwoBounds<BinomialDialog>, [](ModalDialog& d) { return As<BinomialDialog>(d).upperField; },
     [](ModalDialog& d) -> QWidget* { return As<BinomialDialog>(d).okButton; },
     [](ModalDialog& d) { return As<BinomialDialog>(d).cancelButton; }, true},
    {"normal", WithTwoBounds<NormalDialog>, [](ModalDialog& d) { return As<NormalDialog>(d).upperField; },
     [](ModalDialog& d) -> QWidget* { return As<NormalDialog>(d).okButton; },
     [](ModalDialog& d) { return As<NormalDialog>(d).cancelButton; }, true},
    {"wheel", [] { return std::unique_ptr<ModalDialog>(new WheelStartDialog); },
     [](ModalDialog& d) { return As<WheelStartDialog>(d).countField; },
     [](ModalDialog& d) -> QWidget* { return As<WheelStartDialog>(d).speedBar; },
     [](ModalDialog& d) { return As<WheelStartDialog>(d).cancelButton; }, false},
    {"galton", [] { return std::unique_ptr<ModalDialog>(new GaltonStartDialog); },
     [](ModalDialog& d) { return As<GaltonStartDialog>(d).countField; },
     [](ModalDialog& d) -> QWidget* { return As<GaltonStartDialog>(d).speedBar; },
     [](ModalDialog& d) { return As<GaltonStartDialog>(d).cancelButton; }, false},
    {"key figures", [] { return std::unique_ptr<ModalDialog>(new KeyFiguresDialog); },
     [](ModalDialog& d) { return As<KeyFiguresDialog>(d).helpButton; },
     [](ModalDialog&) -> QWidget* { return nullptr; }, nullptr, true},
};

// Shown, with the focus on `control`.
void Open(ModalDialog& d, QWidget* control) {
    d.show();
    d.activateWindow();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return d.isVisible() && QApplication::activeWindow() == &d; }));
    QApplication::processEvents();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testing_ui::WaitFor([&] { return control->hasFocus(); }));
    QApplication::processEvents();
}

}  // namespace

TEST(DialogKeys, EnterOnAControlMovesOnOrPressesTheDefaultButton) {
    for (const KeyCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ModalDialog> d = c.make();
        QWidget* control = c.control(*d);
        Open(*d, control);
        testing_ui::KeyClick(control, Qt::Key_Return);
        if (QWidget* after = c.afterEnter(*d)) {
            EXPECT_EQ(QApplication::focusWidget(), after);
            EXPECT_TRUE(d->isVisible());
        } else {
            EXPECT_TRUE(testing_ui::WaitFor([&] { return !d->isVisible(); }));
            EXPECT_EQ(d->result(), QDialog::Accepted);
        }
        d->hide();
    }
}

TEST(DialogKeys, EscapeCancelsOnlyWhereTheDialogHasACancelKey) {
    for (const KeyCase& c : Cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ModalDialog> d = c.make();
        QWidget* control = c.control(*d);
        Open(*d, control);
        d->setResult(-1);
        testing_ui::KeyClick(control, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(d->isVisible(), !c.escapeCancels);
        EXPECT_EQ(d->result(), c.escapeCancels ? QDialog::Rejected : -1);
        d->hide();
    }
}

TEST(DialogKeys, EnterOnAFocusedButtonPressesIt) {
    for (const KeyCase& c : Cases) {
        if (!c.cancel) continue;
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ModalDialog> d = c.make();
        QPushButton* cancel = c.cancel(*d);
        Open(*d, cancel);
        d->setResult(-1);
        testing_ui::KeyClick(cancel, Qt::Key_Enter);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);
        d->hide();
    }
}

// Alt with a letter is a command's key (Alt+W, Alt+X as X11 delivers them,
// with their letters as text): never typed into a dialog's text field, while
// a digit still is.
TEST(DialogKeys, AltWithALetterIsNeverTypedIntoAField) {
    struct FieldCase {
        const char* name;
        std::function<std::unique_ptr<ModalDialog>()> make;
        std::function<QLineEdit*(ModalDialog&)> field;
    };
    const FieldCase fields[] = {
        {"binomial lower", WithTwoBounds<BinomialDialog>, [](ModalDialog& d) { return As<BinomialDialog>(d).lowerField; }},
        {"normal lower", WithTwoBounds<NormalDialog>, [](ModalDialog& d) { return As<NormalDialog>(d).lowerField; }},
        {"normal upper", WithTwoBounds<NormalDialog>, [](ModalDialog& d) { return As<NormalDialog>(d).upperField; }},
        {"wheel count", [] { return std::unique_ptr<ModalDialog>(new WheelStartDialog); },
         [](ModalDialog& d) { return As<WheelStartDialog>(d).countField; }},
        {"galton count", [] { return std::unique_ptr<ModalDialog>(new GaltonStartDialog); },
         [](ModalDialog& d) { return As<GaltonStartDialog>(d).countField; }},
    };
    for (const FieldCase& c : fields) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ModalDialog> d = c.make();
        QLineEdit* field = c.field(*d);
        Open(*d, field);
        field->clear();
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_W, QStringLiteral("w"), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_X, QStringLiteral("x"), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_5, QStringLiteral("5"), Qt::NoModifier);
        EXPECT_EQ(field->text(), QStringLiteral("5"));
        d->hide();
    }
}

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

#include "distributions/BinomialDlgU.h"
#include "distributions/NormalDlgU.h"
#include "frame/ModuleWindow.h"
#include "simulations/GluecksradDlgU.h"
#include "simulations/KennzahlenDlgU.h"
#include "simulations/NagelbrettDlgU.h"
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
    d->R[2]->click();
    return d;
}

const KeyCase Cases[] = {
    {"binomial", WithTwoBounds<TfrmBinomialDlg>, [](ModalDialog& d) { return As<TfrmBinomialDlg>(d).edtU; },
     [](ModalDialog& d) { return As<TfrmBinomialDlg>(d).edtO; },
     [](ModalDialog& d) { return As<TfrmBinomialDlg>(d).btnAbbrechen; }, true},
    {"normal", WithTwoBounds<TfrmNormalDlg>, [](ModalDialog& d) { return As<TfrmNormalDlg>(d).edtO; },
     [](ModalDialog& d) -> QWidget* { return As<TfrmNormalDlg>(d).R[2]; },
     [](ModalDialog& d) { return As<TfrmNormalDlg>(d).btnAbbrechen; }, true},
    {"wheel", [] { return std::unique_ptr<ModalDialog>(new TfrmGluecksradDlg); },
     [](ModalDialog& d) { return As<TfrmGluecksradDlg>(d).edtAnzahl; },
     [](ModalDialog& d) -> QWidget* { return As<TfrmGluecksradDlg>(d).scrFaktor; },
     [](ModalDialog& d) { return As<TfrmGluecksradDlg>(d).BitBtnAbbruch; }, false},
    {"galton", [] { return std::unique_ptr<ModalDialog>(new TfrmNagelbrettDlg); },
     [](ModalDialog& d) { return As<TfrmNagelbrettDlg>(d).edtAnzahl; },
     [](ModalDialog& d) -> QWidget* { return As<TfrmNagelbrettDlg>(d).scrFaktor; },
     [](ModalDialog& d) { return As<TfrmNagelbrettDlg>(d).btnAbbruch; }, false},
    {"key figures", [] { return std::unique_ptr<ModalDialog>(new TfrmKennzahlenDlg); },
     [](ModalDialog& d) { return As<TfrmKennzahlenDlg>(d).btnErklaerung; },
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

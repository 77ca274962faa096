// What a screen reader gets from the program: a name for every control a
// user can reach, the events told apart, and the painted results as text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

#include "distributions/BinomialDlgU.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalDlgU.h"
#include "distributions/NormalU.h"
#include "frame/Help.h"
#include "frame/ModuleWindow.h"
#include "frame/ProbabilityDialog.h"
#include "frame/Widgets.h"
#include "shell/App.h"
#include "shell/StartU.h"
#include "simulations/GluecksradDlgU.h"
#include "simulations/GluecksradU.h"
#include "simulations/KennzahlenDlgU.h"
#include "simulations/NagelbrettDlgU.h"
#include "simulations/NagelbrettU.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// What a reader gets for a control, in UTF-8 for readable test messages.
std::string Read(QWidget* w, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(what).toStdString() : std::string();
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The controls of a window a user can move the focus to, shown now or later.
QList<QWidget*> FocusableControls(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabledTo(window)) found << w;
    return found;
}

// Every focusable control of the window, and every item of its menu bar,
// has a name; reports the nameless ones.
void ExpectAllNamed(QWidget* window, const char* what) {
    SCOPED_TRACE(what);
    const QList<QWidget*> controls = FocusableControls(window);
    for (QWidget* w : controls)
        EXPECT_FALSE(QString::fromStdString(Read(w)).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    int menuItems = 0;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
        ASSERT_TRUE(a);
        for (int i = 0; i < a->childCount(); ++i, ++menuItems)
            EXPECT_FALSE(a->child(i)->text(QAccessible::Name).remove(u'&').trimmed().isEmpty()) << "menu item " << i;
    }
    EXPECT_GT(controls.size() + menuItems, 0);
}

struct ScreenReader : ::testing::Test {
    Zenoval app;
    void TearDown() override {
        HelpQuit();
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }
};

}  // namespace

TEST_F(ScreenReader, EveryFocusableControlOfEveryWindowAndDialogHasAName) {
    Zenoval& z = app;
    const std::pair<const char*, QWidget*> windows[] = {
        {"start", z.frmStart.get()},           {"wheel", z.frmGluecksrad.get()},
        {"board", z.frmNagelbrett.get()},      {"binomial", z.frmBinomial.get()},
        {"transition", z.frmBinomialNormal.get()}, {"normal", z.frmNormal.get()},
    };
    for (const auto& [name, window] : windows) ExpectAllNamed(window, name);

    // Each dialog as its window opens it.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"wheel start values", [&z] { z.frmGluecksrad->StartwerteClick(); }},
        {"board start values", [&z] { z.frmNagelbrett->StartwerteClick(); }},
        {"binomial event", [&z] { z.frmBinomial->WahrscheinlichkeitenClick(); }},
        {"normal event", [&z] { z.frmNormal->WahrscheinlichkeitenClick(); }},
        {"key figures", [&z] { z.frmKennzahlenDlg->Show(z.frmGluecksrad.get(), KeyFigures{1, 2, 3, 4}); }},
    };
    for (const auto& [name, open] : dialogs) {
        bool seen = false;
        testing_ui::OnNext<ModalDialog>([&seen, name = name](ModalDialog* d) {
            seen = true;
            ExpectAllNamed(d, name);
            d->reject();
        });
        open();
        EXPECT_TRUE(seen) << name;
    }

    bool aboutSeen = false;
    testing_ui::OnNext<QMessageBox>([&aboutSeen](QMessageBox* box) {
        aboutSeen = true;
        ExpectAllNamed(box, "about box");
        box->accept();
    });
    z.frmStart->UeberClick();
    EXPECT_TRUE(aboutSeen);

    HelpContext(HelpTopic::Start);
    ASSERT_TRUE(HelpBrowser());
    ExpectAllNamed(HelpBrowser()->window(), "help viewer");
}

TEST_F(ScreenReader, TheEightEventsAndTheBoundFieldsAreToldApart) {
    const std::pair<const char*, ProbabilityDialog*> dialogs[] = {
        {"binomial", app.frmBinomialDlg.get()}, {"normal", app.frmNormalDlg.get()}};
    for (const auto& [name, d] : dialogs) {
        SCOPED_TRACE(name);
        std::set<std::string> names, spoken;
        for (QRadioButton* r : d->R) {
            names.insert(Read(r));
            spoken.insert(Read(r, QAccessible::Description));
        }
        EXPECT_EQ(names.size(), 8);
        EXPECT_EQ(spoken.size(), 8);
        EXPECT_FALSE(names.count(""));
        EXPECT_FALSE(spoken.count(""));
        EXPECT_EQ(Read(d->R[0]), "P(H ≤ k)");
        EXPECT_EQ(Read(d->R[0], QAccessible::Description), "P von H kleiner gleich k");
        // Each field is named by the caption above it, which is its buddy too.
        for (auto [label, field] : {std::pair{d->lblU, d->edtU}, std::pair{d->lblO, d->edtO}}) {
            EXPECT_EQ(label->buddy(), field);
            EXPECT_EQ(Read(field), label->text().toStdString());
        }
    }
    EXPECT_EQ(Read(app.frmBinomialDlg->edtU), "Untere Grenze");
    EXPECT_EQ(Read(app.frmNormalDlg->edtO), "Rechte Grenze");
}

TEST_F(ScreenReader, ViewButtonsAndRowChoicesAreNamedAsTheyRead) {
    TfrmBinomialNormal& t = *app.frmBinomialNormal;
    EXPECT_EQ(Read(t.rbtn[0]), "Normal");
    EXPECT_EQ(Read(t.rbtn[1]), "μ fixiert");
    EXPECT_EQ(Read(t.rbtn[2]), "μ und σ fixiert");
    // The picture and the heading are read for the chosen view.
    t.FormActivate();
    EXPECT_TRUE(Contains(Read(t.pntGrafik), "über der k-Skala")) << Read(t.pntGrafik);
    t.rbtn[2]->setChecked(true);
    EXPECT_TRUE(Contains(Read(t.pntGrafik), "μ und σ fixiert")) << Read(t.pntGrafik);
    EXPECT_TRUE(Read(t.pntUeberschrift).ends_with("über dem Punkt μ+σ der k–Skala.")) << Read(t.pntUeberschrift);
    // The row choices are read without the spaces that line up their captions.
    TfrmNagelbrettDlg& board = *app.frmNagelbrettDlg;
    EXPECT_EQ(Read(board.rbtnEbenen[5]), "6 Stiftreihen");
    EXPECT_EQ(Read(board.rbtnEbenen[9]), "10 Stiftreihen");
    EXPECT_EQ(Read(board.imgGalton), "Bild eines Nagelbretts");
}

TEST_F(ScreenReader, TheBinomialResultIsReadAfterOk) {
    TfrmBinomial& w = *app.frmBinomial;
    w.FormActivate();
    EXPECT_EQ(Read(w.pntErg), "noch keine Wahrscheinlichkeit berechnet");
    EXPECT_EQ(Read(w.pntMy), "μ = 20,00");
    testing_ui::OnNext<TfrmBinomialDlg>([](TfrmBinomialDlg* d) {
        d->RClick(1);
        d->edtU->setText(QStringLiteral("16"));
        d->btnOkClick();
    });
    w.WahrscheinlichkeitenClick();
    EXPECT_EQ(Read(w.pntErg), "P(H ≤ 16) = 0,1341");
    const std::string graph = Read(w.pntGrafik, QAccessible::Description);
    EXPECT_TRUE(graph.starts_with("Binomialverteilung n = 40, p = 0,50")) << graph;
    EXPECT_TRUE(graph.ends_with("markiert: P(H ≤ 16) = 0,1341")) << graph;
    // The summary follows the window's state.
    w.scrN->setValue(41);
    EXPECT_TRUE(Read(w.pntGrafik).starts_with("Binomialverteilung n = 41")) << Read(w.pntGrafik);
}

TEST_F(ScreenReader, TheNormalResultAndTheDialogsBoxesAreRead) {
    TfrmNormal& w = *app.frmNormal;
    w.FormActivate();
    EXPECT_TRUE(Read(w.pntUeberschrift).ends_with("mit den Parametern μ und σ.")) << Read(w.pntUeberschrift);
    std::string inDialog;
    testing_ui::OnNext<TfrmNormalDlg>([&inDialog](TfrmNormalDlg* d) {
        d->RClick(1);
        d->edtU->setText(QStringLiteral("260"));
        inDialog = Read(d->pntZ) + " | " + Read(d->pntAnzeige);
        d->BitBtnOkClick();
    });
    w.WahrscheinlichkeitenClick();
    EXPECT_EQ(inDialog, "z1 = 0,89 | n = 500, μ = 250, σ = 11,1803");
    EXPECT_TRUE(Read(w.pntErg).starts_with("P(H ≤ 260) = 0,")) << Read(w.pntErg);
    EXPECT_TRUE(Contains(Read(w.pntGrafik), "schraffiert: P(H ≤ 260)"));
}

TEST_F(ScreenReader, TheBinomialDialogReadsItsDerivedBounds) {
    std::string muSigma, bounds;
    testing_ui::OnNext<TfrmBinomialDlg>([&](TfrmBinomialDlg* d) {
        d->RClick(4);
        muSigma = Read(d->pntMS);
        bounds = Read(d->pntP);
        d->reject();
    });
    app.frmBinomial->FormActivate();
    app.frmBinomial->WahrscheinlichkeitenClick();
    EXPECT_EQ(muSigma, "μ = 20,00, σ = 3,1623");
    EXPECT_TRUE(bounds.starts_with("P(H ≤ 16,84)")) << bounds;
}

TEST_F(ScreenReader, SimulationPicturesSayWhenNoStartValuesAreAccepted) {
    TfrmGluecksrad& wheel = *app.frmGluecksrad;
    EXPECT_TRUE(Contains(Read(wheel.pntTab), "noch keine Startwerte"));
    EXPECT_TRUE(Contains(Read(wheel.pntGraf), "noch keine Startwerte"));
    testing_ui::OnNext<TfrmGluecksradDlg>([](TfrmGluecksradDlg* d) { d->BitBtnOkClick(); });
    wheel.StartwerteClick();
    ASSERT_TRUE(wheel.Repetitions());
    EXPECT_TRUE(Read(wheel.pntTab).starts_with("Tabelle für n = 20 Drehungen")) << Read(wheel.pntTab);
    EXPECT_TRUE(Contains(Read(wheel.pntGraf), "noch keine Ergebnisse"));

    TfrmNagelbrett& board = *app.frmNagelbrett;
    EXPECT_TRUE(Contains(Read(board.pntTab), "noch keine Startwerte"));
    testing_ui::OnNext<TfrmNagelbrettDlg>([](TfrmNagelbrettDlg* d) { d->btnOkClick(); });
    board.StartwerteClick();
    EXPECT_TRUE(Read(board.pntTab).starts_with("Nagelbrett mit 1 Stiftreihe, ")) << Read(board.pntTab);
}

TEST_F(ScreenReader, TheKeyFiguresAreRead) {
    std::string frequency, probability;
    testing_ui::OnNext<TfrmKennzahlenDlg>([&](TfrmKennzahlenDlg* d) {
        frequency = Read(d->pntH);
        probability = Read(d->pntW);
        d->accept();
    });
    app.frmKennzahlenDlg->Show(app.frmGluecksrad.get(), KeyFigures{2.5f, 4, 3, 2.25f});
    EXPECT_TRUE(frequency.starts_with("Mittelwert x̄ = 2,50")) << frequency;
    EXPECT_TRUE(Contains(probability, "Standardabweichung σ = 1,50")) << probability;
}

// A counter label's name follows its text as it is painted, at most every
// 300 ms (a burst ends on its last text), and nothing keeps running once
// the name has caught up.
TEST(CounterLabel, ItsNameFollowsItsPaintedTextAtMostEvery300msAndThenRests) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("0"), &window);
    ReadAtMostEvery300ms(label);
    window.show();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return window.isVisible(); }));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("0"));
    label->setText(QStringLiteral("1"));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return label->accessibleName() == QStringLiteral("1"); }, 1000));
    for (const char* text : {"2", "3", "4"}) {
        label->setText(QString::fromLatin1(text));
        label->repaint();
    }
    // Within 300 ms of the last name the burst waits, then reads its end.
    EXPECT_EQ(label->accessibleName(), QStringLiteral("1"));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return label->accessibleName() == QStringLiteral("4"); }, 1000));
    for (QTimer* timer : label->findChildren<QTimer*>()) EXPECT_FALSE(timer->isActive());
}

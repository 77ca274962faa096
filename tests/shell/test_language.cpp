// The program in English and in German: every window and dialog shows and
// names its controls in the chosen language only, its pictures are drawn in
// it, and its numbers carry the language's decimal separator.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBrowser>

#include "distributions/BinomialDlgU.h"
#include "distributions/BinomialNormalU.h"
#include "distributions/BinomialU.h"
#include "distributions/NormalDlgU.h"
#include "distributions/NormalU.h"
#include "frame/Help.h"
#include "image_compare.h"
#include "shell/App.h"
#include "shell/ProgramLanguage.h"
#include "shell/StartPaint.h"
#include "shell/StartU.h"
#include "simulations/GluecksradDlgU.h"
#include "simulations/GluecksradU.h"
#include "simulations/KennzahlenDlgU.h"
#include "simulations/NagelbrettDlgU.h"
#include "simulations/NagelbrettU.h"
#include "frame/RunController.h"
#include "toolkit/Random.h"
#include "ui_helpers.h"

using namespace zenoval;

namespace {

// Every text a person sees or a screen reader says: titles, captions, menu
// entries, accessible names and descriptions.
QStringList TextsOf(QWidget* top) {
    QStringList texts{top->windowTitle()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* m = qobject_cast<QMenu*>(w)) texts << m->title();
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
            texts << a->text(QAccessible::Name) << a->text(QAccessible::Description);
    }
    for (QAction* a : top->findChildren<QAction*>()) texts << a->text() << a->toolTip();
    texts.removeAll(QString());
    return texts;
}

// Marks of the other language: umlauts and common words.
const QRegularExpression GermanMarks(
    QStringLiteral("[äöüÄÖÜß]|Wahrscheinlich|Anzahl|Berechnung|Grenze|Verteilung|Datei|Speichern|Drucken|Nagelbrett|"
                   "Fehler|Abbrechen|Startwert|noch keine|Skala|Treffer|Drehung|Wiederholung|Beenden|Hilfe|Zurück|"
                   "\\b(und|der|die|das|mit|nach|von|für|ein|eine|Bild)\\b"));
const QRegularExpression EnglishMarks(
    QStringLiteral("Probabilit|Number of|[Dd]istribution|Save|Print|Cancel|Wheel|Galton board|Explanation|Starting|Quit|"
                   "Help|Back|Forward|Error|Picture|\\b(the|and|of|with|to|from|no|yet|scale)\\b"));

// The language names in the language menu stay in their own language.
bool IsLanguageName(const QString& text) { return text == QStringLiteral("Deutsch") || text == QStringLiteral("English"); }

// The module windows filled as a person would: start values given, a result
// calculated; then every window and dialog of the program.
struct EveryWindow : ::testing::Test {
    Language language = Language::English;
    std::unique_ptr<Zenoval> app;

    void Open(Language l) {
        language = l;
        UseProgramLanguage(l);
        InstallLanguage();
        app = std::make_unique<Zenoval>();
        SetRandomSource(nullptr);
        SeedOverride() = 4711;
    }
    void TearDown() override {
        HelpQuit();
        app.reset();
        SeedOverride().reset();
        UseProgramLanguage(Language::German);
    }

    std::vector<QWidget*> Windows() const {
        return {app->frmStart.get(),       app->frmGluecksradDlg.get(), app->frmGluecksrad.get(),
                app->frmBinomial.get(),    app->frmBinomialNormal.get(), app->frmNormalDlg.get(),
                app->frmNormal.get(),      app->frmBinomialDlg.get(),    app->frmNagelbrettDlg.get(),
                app->frmNagelbrett.get(),  app->frmKennzahlenDlg.get()};
    }

    void FillIn() {
        TfrmBinomial& binomial = *app->frmBinomial;
        binomial.FormActivate();
        testing_ui::OnNext<TfrmBinomialDlg>([](TfrmBinomialDlg* d) {
            d->R[2]->click();
            d->edtU->setText(QStringLiteral("16"));
            d->edtO->setText(QStringLiteral("24"));
            d->btnOk->click();
        });
        binomial.WahrscheinlichkeitenClick();
        binomial.VerteilungskurveClick();
        app->frmBinomialNormal->FormActivate();
        app->frmNormal->FormActivate();
        testing_ui::OnNext<TfrmNormalDlg>([](TfrmNormalDlg* d) {
            d->R[5]->click();
            d->btnOk->click();
        });
        app->frmNormal->WahrscheinlichkeitenClick();
    }

    void ExpectOnly(const char* what) {
        const QRegularExpression& other = language == Language::English ? GermanMarks : EnglishMarks;
        for (QWidget* w : Windows())
            for (const QString& text : TextsOf(w)) {
                if (IsLanguageName(text)) continue;
                EXPECT_FALSE(other.match(text).hasMatch())
                    << what << ": " << w->objectName().toStdString() << ": \"" << text.toStdString() << "\"";
                // No decimal comma among English numbers ("p = 0,5").
                if (language == Language::English) {
                    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d"))))
                        << what << ": " << w->objectName().toStdString() << ": \"" << text.toStdString() << "\"";
                }
            }
    }
};

TEST_F(EveryWindow, InEnglishNoGermanIsLeft) {
    Open(Language::English);
    ExpectOnly("as made");
    FillIn();
    ExpectOnly("with results");
}

TEST_F(EveryWindow, InGermanNoEnglishCreepsIn) {
    Open(Language::German);
    ExpectOnly("as made");
    FillIn();
    ExpectOnly("with results");
}

// Every help topic in the viewer. (The viewer is made once per process, with
// the captions of the language then spoken.)
TEST_F(EveryWindow, HelpTopicsAreInTheLanguage) {
    for (const Language l : {Language::English, Language::German}) {
        Open(l);
        const QRegularExpression& other = l == Language::English ? GermanMarks : EnglishMarks;
        for (int topic = 100; topic <= HelpTopic::Tastatur; ++topic) {
            HelpContext(topic);
            ASSERT_TRUE(HelpBrowser());
            const QString text = HelpBrowser()->toPlainText();
            EXPECT_FALSE(text.contains(QStringLiteral("kein Thema"))) << topic;
            // Words only: the formulas and key names are the same in both languages.
            const QRegularExpressionMatch m = other.match(text);
            EXPECT_FALSE(m.hasMatch()) << LanguageCode(l) << " topic " << topic << ": \"" << m.captured().toStdString()
                                       << "\" in " << text.left(200).toStdString();
        }
        TearDown();
    }
}

TEST_F(EveryWindow, ResultLinesAndRangesCarryTheLanguagesDecimalSeparator) {
    for (const Language l : {Language::English, Language::German}) {
        Open(l);
        FillIn();
        const QString texts = TextsOf(app->frmBinomial.get()).join(QStringLiteral(" | ")) +
                              TextsOf(app->frmNormal.get()).join(QStringLiteral(" | "));
        const bool english = l == Language::English;
        // "P(16 ≤ H ≤ 24) = 0,7600" against "... = 0.7600", and the range of p in the normal window.
        EXPECT_EQ(texts.contains(QRegularExpression(QStringLiteral("= 0,\\d{4}"))), !english) << texts.toStdString();
        EXPECT_EQ(texts.contains(QRegularExpression(QStringLiteral("= 0\\.\\d{4}"))), english) << texts.toStdString();
        EXPECT_TRUE(texts.contains(english ? QStringLiteral("(0.10–0.90)") : QStringLiteral("(0,10–0,90)")));
        TearDown();
    }
}

TEST_F(EveryWindow, OptionenSpracheIsRememberedForTheNextStartAndWinsOverTheLocale) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).remove(QStringLiteral("Sprache"));
    Open(Language::German);
    EXPECT_EQ(RememberedLanguage(), std::nullopt);
    QAction* english = app->frmStart->Action(QStringLiteral("SpracheEnglisch"));
    QAction* german = app->frmStart->Action(QStringLiteral("SpracheDeutsch"));
    ASSERT_TRUE(english && german);
    EXPECT_TRUE(german->isChecked());
    QString text;
    testing_ui::AnswerNextMessage(&text);
    english->trigger();
    EXPECT_TRUE(testing_ui::WaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, QStringLiteral("Zenoval will speak English from its next start."));
    EXPECT_EQ(RememberedLanguage(), Language::English);
    EXPECT_EQ(StartLanguage(std::nullopt), Language::English);
    EXPECT_EQ(StartLanguage(Language::German), Language::German);  // the command line wins
    // The windows already made keep their language until the next start.
    EXPECT_EQ(CurrentLanguage(), Language::German);
    EXPECT_EQ(app->frmStart->Action(QStringLiteral("Beenden"))->text(), QStringLiteral("&Beenden"));
    german->trigger();  // back to the language spoken: nothing to say
    EXPECT_EQ(RememberedLanguage(), Language::German);
    QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).remove(QStringLiteral("Sprache"));
    QStandardPaths::setTestModeEnabled(false);
}

QImage ClientPicture(const ModuleWindow& window) {
    QApplication::processEvents();
    return window.Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(EveryWindow, EnglishPicturesOfTheBinomialWindowWithAResultAndOfASeededRun) {
    Open(Language::English);
    TfrmBinomial& binomial = *app->frmBinomial;
    binomial.FormActivate();
    testing_ui::OnNext<TfrmBinomialDlg>([](TfrmBinomialDlg* d) {
        d->R[0]->click();
        d->edtU->setText(QStringLiteral("16"));
        d->btnOk->click();
    });
    binomial.WahrscheinlichkeitenClick();
    EXPECT_TRUE(testing_images::MatchesReference(ClientPicture(binomial), "english_window_binomial_event", 0, 0));

    // The start window's picture: titles, scales and the decimal point of its value scale.
    EXPECT_TRUE(testing_images::MatchesReference(
        testing_images::Drawn(QSize(1024, 760), [](QPainter& p) { PaintStartWindow(p, 1024, 760); }),
        "english_start_window", 0, 0));
    EXPECT_TRUE(testing_images::MatchesReference(
        testing_images::Drawn(StartPictureSize, [](QPainter& p) { DrawStartPicture(p); }), "english_start_picture", 0, 0));

    TfrmNagelbrett& galton = *app->frmNagelbrett;
    testing_ui::OnNext<TfrmNagelbrettDlg>([](TfrmNagelbrettDlg* d) {
        d->rbtnEbenen[5]->click();
        d->scrP->setValue(40);
        d->scrFaktor->setValue(0);
        d->edtAnzahl->setText(QStringLiteral("15"));
        d->chkKoeff->setChecked(true);
        d->btnOk->click();
    });
    galton.show();
    galton.FormActivate();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return galton.Action(QStringLiteral("Simulation"))->isEnabled(); }));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(testing_ui::RunSimulation(galton));
    EXPECT_TRUE(testing_images::MatchesReference(ClientPicture(galton), "english_window_galton_run", 0, 0));
    galton.hide();
}

}  // namespace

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

#include "distributions/BinomialDialog.h"
#include "distributions/TransitionWindow.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalWindow.h"
#include "export/CsvTable.h"
#include "export/Sheet.h"
#include "frame/Help.h"
#include "image_compare.h"
#include "shell/App.h"
#include "shell/CommandLine.h"
#include "shell/ProgramLanguage.h"
#include "shell/RunExport.h"
#include "shell/SheetCommand.h"
#include "shell/StartPaint.h"
#include "shell/StartWindow.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"
#include "frame/RunController.h"
#include "simulations/KeyFiguresDraw.h"
#include "simulations/Repetitions.h"
#include "simulations/WheelDraw.h"
#include "simulations/WheelModel.h"
#include "toolkit/Canvas.h"
#include "toolkit/ProbabilityEvents.h"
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
                   "Grafik|Abb\\.|\\b(und|der|die|das|mit|nach|von|für|ein|eine|Bild|nur)\\b"));
const QRegularExpression EnglishMarks(
    QStringLiteral("Probabilit|Number of|[Dd]istribution|Save|Print|Cancel|Wheel|Galton board|Explanation|Starting|Quit|"
                   "Help|Back|Forward|Error|Picture|Fig\\.|\\b(the|and|of|with|to|from|no|yet|scale|alone)\\b"));

// The German random variable and its frequencies, H and h: "P(H ≤ 16)",
// "P(17 ≤ H ≤ 23)", "H(k)", "h(k)", "H = 5", "rel.H.". English writes X and the
// words frequency and relative frequency. Also found in texts joined from
// letters drawn one by one ("P(k1£H£k2)" of a formula in the Symbol font).
const QRegularExpression GermanRandomVariable(
    QStringLiteral("P\\(H|[£³≤≥] ?H\\b|\\bH ?[=£³≤≥(]|\\bh ?[=(]|rel\\.H"));

// Words a reader of English stumbles on, which the English texts avoid.
const QRegularExpression Stumbling(
    QStringLiteral("[Kk]ey figures|Explanation|Starting values|Choice of simulation|on/off|Successes|Laplace|"
                   "Sample variance|\\bis no\\b|\\blacks\\b|number of trials is"));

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
        return {app->startWindow.get(),       app->wheelStartDialog.get(), app->wheel.get(),
                app->binomial.get(),    app->transition.get(), app->normalDialog.get(),
                app->normal.get(),      app->binomialDialog.get(),    app->galtonStartDialog.get(),
                app->galton.get(),  app->keyFiguresDialog.get()};
    }

    void FillIn() {
        BinomialWindow& binomial = *app->binomial;
        binomial.onActivated();
        testing_ui::OnNext<BinomialDialog>([](BinomialDialog* d) {
            d->choiceButtons[2]->click();
            d->lowerField->setText(QStringLiteral("16"));
            d->upperField->setText(QStringLiteral("24"));
            d->okButton->click();
        });
        binomial.onProbabilities();
        binomial.onCurveToggled();
        app->transition->onActivated();
        app->normal->onActivated();
        testing_ui::OnNext<NormalDialog>([](NormalDialog* d) {
            d->choiceButtons[5]->click();
            d->okButton->click();
        });
        app->normal->onProbabilities();
    }

    void ExpectOnly(const char* what) {
        const QRegularExpression& other = language == Language::English ? GermanMarks : EnglishMarks;
        for (QWidget* w : Windows())
            for (const QString& text : TextsOf(w)) {
                if (IsLanguageName(text)) continue;
                EXPECT_FALSE(other.match(text).hasMatch())
                    << what << ": " << w->objectName().toStdString() << ": \"" << text.toStdString() << "\"";
                // No decimal comma among English numbers ("p = 0,5"), and X for the random variable.
                if (language == Language::English) {
                    EXPECT_FALSE(GermanRandomVariable.match(text).hasMatch() || Stumbling.match(text).hasMatch())
                        << what << ": " << w->objectName().toStdString() << ": \"" << text.toStdString() << "\"";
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
        for (int topic = 100; topic <= HelpTopic::Keyboard; ++topic) {
            HelpContext(topic);
            ASSERT_TRUE(HelpBrowser());
            const QString text = HelpBrowser()->toPlainText();
            EXPECT_FALSE(text.contains(QStringLiteral("kein Thema"))) << topic;
            // Words only: the formulas and key names are the same in both languages.
            const QRegularExpressionMatch m = other.match(text);
            EXPECT_FALSE(m.hasMatch()) << LanguageCode(l) << " topic " << topic << ": \"" << m.captured().toStdString()
                                       << "\" in " << text.left(200).toStdString();
            if (l == Language::English) {
                for (const QRegularExpression* words : {&GermanRandomVariable, &Stumbling}) {
                    const QRegularExpressionMatch w = words->match(text);
                    EXPECT_FALSE(w.hasMatch()) << "topic " << topic << ": \"" << w.captured().toStdString() << "\"";
                }
            }
        }
        TearDown();
    }
}

TEST_F(EveryWindow, ResultLinesAndRangesCarryTheLanguagesDecimalSeparator) {
    for (const Language l : {Language::English, Language::German}) {
        Open(l);
        FillIn();
        const QString texts = TextsOf(app->binomial.get()).join(QStringLiteral(" | ")) +
                              TextsOf(app->normal.get()).join(QStringLiteral(" | "));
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
    QAction* english = app->startWindow->Action(QStringLiteral("SpracheEnglisch"));
    QAction* german = app->startWindow->Action(QStringLiteral("SpracheDeutsch"));
    ASSERT_TRUE(english && german);
    EXPECT_TRUE(german->isChecked());
    QString text;
    testing_ui::AnswerNextMessage(&text);
    english->trigger();
    EXPECT_TRUE(testing_ui::WaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, QStringLiteral("Zenoval will speak English from its next start.\n"
                                   "Zenoval spricht ab dem nächsten Start Englisch."));
    EXPECT_EQ(RememberedLanguage(), Language::English);
    EXPECT_EQ(StartLanguage(std::nullopt), Language::English);
    EXPECT_EQ(StartLanguage(Language::German), Language::German);  // the command line wins
    // The windows already made keep their language until the next start.
    EXPECT_EQ(CurrentLanguage(), Language::German);
    EXPECT_EQ(app->startWindow->Action(QStringLiteral("Beenden"))->text(), QStringLiteral("&Beenden"));
    german->trigger();  // back to the language spoken: nothing to say
    EXPECT_EQ(RememberedLanguage(), Language::German);
    QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).remove(QStringLiteral("Sprache"));
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(EveryWindow, EnglishPicturesOfTheBinomialWindowWithAResultAndOfASeededRun) {
    Open(Language::English);
    BinomialWindow& binomial = *app->binomial;
    binomial.onActivated();
    testing_ui::OnNext<BinomialDialog>([](BinomialDialog* d) {
        d->choiceButtons[0]->click();
        d->lowerField->setText(QStringLiteral("16"));
        d->okButton->click();
    });
    binomial.onProbabilities();
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(binomial), "english_window_binomial_event", 0, 0));

    // The start window's picture: titles, scales and the decimal point of its value scale.
    EXPECT_TRUE(testing_images::MatchesReference(
        testing_images::Drawn(QSize(1024, 760), [](QPainter& p) { PaintStartWindow(p, 1024, 760); }),
        "english_start_window", 0, 0));
    EXPECT_TRUE(testing_images::MatchesReference(
        testing_images::Drawn(StartPictureSize, [](QPainter& p) { DrawStartPicture(p); }), "english_start_picture", 0, 0));

    GaltonWindow& galton = *app->galton;
    testing_ui::OnNext<GaltonStartDialog>([](GaltonStartDialog* d) {
        d->rowButtons[5]->click();
        d->pBar->setValue(40);
        d->speedBar->setValue(0);
        d->countField->setText(QStringLiteral("15"));
        d->coefficientsCheck->setChecked(true);
        d->okButton->click();
    });
    galton.show();
    galton.onActivated();
    ASSERT_TRUE(testing_ui::WaitFor([&] { return galton.Action(QStringLiteral("Simulation"))->isEnabled(); }));
    ASSERT_TRUE(testing_ui::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(testing_ui::RunSimulation(galton));
    EXPECT_TRUE(testing_images::MatchesReference(testing_ui::ClientPicture(galton), "english_window_galton_run", 0, 0));
    galton.hide();
}

// The texts of figures, sheets and CSV tables: the save menu's graph entry,
// a sheet's caption and table cells, and the parameter rows that open a CSV
// table, in English with the English option words, "," between cells and the
// decimal point; in German as they always were.
struct FigureTexts : EveryWindow {
    static ExportRequest Request(std::vector<std::string> words) {
        words.insert(words.end(), {"--export", "figure.csv"});
        const CommandLine c = ParseCommandLine(words);
        EXPECT_EQ(c.action, CommandLine::Action::Export) << c.error;
        return c.exportRequest.value_or(ExportRequest{});
    }
    static std::vector<std::string> Lines(const std::string& csv) {
        std::vector<std::string> lines;
        std::size_t at = csv.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
        while (at < csv.size()) {
            const std::size_t end = csv.find("\r\n", at);
            lines.push_back(csv.substr(at, end - at));
            if (end == std::string::npos) break;
            at = end + 2;
        }
        return lines;
    }
};

TEST_F(FigureTexts, TheSaveMenusGraphEntryInEachLanguage) {
    for (const auto& [l, text] : {std::pair{Language::English, "&Graph alone …"}, std::pair{Language::German, "nur &Grafik …"}}) {
        Open(l);
        for (ModuleWindow* w : std::initializer_list<ModuleWindow*>{app->binomial.get(), app->normal.get(),
                                                                    app->transition.get(), app->wheel.get(),
                                                                    app->galton.get()}) {
            QAction* entry = w->Action(QStringLiteral("NurGrafik"));
            ASSERT_TRUE(entry) << w->objectName().toStdString();
            EXPECT_EQ(entry->text(), QString::fromUtf8(text)) << w->objectName().toStdString();
        }
        TearDown();
    }
}

TEST_F(FigureTexts, CaptionsAndTableCellsOfASheetInEnglish) {
    Open(Language::English);
    const struct {
        std::vector<std::string> words;
        const char* caption;
    } cases[] = {
        {{"--module", "binomial", "--n", "40", "--p", "0.5", "--event", "1", "--k1", "16"},
         "Binomial distribution n = 40, p = 0.5; P(X ≤ 16) = 0.1341"},
        {{"--module", "transition", "--n", "50", "--p", "0.35", "--view", "2"},
         "Transition to the normal distribution n = 50, p = 0.35, centred at μ"},
        {{"--module", "wheel", "--angle", "120", "--spins", "5", "--repetitions", "20", "--seed", "3"},
         "Wheel of fortune with success angle 120°: 5 spins, 20 repetitions"},
        {{"--module", "galton", "--rows", "6", "--p", "0.3", "--repetitions", "10", "--seed", "3"},
         "Galton board with 6 rows, p = 0.3: 10 balls"},
    };
    for (const auto& c : cases) {
        const ExportRequest request = Request(c.words);
        const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
        EXPECT_EQ(FigureCaption(*window, request).toStdString(), c.caption);
    }
    EXPECT_EQ(SheetCell(CsvCell(0.13414859f)), QStringLiteral("0.1341"));
    EXPECT_EQ(SheetCell(CsvCell(33.333333)), QStringLiteral("33.33"));
    // A list line in English words, and its problems without the frame of a command-line message.
    const CommandLine line = ParseSheetLine({"--module", "binomial", "--n", "40", "--p", "0.5", "--figure-only",
                                             "--k-from", "10", "--k-to", "30", "--width", "8cm", "--table"});
    ASSERT_EQ(line.action, CommandLine::Action::Export) << line.error;
    EXPECT_TRUE(line.exportRequest->figure.table);
    EXPECT_EQ(line.exportRequest->figure.kRange, (KAxisRange{10, 30}));
    EXPECT_EQ(ParseSheetLine({"--n", "40"}).error, "The line lacks the option --module.");
    EXPECT_EQ(ParseSheetLine({"--module", "binomial", "--n", "40", "--p", "0.5", "--list", "a"}).error,
              "The option “--list” does not apply in a line of the list.");
    const std::string range = ParseSheetLine({"--module", "binomial", "--n", "400", "--p", "0.5"}).error;
    EXPECT_EQ(range.rfind("--n: ", 0), 0u) << range;
    EXPECT_NE(range.find("from 20 to 100. A graph with --axes fit takes"), std::string::npos) << range;
}

TEST_F(FigureTexts, CsvParameterRowsInEachLanguage) {
    const std::vector<std::string> binomial{"--module", "binomial", "--n", "40", "--p", "0.5", "--event", "1", "--k1", "16"};
    const std::vector<std::string> galton{"--module", "galton", "--rows", "3", "--p", "0.5", "--repetitions", "10", "--seed", "9"};
    const std::vector<std::string> wheel{"--module", "wheel", "--angle", "90", "--spins", "2", "--repetitions", "10", "--seed", "9"};
    const std::vector<std::string> normal{"--module", "normal", "--n", "100", "--p", "0.5", "--event", "4"};
    const std::vector<std::string> transition{"--module", "transition", "--n", "50", "--p", "0.5"};
    const struct {
        Language language;
        const std::vector<std::string>& words;
        std::vector<std::string> first;  // the table's first lines
    } cases[] = {
        {Language::English, binomial, {"Module,Binomial distribution", "n,40", "p,0.5", "Event,P(X ≤ 16)"}},
        {Language::German, binomial, {"Modul;Binomialverteilung", "n;40", "p;0,5", "Ereignis;P(H ≤ 16)"}},
        {Language::English, galton, {"Module,Galton board", "Rows,3", "p,0.5", "Balls,10", "Seed,9"}},
        {Language::German, galton, {"Modul;Nagelbrett", "Reihen;3", "p;0,5", "Kugeln;10", "Startwert;9"}},
        {Language::English, wheel,
         {"Module,Wheel of fortune", "Success angle in degrees,90", "Failure angle in degrees,270", "p,0.25",
          "Spins n,2", "Repetitions,10", "Seed,9"}},
        {Language::German, wheel,
         {"Modul;Glücksrad", "Winkel Treffer in Grad;90", "Winkel Niete in Grad;270", "p;0,25", "Drehungen n;2",
          "Wiederholungen;10", "Startwert;9"}},
        {Language::English, normal, {"Module,Normal distribution", "n,100", "p,0.5"}},
        {Language::English, transition, {"Module,Transition from the binomial to the normal distribution", "n,50", "p,0.5"}},
    };
    for (const auto& c : cases) {
        Open(c.language);
        const ExportRequest request = Request(c.words);
        const std::unique_ptr<ModuleWindow> window = ExportWindow(request);
        const std::optional<CsvTable> table = window->CsvExport();
        ASSERT_TRUE(table) << c.words[1];
        const std::vector<std::string> lines = Lines(CsvText(*table));
        ASSERT_GE(lines.size(), c.first.size());
        for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(lines[i], c.first[i]) << c.words[1];
        const bool english = c.language == Language::English;
        // The result, the program's row and the empty line before the column headers.
        const std::string program = english ? "Program,Zenoval " : "Programm;Zenoval ";
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(program, 0) == 0; });
        ASSERT_NE(at, lines.end()) << c.words[1];
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(*(at + 1), "");
        if (c.words[1] == "binomial") {
            EXPECT_EQ((at - 1)->rfind(english ? "Result,0.134" : "Ergebnis;0,134", 0), 0u) << *(at - 1);
        }
        for (auto l = lines.begin(); l != at; ++l)
            EXPECT_FALSE(QString::fromStdString(*l).contains(english ? GermanMarks : EnglishMarks)) << *l;
        TearDown();
    }
}

// Everything a figure says: the texts its parts draw (joined in the order
// drawn, so a formula drawn letter by letter reads as one word), its
// summaries, caption, result and CSV table.
QString FigureWords(const ModuleFigures& figures) {
    QString words;
    for (const ModulePart part : figures.Parts()) {
        QImage image(figures.OwnSize(part), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Canvas canvas(painter, Medium::Document, Qt::white);
        canvas.onTextOut = [&words](const Canvas::TextOutRecord& r) { words += r.text; };
        figures.Paint(canvas, part);
        words += u'|' + figures.Summary(part) + u'|';
    }
    words += figures.Caption() + u'|' + figures.Result() + u'|';
    if (const std::optional<CsvTable> table = figures.Table()) words += QString::fromStdString(CsvText(*table));
    return words;
}

// The random variable is H (and its frequencies H and h) in German, X (and
// the words frequency and relative frequency) in English, in every picture,
// summary, caption and table of every module.
TEST_F(FigureTexts, TheRandomVariableIsXInEnglishAndHInGerman) {
    const std::vector<std::vector<std::string>> requests{
        {"--module", "binomial", "--n", "40", "--p", "0.5", "--event", "3", "--k1", "16", "--k2", "24", "--curve"},
        {"--module", "binomial", "--n", "40", "--p", "0.5", "--event", "6"},
        {"--module", "normal", "--n", "500", "--p", "0.5", "--event", "1", "--k1", "240"},
        {"--module", "transition", "--n", "50", "--p", "0.5", "--view", "1", "--curve"},
        {"--module", "transition", "--n", "50", "--p", "0.5", "--view", "3", "--curve"},
        {"--module", "wheel", "--angle", "180", "--spins", "20", "--repetitions", "20", "--seed", "3", "--curve"},
        {"--module", "galton", "--rows", "6", "--p", "0.3", "--repetitions", "10", "--seed", "3"},
    };
    for (const Language l : {Language::English, Language::German}) {
        Open(l);
        for (const auto& words : requests) {
            const QString said = FigureWords(*ExportFigures(Request(words)));
            const std::string where = LanguageCode(l) + std::string(" ") + words[1] + ": " + said.toStdString();
            if (words[1] == "galton") {
                // The board counts deflections to the right; no formula names the variable.
                EXPECT_FALSE(GermanRandomVariable.match(said).hasMatch()) << where;
                continue;
            }
            const bool english = l == Language::English;
            EXPECT_EQ(GermanRandomVariable.match(said).hasMatch(), !english) << where;
            EXPECT_EQ(said.contains(QStringLiteral("P(X")), english) << where;
            if (words[1] == "wheel") {
                EXPECT_EQ(said.contains(QStringLiteral("Frequency")), english) << where;
            }
        }
        TearDown();
    }
}

// The key figures' boxes in English: each dotted leader starts a few pixels
// after the words shown, never under them, and the bar of x-bar stands over
// the x; the German words keep the reference places.
TEST_F(FigureTexts, KeyFigureLeadersFollowTheWordsShownAndTheBarStandsOverX) {
    for (const Language l : {Language::English, Language::German}) {
        Open(l);
        for (const bool frequency : {true, false}) {
            std::vector<Canvas::TextOutRecord> texts;
            QImage image(KeyFiguresBoxSize, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                Canvas canvas(painter);
                canvas.onTextOut = [&texts](const Canvas::TextOutRecord& r) { texts.push_back(r); };
                if (frequency)
                    PaintFrequencyFigures(canvas, 4.5f, 2.25f);
                else
                    PaintProbabilityFigures(canvas, 4.5f, 2.25f);
            }
            const QRgb ink = (frequency ? KeyFiguresNavy : KeyFiguresMaroon).rgb();
            const int german[2][3] = {{120, 205, 305}, {170, 115, 215}};
            for (int row = 0; row < 3; ++row) {
                const int y = 10 + 30 * row;
                // The right end of the label: its letters (raised ones and Greek ones a little higher).
                int right = 0;
                for (const auto& r : texts)
                    if (r.x < 360 && r.y > y - 12 && r.y <= y)
                        right = std::max(right, r.x + QFontMetrics(MakeFont(r.font.name, r.font.size, r.font.bold))
                                                          .horizontalAdvance(r.text));
                ASSERT_GT(right, 60) << row;
                const int leader = l == Language::German ? german[frequency ? 0 : 1][row] : right + 8;
                const std::string where = std::string(LanguageCode(l)) + (frequency ? " frequency" : " probability") +
                                          " row " + std::to_string(row) + ", label to " + std::to_string(right);
                EXPECT_EQ(image.pixel(leader, y + 15), ink) << where;
                if (l == Language::English) {
                    // A clear gap between the words and their leader.
                    for (int x = right; x < leader; ++x) EXPECT_EQ(image.pixel(x, y + 15), qRgb(255, 255, 255)) << where << " x " << x;
                }
            }
            if (!frequency) continue;
            const auto x = std::find_if(texts.begin(), texts.end(), [](const Canvas::TextOutRecord& r) {
                return r.text == QLatin1String("x") && r.y == 10;
            });
            ASSERT_NE(x, texts.end());
            const int xRight = x->x + QFontMetrics(MakeFont(x->font.name, x->font.size, x->font.bold)).horizontalAdvance(QStringLiteral("x"));
            // The bar covers the x and nothing beside it.
            for (int at = x->x + 1; at < xRight - 1; ++at) EXPECT_EQ(image.pixel(at, 11), ink) << LanguageCode(l) << " " << at;
            EXPECT_EQ(image.pixel(x->x - 3, 11), qRgb(255, 255, 255)) << LanguageCode(l);
            EXPECT_EQ(image.pixel(xRight + 3, 11), qRgb(255, 255, 255)) << LanguageCode(l);
        }
        TearDown();
    }
}

// The English headers of the wheel's table fit their cells.
TEST_F(FigureTexts, TheWheelsTableHeadersFitTheirCellsInEnglish) {
    Open(Language::English);
    WheelState s;
    s.WheelSpins = 4;
    s.SectorAngle = 90;
    FillWheelPercent(s);
    std::vector<Canvas::TextOutRecord> texts;
    QImage image(WheelTableSize, QImage::Format_RGB32);
    QPainter painter(&image);
    Canvas canvas(painter, Qt::white);
    canvas.onTextOut = [&texts](const Canvas::TextOutRecord& r) { texts.push_back(r); };
    PaintWheelTable(canvas, s, 20, 20, true);
    QStringList headers;
    for (const auto& r : texts) {
        if (r.y >= WheelTableRowCentre(0) + 6) continue;
        headers << r.text;
        EXPECT_LE(QFontMetrics(MakeFont(r.font.name, r.font.size, r.font.bold)).horizontalAdvance(r.text), WheelTableColumn - 8)
            << r.text.toStdString();
    }
    EXPECT_EQ(headers.size(), 4) << headers.join(u'|').toStdString();
    EXPECT_TRUE(headers.contains(QStringLiteral("P(X = k)"))) << headers.join(u'|').toStdString();
}

// The English messages and labels a reader of English met with German turns
// of phrase: the bounds name k and their range, repetitions are repetitions,
// options need their values.
TEST_F(FigureTexts, RewordedEnglishMessagesNameWhatIsWrongAndTheRange) {
    Open(Language::English);
    auto commandLine = [](std::vector<std::string> words) { return ParseCommandLine(words).error; };
    const struct {
        std::string message;
        const char* expected;
    } cases[] = {
        {BoundErrorMessage(BoundError::LowerRange, "41", EventOf(1), 40, 0), "k must be a whole number from 0 to 40."},
        {BoundErrorMessage(BoundError::LowerRange, "-1", EventOf(3), 40, -1), "k₁ must be a whole number from 0 to 40."},
        {BoundErrorMessage(BoundError::UpperRange, "12", EventOf(3), 40, 16), "k₂ must be a whole number from 16 to 40."},
        // The normal distribution's upper bound lies above the lower one.
        {BoundErrorMessage(BoundError::UpperRange, "16", EventOf(3), 500, 16, true), "k₂ must be a whole number from 17 to 500."},
        // Above a lower bound of n no upper one fits: the lower one must change.
        {BoundErrorMessage(BoundError::UpperRange, "500", EventOf(3), 500, 500, true),
         "k₂ must be above k₁ = 500, and 500 is already the largest value n: choose a smaller k₁."},
        {RepetitionsCheckMessage(RepetitionsCheck::OutOfRange, "5"),
         "The number of repetitions must be a whole number from 10 to 10000."},
        {commandLine({"--module", "binomial", "--n", "40", "--p", "0.5", "--event", "1", "--k1", "41", "--export", "a.csv"}),
         "zenoval: --k1: k must be a whole number from 0 to 40. (help: zenoval --help)"},
        {commandLine({"--module", "normal", "--n", "100", "--p", "0.5", "--event", "3", "--k1", "40", "--k2", "40", "--export", "a.csv"}),
         "zenoval: --k2: k₂ must be a whole number from 41 to 100. (help: zenoval --help)"},
        {commandLine({"--module", "binomial", "--export"}), "zenoval: The option “--export” needs a file name. (help: zenoval --help)"},
        {commandLine({"--module", "binomial", "--n"}), "zenoval: The option “--n” needs a number. (help: zenoval --help)"},
        {commandLine({"--language"}), "zenoval: The option “--language” needs a language. (help: zenoval --help)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.message, c.expected);
    // Not a probability, not a language: said as English says it.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--module", "binomial", "--n", "40", "--p", "0.1", "--export", "a.csv"},
          std::vector<std::string>{"--language", "fr"}}) {
        const std::string error = commandLine(words);
        EXPECT_NE(error.find(" is not a "), std::string::npos) << error;
    }
    TearDown();
    // German, as it always was.
    Open(Language::German);
    EXPECT_EQ(BoundErrorMessage(BoundError::LowerRange, "41", EventOf(1), 40, 0), "Die untere Grenze ist nicht im erlaubten Bereich.");
    EXPECT_EQ(BoundErrorMessage(BoundError::UpperRange, "500", EventOf(3), 500, 500, true), "Die obere Grenze ist nicht im erlaubten Bereich.");
    EXPECT_EQ(RepetitionsCheckMessage(RepetitionsCheck::OutOfRange, "5"), "Die Anzahl der Versuche ist nicht im erlaubten Bereich.");
    EXPECT_EQ(commandLine({"--modul", "binomial", "--n", "40", "--p", "0,5", "--ereignis", "1", "--k1", "41", "--export", "a.csv"}),
              "zenoval: --k1: Die untere Grenze ist nicht im erlaubten Bereich. (0 bis 40) (Hilfe: zenoval --help)");
}

// The bound fields are named by the k they take: k alone, or k₁ and k₂; in
// German as the reference names them.
TEST_F(EveryWindow, TheBoundFieldsNameTheirK) {
    const struct {
        Language language;
        const char *single, *lower, *upper;
    } binomial[] = {{Language::English, "Bound k", "Lower bound k₁", "Upper bound k₂"},
                    {Language::German, "Untere Grenze", "Untere Grenze", "Obere Grenze"}},
      normal[] = {{Language::English, "Bound k", "Left bound k₁", "Right bound k₂"},
                  {Language::German, "Linke Grenze", "Linke Grenze", "Rechte Grenze"}};
    for (int i = 0; i < 2; ++i) {
        Open(binomial[i].language);
        for (ProbabilityDialog* d : std::initializer_list<ProbabilityDialog*>{app->binomialDialog.get(), app->normalDialog.get()}) {
            const auto& names = d == app->binomialDialog.get() ? binomial[i] : normal[i];
            d->choiceButtons[0]->click();
            EXPECT_EQ(d->lowerLabel->text().toStdString(), names.single);
            EXPECT_EQ(d->lowerField->accessibleName().toStdString(), names.single);
            d->choiceButtons[2]->click();
            EXPECT_EQ(d->lowerLabel->text().toStdString(), names.lower);
            EXPECT_EQ(d->lowerField->accessibleName().toStdString(), names.lower);
            EXPECT_EQ(d->upperLabel->text().toStdString(), names.upper);
            d->choiceButtons[1]->click();
            EXPECT_EQ(d->lowerLabel->text().toStdString(), names.single);
        }
        TearDown();
    }
}

// Choosing the other language is answered in both: the one chosen and the one
// still spoken until the next start.
TEST_F(EveryWindow, TheLanguageChangeIsSaidInBothLanguages) {
    QStandardPaths::setTestModeEnabled(true);
    Open(Language::English);
    QString text;
    testing_ui::AnswerNextMessage(&text);
    app->startWindow->Action(QStringLiteral("SpracheDeutsch"))->trigger();
    EXPECT_TRUE(testing_ui::WaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, QStringLiteral("Zenoval spricht ab dem nächsten Start Deutsch.\nZenoval will speak German from its next start."));
    EXPECT_EQ(RememberedLanguage(), Language::German);
    QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).remove(QStringLiteral("Sprache"));
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace


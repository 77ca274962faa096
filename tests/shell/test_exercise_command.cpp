// Exercise sheets and their quiz file as the program writes them: the PDF's
// text holds every task's numbers and every answer, the quiz file reads as
// XML with an answer and tolerance in every question and pictures that
// decode, and the same seed gives the same files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>

#include "export/DocumentWriter.h"
#include "export/export_helpers.h"
#include "exercises/MoodleXml.h"
#include "shell/ExerciseCommand.h"
#include "distributions/BinomialFigure.h"
#include "toolkit/FittedAxis.h"

using namespace zenoval;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The text poppler reads from PDF bytes, blanks and line breaks made single
// blanks; nothing without poppler.
std::optional<QString> PdfText(const QByteArray& pdf, const QTemporaryDir& dir, bool layout = false) {
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QStringList arguments{path, QStringLiteral("-")};
    if (layout) arguments.prepend(QStringLiteral("-layout"));
    const std::optional<QString> text = testing_export::Poppler(QStringLiteral("pdftotext"), arguments);
    if (!text) return std::nullopt;
    return text->simplified();
}

QString Simplified(const std::string& text) { return Q(text).simplified(); }
// Without any blank: poppler leaves out some between the glyphs of a short text ("n=3").
QString Squeezed(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

}  // namespace

TEST(ExerciseSheets, TheSheetHoldsEveryTaskAndTheSolutionsEveryAnswer) {
    QTemporaryDir dir;
    for (const ExerciseTheme theme : {ExerciseTheme::Binomial, ExerciseTheme::Sigma, ExerciseTheme::Normal, ExerciseTheme::Simulation}) {
        SCOPED_TRACE(ExerciseThemeWord(theme));
        const ExerciseSet set = MakeExercises(theme, 5, 21, 1);
        const std::optional<QString> sheet = PdfText(PagesPdf(ExercisePages(set, false, 2)), dir);
        if (!sheet) GTEST_SKIP() << "poppler-utils are not installed";
        std::optional<QString> solutions = PdfText(PagesPdf(ExercisePages(set, true, 2)), dir);
        ASSERT_TRUE(solutions);
        solutions = Squeezed(*solutions);
        // A table's rows as they stand on the page.
        const std::optional<QString> rows = PdfText(PagesPdf(ExercisePages(set, false, 2)), dir, true);
        EXPECT_TRUE(sheet->contains(QStringLiteral("Gruppe B"))) << sheet->toStdString();
        EXPECT_TRUE(sheet->contains(QStringLiteral("Startwert 21")));
        for (const Exercise& e : set.exercises) {
            EXPECT_TRUE(sheet->contains(Simplified(e.context))) << e.context;
            for (const ExercisePart& part : e.parts) {
                EXPECT_TRUE(sheet->contains(Simplified(part.question))) << part.question;
                for (const ExerciseAnswer& a : part.answers) {
                    // On the solutions, not on the task sheet.
                    const QString result = Squeezed(Q(a.label + " = " + a.Text()));
                    EXPECT_TRUE(solutions->contains(result)) << result.toStdString();
                    EXPECT_FALSE(Squeezed(*sheet).contains(result)) << result.toStdString();
                }
                for (const std::string& line : part.solution) EXPECT_TRUE(solutions->contains(Squeezed(Q(line)))) << line;
            }
            // The simulation's counts stand in the task's table.
            for (const std::string& line : e.table)
                EXPECT_TRUE(rows->contains(Simplified(QString::fromStdString(line).replace(u'\t', u' ').toStdString())))
                    << line;
        }
    }
}

// A binomial task's figure on axes fitted to its numbers, few trials or
// many: the figure face shows the task's part of the k axis, computes with
// p exactly (its event's probability is part a)'s answer) and writes p as
// the task does; the task sheet hides the result, the solutions show it.
// The sheet's graph is labelled from the span's first k on.
TEST(ExerciseSheets, BinomialFiguresAreFittedToFewTrialsAndToMany) {
    struct Case {
        const char* name;
        bool (*wanted)(const Exercise&);
    };
    const Case cases[] = {
        {"a die thrown a few times", [](const Exercise& e) { return e.n <= 12 && e.p.fraction; }},
        {"many trials", [](const Exercise& e) { return e.n >= 150; }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ExerciseSet> found;
        for (std::uint64_t seed = 1; seed < 200 && !found; ++seed) {
            const ExerciseSet set = MakeExercises(ExerciseTheme::Binomial, 10, seed);
            for (const Exercise& e : set.exercises)
                if (c.wanted(e) && e.figure) found = ExerciseSet{set.theme, 0, seed, {e}};
        }
        ASSERT_TRUE(found);
        const Exercise& e = found->exercises[0];
        const ExerciseFigure& f = *e.figure;
        const KSpan fitted = FittedKSpan(e.n, e.p.Value());
        for (const bool solved : {false, true}) {
            const std::shared_ptr<const ModuleFigures> face = ExerciseFigures(f, solved);
            const auto* binomial = dynamic_cast<const BinomialFigure*>(face.get());
            ASSERT_TRUE(binomial);
            EXPECT_TRUE(binomial->Options().fit);
            EXPECT_EQ(binomial->ShownSpan(), (KSpan{f.kFrom, f.kTo}));
            EXPECT_LE(f.kFrom, fitted.from);
            EXPECT_GE(f.kTo, fitted.to);
            EXPECT_EQ(binomial->State().BinomialN, e.n);
            EXPECT_NEAR(static_cast<double>(binomial->EventProbability()), static_cast<double>(e.parts[0].answers[0].value), 1e-12);
            EXPECT_TRUE(binomial->Caption().contains(QStringLiteral("p = ") + Q(e.p.Text())))
                << binomial->Caption().toStdString();
            EXPECT_EQ(binomial->Result().isEmpty(), !solved) << binomial->Result().toStdString();
        }
        // The graph's k labels on the sheet: after its y labels (the decimals,
        // then 0 at the axis), before the axis' name; every k of up to 20 bars,
        // every fifth of more, as many as fit. The first is the span's first
        // to be labelled, the last reaches past its middle.
        const std::optional<QString> sheet = PdfText(PagesPdf(ExercisePages(*found, false, 1)), dir);
        if (!sheet) GTEST_SKIP() << "poppler-utils are not installed";
        const qsizetype from = sheet->indexOf(QStringLiteral("P(H=k)")), to = sheet->indexOf(QStringLiteral("k–Skala"));
        ASSERT_TRUE(from >= 0 && to > from) << sheet->toStdString();
        const QString axis = sheet->mid(from, to - from);
        QStringList words = axis.split(u' ', Qt::SkipEmptyParts);
        while (!words.isEmpty() && !words.front().contains(u',')) words.pop_front();
        while (!words.isEmpty() && words.front().contains(u',')) words.pop_front();
        ASSERT_FALSE(words.isEmpty()) << axis.toStdString();
        EXPECT_EQ(words.takeFirst(), QStringLiteral("0")) << axis.toStdString();
        std::vector<int> labels;
        for (const QString& word : words) {
            bool number = false;
            const int k = word.toInt(&number);
            if (number) labels.push_back(k);
        }
        ASSERT_GE(labels.size(), 2u) << axis.toStdString();
        const int every = f.kTo - f.kFrom <= 20 ? 1 : 5;
        EXPECT_EQ(*std::min_element(labels.begin(), labels.end()), (f.kFrom + every - 1) / every * every) << axis.toStdString();
        const int last = *std::max_element(labels.begin(), labels.end());
        EXPECT_LE(last, f.kTo) << axis.toStdString();
        EXPECT_GT(2 * last, f.kFrom + f.kTo) << axis.toStdString();
    }
}

// The normal graph writes its bounds as k values: with an approximation's
// task, whose event the question names, on both sheets; with the σ rules,
// whose interval is part b)'s answer, on the solutions alone.
TEST(ExerciseSheets, NormalFiguresWriteTheirBoundsUnlessTheyAreTheAnswer) {
    QTemporaryDir dir;
    for (const ExerciseTheme theme : {ExerciseTheme::Normal, ExerciseTheme::Sigma}) {
        SCOPED_TRACE(ExerciseThemeWord(theme));
        const ExerciseSet set = MakeExercises(theme, 3, 7);
        const std::optional<QString> sheet = PdfText(PagesPdf(ExercisePages(set, false, 1)), dir);
        if (!sheet) GTEST_SKIP() << "poppler-utils are not installed";
        const std::optional<QString> solutions = PdfText(PagesPdf(ExercisePages(set, true, 1)), dir);
        ASSERT_TRUE(solutions);
        for (const Exercise& e : set.exercises) {
            ASSERT_TRUE(e.figure);
            // "k = 35", not the sum's "Σ_{k=35}".
            const QRegularExpression bound(QStringLiteral("(^|[^{])k ?= ?%1(?!\\d)").arg(e.figure->lower));
            EXPECT_EQ(sheet->contains(bound), theme == ExerciseTheme::Normal) << bound.pattern().toStdString();
            EXPECT_TRUE(solutions->contains(bound)) << bound.pattern().toStdString();
        }
    }
}

TEST(ExerciseSheets, TasksFlowOntoFurtherPagesAndStayInsideTheMargins) {
    // Twenty binomial tasks; simulations whose widest table has 21 columns.
    std::vector<DocumentPage> pages = ExercisePages(MakeExercises(ExerciseTheme::Binomial, 20, 3), false, 1);
    ASSERT_GT(pages.size(), 2u);
    for (const bool solutions : {false, true}) {
        const std::vector<DocumentPage> more = ExercisePages(MakeExercises(ExerciseTheme::Simulation, 12, 5), solutions, 1);
        pages.insert(pages.end(), more.begin(), more.end());
    }
    for (const DocumentPage& page : pages) {
        ASSERT_FALSE(page.items.empty());
        // Nothing stands below the page's bottom margin.
        for (const PageItem& item : page.items) {
            const QRectF rect = std::visit(
                [](const auto& i) -> QRectF {
                    if constexpr (std::is_same_v<std::decay_t<decltype(i)>, PageFigure>) return i.place;
                    else return QRectF(i.rect);
                },
                item);
            EXPECT_LE(rect.bottom(), page.size.height() - 40);
            EXPECT_LE(rect.right(), page.size.width() - 40);
            EXPECT_GE(rect.left(), 40);
        }
    }
}

TEST(ExerciseQuiz, TheFileReadsAsXmlWithAnAnswerAndToleranceInEveryQuestion) {
    std::vector<ExerciseSet> sets{MakeExercises(ExerciseTheme::Normal, 3, 8, 0), MakeExercises(ExerciseTheme::Normal, 3, 8, 1),
                                  MakeExercises(ExerciseTheme::Simulation, 2, 8, 0)};
    const std::string xml = MoodleXml(sets, [](const ExerciseSet&, const Exercise& e) { return ExercisePng(e).toStdString(); });
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_EQ(reader.name(), QStringLiteral("quiz"));
    std::vector<QString> categories;
    int questions = 0, pictures = 0;
    while (reader.readNextStartElement()) {
        ASSERT_EQ(reader.name(), QStringLiteral("question"));
        const QString type = reader.attributes().value(QStringLiteral("type")).toString();
        std::map<QString, QString> texts;  // element -> its text
        QString answerText, tolerance, fraction, questionText;
        std::map<QString, QByteArray> files;
        // Reads the question's elements one level or two down.
        while (reader.readNextStartElement()) {
            const QString element = reader.name().toString();
            if (element == QStringLiteral("answer")) fraction = reader.attributes().value(QStringLiteral("fraction")).toString();
            if (element == QStringLiteral("category") || element == QStringLiteral("name") || element == QStringLiteral("questiontext") ||
                element == QStringLiteral("generalfeedback") || element == QStringLiteral("answer")) {
                if (element == QStringLiteral("questiontext")) {
                    EXPECT_EQ(reader.attributes().value(QStringLiteral("format")), QStringLiteral("html"));
                }
                while (reader.readNextStartElement()) {
                    const QString inner = reader.name().toString();
                    if (inner == QStringLiteral("file")) {
                        EXPECT_EQ(reader.attributes().value(QStringLiteral("encoding")), QStringLiteral("base64"));
                        const QString name = reader.attributes().value(QStringLiteral("name")).toString();
                        files[name] = QByteArray::fromBase64(reader.readElementText().toLatin1());
                    } else if (inner == QStringLiteral("feedback")) {
                        reader.skipCurrentElement();
                    } else {
                        const QString text = reader.readElementText();
                        if (element == QStringLiteral("answer") && inner == QStringLiteral("text")) answerText = text;
                        else if (inner == QStringLiteral("tolerance")) tolerance = text;
                        else if (element == QStringLiteral("questiontext")) questionText = text;
                        else texts[element] = text;
                    }
                }
            } else {
                reader.readElementText();
            }
        }
        if (type == QStringLiteral("category")) {
            categories.push_back(texts[QStringLiteral("category")]);
            continue;
        }
        ASSERT_EQ(type, QStringLiteral("numerical"));
        ++questions;
        EXPECT_FALSE(texts[QStringLiteral("name")].isEmpty());
        EXPECT_FALSE(texts[QStringLiteral("generalfeedback")].isEmpty());
        EXPECT_EQ(fraction, QStringLiteral("100"));
        bool isNumber = false;
        answerText.toDouble(&isNumber);
        EXPECT_TRUE(isNumber) << answerText.toStdString();
        const double t = tolerance.toDouble(&isNumber);
        EXPECT_TRUE(isNumber && t > 0 && t <= 0.5) << tolerance.toStdString();
        // Every picture the text names is attached and decodes.
        for (const auto& [name, bytes] : files) {
            EXPECT_TRUE(questionText.contains(QStringLiteral("@@PLUGINFILE@@/") + name)) << name.toStdString();
            QImage image;
            EXPECT_TRUE(image.loadFromData(bytes, "PNG")) << name.toStdString();
            EXPECT_GT(image.width(), 300);
            ++pictures;
        }
        EXPECT_EQ(questionText.contains(QStringLiteral("@@PLUGINFILE@@")), !files.empty());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(categories, (std::vector<QString>{QStringLiteral("$course$/Zenoval/Näherung durch die Normalverteilung/Gruppe A"),
                                                QStringLiteral("$course$/Zenoval/Näherung durch die Normalverteilung/Gruppe B"),
                                                QStringLiteral("$course$/Zenoval/Simulationen auswerten/Gruppe A")}));
    // μ and σ, b) and c) of each normal task; the simulations' four numbers.
    EXPECT_EQ(questions, 6 * 4 + 2 * 4);
    // The normal tasks' figures; a simulation's figure holds its answers and stays on the solutions.
    EXPECT_EQ(pictures, 6 * 4);
}

// The program itself: the same seed writes the same quiz file and sheets
// of the same text; another seed other tasks.
TEST(ExerciseCommand, TheSameSeedWritesTheSameFiles) {
    QTemporaryDir dir;
    auto run = [&](const QString& seed, const QString& suffix) {
        QProcess program;
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(ZENOVAL_BINARY),
                      {QStringLiteral("--aufgaben"), QStringLiteral("binomial"), QStringLiteral("--anzahl"), QStringLiteral("4"),
                       QStringLiteral("--varianten"), QStringLiteral("2"), QStringLiteral("--seed"), seed, QStringLiteral("--blatt"),
                       QStringLiteral("a") + suffix + QStringLiteral(".pdf"), QStringLiteral("--loesungen"),
                       QStringLiteral("l") + suffix + QStringLiteral(".pdf"), QStringLiteral("--moodle"),
                       QStringLiteral("q") + suffix + QStringLiteral(".xml")});
        EXPECT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    };
    run(QStringLiteral("5"), QStringLiteral("1"));
    run(QStringLiteral("5"), QStringLiteral("2"));
    run(QStringLiteral("6"), QStringLiteral("3"));
    auto bytes = [&](const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    };
    EXPECT_EQ(bytes(QStringLiteral("q1.xml")), bytes(QStringLiteral("q2.xml")));
    EXPECT_NE(bytes(QStringLiteral("q1.xml")), bytes(QStringLiteral("q3.xml")));
    for (const char* name : {"a", "l"}) {
        const auto text = [&](const char* suffix) {
            return testing_export::Poppler(QStringLiteral("pdftotext"),
                                           {dir.filePath(QLatin1String(name) + QLatin1String(suffix) + QStringLiteral(".pdf")),
                                            QStringLiteral("-")});
        };
        const std::optional<QString> first = text("1");
        if (!first) GTEST_SKIP() << "poppler-utils are not installed";
        EXPECT_EQ(first, text("2")) << name;
        EXPECT_NE(first, text("3")) << name;
        // Both groups, each on pages of its own.
        EXPECT_TRUE(first->contains(QStringLiteral("Gruppe A")) && first->contains(QStringLiteral("Gruppe B"))) << name;
    }
}

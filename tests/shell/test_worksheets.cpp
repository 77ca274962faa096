// Worksheets a teacher hands out, through the real program and read back as
// a teacher's tools read them: the binomial table with its cumulative
// columns, exercise sheets that hide results and the solutions that give
// them, and the sheet's title.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "export/Sheet.h"
#include "export/export_helpers.h"
#include "headless_run.h"

namespace {

struct Outcome {
    int status = -1;
    QString errors;
};

Outcome Zenoval(const QStringList& words, const QString& folder) {
    const HeadlessRun run = RunHeadless(words, folder, {"LANG", "LC_ALL", "LANGUAGE"});
    return {run.status, run.errors};
}

QStringList Words(const char* text) { return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts); }

struct Worksheets : ::testing::Test {
    QTemporaryDir dir;
    QString File(const char* name) const { return dir.filePath(QLatin1String(name)); }
    void Write(const char* name, const QByteArray& text) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::optional<QString> PdfText(const char* name) {
        return testing_export::Poppler(QStringLiteral("pdftotext"), {File(name), QStringLiteral("-")});
    }
};

// Significant digits of a number as the CSV writes it ("0,000123" has 3).
int SignificantDigits(QString number) {
    number.remove(u'-').remove(u',');
    while (number.startsWith(u'0')) number.remove(0, 1);
    while (number.endsWith(u'0')) number.chop(1);
    return int(number.size());
}

}  // namespace

// The table a spreadsheet reads: P(H ≤ k) and P(H ≥ k) after the old
// columns, each within [0, 1] and with at most 10 significant digits, and
// the sums agree with the single probabilities on every row.
TEST_F(Worksheets, BinomialCsvHasCumulativeColumnsWithoutFloatNoise) {
    const char* cases[] = {
        "--modul binomial --n 100 --p 0,2 --ereignis 2 --k1 0 --export t.csv",  // once 1,0000000336635781
        "--modul binomial --n 10 --p 1/6 --achsen passend --ereignis 1 --k1 2 --export t.csv",
        "--modul binomial --n 1000 --p 0,5 --achsen passend --export t.csv",
    };
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        const Outcome r = Zenoval(Words(args), dir.path());
        ASSERT_EQ(r.status, 0) << r.errors.toStdString();
        QFile file(File("t.csv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
        const qsizetype header = lines.indexOf(QStringLiteral("k;P(H = k);P(H ≤ k);P(H ≥ k)"));
        ASSERT_GE(header, 0) << lines.join(u'\n').toStdString();
        double below = 0;
        int rows = 0;
        for (qsizetype i = header + 1; i < lines.size() && !lines[i].isEmpty(); ++i, ++rows) {
            const QStringList cells = lines[i].split(u';');
            ASSERT_EQ(cells.size(), 4) << lines[i].toStdString();
            double values[3];
            for (int c = 0; c < 3; ++c) {
                const QString& cell = cells[c + 1];
                EXPECT_LE(SignificantDigits(cell), 10) << cell.toStdString();
                values[c] = QString(cell).replace(u',', u'.').toDouble();
                EXPECT_GE(values[c], 0.0);
                EXPECT_LE(values[c], 1.0) << cell.toStdString();
            }
            EXPECT_NEAR(values[1], below + values[0], 1e-9) << lines[i].toStdString();
            EXPECT_NEAR(values[2], 1 - below, 1e-9) << lines[i].toStdString();
            below += values[0];
        }
        EXPECT_GE(rows, 11);
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("Ergebnis;"))) {
                EXPECT_LE(SignificantDigits(line.mid(9)), 10) << line.toStdString();
            }
        }
    }
}

// An exercise sheet marks the events but names no result; the solutions
// sheet beside it names every one, also under a caption of the teacher's own.
TEST_F(Worksheets, SolutionsHoldEveryResultTheExerciseSheetHides) {
    Write("liste.txt",
          "--modul binomial --n 10 --p 1/6 --achsen passend --ereignis 2 --k1 3 --ohne-ergebnis --nur-grafik\n"
          "--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --teil kumuliert --ohne-ergebnis "
          "--beschriftung \"Lies P(H ≤ 16) ab.\"\n"
          "--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 --achsen passend --ohne-ergebnis --nur-grafik\n"
          "--modul binomial --n 20 --p 0,25 --achsen passend --ereignis 1 --k1 4 --ohne-ergebnis --tabelle\n");
    const Outcome r = Zenoval(Words("--liste liste.txt --blatt blatt.pdf --aufgaben-nummern --loesungen loesung.pdf "
                                "--titel Binomialverteilung"),
                          dir.path());
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    // A caption may wrap: the words are read with single blanks between them.
    std::optional<QString> sheet = PdfText("blatt.pdf");
    if (!sheet) GTEST_SKIP() << "poppler-utils are not installed";
    sheet = sheet->simplified();
    const QString solutions = PdfText("loesung.pdf")->simplified();
    const QString results[] = {
        QStringLiteral("P(H ≥ 3) = 0,2248"),
        QStringLiteral("P(H ≤ 16) = 0,1341"),
        QStringLiteral("P(240 ≤ H ≤ 260) = "),
        QStringLiteral("P(H ≤ 4) = 0,4148"),
    };
    for (const QString& result : results) {
        EXPECT_FALSE(sheet->contains(result)) << result.toStdString();
        EXPECT_TRUE(solutions.contains(result)) << result.toStdString() << "\n" << solutions.toStdString();
    }
    EXPECT_FALSE(sheet->contains(QStringLiteral("Abb. ")));
    EXPECT_TRUE(sheet->contains(QStringLiteral("Aufgabe 1: Binomialverteilung n = 10, p = 1/6"))) << sheet->toStdString();
    EXPECT_TRUE(sheet->contains(QStringLiteral("Aufgabe 2: Lies P(H ≤ 16) ab.")));
    EXPECT_TRUE(solutions.contains(QStringLiteral("Aufgabe 2: Lies P(H ≤ 16) ab.; P(H ≤ 16) = 0,1341")));
    // The cumulative graph writes its value only on the solutions.
    EXPECT_TRUE(solutions.contains(QStringLiteral("F(16) = 0,1341")));
    EXPECT_FALSE(sheet->contains(QStringLiteral("F(16)")));
    // The normal graph names its bounds as k values.
    EXPECT_TRUE(sheet->contains(QStringLiteral("k = 240")));
    EXPECT_TRUE(sheet->contains(QStringLiteral("k = 260")));
    // The exercise's table gives single probabilities; the solutions' the sums too.
    EXPECT_FALSE(sheet->contains(QStringLiteral("P(H ≤ k)")));
    EXPECT_TRUE(solutions.contains(QStringLiteral("P(H ≤ k)")));
    EXPECT_TRUE(solutions.contains(QStringLiteral("0,4148")));  // P(H ≤ 4) in the table's row
    EXPECT_TRUE(solutions.contains(QStringLiteral("Binomialverteilung – Lösungen")));
}

TEST_F(Worksheets, ALongTitleWrapsToTwoLinesAndALongerOneIsRefused) {
    Write("liste.txt", "--modul binomial --n 40 --p 0,5\n");
    const QString twoLines = QStringLiteral(
        "Klassenarbeit Nr. 3 im Fach Mathematik: Binomialverteilung, kumulierte Wahrscheinlichkeiten und ihre Tabellen");
    Outcome r = Zenoval({QStringLiteral("--liste"), QStringLiteral("liste.txt"), QStringLiteral("--blatt"),
                     QStringLiteral("blatt.pdf"), QStringLiteral("--titel"), twoLines},
                    dir.path());
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    const std::optional<QString> text = PdfText("blatt.pdf");
    if (!text) GTEST_SKIP() << "poppler-utils are not installed";
    // Every word of the title is on the page, none cut at the margin.
    for (const QString& word : twoLines.split(u' ')) EXPECT_TRUE(text->contains(word)) << word.toStdString();
    // A whole line without a figure here is the caption's: the title took two.
    EXPECT_TRUE(text->contains(QStringLiteral("Tabellen")));

    r = Zenoval({QStringLiteral("--liste"), QStringLiteral("liste.txt"), QStringLiteral("--blatt"),
                 QStringLiteral("lang.pdf"), QStringLiteral("--titel"), (twoLines + u' ').repeated(3)},
                dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.errors.contains(QStringLiteral("--titel"))) << r.errors.toStdString();
    EXPECT_FALSE(QFile::exists(File("lang.pdf")));
}

// A line without --nur-grafik puts the module's graph on the sheet, as
// with it: no window with its controls.
TEST_F(Worksheets, ALineWithoutFigureOnlyTakesTheFigure) {
    Write("mit.txt", "--modul binomial --n 40 --p 0,5 --nur-grafik\n");
    Write("ohne.txt", "--modul binomial --n 40 --p 0,5\n");
    ASSERT_EQ(Zenoval(Words("--liste mit.txt --blatt mit.pdf"), dir.path()).status, 0);
    ASSERT_EQ(Zenoval(Words("--liste ohne.txt --blatt ohne.pdf"), dir.path()).status, 0);
    const std::optional<QString> with = PdfText("mit.pdf");
    if (!with) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_EQ(*with, *PdfText("ohne.pdf"));
}

// A comparison on a sheet: its caption names each distribution, its
// table gives each one's column.
TEST_F(Worksheets, AComparisonNamesEachDistribution) {
    Write("liste.txt", "--modul binomial --vergleich 20:0,5+40:0,25 --tabelle\n");
    const Outcome r = Zenoval(Words("--liste liste.txt --blatt blatt.pdf"), dir.path());
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    const std::optional<QString> text = PdfText("blatt.pdf");
    if (!text) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(text->contains(QStringLiteral("Abb. 1: Vergleich der Binomialverteilungen n = 20, p = 0,5; n = 40, p = 0,25")))
        << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("P(H = k), n = 40, p = 0,25")));
    EXPECT_TRUE(text->contains(QStringLiteral("0,1762")));  // b(20; 0,5; 10)
}

// A sheet's table gives every number of a column the same decimals: two
// where one of them reaches 10, four otherwise.
TEST(WorksheetTables, OneNumberOfDecimalsPerColumn) {
    using zenoval::CsvTable;
    const std::vector<QStringList> rows =
        zenoval::SheetTable(CsvTable{{}, {{"k", "h(k) in %", "P"}, {0, 10.3, 0.25}, {1, 5.7, 0.75}, {2, 84.0, 0.0}}});
    // Taller than wide: the columns are read across.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("h(k) in %"), QStringLiteral("10,30"), QStringLiteral("5,70"),
                                    QStringLiteral("84,00")}));
    EXPECT_EQ(rows[2], (QStringList{QStringLiteral("P"), QStringLiteral("0,2500"), QStringLiteral("0,7500"),
                                    QStringLiteral("0,0000")}));
}

// A figure laid out to its numbers, read as a PDF's words: its k axis runs
// from the first to the last k of mu +- 4 sigma, its y axis to the round
// step above the peak.
TEST_F(Worksheets, FittedAxesShowTheSpanAroundMu) {
    const struct {
        const char* values;
        std::vector<const char*> shown, absent;
    } cases[] = {
        // mu = 1,67, sigma = 1,18: k 0 .. 7, every k labelled; peak 0,323.
        {"--n 10 --p 1/6", {"0", "1", "7", "0,35", "0,05"}, {"8", "10", "0,40"}},
        // mu = 500, sigma = 15,8: k 436 .. 564, every fifth labelled; peak 0,0252.
        {"--n 1000 --p 0,5", {"440", "500", "560", "0,030", "0,005"}, {"435", "565", "0,035"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        const Outcome r = Zenoval(Words("--modul binomial --achsen passend --nur-grafik --export fit.pdf") + Words(c.values),
                                  dir.path());
        ASSERT_EQ(r.status, 0) << r.errors.toStdString();
        const std::optional<QString> text = PdfText("fit.pdf");
        if (!text) GTEST_SKIP() << "poppler-utils are not installed";
        const QStringList words = text->simplified().split(u' ');
        for (const char* word : c.shown) EXPECT_TRUE(words.contains(QLatin1String(word))) << word;
        for (const char* word : c.absent) EXPECT_FALSE(words.contains(QLatin1String(word))) << word;
    }
}

namespace {

// b(n; p; k) from the log-gamma function, apart from the product the program
// computes.
long double Binomial(int n, long double p, int k) {
    return std::exp(std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) + k * std::log(p) +
                    (n - k) * std::log1p(-p));
}

long double CsvNumber(const QString& cell) { return QString(cell).replace(u',', u'.').toDouble(); }

}  // namespace

// The transition laid out to its numbers in each view takes n and p beyond
// the window's; without --achsen passend the refusal names the option. Its
// picture's k labels run over the span around mu, its y axis to the peak of
// the view's values (P in views 1 and 2, sigma P in view 3), and its CSV
// table has the rows of that span, checked against sums of its own.
TEST_F(Worksheets, TransitionLaidOutToItsNumbersInEveryView) {
    const struct {
        int n;
        const char* p;
        long double pValue;
        int view;
        std::vector<const char*> shown, absent;
    } cases[] = {
        // mu = 1,67, sigma = 1,18: k 0 .. 7, every k labelled; peak 0,323, sigma times it 0,381.
        {10, "1/6", 1.0L / 6, 1, {"0", "1", "6", "7", "0,35"}, {"8", "0,40"}},
        {10, "1/6", 1.0L / 6, 2, {"0", "1", "6", "7", "0,35"}, {"8", "0,40"}},
        {10, "1/6", 1.0L / 6, 3, {"0", "1", "6", "7", "0,40", "–3", "+4"}, {"8", "0,45"}},
        // mu = 10, sigma = 3,15: k 0 .. 23, every fifth labelled; peak 0,126, sigma times it 0,396.
        {1000, "0,01", 0.01L, 1, {"0", "5", "20", "0,14"}, {"25", "0,16"}},
        {1000, "0,01", 0.01L, 2, {"0", "5", "20", "0,14"}, {"25", "0,16"}},
        {1000, "0,01", 0.01L, 3, {"0", "5", "20", "0,40"}, {"25", "0,45"}},
        // mu = 500, sigma = 15,8: k 436 .. 564; peak 0,0252, sigma times it 0,399.
        {1000, "0,5", 0.5L, 1, {"440", "500", "560", "0,030"}, {"435", "565", "0,035"}},
        {1000, "0,5", 0.5L, 2, {"440", "500", "560", "0,030"}, {"435", "565", "0,035"}},
        {1000, "0,5", 0.5L, 3, {"440", "500", "560", "0,40"}, {"435", "565", "0,45"}},
    };
    for (const auto& c : cases) {
        const QStringList values = {QStringLiteral("--modul"), QStringLiteral("uebergang"), QStringLiteral("--n"),
                                    QString::number(c.n), QStringLiteral("--p"), QString::fromUtf8(c.p),
                                    QStringLiteral("--ansicht"), QString::number(c.view), QStringLiteral("--kurve")};
        SCOPED_TRACE(values.join(u' ').toStdString());

        const Outcome refused = Zenoval(values + Words("--nur-grafik --export no.pdf"), dir.path());
        EXPECT_EQ(refused.status, 2);
        EXPECT_TRUE(refused.errors.contains(QLatin1String("--achsen passend"))) << refused.errors.toStdString();
        EXPECT_FALSE(QFile::exists(File("no.pdf")));

        const Outcome drawn = Zenoval(values + Words("--achsen passend --nur-grafik --export fit.pdf"), dir.path());
        ASSERT_EQ(drawn.status, 0) << drawn.errors.toStdString();
        if (const std::optional<QString> text = PdfText("fit.pdf")) {
            const QStringList words = text->simplified().split(u' ');
            for (const char* word : c.shown) EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
            for (const char* word : c.absent) EXPECT_FALSE(words.contains(QString::fromUtf8(word))) << word;
        } else {
            ADD_FAILURE() << "pdftotext did not read fit.pdf";
        }

        const Outcome table = Zenoval(values + Words("--achsen passend --export t.csv"), dir.path());
        ASSERT_EQ(table.status, 0) << table.errors.toStdString();
        QFile file(File("t.csv"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
        const qsizetype header =
            lines.indexOf(QStringLiteral("k;P(H = k);σ·P(H = k);z = (k − μ)/σ;P(H ≤ k);P(H ≥ k)"));
        ASSERT_GE(header, 0) << lines.join(u'\n').toStdString();
        const long double mu = c.n * c.pValue, sigma = std::sqrt(mu * (1 - c.pValue));
        const int from = std::max(0, static_cast<int>(std::floor(mu - 4 * sigma)));
        const int to = std::min(c.n, static_cast<int>(std::ceil(mu + 4 * sigma)));
        long double below = 0;
        for (int k = 0; k < from; ++k) below += Binomial(c.n, c.pValue, k);
        int k = from;
        for (qsizetype i = header + 1; i < lines.size() && !lines[i].isEmpty(); ++i, ++k) {
            const QStringList cells = lines[i].split(u';');
            ASSERT_EQ(cells.size(), 6) << lines[i].toStdString();
            ASSERT_EQ(cells[0].toInt(), k) << lines[i].toStdString();
            const long double b = Binomial(c.n, c.pValue, k);
            const auto near = [](long double written, long double expected) {
                return std::fabs(written - expected) <= 1e-12L + 1e-8L * std::fabs(expected);
            };
            EXPECT_TRUE(near(CsvNumber(cells[1]), b)) << lines[i].toStdString() << " b = " << static_cast<double>(b);
            EXPECT_TRUE(near(CsvNumber(cells[2]), sigma * b)) << lines[i].toStdString();
            EXPECT_TRUE(near(CsvNumber(cells[3]), (k - mu) / sigma)) << lines[i].toStdString();
            EXPECT_TRUE(near(CsvNumber(cells[4]), below + b)) << lines[i].toStdString();
            EXPECT_TRUE(near(CsvNumber(cells[5]), 1 - below)) << lines[i].toStdString();
            below += b;
        }
        EXPECT_EQ(k - 1, to) << "the last row";
    }
}

// A sheet's line takes the transition laid out to its numbers too: its
// caption keeps the fraction, and the same line without the option is
// refused with a hint to it.
TEST_F(Worksheets, SheetLinesTakeTheTransitionLaidOutToItsNumbers) {
    Write("liste.txt",
          "--modul uebergang --n 10 --p 1/6 --ansicht 2 --achsen passend --nur-grafik\n"
          "--modul uebergang --n 1000 --p 0,01 --ansicht 3 --kurve --achsen passend --nur-grafik\n");
    Outcome r = Zenoval(Words("--liste liste.txt --blatt blatt.pdf"), dir.path());
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    const std::optional<QString> text = PdfText("blatt.pdf");
    ASSERT_TRUE(text) << "pdftotext did not read blatt.pdf";
    const QString sheet = text->simplified();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Übergang zur Normalverteilung n = 10, p = 1/6, μ fixiert")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("Übergang zur Normalverteilung n = 1000, p = 0,01, μ und σ fixiert")))
        << sheet.toStdString();

    Write("liste.txt", "--modul uebergang --n 10 --p 1/6 --ansicht 2 --nur-grafik\n");
    r = Zenoval(Words("--liste liste.txt --blatt ohne.pdf"), dir.path());
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.errors.contains(QLatin1String("--achsen passend"))) << r.errors.toStdString();
    EXPECT_FALSE(QFile::exists(File("ohne.pdf")));
}

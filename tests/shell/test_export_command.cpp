// Exports through the real program's command line, with no display: the
// files are read back and set beside what the windows show and write when a
// person enters the same values.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <vector>

#include "distributions/BinomialDialog.h"
#include "frame/RunController.h"
#include "distributions/BinomialModel.h"
#include "distributions/BinomialWindow.h"
#include "distributions/NormalDialog.h"
#include "distributions/NormalModel.h"
#include "distributions/NormalWindow.h"
#include "export/PictureExport.h"
#include "export/export_helpers.h"
#include "image_compare.h"
#include "jpeg_decode.h"
#include "simulations/WheelStartDialog.h"
#include "simulations/WheelWindow.h"
#include "simulations/KeyFiguresDialog.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonWindow.h"
#include "toolkit/Random.h"
#include "ui_helpers.h"
#include "headless_run.h"

using namespace zenoval;

namespace {

struct Outcome {
    int status = -1;
    QString err;
};

// The program run in `folder` with the words of `line`, no display and no
// platform chosen.
Outcome RunProgram(const QString& line, const QString& folder) {
    const HeadlessRun run = RunHeadless(line.split(u' ', Qt::SkipEmptyParts), folder);
    return {run.status, run.errors};
}

// The program's own lines on stderr (Qt may add warnings about the environment).
QStringList OwnLines(const QString& err) {
    QStringList own;
    for (const QString& line : err.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1String("zenoval: "))) own.append(line);
    return own;
}

QImage Png(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

struct CommandLineExport : ::testing::Test {
    QTemporaryDir dir;
    QString File(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Exports with `values` to `name`, expecting success.
    void Export(const QString& values, const char* name) {
        const Outcome o = RunProgram(values + QStringLiteral(" --export ") + QLatin1String(name), dir.path());
        EXPECT_EQ(o.status, 0) << values.toStdString() << "\n" << o.err.toStdString();
        EXPECT_TRUE(OwnLines(o.err).isEmpty()) << o.err.toStdString();
        EXPECT_TRUE(QFileInfo(File(name)).isFile()) << name;
    }
};

// The windows' pictures after a person set the same values (the references
// of the window pictures), pixel for pixel; p with a comma or a point.
TEST_F(CommandLineExport, PicturesAreTheWindowsPicturesForTheSameValues) {
    const struct {
        const char* values;
        const char* reference;
    } cases[] = {
        {"--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16", "window_binomial_event"},
        {"--modul normal --n 300 --p 0.3 --ereignis 6", "window_normal_event"},
        {"--modul uebergang --n 60 --p 0,3 --kurve", "window_transition_view1"},
        {"--modul uebergang --n 60 --p 0,30 --kurve --ansicht 2", "window_transition_view2"},
        {"--modul uebergang --n 60 --p .3 --ansicht 3 --kurve", "window_transition_view3"},
        {"--modul nagelbrett --reihen 6 --p 0,4 --wiederholungen 15 --koeffizienten --seed 4711", "window_galton_run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        const QString name = QLatin1String(c.reference) + QStringLiteral(".png");
        Export(QLatin1String(c.values), name.toLatin1().constData());
        EXPECT_TRUE(testing_images::MatchesReference(Png(dir.filePath(name)), c.reference, 0, 0));
    }
}

TEST_F(CommandLineExport, PdfHoldsTheResultAsTextOnAPageOfTheWindowsSize) {
    Export(QStringLiteral("--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16"), "bild.pdf");
    const std::optional<QString> text = testing_export::Poppler(QStringLiteral("pdftotext"), {File("bild.pdf"), QStringLiteral("-")});
    if (!text) GTEST_SKIP() << "poppler-utils are not installed";
    EXPECT_TRUE(text->contains(QStringLiteral("0,1341"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("P(H ≤ 16)"))) << text->toStdString();
    const std::optional<QString> info = testing_export::Poppler(QStringLiteral("pdfinfo"), {File("bild.pdf")});
    ASSERT_TRUE(info);
    // 1016 x 714 pixels at 96 dpi, the height rounded up to whole points.
    EXPECT_TRUE(info->contains(QStringLiteral("Pages:           1"))) << info->toStdString();
    EXPECT_TRUE(info->contains(QStringLiteral("762 x 536 pts"))) << info->toStdString();
}

TEST_F(CommandLineExport, SvgParsesAndKeepsTheTextsAsText) {
    Export(QStringLiteral("--modul normal --n 300 --p 0,3 --ereignis 3 --k1 80 --k2 100"), "bild.svg");
    QFile file(File("bild.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Phi(1,26) - Phi(-1,26) from the table, the bounds as entered.
    for (const char* shown : {"n = 300", "p = 0,30", "P(80 ≤ H ≤ 100) = 0,7924", "z–Skala"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(shown))) << shown << "\n" << texts.toStdString();
    QSvgRenderer renderer(File("bild.svg"));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 1016, 714));

    // The shading fills the area under the curve, as in the lossless picture,
    // not the box around it.
    Export(QStringLiteral("--modul normal --n 300 --p 0,3 --ereignis 3 --k1 80 --k2 100"), "bild.png");
    QImage drawn(1016, 714, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    auto shaded = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == zenoval::Rgb::Apricot.rgb();
        return count;
    };
    const int inPng = shaded(Png(File("bild.png")));
    ASSERT_GT(inPng, 50000);
    EXPECT_NEAR(shaded(drawn), inPng, inPng / 20);
}

// Every window's vector export is whole: no picture in it but the strips the
// style draws its group boxes' frames and its scroll bars with (48 pixels
// thick at most), none for a paint box; the Galton board's ball a shaded disc, and each shown result one text item
// that can be found and copied as a word. Its PNG says 96 dpi (the program's
// ratio here is 1) and its JPEG the same in its JFIF header.
TEST_F(CommandLineExport, VectorExportsAreWholeWithTheResultsAsWords) {
    const struct {
        const char* values;
        std::vector<const char*> words;
    } cases[] = {
        {"--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --kurve", {"16) = 0,1341", "n = 40", "p = 0,50"}},
        {"--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260", {"260) = 0,6266", " = 11,180", "·P(H=k)"}},
        {"--modul uebergang --n 40 --p 0,3 --kurve --ansicht 2", {" = 12,00", " = 2,898", "P(H=k)"}},
        {"--modul gluecksrad --winkel 180 --drehungen 20 --wiederholungen 100 --kurve --seed 2",
         {"0,500", "P(H = k)", "17,62%"}},
        {"--modul nagelbrett --reihen 8 --p 0,5 --wiederholungen 100 --koeffizienten --seed 3",
         {"0,50", "27,34%", "Berechnet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        Export(QLatin1String(c.values), "bild.svg");
        QFile file(File("bild.svg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList texts;
        int largeImages = 0, gradients = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("image")) {
                const double w = xml.attributes().value(QLatin1String("width")).toDouble();
                const double h = xml.attributes().value(QLatin1String("height")).toDouble();
                largeImages += std::min(w, h) > 48;
            }
            gradients += xml.name() == QLatin1String("radialGradient");
            if (xml.name() == QLatin1String("text"))
                texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(largeImages, 0);
        for (const char* word : c.words) {
            const QString shown = QString::fromUtf8(word);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(shown); }))
                << word << "\n" << texts.join(u'|').toStdString();
        }
        if (QByteArray(c.values).contains("nagelbrett")) {
            EXPECT_GE(gradients, 1);  // the ball
        }

        Export(QLatin1String(c.values), "bild.png");
        const QImage png(File("bild.png"));
        EXPECT_EQ(png.dotsPerMeterX(), 3780);  // 96 dpi
        EXPECT_EQ(png.dotsPerMeterY(), 3780);
    }
    Export(QLatin1String(cases[0].values), "bild.jpg");
    QFile jpeg(File("bild.jpg"));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    // JFIF: "JFIF\0", version (2 bytes), units (1: per inch), X and Y density.
    const QByteArray head = jpeg.read(64);
    const qsizetype at = head.indexOf(QByteArray("JFIF\0", 5));
    ASSERT_GE(at, 0);
    EXPECT_EQ(head.at(at + 7), 1);
    EXPECT_EQ((uchar(head.at(at + 8)) << 8) | uchar(head.at(at + 9)), 96);
    EXPECT_EQ((uchar(head.at(at + 10)) << 8) | uchar(head.at(at + 11)), 96);
}

TEST_F(CommandLineExport, JpegIsTheWindowsPictureWithoutItsMenuBar) {
    Export(QStringLiteral("--modul nagelbrett --reihen 6 --p 0,4 --wiederholungen 15 --koeffizienten --seed 4711"),
           "bild.JPG");
    const QImage jpeg = testing_jpeg::Decode(File("bild.JPG"));
    ASSERT_EQ(jpeg.size(), QSize(1016, 722));
    // Quality 100 at full colour resolution: close to the lossless picture everywhere.
    EXPECT_TRUE(testing_images::MatchesReference(jpeg, "window_galton_run", 24, 0));
}

// A person's run in the window: the start-values dialog answered by `enter`,
// "Simulation", then the table saved from the menu and the client picture.
struct WindowRun {
    QByteArray csv;
    QImage picture;
};

template <class Window, class Dialog>
WindowRun RunInWindow(Window& window, Dialog& dialog, const std::function<void(Dialog*)>& enter, const QString& csv) {
    SetRandomSource(nullptr);
    SeedOverride() = 7;
    testing_ui::OnNext<Dialog>([enter](Dialog* d) { enter(d); });
    window.onActivated();
    window.show();
    EXPECT_TRUE(testing_ui::WaitFor([&] { return window.Action(QStringLiteral("Simulation"))->isEnabled(); }));
    EXPECT_TRUE(testing_ui::WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_TRUE(testing_ui::RunSimulation(window));
    testing_export::AnswerSave save;
    save.answer = csv;
    window.onSaveCsv();
    SeedOverride().reset();
    QFile file(csv);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << csv.toStdString();
    WindowRun run{file.readAll(), window.Exporter()->FormPicture()};
    window.hide();
    return run;
}

TEST_F(CommandLineExport, WheelTableAndPictureAreTheWindowsForTheSameSeed) {
    WheelStartDialog dialog;
    KeyFiguresDialog keyFigures;
    WheelWindow window;
    window.SetDialogs(&dialog, &keyFigures);
    const WindowRun run = RunInWindow<WheelWindow, WheelStartDialog>(
        window, dialog,
        [](WheelStartDialog* d) {
            d->angleBar->setValue(120);
            d->spinsBar->setValue(20);
            d->speedBar->setValue(0);
            // (The switch is offered: 20 spins at p = 1/3 pass the curve's rule.)
            EXPECT_TRUE(d->distributionCheck->isVisibleTo(d));
            d->distributionCheck->setChecked(true);
            d->countField->setText(QStringLiteral("1000"));
            d->okButton->click();
        },
        File("fenster.csv"));
    ASSERT_TRUE(window.State().ShowDistribution);
    const QString values = QStringLiteral("--modul gluecksrad --winkel 120 --drehungen 20 --wiederholungen 1000 --kurve --seed 7");
    Export(values, "tabelle.csv");
    QFile exported(File("tabelle.csv"));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), run.csv);
    Export(values, "bild.png");
    EXPECT_EQ(Png(File("bild.png")), run.picture.convertToFormat(QImage::Format_RGB32));
    // Another seed, another run.
    Export(QStringLiteral("--modul gluecksrad --winkel 120 --drehungen 20 --wiederholungen 1000 --kurve --seed 8"), "anders.csv");
    QFile other(File("anders.csv"));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_NE(other.readAll(), run.csv);
}

TEST_F(CommandLineExport, GaltonTableAndPictureAreTheWindowsForTheSameSeed) {
    GaltonStartDialog dialog;
    GaltonWindow window;
    window.SetStartValuesDialog(&dialog);
    const WindowRun run = RunInWindow<GaltonWindow, GaltonStartDialog>(
        window, dialog,
        [](GaltonStartDialog* d) {
            d->rowButtons[9]->click();
            d->pBar->setValue(30);
            d->speedBar->setValue(0);
            d->countField->setText(QStringLiteral("300"));
            d->okButton->click();
        },
        File("fenster.csv"));
    const QString values = QStringLiteral("--modul nagelbrett --reihen 10 --p 0,3 --wiederholungen 300 --seed 7");
    Export(values, "tabelle.csv");
    QFile exported(File("tabelle.csv"));
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), run.csv);
    Export(values, "bild.png");
    EXPECT_EQ(Png(File("bild.png")), run.picture.convertToFormat(QImage::Format_RGB32));
}

// What cannot be written is said in one German line, status 1, and no file is left.
TEST_F(CommandLineExport, WriteFailureIsOneGermanLineAndLeavesNoFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.png")));
    const struct {
        const char* target;
        const char* said;
    } cases[] = {
        {"fehlt/bild.pdf", "konnte nicht geschrieben werden"},
        {"ordner.png", "ist ein Ordner"},
        {"fehlt/tabelle.csv", "konnte nicht geschrieben werden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const Outcome o = RunProgram(
            QStringLiteral("--modul nagelbrett --reihen 3 --p 0,5 --wiederholungen 10 --export ") + QLatin1String(c.target),
            dir.path());
        EXPECT_EQ(o.status, 1);
        const QStringList own = OwnLines(o.err);
        ASSERT_EQ(own.size(), 1) << o.err.toStdString();
        EXPECT_TRUE(own[0].contains(QLatin1String(c.said))) << own[0].toStdString();
        EXPECT_TRUE(own[0].contains(QLatin1String(c.target))) << own[0].toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    }
    EXPECT_TRUE(QFileInfo(File("ordner.png")).isDir());
}

// A distribution window set to n and p (in hundredths), its state, and what
// its probability dialog hands back when `enter` fills it in.
template <class Window, class Dialog, class Enter>
auto Asked(int n, int p, const Enter& enter) {
    Dialog dialog;
    Window window;
    window.onActivated();
    window.nBar->setValue(n);
    window.pBar->setValue(p);
    testing_ui::OnNext<Dialog>(enter);
    auto asked = dialog.Ask(&window, window.State());
    return std::pair(window.State(), asked);
}

// The event an export gives a distribution window is the one its dialog
// hands back when a person picks it and presses OK.
TEST(AcceptedEvent, IsWhatTheDialogsHandBack) {
    const struct {
        int choice;
        const char* lower;
        const char* upper;
    } cases[] = {{1, "16", ""}, {2, "25", ""}, {3, "15", "22"}, {4, "", ""}, {5, "", ""}, {8, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        const std::int32_t lower = QString::fromLatin1(c.lower).toInt(), upper = QString::fromLatin1(c.upper).toInt();
        auto enter = [&c](auto* d) {
            d->choiceButtons[static_cast<std::size_t>(c.choice - 1)]->click();
            d->lowerField->setText(QLatin1String(c.lower));
            d->upperField->setText(QLatin1String(c.upper));
            d->okButton->click();
        };
        {
            const auto [shown, asked] = Asked<BinomialWindow, BinomialDialog>(50, 35, enter);
            ASSERT_TRUE(asked);
            const BinomialState given = WithAcceptedEvent(shown, c.choice, lower, upper);
            EXPECT_TRUE(given.BinomialResultValid);
            EXPECT_EQ(given.BinomialChoice, asked->BinomialChoice);
            EXPECT_EQ(given.BinomialLower, asked->BinomialLower);
            EXPECT_EQ(given.BinomialUpper, asked->BinomialUpper);
            EXPECT_EQ(BinomialEventProbability(given), BinomialEventProbability(*asked));
        }
        {
            const auto [shown, asked] = Asked<NormalWindow, NormalDialog>(60, 40, enter);
            ASSERT_TRUE(asked);
            const NormalState given = WithAcceptedEvent(shown, c.choice, lower, upper);
            EXPECT_TRUE(given.NormalResultValid);
            EXPECT_EQ(given.NormalChoice, asked->NormalChoice);
            EXPECT_EQ(given.NormalZ1, asked->NormalZ1);
            EXPECT_EQ(given.NormalZ2, asked->NormalZ2);
            EXPECT_EQ(NormalEventValue(given), NormalEventValue(*asked));
        }
    }
}

}  // namespace

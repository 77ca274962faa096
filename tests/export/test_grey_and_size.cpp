// Documents for a black-and-white copier and figures of a size from the
// window's menus: a sheet in grey read back as the poppler tools read it, the
// window's remembered greyscale item and size dialog, and the files they give.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "distributions/BinomialDraw.h"
#include "distributions/BinomialWindow.h"
#include "export/FigureSizeDialog.h"
#include "export/PictureExport.h"
#include "export/export_helpers.h"
#include "frame/Widgets.h"
#include "ui_helpers.h"
#include "headless_run.h"

using namespace zenoval;

namespace {

int RunZenoval(const QStringList& words, const QString& folder) {
    const HeadlessRun run = RunHeadless(words, folder);
    EXPECT_EQ(run.errors, QString());
    return run.status;
}

// The words of a PDF with their sizes and tops in points (a word's box is
// the font's ascent and descent high: 1,117 times its size in Liberation Sans).
struct Word {
    QString text;
    double points = 0, top = 0;
};
std::optional<std::vector<Word>> Words(const QString& pdf) {
    const std::optional<QString> words =
        testing_export::Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!words) return std::nullopt;
    static const QRegularExpression word(
        QStringLiteral(R"re(yMin="([0-9.]+)" xMax="[0-9.]+" yMax="([0-9.]+)">([^<]+)<)re"));
    std::vector<Word> found;
    for (QRegularExpressionMatchIterator i = word.globalMatch(*words); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        const double top = m.captured(1).toDouble();
        found.push_back({m.captured(3), (m.captured(2).toDouble() - top) / 1.117, top});
    }
    return found;
}

// A PDF page as a black-and-white copier sees it: pdftoppm's grey rendering.
std::optional<QImage> GreyPage(const QString& pdf, const QString& folder) {
    const QString stem = QDir(folder).filePath(QFileInfo(pdf).completeBaseName() + QStringLiteral("-grau"));
    if (!testing_export::Poppler(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("100"),
                                  QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem}))
        return std::nullopt;
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The settings of this test alone, in a folder of its own.
struct OwnSettings {
    QTemporaryDir home;
    QString keep;
    OwnSettings() {
        QDir dir = QFileInfo(QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).fileName()).dir();
        dir.cdUp();
        keep = dir.path();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    }
    ~OwnSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, keep); }
};

// Answers the file dialog with a path and the size dialog with a size,
// keeping what the size dialog was offered.
struct AnswerSize : testing_export::AnswerSave {
    std::optional<FigureSizeChoice> size;
    std::vector<FigureSizeChoice> offered;
    std::vector<bool> picture;
    std::optional<FigureSizeChoice> FigureSize(QWidget*, const FigureSizeChoice& proposed, bool isPicture) override {
        offered.push_back(proposed);
        picture.push_back(isPicture);
        return size;
    }
};

}  // namespace

// Six figures with the Galton board and the wheel's chart: every caption and
// label on the page at 8 points or more, and, in grey, the marked bars of the
// binomial figure far from the same bars unmarked.
TEST(GreySheet, SixFiguresKeepTheirTextsReadableAndTheirMarksInGrey) {
    QTemporaryDir dir;
    const QByteArray others =
        "--modul normal --n 500 --p 0,5 --ereignis 3 --k1 240 --k2 260 --nur-grafik\n"
        "--modul uebergang --n 50 --p 0,5 --ansicht 1 --kurve --nur-grafik\n"
        "--modul gluecksrad --winkel 120 --drehungen 20 --wiederholungen 300 --seed 7 --kurve --nur-grafik\n"
        "--modul nagelbrett --reihen 10 --p 0,3 --wiederholungen 1000 --seed 7 --nur-grafik\n"
        "--modul binomial --n 60 --p 0,3 --nur-grafik\n";
    const QByteArray marked = "--modul binomial --n 40 --p 0,5 --ereignis 1 --k1 16 --nur-grafik --k-von 5 --k-bis 35\n";
    const QByteArray unmarked = "--modul binomial --n 40 --p 0,5 --nur-grafik --k-von 5 --k-bis 35\n";
    for (const auto& [name, first] : {std::pair{"markiert", marked}, std::pair{"ohne", unmarked}}) {
        QFile list(dir.filePath(QStringLiteral("%1.txt").arg(QLatin1String(name))));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write(first + others);
        list.close();
        ASSERT_EQ(RunZenoval({QStringLiteral("--liste"), list.fileName(), QStringLiteral("--blatt"),
                              QStringLiteral("%1.pdf").arg(QLatin1String(name)), QStringLiteral("--graustufen"),
                              QStringLiteral("--titel"), QStringLiteral("Blatt")},
                             dir.path()),
                  0);
    }
    const QString sheet = dir.filePath(QStringLiteral("markiert.pdf"));
    const auto words = Words(sheet);
    if (!words) GTEST_SKIP() << "poppler-utils are not installed";
    ASSERT_GT(words->size(), 200u);
    for (const Word& w : *words) EXPECT_GE(w.points, 8) << w.text.toStdString();
    // The board's turned table and the wheel's labels are there to be read.
    for (const char* text : {"Anzahl", "Berechnet", "Abb.", "20"})
        EXPECT_TRUE(std::any_of(words->begin(), words->end(), [&](const Word& w) { return w.text == QLatin1String(text); }))
            << text;
    // The first caption's top: the first figure ends above it.
    const auto caption = std::find_if(words->begin(), words->end(), [](const Word& w) { return w.text == QLatin1String("Abb."); });
    ASSERT_NE(caption, words->end());

    // The first figure's place: what marking the event changed there.
    const std::optional<QImage> withEvent = GreyPage(sheet, dir.path());
    const std::optional<QImage> without = GreyPage(dir.filePath(QStringLiteral("ohne.pdf")), dir.path());
    ASSERT_TRUE(withEvent && without);
    ASSERT_EQ(withEvent->size(), without->size());
    // The first place's figure, above its caption (100 dpi).
    const QRect figure(0, 0, withEvent->width() / 2, static_cast<int>(caption->top * 100 / 72) - 4);
    double markedSum = 0, plainSum = 0;
    int changed = 0;
    for (int y = figure.top(); y <= figure.bottom(); ++y)
        for (int x = figure.left(); x <= figure.right(); ++x) {
            const int a = withEvent->constScanLine(y)[x], b = without->constScanLine(y)[x];
            if (std::abs(a - b) < 8) continue;
            ++changed;
            markedSum += a;
            plainSum += b;
        }
    ASSERT_GT(changed, 300);
    EXPECT_GE(plainSum / changed - markedSum / changed, 60);
}

// "Graustufen für Dateien und Druck": remembered for the next window; the
// window's saved picture is grey where the screen keeps its colours.
TEST(GreyWindow, TheCheckItemTurnsSavedFilesGreyAndIsRemembered) {
    const OwnSettings settings;
    {
        BinomialWindow window;
        window.onActivated();
        window.TakeEvent(WithAcceptedEvent(window.State(), 1, 16, 0));
        QAction* grey = window.Action(QStringLiteral("Graustufen"));
        ASSERT_TRUE(grey);
        EXPECT_TRUE(grey->isCheckable());
        EXPECT_FALSE(grey->isChecked());
        EXPECT_EQ(window.Exporter()->Scheme(), DocumentScheme::Colour);
        grey->trigger();
        EXPECT_EQ(window.Exporter()->Scheme(), DocumentScheme::Greyscale);

        // A marked bar: red on the screen, a grey in the saved picture.
        auto* box = window.Client()->findChild<PaintBox*>(QStringLiteral("graphBox"));
        ASSERT_TRUE(box);
        const QPoint bar(BinomialX(15) + 1, BinomialGraphFrame.y0 + BinomialGraphFrame.height - 20);
        const QColor screen = box->grab().toImage().pixelColor(bar);
        EXPECT_GT(screen.red(), screen.blue() + 60);
        // The saved bar: grey throughout, dark and hatched with lighter lines.
        const QImage saved = window.Exporter()->FormPicture();
        const QPoint at = box->mapTo(window.Client(), bar);
        int sum = 0, light = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = saved.pixelColor(at + QPoint(dx, dy));
                EXPECT_EQ(c.red(), c.green());
                EXPECT_EQ(c.green(), c.blue());
                sum += c.red();
                light += c.red() > 120;
            }
        EXPECT_LT(sum / 45, 150);
        EXPECT_GT(light, 0);
        EXPECT_EQ(box->grab().toImage().pixelColor(bar), screen);
    }
    BinomialWindow next;
    next.onActivated();
    ASSERT_TRUE(next.Action(QStringLiteral("Graustufen")));
    EXPECT_TRUE(next.Action(QStringLiteral("Graustufen"))->isChecked());
    EXPECT_EQ(next.Exporter()->Scheme(), DocumentScheme::Greyscale);
    next.SetSavedScheme(DocumentScheme::Colour);
    EXPECT_EQ(next.Exporter()->Scheme(), DocumentScheme::Colour);
}

// "nur Grafik …" asks for a width and, for a PNG, a density after the file
// name, remembers them, and writes the graph laid out for that width: the
// command line's --breite/--dpi figure with about 10-point labels.
TEST(FigureSizeFromMenu, TheSizeDialogsAnswerSizesTheFileAndIsRemembered) {
    const OwnSettings settings;
    QTemporaryDir dir;
    AnswerSize dialogs;
    BinomialWindow window;
    window.onActivated();
    window.show();
    testing_ui::WaitFor([&] { return window.isVisible(); });
    window.TakeEvent(WithAcceptedEvent(window.State(), 1, 16, 0));

    dialogs.answer = dir.filePath(QStringLiteral("grafik.png"));
    dialogs.size = FigureSizeChoice{12, 300};
    window.Action(QStringLiteral("NurGrafik"))->trigger();
    ASSERT_EQ(dialogs.offered.size(), 1u);
    EXPECT_EQ(dialogs.offered[0], (FigureSizeChoice{0, 96}));  // nothing remembered: the box's own size
    EXPECT_TRUE(dialogs.picture[0]);
    const QImage png(dialogs.answer.value());
    EXPECT_EQ(png.width(), std::lround(12 / 2.54 * 300));
    EXPECT_NEAR(png.dotsPerMeterX(), 300 / 0.0254, 1);
    EXPECT_EQ(RememberedFigureSize(), (FigureSizeChoice{12, 300}));

    // The next save is offered what was chosen; a PDF is not asked for a density.
    dialogs.answer = dir.filePath(QStringLiteral("grafik.pdf"));
    window.Action(QStringLiteral("NurGrafik"))->trigger();
    ASSERT_EQ(dialogs.offered.size(), 2u);
    EXPECT_EQ(dialogs.offered[1], (FigureSizeChoice{12, 300}));
    EXPECT_FALSE(dialogs.picture[1]);
    const auto words = Words(dialogs.answer.value());
    if (!words) GTEST_SKIP() << "poppler-utils are not installed";
    int labels = 0;
    for (const Word& w : *words)
        if (w.text == QLatin1String("P(H=k)") || w.text == QStringLiteral("k–Skala")) {
            EXPECT_GE(w.points, 9) << w.text.toStdString();
            EXPECT_LE(w.points, 11) << w.text.toStdString();
            ++labels;
        }
    EXPECT_EQ(labels, 2);

    // Cancelling the size writes nothing.
    dialogs.answer = dir.filePath(QStringLiteral("nichts.png"));
    dialogs.size.reset();
    window.Action(QStringLiteral("NurGrafik"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nichts.png"))));
}

// The dialog itself shows the remembered size, asks for a density only for a
// picture, and gives back what its fields hold.
TEST(FigureSizeFromMenu, TheDialogShowsAndGivesBackItsFields) {
    FigureSizeDialog picture(FigureSizeChoice{12.5, 300}, true);
    EXPECT_DOUBLE_EQ(picture.widthField->value(), 12.5);
    EXPECT_EQ(picture.dpiField->value(), 300);
    EXPECT_TRUE(picture.dpiField->isEnabled());
    picture.widthField->setValue(8);
    picture.dpiField->setValue(150);
    EXPECT_EQ(picture.Choice(), (FigureSizeChoice{8, 150}));
    // Out of bounds values are held to the bounds.
    picture.dpiField->setValue(5000);
    EXPECT_EQ(picture.Choice().dpi, MaxFigureDpi);

    const FigureSizeDialog document(FigureSizeChoice{0, 96}, false);
    EXPECT_FALSE(document.dpiField->isEnabled());
    EXPECT_EQ(document.Choice(), (FigureSizeChoice{0, 96}));
}

/*
 * Turns generated exercise sets into PDF task sheets, PDF solution sheets and quiz XML with
 * pictures. RunExercises makes one set per variant from a single seed. ExercisePages then lays
 * each set out through a Pages object, which keeps a cursor running down the current page. Task
 * sheet, solution sheet and quiz picture take their figures from ExerciseFigures, where the solved
 * flag decides how much of the result shows. Nothing is painted during layout: pages carry texts
 * and drawing callbacks until the PDF is made.
 */
#include "ExerciseCommand.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

#include "distributions/BinomialFigure.h"
#include "distributions/NormalFigure.h"
#include "export/FileWriter.h"
#include "export/PngWriter.h"
#include "exercises/MoodleXml.h"
#include "simulations/GaltonFigure.h"
#include "simulations/WheelFigure.h"
#include "toolkit/Language.h"
#include "toolkit/Random.h"

namespace zenoval {
namespace {

// At a resolution of 72 a page unit is one point, so this size, the margins and the font sizes
// share one unit.
constexpr QSizeF Page{595, 842};
constexpr double Margin = 48, Gap = 6, Indent = 20;
constexpr double FigureWidth = 250;  // points
constexpr int Resolution = 72;
constexpr int PngWidth = 640;        // pixels of a quiz picture

QFont Font(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Lays out texts and figures down the pages, starting a new page where a
// task's block would not fit.
class Pages {
public:
    Pages(QString title) : title_(std::move(title)) { NewPage(); }

    // Wraps the text within the width and returns the height that takes. The 10000 is merely a
    // rectangle tall enough not to limit the result. Text places its item with this same
    // measurement, so both need the same font, width and flags.
    double Height(const QString& text, const QFont& font, double width) const {
        return DocumentFontMetrics(font, Resolution)
            .boundingRect(QRectF(0, 0, width, 10000), Qt::AlignLeft | Qt::TextWordWrap, text)
            .height();
    }
    // Room left on the current page.
    double Left() const { return Page.height() - Margin - y_; }
    // y_ equals top_ while a page holds nothing but its heading. Without that second test, a block
    // taller than a whole page would leave an empty page behind and still not fit on the next.
    void NewPageIfBelow(double height) {
        if (height > Left() && y_ > top_) NewPage();
    }
    void Text(const QString& text, const QFont& font, double x = 0, double gapAfter = 2) {
        const double width = Page.width() - 2 * Margin - x;
        const double h = Height(text, font, width);
        NewPageIfBelow(h);
        page().items.emplace_back(PageText{QRectF(Margin + x, y_, width, h), text, font, Qt::AlignLeft | Qt::TextWordWrap});
        y_ += h + gapAfter;
    }
    // A row of cells at fixed steps.
    void Row(const QStringList& cells, const QFont& font, double x) {
        // One digit gives the height of a single line, so cells are not expected to wrap.
        const double h = Height(QStringLiteral("0"), font, 1000);
        NewPageIfBelow(h);
        // The first cell is 52 wide and the others share the rest. With x = 0 the text width is
        // 499, leaving 447: up to 15 further cells keep 28 points, while 16 get 447 / 16, about
        // 27.9. The max avoids a division by zero for a row of one cell.
        double cx = Margin + x;
        // The cells share the width where 28 points each would not fit.
        const double step = std::min(28.0, (Page.width() - 2 * Margin - x - 52) / std::max(1, int(cells.size()) - 1));
        for (int i = 0; i < cells.size(); ++i) {
            const double w = i == 0 ? 52 : step;
            page().items.emplace_back(PageText{QRectF(cx, y_, w - 3, h), cells[i], Font(font.pointSizeF(), i == 0), int(Qt::AlignRight | Qt::AlignVCenter)});
            cx += w;
        }
        y_ += h + 2;
    }
    void Figure(const std::shared_ptr<const ModuleFigures>& figure, const QString& caption, double x) {
        const QSize own = figure->OwnSize(ModulePart::Graph);
        // The width is fixed and the height follows the figure's own proportions: 400 by 300
        // becomes 250 by 187.5.
        const double h = FigureWidth * own.height() / own.width();
        const QFont font = Font(9);
        // Figure and caption are reserved together. Of the reserved height, h + 2 is used before
        // the caption, which leaves the caption's height plus 4, so the page check inside Text
        // does not part the two.
        NewPageIfBelow(h + Height(caption, font, FigureWidth) + Gap);
        PageFigure placed;
        placed.logical = own;
        // The callbacks run after layout, when the caller's pointer may be gone. Capturing the
        // shared pointer by value keeps the figure alive as long as the page.
        placed.draw = [figure](QPainter& painter, Medium medium) { figure->Draw(painter, medium, ModulePart::Graph); };
        if (figure->CanLayOut(ModulePart::Graph))
            placed.drawAt = [figure](QPainter& painter, Medium medium, QSize size) { figure->Draw(painter, medium, ModulePart::Graph, size); };
        placed.place = QRectF(Margin + x, y_, FigureWidth, h);
        placed.placement = PageFigure::Placement::TopLeft;
        page().items.emplace_back(std::move(placed));
        y_ += h + 2;
        Text(caption, font, x, Gap);
    }
    // Moves the cursor without a page check. A negative value moves it back up, which
    // ExercisePages uses to set a solution beside its letter.
    void Space(double points) { y_ += points; }
    // Hands the pages over and leaves this object without any. Call it last, since page() needs at
    // least one.
    std::vector<DocumentPage> Done() { return std::move(pages_); }

private:
    DocumentPage& page() { return pages_.back(); }
    void NewPage() {
        DocumentPage p;
        p.size = Page;
        p.resolution = Resolution;
        p.paper = QPageSize(QPageSize::A4);
        p.title = title_;
        pages_.push_back(std::move(p));
        y_ = Margin;
        // Counted within this object, so numbering restarts for each variant. The first page has
        // the title large and bold, later ones small with their number, such as " (2)".
        const int number = int(pages_.size());
        const QString head = number == 1 ? title_ : title_ + QStringLiteral(" (%1)").arg(number);
        const QFont font = Font(number == 1 ? 14 : 9, number == 1);
        const double h = Height(head, font, Page.width() - 2 * Margin);
        page().items.emplace_back(PageText{QRectF(Margin, y_, Page.width() - 2 * Margin, h), head, font, Qt::AlignLeft | Qt::TextWordWrap});
        y_ += h + 3 * Gap;
        // Taken after the heading, as the mark NewPageIfBelow compares with.
        top_ = y_;
    }

    QString title_;
    std::vector<DocumentPage> pages_;
    double y_ = 0, top_ = 0;
};

QString ExerciseTitle(const ExerciseSet& set, bool solutions, int variants) {
    QString title = solutions ? QCoreApplication::translate("ExerciseCommand", "Lösungen: %1").arg(Q(ExerciseThemeName(set.theme)))
                              : QCoreApplication::translate("ExerciseCommand", "Aufgaben: %1").arg(Q(ExerciseThemeName(set.theme)));
    if (variants > 1) title += QCoreApplication::translate("ExerciseCommand", " – Gruppe %1").arg(Q(VariantName(set.variant)));
    // Printing the seed lets a reader request the same one again.
    return title + QCoreApplication::translate("ExerciseCommand", " (Startwert %1)").arg(QString::number(set.seed));
}

}  // namespace

std::shared_ptr<const ModuleFigures> ExerciseFigures(const ExerciseFigure& f, bool solved) {
    switch (f.kind) {
        case ExerciseFigure::Kind::Binomial: {
            BinomialState s;
            s.BinomialN = f.n;
            s.BinomialP = static_cast<float>(f.p);
            // n and p must be set before the refresh, and the event is applied to the refreshed
            // state.
            BinomialRefresh(s);
            s = WithAcceptedEvent(s, f.eventChoice, f.lower, f.upper);
            BinomialFigureOptions options;
            options.range = {f.kFrom, f.kTo};
            options.fit = true;
            options.hideResult = !solved;
            // The state holds p as a float; the options also receive it in full double precision.
            options.p = f.p;
            options.pText = Q(f.pText);
            return std::make_shared<BinomialFigure>(s, std::move(options));
        }
        case ExerciseFigure::Kind::Normal: {
            NormalState s;
            s.NormalN = f.n;
            s.NormalP = static_cast<float>(f.p);
            NormalRecomputeMuSigma(s);
            return std::make_shared<NormalFigure>(WithAcceptedEvent(s, f.eventChoice, f.lower, f.upper),
                                                  NormalFigureOptions{solved || f.boundsWithTask, !solved, Q(f.pText)});
        }
        case ExerciseFigure::Kind::Wheel: {
            WheelSettings settings;
            settings.SectorAngle = f.angle;
            // The count is narrowed to eight bits, so f.n has to stay within 0 to 255; 300 would
            // arrive as 44.
            settings.WheelSpins = static_cast<std::uint8_t>(f.n);
            // The stored seed goes along, so every picture of this exercise asks for the same run.
            return std::make_shared<WheelFigure>(WheelRunOf(settings, f.repetitions, f.seed));
        }
        case ExerciseFigure::Kind::Galton: {
            GaltonValues values;
            values.PinRows = f.n;
            values.RightProbability = static_cast<float>(f.p);
            return std::make_shared<GaltonFigure>(GaltonRunOf(values, f.repetitions, f.seed), Qt::white);
        }
    }
    // Reached only for a kind without a case above. Callers use the result unchecked, so a new
    // kind needs its case here.
    return nullptr;
}

std::vector<DocumentPage> ExercisePages(const ExerciseSet& set, bool solutions, int variants) {
    Pages pages(ExerciseTitle(set, solutions, variants));
    const QFont body = Font(10), bold = Font(11, true);
    for (const Exercise& e : set.exercises) {
        // A task stays on one page where it fits on one: its texts and its figure.
        const double width = Page.width() - 2 * Margin;
        // An estimate that only decides whether the task starts on a new page. The 30 allows for
        // heading and spacing, and each table row for 14: three rows start at 72. Text, Row and
        // Figure still check for themselves, so a task longer than a page flows on.
        double height = 30 + e.table.size() * 14;
        if (!solutions) height += pages.Height(Q(e.context), body, width);
        for (const ExercisePart& part : e.parts) {
            if (!solutions) height += pages.Height(Q(part.question), body, width) + 3;
            else
                for (const std::string& line : part.solution) height += pages.Height(Q(line), body, width - Indent) + 1;
            height += solutions ? 18 : 0;
        }
        // Must match the condition that places the figure below, or the estimate would count one
        // that is not drawn.
        if (e.figure && (solutions || e.figure->withTask)) {
            const QSize own = ExerciseFigures(*e.figure, solutions)->OwnSize(ModulePart::Graph);
            height += FigureWidth * own.height() / own.width() + 20;
        }
        pages.NewPageIfBelow(height);
        pages.Text(QCoreApplication::translate("ExerciseCommand", "Aufgabe %1").arg(e.number), bold, 0, 3);
        if (!solutions) {
            pages.Text(Q(e.context), body, 0, 4);
            for (const std::string& line : e.table) pages.Row(Q(line).split(QLatin1Char('\t')), Font(9), 0);
        }
        for (std::size_t i = 0; i < e.parts.size(); ++i) {
            const ExercisePart& part = e.parts[i];
            const QString letter = Q(PartLetter(i));
            if (!solutions) {
                pages.Text(letter + QLatin1Char(' ') + Q(part.question), body, 0, 3);
                continue;
            }
            pages.Text(letter, Font(10, true), 0, 0);
            // Takes back exactly the letter's height, which Text added with no gap, so the first
            // solution line, or the result if there is none, stands indented on the same line.
            pages.Space(-pages.Height(letter, Font(10, true), 100));
            for (const std::string& line : part.solution) pages.Text(Q(line), body, Indent, 1);
            QStringList results;
            for (const ExerciseAnswer& a : part.answers) results << Q(a.label + " = " + a.Text());
            // The result in bold, unless the solution's last line is just that.
            if (part.solution.empty() || Q(part.solution.back()) != results.join(QStringLiteral(";  ")))
                pages.Text(results.join(QStringLiteral(";  ")), Font(10, true), Indent, 4);
            else
                pages.Space(3);
        }
        if (e.figure && (solutions || e.figure->withTask)) {
            pages.Space(2);
            pages.Figure(ExerciseFigures(*e.figure, solutions), Q(solutions ? e.figure->solvedCaption : e.figure->caption), 0);
        }
        pages.Space(10);
    }
    return pages.Done();
}

// Returns empty bytes when the exercise has no figure or its figure is not meant to go with the
// task.
QByteArray ExercisePng(const Exercise& exercise) {
    if (!exercise.figure || !exercise.figure->withTask) return {};
    // The question's picture: the event marked, its result left to the answer.
    const std::shared_ptr<const ModuleFigures> figure = ExerciseFigures(*exercise.figure, false);
    const QSize own = figure->OwnSize(ModulePart::Graph);
    // Integer division drops the fraction: 900 by 500 gives 640 by 355. The scaling below
    // therefore takes each axis separately, so the picture fills the image exactly.
    const QSize size(PngWidth, PngWidth * own.height() / own.width());
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the background has to be filled before painting.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is encoded.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (figure->CanLayOut(ModulePart::Graph)) {
            figure->Draw(painter, Medium::Document, ModulePart::Graph, size);
        } else {
            painter.scale(double(size.width()) / own.width(), double(size.height()) / own.height());
            figure->Draw(painter, Medium::Document, ModulePart::Graph);
        }
    }
    return EncodePng(image);
}

int RunExercises(const ExerciseRequest& request) {
    // Without a requested seed, one from 0 to 999999 is drawn from the clock. All variants share
    // it and differ only by their index v.
    const std::uint64_t seed = request.seed ? *request.seed : ClockSeed() % 1000000;
    std::vector<ExerciseSet> sets;
    for (int v = 0; v < request.variants; ++v) sets.push_back(MakeExercises(request.theme, request.count, seed, v));
    // Set in advance because empty bytes make write fail without calling WriteFileBytes, which
    // otherwise gets the chance to put its own reason here.
    QString error = QCoreApplication::translate("ExerciseCommand", "Das PDF-Dokument konnte nicht erzeugt werden.");
    auto write = [&](const QByteArray& bytes, const std::string& path) {
        return !bytes.isEmpty() && WriteFileBytes(bytes, PathFromNative(QByteArray::fromStdString(path)), &error);
    };
    auto pdf = [&](bool solutions) {
        std::vector<DocumentPage> pages;
        for (const ExerciseSet& set : sets) {
            // Each set gets its own layout, so every group begins on a fresh page.
            std::vector<DocumentPage> group = ExercisePages(set, solutions, request.variants);
            pages.insert(pages.end(), std::make_move_iterator(group.begin()), std::make_move_iterator(group.end()));
        }
        return PagesPdf(pages);
    };
    // An empty path means that output was not requested and counts as success. The first failure
    // skips the remaining outputs, but a file already written stays.
    bool written = (request.sheetPath.empty() || write(pdf(false), request.sheetPath)) &&
                   (request.solutionsPath.empty() || write(pdf(true), request.solutionsPath));
    if (written && !request.moodlePath.empty()) {
        // Replaced before the XML is built, so a failure from here on no longer speaks of the PDF.
        error = QCoreApplication::translate("ExerciseCommand", "Die Quizdatei konnte nicht erzeugt werden.");
        const std::string xml = MoodleXml(sets, [](const ExerciseSet&, const Exercise& e) { return ExercisePng(e).toStdString(); });
        written = write(QByteArray::fromStdString(xml), request.moodlePath);
    }
    if (written) return 0;
    // Line breaks become spaces to keep the message on one line of the terminal.
    const std::string reason = error.replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString();
    std::fprintf(stderr, "zenoval: %s\n", TerminalLine(reason).c_str());
    return 1;
}

}  // namespace zenoval

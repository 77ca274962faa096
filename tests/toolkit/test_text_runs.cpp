// A formula written piece by piece is drawn on the screen as one glyph run,
// kept by the pieces' texts, fonts and places. Each case draws a base run
// (so that it is kept), then the run with one value changed alone: drawn as
// a run it must equal its pieces drawn one by one. A value left out of the
// kept run's key shows here as the base's glyphs in the changed picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"

using namespace zenoval;

namespace {

struct Piece {
    int x, y;
    QString text;
    QString face = QStringLiteral("Arial");
    int size = 12;
    bool bold = true;
    QColor colour = Qt::black;
};

QImage Draw(const std::vector<Piece>& pieces, bool asRun, int dotsPerMeter = 3780) {
    QImage image(200, 60, QImage::Format_RGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter, Medium::Screen, Qt::white);
    std::optional<Canvas::TextRun> run;
    if (asRun) run.emplace(canvas);
    for (const Piece& p : pieces) {
        canvas.Font() = {p.face, p.size, p.bold, p.colour};
        canvas.TextOut(p.x, p.y, p.text);
    }
    return image;
}

std::vector<Piece> Base() { return {{10, 20, QStringLiteral("P")}, {20, 20, QStringLiteral("(")}, {25, 14, QStringLiteral("2")}}; }

}  // namespace

TEST(TextRuns, AKeptRunIsDrawnAsItsPiecesWhicheverValueChanges) {
    const QImage base = Draw(Base(), false);
    ASSERT_EQ(Draw(Base(), true), base);
    ASSERT_EQ(Draw(Base(), true), base);  // the kept run
    const std::vector<std::pair<std::string, std::function<void(std::vector<Piece>&)>>> variations{
        {"text", [](auto& p) { p[0].text = QStringLiteral("Q"); }},
        {"face", [](auto& p) { p[0].face = QStringLiteral("Symbol"); }},
        {"size", [](auto& p) { p[0].size = 16; }},
        {"bold", [](auto& p) { p[0].bold = false; }},
        {"place across", [](auto& p) { p[1].x += 3; }},
        {"place up", [](auto& p) { p[2].y -= 3; }},
        {"where a piece ends", [](auto& p) { p[0].text += p[1].text; p.erase(p.begin() + 1); }},
        {"colour", [](auto& p) { p[1].colour = Qt::red; }},
        {"a piece more", [](auto& p) { p.push_back({40, 20, QStringLiteral("k")}); }},
    };
    for (const auto& [field, change] : variations) {
        SCOPED_TRACE(field);
        std::vector<Piece> changed = Base();
        change(changed);
        const QImage pieces = Draw(changed, false);
        if (field != "where a piece ends") {
            ASSERT_NE(pieces, base) << "the picture does not show this value";
        }
        EXPECT_EQ(Draw(changed, true), pieces);
    }
}

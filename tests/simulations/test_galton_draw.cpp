// The Galton board's pictures: the masked ball, the pins, the table and the
// coefficients under the pins.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <vector>

#include "image_compare.h"
#include "simulations/GaltonDraw.h"
#include "toolkit/Random.h"
#include "toolkit/Canvas.h"

using namespace zenoval;

namespace {

const QRgb Grey = qRgb(239, 239, 239);
const QRgb Black = qRgb(0, 0, 0);

// Hands over the pictures of both scales whatever the ratio is, so the choice between them stays
// with SpriteFor.
BallSprite Sprite(qreal dpr = 1) {
    return SpriteFor(MakeBallPicture(1), MakeBallMask(1), MakeBallPicture(2), MakeBallMask(2), dpr);
}

// The counts keep the board's defaults: a test that needs results sets RightCounts itself, and
// Balls too if 100 does not suit its percentages.
GaltonBoard Board(std::int32_t rows, float p = 0.5f) {
    GaltonBoard b;
    b.PinRows = rows;
    b.RightProbability = p;
    b.Balls = 100;
    ResetBall(b);
    return b;
}

// The paint box's picture as the window draws it.
QImage Picture(const GaltonBoard& b) {
    QImage image(GaltonBoxWidth, GaltonBoxHeight, QImage::Format_RGB32);
    image.fill(Grey);
    // The snapshot's background must be the same grey as the fill. The ball's square takes its
    // pixels outside the disc from the snapshot, so another colour would show as a frame around
    // the ball.
    const QImage snapshot = MakeBoardSnapshot(b, QColor(Grey), 1);
    QPainter painter(&image);
    DrawGaltonPicture(painter, b, snapshot, Sprite());
    return image;
}

std::vector<Canvas::TextOutRecord> TableTexts(const GaltonBoard& b) {
    // Left unfilled, as only the recorded texts are read and never the pixels.
    QImage image(GaltonBoxWidth, GaltonBoxHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    Canvas canvas(painter);
    std::vector<Canvas::TextOutRecord> texts;
    // Must be set before the table is drawn, since the texts are collected while DrawGaltonTable
    // runs.
    canvas.onTextOut = [&](const Canvas::TextOutRecord& r) { texts.push_back(r); };
    DrawGaltonTable(canvas, b);
    return texts;
}

// The centre of a recorded text as DrawCenteredText placed it.
QPoint CentreOf(const Canvas::TextOutRecord& r) {
    // The record holds the text's top left corner. Half the width and height in the recorded font
    // lead back to the centre, so tests can name cell centres without knowing how wide a font
    // makes a text. The halves are whole-number divisions, and TextAt compares the result exactly.
    const QFontMetrics m(MakeFont(r.font.name, r.font.size, r.font.bold));
    return {r.x + m.horizontalAdvance(r.text) / 2, r.y + m.height() / 2};
}

// Text and centre must both match, because the same text, such as "0,00%", can stand in several
// columns. The result points into `texts`, so that vector must outlive it; a temporary one will do
// only for a comparison with nullptr.
const Canvas::TextOutRecord* TextAt(const std::vector<Canvas::TextOutRecord>& texts, const QString& text, QPoint c) {
    for (const auto& r : texts)
        if (r.text == text && CentreOf(r) == c) return &r;
    return nullptr;
}

}  // namespace

TEST(GaltonSprite, BallOverAPinKeepsThePinOutsideTheDisc) {
    for (const qreal dpr : {1.0, 2.0}) {
        const GaltonBoard b = Board(1);
        const QImage snapshot = MakeBoardSnapshot(b, QColor(Grey), dpr);
        const BallSprite sprite = Sprite(dpr);
        // The ball's square right over the top pin, the pin at its corner.
        const GaltonPoint pin = PinPosition(b.BoardCentreX, 1, 1);
        // Puts the pin's centre at (20, 20) of the 25-pixel square. The pin reaches from 5 before
        // its centre to 4 after it, so it covers 15 to 24, while the ball's picture covers 4 to
        // 19. The two overlap only in part, which gives pin pixels both under the disc and beside
        // it.
        const QRect at(pin.x - GaltonBoxOrigin.x - 20, pin.y - GaltonBoxOrigin.y - 20, BallSquare, BallSquare);
        QImage square;
        ComposeBall(square, snapshot, at, sprite);
        ASSERT_EQ(square.width(), qRound(25 * dpr));
        // In device pixels: 4 and 16 at ratio 1, 8 and 32 at ratio 2.
        const int inset = qRound(4 * dpr), size = qRound(16 * dpr);
        int pinPixelsKept = 0;
        for (int y = 0; y < square.height(); ++y)
            for (int x = 0; x < square.width(); ++x) {
                // The square's place is in logical pixels and has to be scaled, whereas x and y
                // already count device pixels of the composed square.
                const QRgb under = snapshot.pixel(qRound(at.x() * dpr) + x, qRound(at.y() * dpr) + y);
                // The range checks come first so that the mask is never read outside its own
                // picture, which is smaller than the square. Black in the mask means inside the
                // disc.
                const bool inBall = x >= inset && y >= inset && x < inset + size && y < inset + size &&
                                    sprite.mask.pixel(x - inset, y - inset) == Black;
                if (inBall) {
                    EXPECT_EQ(square.pixel(x, y), sprite.ball.pixel(x - inset, y - inset)) << x << "," << y;
                } else {
                    EXPECT_EQ(square.pixel(x, y), under) << x << "," << y;
                    if (under == Black) ++pinPixelsKept;
                }
            }
        // Without this the test could pass with no pin in sight. The limit grows with the area:
        // more than 10 pixels at ratio 1, more than 40 at ratio 2.
        EXPECT_GT(pinPixelsKept, 10 * dpr * dpr) << "the pin lies partly outside the disc";
        EXPECT_EQ(square.devicePixelRatio(), dpr);
    }
}

TEST(GaltonSprite, EraseCopiesTheWindowBackground) {
    const QImage snapshot = MakeBoardSnapshot(Board(10), QColor(Grey), 1);
    QImage square;
    ComposeBackground(square, snapshot);
    for (int y = 0; y < BallSquare; ++y)
        for (int x = 0; x < BallSquare; ++x) ASSERT_EQ(square.pixel(x, y), Grey);
}

TEST(GaltonSprite, CommittedPicturesAreTheDrawnOnesAndFitTogether) {
    struct Case {
        const char* file;
        QImage drawn;
    };
    const Case cases[] = {{"galton_ball.png", MakeBallPicture(1)},
                          {"galton_mask.png", MakeBallMask(1)},
                          {"galton_ball_2x.png", MakeBallPicture(2)},
                          {"galton_mask_2x.png", MakeBallMask(2)}};
    for (const Case& c : cases) {
        // QImage's comparison also takes the pixel format into account, and a PNG may load in
        // another one than the drawn picture has. Converting a picture that failed to load gives a
        // null image again, so the check below still catches a missing file.
        const QImage committed =
            QImage(QStringLiteral(ZENOVAL_SOURCE_DIR "/resources/") + QString::fromLatin1(c.file))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(committed.isNull()) << c.file;
        EXPECT_EQ(committed, c.drawn) << c.file << ": run gen_galton_pictures resources";
    }
    for (const int scale : {1, 2}) {
        const QImage ball = MakeBallPicture(scale), mask = MakeBallMask(scale);
        ASSERT_EQ(ball.size(), QSize(16 * scale, 16 * scale));
        int disc = 0;
        for (int y = 0; y < ball.height(); ++y)
            for (int x = 0; x < ball.width(); ++x) {
                const QRgb m = mask.pixel(x, y);
                // A grey pixel, as smoothing would leave at the rim, would be neither disc nor
                // board, so only pure black and white pass.
                ASSERT_TRUE(m == Black || m == qRgb(255, 255, 255));
                if (m == Black) {
                    ++disc;
                    EXPECT_NE(ball.pixel(x, y), Black);  // the sphere fills its disc
                    EXPECT_GT(qRed(ball.pixel(x, y)), qGreen(ball.pixel(x, y)));
                } else {
                    EXPECT_EQ(ball.pixel(x, y), Black);  // outside, XOR leaves the board alone
                }
            }
        // A full circle 16 pixels across has about 201 pixels, so 170 allows for a stepped rim but
        // not for a disc clearly too small. At scale 2 the limit is 680.
        EXPECT_GE(disc, 170 * scale * scale);
    }
}

TEST(GaltonPicture, PinsBallAndTableWhereTheBoardPutsThem) {
    struct Case {
        std::int32_t rows;
        int left, top, right;
    };
    // The table has a label column and rows + 1 count columns of 80 pixels each: 3 * 80 = 240
    // leads from 387 to 627, 12 * 80 = 960 from 27 to 987. Its top moves down 40 pixels with each
    // further row, 100 + 9 * 40 = 460.
    for (const Case c : {Case{1, 387, 100, 627}, Case{10, 27, 460, 987}}) {
        const GaltonBoard b = Board(c.rows);
        const QImage image = Picture(b);
        // Pins: the first and last of the bottom row are black at their centres.
        for (const std::int32_t m : {1, c.rows}) {
            const GaltonPoint pin = PinPosition(b.BoardCentreX, c.rows, m);
            // Pin positions include the paint box's origin, the image starts at 0. With one row,
            // both passes check the same pin.
            const QPoint at(pin.x - GaltonBoxOrigin.x, pin.y - GaltonBoxOrigin.y);
            EXPECT_EQ(image.pixel(at), Black);
            // The box x - 4 .. x + 3 widened by the 3-pixel pen.
            for (const QPoint edge : {QPoint(-5, 0), QPoint(4, 0), QPoint(0, -5), QPoint(0, 4), QPoint(-1, -1)})
                EXPECT_EQ(image.pixel(at + edge), Black) << edge.x() << "," << edge.y();
            // One pixel beyond the pin on each side. (4, 4) lies within its reach both across and
            // down, yet must be grey because the pin is round.
            for (const QPoint out : {QPoint(-6, 0), QPoint(5, 0), QPoint(0, -6), QPoint(0, 5), QPoint(4, 4)})
                EXPECT_EQ(image.pixel(at + out), Grey) << out.x() << "," << out.y();
        }
        // The ball at its start above the top pin: red at its centre.
        const QRgb ball = image.pixel(553 - GaltonBoxOrigin.x, 142 - GaltonBoxOrigin.y);
        // Wide limits instead of an exact colour: the sphere only has to be clearly red here.
        EXPECT_GT(qRed(ball), 100);
        EXPECT_LT(qGreen(ball), 80);
        // The table: left edge, top and bottom lines, right edge, white cells.
        const int mid = c.top + 50;
        EXPECT_EQ(image.pixel(c.left, mid), Black);
        // The grey neighbour just outside each black line fixes the edge to the pixel. Both edges
        // belong to the table, so it is 101 pixels high, from top to top + 100.
        EXPECT_EQ(image.pixel(c.left - 1, mid), Grey);
        EXPECT_EQ(image.pixel(c.left + 3, c.top), Black);
        EXPECT_EQ(image.pixel(c.left + 3, c.top - 1), Grey);
        EXPECT_EQ(image.pixel(c.left + 3, c.top + 100), Black);
        EXPECT_EQ(image.pixel(c.left + 3, c.top + 101), Grey);
        EXPECT_EQ(image.pixel(c.right, mid), Black);
        EXPECT_EQ(image.pixel(c.right + 1, mid), Grey);
        EXPECT_EQ(image.pixel(c.left + 2, c.top + 30), qRgb(255, 255, 255));
        // Thick lines under the header row and above the last row.
        EXPECT_EQ(image.pixel(c.left + 3, c.top + 24), Black);
        EXPECT_EQ(image.pixel(c.left + 3, c.top + 74), Black);
        // The boundary between the count row and the simulated row must not look like the two
        // thick lines.
        EXPECT_NE(image.pixel(c.left + 3, c.top + 49), Black);
    }
}

TEST(GaltonPicture, TableRowsAndColours) {
    GaltonBoard b = Board(10, 0.5f);
    // Replaces the 100 balls set by Board, so that 7 of 20 gives 35,00%.
    b.Balls = 20;
    b.RightCounts[3] = 7;
    const auto texts = TableTexts(b);
    const int L = 27, T = 460;
    const auto* label = TextAt(texts, QStringLiteral("Simuliert"), {L + 40, T + 62});
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.size, 11);
    // Column k has its centre at L + 80 * (k + 1) + 40, as the labels take the first 80 pixels;
    // for k = 3 that is 387. The four rows have their centres at T + 12, 37, 62 and 87.
    const int x3 = L + 80 * 4 + 40;
    const auto* count = TextAt(texts, QStringLiteral("7"), {x3, T + 37});
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->font.color, QColor(128, 0, 0));
    EXPECT_EQ(count->font.size, 12);
    const auto* simulated = TextAt(texts, QStringLiteral("35,00%"), {x3, T + 62});
    ASSERT_NE(simulated, nullptr);
    EXPECT_EQ(simulated->font.color, QColor(0, 0, 128));
    // The calculated share for 5 of 10 to the right: C(10, 5) / 2^10 = 252 / 1024 = 24,61%.
    EXPECT_NE(TextAt(texts, QStringLiteral("24,61%"), {L + 80 * 6 + 40, T + 87}), nullptr);
    EXPECT_NE(TextAt(texts, QStringLiteral("10"), {L + 80 * 11 + 40, T + 12}), nullptr);
    EXPECT_NE(TextAt(texts, QStringLiteral("0,00%"), {L + 120, T + 62}), nullptr);

    // Without a number of balls nothing is divided.
    b.Balls = 0;
    // The count of 7 is still set, so the zero comes from the missing balls and not from an empty
    // column.
    EXPECT_NE(TextAt(TableTexts(b), QStringLiteral("0,00%"), {x3, T + 62}), nullptr);
}

TEST(GaltonPicture, CoefficientsUnderThePinsWhenChosen) {
    GaltonBoard b = Board(10);
    // Four row labels, and four rows for the 11 possible results 0 to 10.
    EXPECT_EQ(TableTexts(b).size(), 4u + 4 * 11);  // labels and table only
    b.ShowCoefficients = true;
    const auto texts = TableTexts(b);
    // One coefficient for each pin: 1 + 2 + ... + 10 = 55.
    EXPECT_EQ(texts.size(), 4u + 4 * 11 + 55);
    // C(9, 4) = 126 under the fifth pin of the last row, 14 pixels below it.
    const GaltonPoint pin = PinPosition(b.BoardCentreX, 10, 5);
    const auto* c = TextAt(texts, QStringLiteral("126"), {pin.x - GaltonBoxOrigin.x, pin.y + 14 - GaltonBoxOrigin.y});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->font.size, 10);
    EXPECT_EQ(c->font.color, QColor(Qt::black));
    // 547 is also the centre of the column for 5 to the right, 27 + 80 * 6 + 40. The count columns
    // are centred under the pins, and the label column stands out to the left.
    EXPECT_NE(TextAt(texts, QStringLiteral("1"), {547, 72}), nullptr);  // the top pin's 1
    int largest = 0;
    for (const auto& r : texts)
        if (r.font.size == 10) largest = std::max(largest, r.text.toInt());
    // Size 10 tells the coefficients from the table's numbers. Row n shows C(n - 1, ...), so the
    // tenth ends at 126; a row too many would bring 252.
    EXPECT_EQ(largest, 126);
}

TEST(GaltonSummary, ReadsTheTableColumnByColumn) {
    GaltonBoard b;
    b.PinRows = 2;
    b.RightProbability = 0.5f;
    b.Balls = 4;
    b.RightCounts = {};
    b.RightCounts[0] = 1;
    b.RightCounts[1] = 3;
    // The simulated shares come from the counts, 1 / 4 and 3 / 4, the calculated ones from p
    // alone: 1/4, 2/4, 1/4. The last column must be read out although no ball fell there.
    EXPECT_EQ(GaltonSummary(b), QStringLiteral("Nagelbrett mit 2 Stiftreihen, Wahrscheinlichkeit nach rechts p = 0,50, "
                                               "4 Kugeln; 0 nach rechts: Anzahl 1, simuliert 25,00%, berechnet 25,00%; "
                                               "1 nach rechts: Anzahl 3, simuliert 75,00%, berechnet 50,00%; "
                                               "2 nach rechts: Anzahl 0, simuliert 0,00%, berechnet 25,00%"));
}

using testing_images::Drawn;

// The board after a seeded run, coefficients and table included, whole.
TEST(GaltonPictures, BoardAfterASeededRun) {
    GaltonBoard b;
    b.PinRows = 8;
    b.RightProbability = 0.4f;
    b.ShowCoefficients = true;
    b.Balls = 50;
    ResetBall(b);
    // The fixed seed makes the counts the same on every run, without which a reference picture
    // could not match.
    EngineRandom random(3);
    RunGaltonBoard(b, random, GaltonRunSteps{[] {}, [] {}, [] {}, [](std::int32_t) { return true; }});
    const QColor grey(239, 239, 239);
    const QImage snapshot = MakeBoardSnapshot(b, grey, 1);
    const BallSprite sprite =
        Sprite();
    EXPECT_TRUE(testing_images::MatchesReference(Drawn(QSize(GaltonBoxWidth, GaltonBoxHeight),
                                      [&](QPainter& p) {
                                          p.fillRect(QRect(0, 0, GaltonBoxWidth, GaltonBoxHeight), grey);
                                          DrawGaltonPicture(p, b, snapshot, sprite);
                                      }),
                                 "galton_board"));
}

// The still parts kept beside the snapshot (the coefficients, the table
// without its counted rows) give the whole picture pixel for pixel wherever
// the ball is, above all where it covers a coefficient (drawn over the ball)
// or the table (drawn over it), at both pixel densities, with and without
// coefficients; also clipped to the ball's surroundings, as the window
// repaints after each counted ball.
TEST(GaltonPicture, KeptStillPartsGiveTheSamePixelsWhereverTheBallIs) {
    for (const qreal dpr : {1.0, 2.0})
        for (const bool coefficients : {true, false}) {
            GaltonBoard b = Board(10, 0.3f);
            b.ShowCoefficients = coefficients;
            // Set before the kept image is made. With 100 balls these give 17% and 40%, so both
            // ways of drawing have counted rows to put on the table.
            b.RightCounts[3] = 17;
            b.RightCounts[4] = 40;
            const QImage snapshot = MakeBoardSnapshot(b, QColor(Grey), dpr);
            // Made from the key alone, as the cache would make it, so whatever the still parts
            // depend on has to be in the key.
            const QImage kept = MakeGaltonStill(GaltonStillKeyOf(b, QColor(Grey), dpr));
            ASSERT_EQ(kept.devicePixelRatio(), dpr);
            const BallSprite sprite = Sprite(dpr);
            // The picture, or the part of it in `clip` (on an image of that part).
            auto picture = [&](bool fromKept, QRect clip) {
                const QRect part = clip.isEmpty() ? QRect(0, 0, GaltonBoxWidth, GaltonBoxHeight) : clip;
                QImage image(part.size() * dpr, QImage::Format_RGB32);
                image.setDevicePixelRatio(dpr);
                image.fill(Grey);
                QPainter painter(&image);
                // Moves the part's corner to the small image's origin. The clip is set after this,
                // because setClipRect works in the painter's current coordinates and `clip` is
                // given in the board's.
                painter.translate(-part.topLeft());
                if (!clip.isEmpty()) painter.setClipRect(clip);
                if (fromKept)
                    DrawGaltonPicture(painter, b, snapshot, kept, sprite);
                else
                    DrawGaltonPicture(painter, b, snapshot, sprite);
                return image;
            };
            const std::string shown = "dpr " + std::to_string(dpr) + (coefficients ? ", coefficients" : "");
            EXPECT_EQ(picture(false, QRect()), picture(true, QRect())) << shown << ", ball at its start";
            std::vector<GaltonPoint> centres;  // where the ball's centre goes
            // All 55 coefficients at ratio 1; at ratio 2 only every third of a row, which leaves
            // 22 and keeps the larger pictures affordable.
            for (std::int32_t row = 1; row <= b.PinRows; ++row)
                for (std::int32_t m = 1; m <= row; m += dpr > 1 ? 3 : 1)
                    centres.push_back(CoefficientCentre(b.BoardCentreX, row, m));
            // Columns 0, 3, 6 and 9 in each of the four rows, 16 cells. With the corner added
            // below and three shifts for each centre, that makes 216 positions at ratio 1 and 117
            // at ratio 2.
            for (std::int32_t k = 0; k <= b.PinRows; k += 3)
                for (int line = 0; line < 4; ++line)
                    centres.push_back({TableColumnCentre(b.BoardCentreX, b.PinRows, k), TableTop(b.PinRows) + 12 + 25 * line});
            centres.push_back({TableLeft(b.BoardCentreX, b.PinRows), TableTop(b.PinRows)});  // the table's corner
            int overStill = 0;
            for (const GaltonPoint c : centres)
                for (const GaltonPoint d : {GaltonPoint{0, 0}, GaltonPoint{-13, -9}, GaltonPoint{9, 11}}) {
                    // The centres are in the paint box's coordinates, while BallX and BallY
                    // include its origin and name the corner of the 25-pixel square, hence 12
                    // less.
                    b.BallX = c.x + d.x + GaltonBoxOrigin.x - 12;
                    b.BallY = c.y + d.y + GaltonBoxOrigin.y - 12;
                    // Comparing 85 by 85 pixels around the ball, not the whole board, keeps so
                    // many positions quick and tests the clipped repaint as well.
                    const QRect around = BallSquareRect(b).adjusted(-30, -30, 30, 30);
                    ASSERT_EQ(picture(false, around), picture(true, around))
                        << shown << ", ball at " << b.BallX << "," << b.BallY;
                    // (The kept parts differ from the snapshot where a coefficient or the table is.)
                    const QRect square(BallSquareRect(b).topLeft() * dpr, QSize(BallSquare, BallSquare) * dpr);
                    overStill += snapshot.copy(square) != kept.copy(square);
                }
            // Without coefficients the 17 centres at the table, 51 positions with their shifts,
            // have to reach this number.
            EXPECT_GT(overStill, 20) << shown << ": the ball must cover kept parts for the test to mean anything";
        }
}

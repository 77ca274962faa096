// The fixed pictures of the start window and the Galton board's start-values
// dialog, drawn for the screen's device pixel ratio.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "image_compare.h"
#include "shell/StartPaint.h"
#include "simulations/GaltonDraw.h"
#include "toolkit/DrawHelpers.h"

using namespace zenoval;

namespace {

struct Picture {
    const char* name;
    QSize size;
    void (*draw)(QPainter&);
};
const Picture kPictures[] = {{"start_picture", StartPictureSize, DrawStartPicture},
                             {"pin_board", PinBoardPictureSize, DrawPinBoardPicture}};

QImage Plain(const Picture& picture) {
    QImage image(picture.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.draw(painter);
    return image;
}

}  // namespace

TEST(PictureAtPixelRatio, AtRatioOneItIsThePictureAsBefore) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const QImage drawn = DrawAtPixelRatio(picture.size, 1, picture.draw);
        EXPECT_EQ(drawn.size(), picture.size);
        EXPECT_EQ(drawn.devicePixelRatio(), 1);
        EXPECT_TRUE(testing_images::MatchesReference(drawn, QString::fromLatin1(picture.name)));
        EXPECT_EQ(testing_images::Compare(drawn, Plain(picture), 0).pixels, 0);
    }
}

TEST(PictureAtPixelRatio, AtRatioTwoItIsDrawnAtTwiceTheSizeNotStretched) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const QImage drawn = DrawAtPixelRatio(picture.size, 2, picture.draw);
        ASSERT_EQ(drawn.size(), picture.size * 2);
        EXPECT_EQ(drawn.devicePixelRatio(), 2);
        EXPECT_EQ(drawn.deviceIndependentSize(), QSizeF(picture.size));
        EXPECT_TRUE(testing_images::MatchesReference(drawn, QString::fromLatin1(picture.name) + "_2x"));

        // The same drawing made with a painter scaled by two.
        QImage twice(picture.size * 2, QImage::Format_RGB32);
        twice.fill(Qt::white);
        {
            QPainter painter(&twice);
            painter.scale(2, 2);
            picture.draw(painter);
        }
        const testing_images::Difference fromTwice = testing_images::Compare(drawn, twice, 40);
        EXPECT_LT(fromTwice.pixels, picture.size.width() * picture.size.height() / 200);

        // A stretched 1x picture has blocks of 2 x 2 equal pixels at every edge: the
        // drawing differs from it along every line, curve and letter.
        const QImage stretched = Plain(picture).scaled(picture.size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_GT(testing_images::Compare(drawn, stretched, 40).pixels, picture.size.width() * picture.size.height() / 50);
    }
}

TEST(PictureAtPixelRatio, AFractionalRatioCoversTheWholeLogicalSize) {
    const std::pair<qreal, QSize> ratios[] = {{1.5, QSize(1128, 629)}, {1.25, QSize(940, 524)}, {0, StartPictureSize}};
    for (auto [ratio, pixels] : ratios) {
        const QImage drawn = DrawAtPixelRatio(StartPictureSize, ratio, DrawStartPicture);
        EXPECT_EQ(drawn.size(), pixels) << ratio;
        // The bottom-right corner belongs to the white ground, not to an unpainted edge.
        EXPECT_EQ(drawn.pixel(pixels.width() - 1, pixels.height() - 1), qRgb(255, 255, 255)) << ratio;
    }
}

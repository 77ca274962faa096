#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>

#include "export/PngWriter.h"

using namespace zenoval;

namespace {

// Every byte value in every channel, so that the filter's differences wrap
// both ways (a darker pixel under a lighter one and the reverse).
QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return image;
}

QImage Diagram() {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(236, 233, 216));
    QPainter p(&image);
    p.fillRect(20, 30, 200, 100, QColor(51, 102, 204));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(0, 199, 299, 0);
    p.drawText(40, 160, QStringLiteral("P(X = k)"));
    return image;
}

}  // namespace

TEST(PngWriter, GivesBackEveryPixelAndTheDensity) {
    struct Case {
        const char* name;
        QImage picture;
        int dotsPerMetre;
    };
    const Case cases[] = {{"noise", Noise(257, 31), 3780},
                          {"one pixel", Noise(1, 1), 7559},
                          {"one column", Noise(1, 300), 0},
                          {"diagram", Diagram(), 3780}};
    for (const Case& c : cases) {
        QImage picture = c.picture;
        if (c.dotsPerMetre > 0) {
            picture.setDotsPerMeterX(c.dotsPerMetre);
            picture.setDotsPerMeterY(c.dotsPerMetre);
        }
        for (int level : {0, 2, 9}) {
            const QByteArray png = EncodePng(picture, level);
            QImage read;
            ASSERT_TRUE(read.loadFromData(png, "PNG")) << c.name << " level " << level;
            EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture) << c.name << " level " << level;
            if (c.dotsPerMetre > 0) {
                // A chunk with a wrong check sum is dropped by the reader: the density proves it sound.
                EXPECT_EQ(read.dotsPerMeterX(), c.dotsPerMetre) << c.name;
                EXPECT_EQ(read.dotsPerMeterY(), c.dotsPerMetre) << c.name;
            }
        }
    }
}

TEST(PngWriter, TakesOtherFormatsAndRefusesAnEmptyPicture) {
    const QImage rgb = Diagram();
    const QImage argb = rgb.convertToFormat(QImage::Format_ARGB32);
    QImage read;
    ASSERT_TRUE(read.loadFromData(EncodePng(argb), "PNG"));
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), rgb);
    EXPECT_TRUE(EncodePng(QImage()).isEmpty());
    EXPECT_TRUE(EncodePng(QImage(0, 5, QImage::Format_RGB32)).isEmpty());
}

// A flat diagram compresses: far below its raw size.
TEST(PngWriter, CompressesAFlatPicture) {
    const QImage picture = Diagram();
    EXPECT_LT(EncodePng(picture).size(), picture.width() * picture.height() * 3 / 10);
}

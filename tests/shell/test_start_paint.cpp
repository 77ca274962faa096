/*
 * Paints the start window and its picture into images in memory and reads the pixels back, so no
 * window is opened. The gradient is checked by exact greys, the titles by the extent of their ink,
 * and the bars and curve by counts of their colours and a reference picture. The last test writes
 * the picture as a JPEG and compares the program's decoder with Qt's on the same bytes.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "export/JpegWriter.h"
#include "image_compare.h"
#include "shell/StartPaint.h"

using namespace zenoval;

// The expected greys follow 50 + y/5, rounded to the nearest whole number: row 2 gives 0.4 and
// stays at 50, row 3 gives 0.6 and becomes 51, row 713 gives 142.6 and becomes 193.
TEST(StartPaint, GradientRowsGetLighterEveryFivePixels) {
    QImage image(StartClientSize, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintStartWindow(painter, 1024, 760);
    const std::pair<int, int> rows[] = {{0, 50}, {2, 50}, {3, 51}, {5, 51}, {8, 52}, {500, 150}, {713, 193}};
    for (auto [y, g] : rows) EXPECT_EQ(image.pixel(3, y), qRgb(g, g, g)) << "row " << y;
    EXPECT_EQ(image.pixel(1015, 713), qRgb(193, 193, 193));
}

TEST(StartPaint, TitlesCentredAtTheirWorldPoints) {
    QImage image(StartClientSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintStartWindow(painter, 1024, 760);
    // Yellow ink of the first title lies around x = 508 (500 in the text box),
    // starting near y = 20 (12 in the text box).
    int minX = 10000, maxX = -1, minY = 10000;
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // By the gradient's rule the background above row 90 is at most 68, so bright red and
            // green mean ink; the limit on blue keeps white out.
            if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 190) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
            }
        }
    // Without any ink minX stays 10000 and maxX stays -1, so the test stops here instead of
    // averaging them.
    ASSERT_LT(minX, maxX);
    EXPECT_NEAR((minX + maxX) / 2.0, 508, 4);
    EXPECT_GE(minY, 20);
    EXPECT_LE(minY, 20 + 14);
    // The white second title below it, also centred.
    minX = 10000, maxX = -1;
    for (int y = 100; y < 150; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(255, 255, 255)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_LT(minX, maxX);
    EXPECT_NEAR((minX + maxX) / 2.0, 508, 4);
}

TEST(StartPaint, ThePictureShowsBarsAndCurve) {
    QImage image(StartPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawStartPicture(painter);
    painter.end();
    int blue = 0, crimson = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            blue += c == qRgb(51, 102, 204) || c == qRgb(85, 136, 238);
            crimson += c == qRgb(255, 0, 102);
        }
    EXPECT_GT(blue, 20000);
    EXPECT_GT(crimson, 300);
    // The picture as the start window has always shown it.
    EXPECT_TRUE(testing_images::MatchesReference(image, QStringLiteral("start_picture")));
}

TEST(StartPicture, ReadJpegDecodesLikeQtsOwnReader) {
    QImage drawn(StartPictureSize, QImage::Format_RGB32);
    {
        QPainter painter(&drawn);
        DrawStartPicture(painter);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("start.jpg"));
    QString error;
    ASSERT_TRUE(WriteJpeg(drawn, path, &error, 200)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QImage decoded = ReadJpeg(bytes);
    ASSERT_EQ(decoded.size(), StartPictureSize);
    EXPECT_EQ(decoded.format(), QImage::Format_RGB32);
    // Converted to the decoder's format, so that pixel() compares like with like.
    const QImage byQt = QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(byQt.size(), StartPictureSize);
    int differing = 0;
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x) differing += decoded.pixel(x, y) != byQt.pixel(x, y);
    EXPECT_EQ(differing, 0);

    // Empty bytes and bytes that are no JPEG both have to give a null image.
    EXPECT_TRUE(ReadJpeg(QByteArray()).isNull());
    EXPECT_TRUE(ReadJpeg(QByteArray("not a picture at all")).isNull());
}

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>

#include "export/JpegWriter.h"
#include "jpeg_decode.h"

using namespace zenoval;

namespace {

QImage Sample(QColor corner) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 60, 40, corner);
    p.fillRect(60, 40, 60, 40, QColor(51, 102, 204));
    p.fillRect(10, 50, 30, 20, QColor(255, 0, 102));
    return image;
}

int MaxError(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(Jpeg, BaselineJfifAtFullColourResolution) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bild.jpg"));
    const QImage source = Sample(Qt::green);
    QString error;
    ASSERT_TRUE(WriteJpeg(source, path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xD8\xFF\xE0", 4)));
    EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0) << "baseline frame expected";
    EXPECT_EQ(bytes.indexOf(QByteArray("\xFF\xC2", 2)), -1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[sof + 9]), 3);  // three components
    for (int c = 0; c < 3; ++c) EXPECT_EQ(static_cast<unsigned char>(bytes[sof + 11 + 3 * c]), 0x11);
    const QImage back = testing_jpeg::Decode(path);
    ASSERT_EQ(back.size(), source.size());
    EXPECT_LE(MaxError(source, back), 12);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Bild.jpg")});
}

TEST(Jpeg, ASecondSaveReplacesTheFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.jpg"));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::green), path, nullptr));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::black), path, nullptr));
    EXPECT_LE(MaxError(Sample(Qt::black), testing_jpeg::Decode(path)), 12);
    EXPECT_EQ(Entries(dir.path()).size(), 1);
}

TEST(Jpeg, FailuresLeaveNoFileAndSayWhy) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), dir.filePath(QStringLiteral("fehlt/x.jpg")), &error));
    EXPECT_FALSE(error.isEmpty());

    QDir(dir.path()).mkdir(QStringLiteral("Ordner.jpg"));
    error.clear();
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), dir.filePath(QStringLiteral("Ordner.jpg")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Ordner")));

    // Too wide for JPEG: libjpeg reports the error instead of ending the program.
    const QString wide = dir.filePath(QStringLiteral("breit.jpg"));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::green), wide, nullptr));
    error.clear();
    EXPECT_FALSE(WriteJpeg(QImage(70000, 1, QImage::Format_RGB32), wide, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("JPEG")));
    EXPECT_LE(MaxError(Sample(Qt::green), testing_jpeg::Decode(wide)), 12);  // old file untouched
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("breit.jpg")});
    EXPECT_FALSE(WriteJpeg(QImage(), dir.filePath(QStringLiteral("leer.jpg")), &error));
}

TEST(Jpeg, DensityIsWrittenWhenGiven) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.jpg"));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::green), path, nullptr, 200));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_EQ(static_cast<unsigned char>(b[13]), 1);  // dots per inch
    EXPECT_EQ((static_cast<unsigned char>(b[14]) << 8) | static_cast<unsigned char>(b[15]), 200);
}

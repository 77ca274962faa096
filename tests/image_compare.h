#pragma once
// Whole-picture comparison against reference images kept in tests/reference.
// A pixel differs when one of its channels differs by more than the
// tolerance; a comparison fails when more pixels differ than allowed. On
// failure both pictures and a difference map are saved beside the build so
// they can be looked at. With ZENOVAL_UPDATE_REFERENCES=1 the reference is
// (re)written from the picture instead, for a deliberate change of pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>

#ifndef ZENOVAL_SOURCE_DIR
#error "image_compare.h needs ZENOVAL_SOURCE_DIR"
#endif

namespace testing_images {

struct Difference {
    int pixels = 0;       // pixels with a channel beyond the tolerance
    int largest = 0;      // the largest channel difference seen
    QImage map;           // differing pixels red on a pale copy of the expected picture
};

inline Difference Compare(const QImage& actualIn, const QImage& expectedIn, int tolerance) {
    const QImage actual = actualIn.convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedIn.convertToFormat(QImage::Format_RGB32);
    Difference d;
    if (actual.size() != expected.size()) {
        d.pixels = -1;
        return d;
    }
    d.map = expected;
    for (int y = 0; y < actual.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        auto* m = reinterpret_cast<QRgb*>(d.map.scanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int diff = std::max({std::abs(qRed(a[x]) - qRed(e[x])), std::abs(qGreen(a[x]) - qGreen(e[x])),
                                       std::abs(qBlue(a[x]) - qBlue(e[x]))});
            d.largest = std::max(d.largest, diff);
            if (diff > tolerance) {
                ++d.pixels;
                m[x] = qRgb(255, 0, 0);
            } else {
                m[x] = qRgb(128 + qGray(e[x]) / 2, 128 + qGray(e[x]) / 2, 128 + qGray(e[x]) / 2);
            }
        }
    }
    return d;
}

// A picture of the given size, drawn by paint onto magenta (so that whatever
// the drawing leaves out shows).
template <class Paint>
QImage Drawn(QSize size, Paint paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    paint(painter);
    return image;
}

inline QString ReferencePath(const QString& name) {
    return QStringLiteral(ZENOVAL_SOURCE_DIR "/tests/reference/") + name + QStringLiteral(".png");
}

// Compares a picture with the reference `name` (tests/reference/NAME.png).
// tolerance: per channel; allowedPixels: how many pixels may differ beyond it.
inline ::testing::AssertionResult MatchesReference(const QImage& picture, const QString& name, int tolerance = 0,
                                                   int allowedPixels = 0) {
    const QString path = ReferencePath(name);
    if (const char* update = std::getenv("ZENOVAL_UPDATE_REFERENCES"); update && *update == '1') {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!picture.convertToFormat(QImage::Format_RGB32).save(path, "PNG"))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        return ::testing::AssertionSuccess() << "reference written";
    }
    QImage expected(path);
    if (expected.isNull())
        return ::testing::AssertionFailure() << "no reference picture " << path.toStdString()
                                             << " (write it with ZENOVAL_UPDATE_REFERENCES=1)";
    const Difference d = Compare(picture, expected, tolerance);
    if (d.pixels >= 0 && d.pixels <= allowedPixels) return ::testing::AssertionSuccess();
    const QString out = QDir::current().absoluteFilePath(QStringLiteral("image-failures/") + name);
    QDir().mkpath(QFileInfo(out).absolutePath());
    picture.save(out + QStringLiteral("-actual.png"));
    expected.save(out + QStringLiteral("-expected.png"));
    if (!d.map.isNull()) d.map.save(out + QStringLiteral("-difference.png"));
    auto failure = ::testing::AssertionFailure() << name.toStdString() << ": ";
    if (d.pixels < 0)
        failure << "size " << picture.width() << "x" << picture.height() << " instead of " << expected.width() << "x"
                << expected.height();
    else
        failure << d.pixels << " pixels differ (largest channel difference " << d.largest << ", tolerance "
                << tolerance << ", " << allowedPixels << " allowed)";
    return failure << "; saved under " << out.toStdString() << "-*.png";
}

}  // namespace testing_images

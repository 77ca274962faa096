#pragma once
// Reads a JPEG file back, for checking what the program wrote.
#include <QFile>
#include <QImage>

#include "export/JpegWriter.h"

namespace testing_jpeg {

inline QImage Decode(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return zenoval::ReadJpeg(file.readAll());
}

}  // namespace testing_jpeg

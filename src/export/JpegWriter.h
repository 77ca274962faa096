#pragma once
// Baseline JFIF files at quality 100 with full-resolution colour.
#include <QImage>
#include <QString>

namespace zenoval {

// Writes the image to path, replacing an existing file. On failure returns
// false with the reason in *error, and leaves no file under path (an old
// file of that name stays as it was). dpi > 0 is written as the density.
bool WriteJpeg(const QImage& image, const QString& path, QString* error, int dpi = 0);

}  // namespace zenoval

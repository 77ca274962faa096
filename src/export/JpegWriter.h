#pragma once
// Baseline JFIF files at quality 100 with full-resolution colour, and
// JPEG pictures read straight with libjpeg.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace zenoval {

// Writes the image to path, replacing an existing file. A symbolic link is
// written through to the file it ends at; an existing file keeps its mode
// and, where the user may change it, its owner. A file the user may not
// write is refused. On failure returns false with the reason in *error
// (in German for the usual causes) and leaves no new file behind; an old
// file of that name stays as it was wherever its folder can be written.
// dpi > 0 is written as the density.
bool WriteJpeg(const QImage& image, const QString& path, QString* error, int dpi = 0);

// Decodes JPEG bytes into a Format_RGB32 image without asking Qt's image
// plugins; a null image when the bytes are not a JPEG.
QImage ReadJpeg(const QByteArray& jpeg);

}  // namespace zenoval

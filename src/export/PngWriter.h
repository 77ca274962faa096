#pragma once

#include <QByteArray>
#include <QImage>

namespace zenoval {

// A picture as the bytes of a lossless PNG file: 8-bit RGB, the picture's
// density in its pHYs chunk (when it has one), every row filtered with the
// row above ("Up") and compressed at zlib's `level` (0 to 9). One fixed
// filter instead of a search over five per row: about a tenth of the time of
// Qt's writer, the same pixels. Empty for an empty picture.
QByteArray EncodePng(const QImage& picture, int level = 2);

}  // namespace zenoval

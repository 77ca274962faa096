#include "PngWriter.h"

#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>

namespace zenoval {
namespace {

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t Crc(const char* data, qsizetype size) {
    const auto& table = CrcTable();
    std::uint32_t c = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i) c = table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void AppendChunk(QByteArray& out, const char (&type)[5], const char* data, qsizetype size) {
    AppendBigEndian(out, static_cast<std::uint32_t>(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    AppendBigEndian(out, Crc(out.constData() + start, size + 4));
}

}  // namespace

QByteArray EncodePng(const QImage& source, int level) {
    if (source.isNull() || source.width() <= 0 || source.height() <= 0) return {};
    const QImage picture = source.format() == QImage::Format_RGB32 ? source
                                                                   : source.convertToFormat(QImage::Format_RGB32);
    const int width = picture.width(), height = picture.height();
    const qsizetype rowBytes = 1 + 3 * static_cast<qsizetype>(width);

    // The rows as RGB bytes, each after its filter byte: 2 ("Up") subtracts
    // the byte above (zero above the first row), so that the flat areas and
    // vertical edges of a diagram become runs of zeros.
    QByteArray raw(rowBytes * height, Qt::Uninitialized);
    auto* out = reinterpret_cast<std::uint8_t*>(raw.data());
    const QRgb* above = nullptr;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        *out++ = 2;
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            const QRgb a = above ? above[x] : 0;
            *out++ = static_cast<std::uint8_t>(qRed(p) - qRed(a));
            *out++ = static_cast<std::uint8_t>(qGreen(p) - qGreen(a));
            *out++ = static_cast<std::uint8_t>(qBlue(p) - qBlue(a));
        }
        above = row;
    }
    // qCompress gives the zlib stream after 4 bytes of its own (the length).
    const QByteArray compressed = qCompress(raw, level);
    if (compressed.size() <= 4) return {};

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(compressed.size() + 128);
    char header[13];
    qToBigEndian(static_cast<std::uint32_t>(width), header);
    qToBigEndian(static_cast<std::uint32_t>(height), header + 4);
    header[8] = 8;   // bits per sample
    header[9] = 2;   // RGB
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filtering (a filter byte per row)
    header[12] = 0;  // not interlaced
    AppendChunk(png, "IHDR", header, sizeof header);
    if (picture.dotsPerMeterX() > 0 && picture.dotsPerMeterY() > 0) {
        char density[9];
        qToBigEndian(static_cast<std::uint32_t>(picture.dotsPerMeterX()), density);
        qToBigEndian(static_cast<std::uint32_t>(picture.dotsPerMeterY()), density + 4);
        density[8] = 1;  // per metre
        AppendChunk(png, "pHYs", density, sizeof density);
    }
    AppendChunk(png, "IDAT", compressed.constData() + 4, compressed.size() - 4);
    AppendChunk(png, "IEND", "", 0);
    return png;
}

}  // namespace zenoval

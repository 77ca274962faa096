/*
 * Encodes an image to JPEG bytes in memory and hands them to WriteFileBytes, and decodes JPEG
 * bytes back into an image, both straight through libjpeg. The structs libjpeg knows by pointer
 * are extended with extra fields, which the callbacks reach by casting back. A fatal libjpeg error
 * leaves by longjmp to the setjmp in Encode or ReadJpeg, which destroys the codec and reports
 * failure. WriteJpeg turns to the target path only after Encode has succeeded.
 */
#include "JpegWriter.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "FileWriter.h"

namespace zenoval {
namespace {

// pub has to stay the first member: libjpeg holds a pointer to it, and ErrorExit casts that
// pointer back to the whole struct to find the jump target.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return to it, hence the jump; the value 1 makes setjmp
// take its failure branch.
[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::longjmp(err->jump, 1);
}

// libjpeg's reasons are English: the one a user can cause is said in German,
// the others by libjpeg's number.
QString EncodeFailure(const jpeg_error_mgr& err) {
    if (err.msg_code == JERR_IMAGE_TOO_BIG)
        return QCoreApplication::translate("JpegWriter", "Das Bild ist für eine JPEG-Datei zu groß (höchstens %1 Pixel je Seite).")
            .arg(JPEG_MAX_DIMENSION);
    return QCoreApplication::translate("JpegWriter", "Die JPEG-Bibliothek meldet einen unerwarteten Fehler (JPEG-Fehler %1).").arg(err.msg_code);
}

// Stands in for libjpeg's emit_message, so warnings and trace messages are not printed while
// encoding; fatal errors still arrive through ErrorExit.
void Silent(j_common_ptr, int) {}

// libjpeg's output collected in memory, so that no file is touched before
// the whole picture has been encoded.
struct MemoryDestination {
    jpeg_destination_mgr pub;
    std::vector<JOCTET>* bytes;
};

void InitDestination(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    dest->bytes->resize(1 << 16);
    dest->pub.next_output_byte = dest->bytes->data();
    dest->pub.free_in_buffer = dest->bytes->size();
}

// libjpeg calls this when the buffer is full, so the whole old size counts as used. The first call
// grows 65536 bytes to 131072 and goes on at offset 65536. The resize may move the data, so the
// write pointer is computed anew; TRUE tells libjpeg to continue.
boolean GrowDestination(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    const std::size_t used = dest->bytes->size();
    dest->bytes->resize(2 * used);
    dest->pub.next_output_byte = dest->bytes->data() + used;
    dest->pub.free_in_buffer = dest->bytes->size() - used;
    return TRUE;
}

// Cuts off the unused tail: 131072 bytes with 31072 still free leave 100000.
void TermDestination(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    dest->bytes->resize(dest->bytes->size() - dest->pub.free_in_buffer);
}

// Encodes into *bytes; false with *error set when libjpeg fails.
bool Encode(const QImage& rgb, int dpi, std::vector<JOCTET>* bytes, QString* error) {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    MemoryDestination dest{};
    dest.bytes = bytes;
    dest.pub.init_destination = InitDestination;
    dest.pub.empty_output_buffer = GrowDestination;
    dest.pub.term_destination = TermDestination;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = Silent;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        if (error) *error = EncodeFailure(err.pub);
        return false;
    }
    jpeg_create_compress(&cinfo);
    cinfo.dest = &dest.pub;
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    // Needs in_color_space to be set already and resets the other parameters, so the settings
    // below must come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = TRUE;
    // By default libjpeg stores colour at half resolution in both directions; factors of 1
    // throughout keep a colour sample for each pixel.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    if (dpi > 0) {
        cinfo.write_JFIF_header = TRUE;
        // Unit 1 means dots per inch. With dpi 0 libjpeg's default stays, which gives no physical
        // size.
        cinfo.density_unit = 1;
        cinfo.X_density = static_cast<UINT16>(dpi);
        cinfo.Y_density = static_cast<UINT16>(dpi);
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg reads the row only; the cast drops a const it never uses.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Flushes the rest and calls TermDestination, so *bytes has its true length only from here on.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool WriteJpeg(const QImage& image, const QString& path, QString* error, int dpi) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (error) *error = QCoreApplication::translate("JpegWriter", "Das Bild ist leer.");
        return false;
    }
    std::vector<JOCTET> bytes;
    QString encodeError;
    if (!Encode(image.convertToFormat(QImage::Format_RGB32), dpi, &bytes, &encodeError)) {
        if (error)
            *error = QCoreApplication::translate("JpegWriter", "Die Datei „%1“ konnte nicht geschrieben werden.\n%2")
                         .arg(QDir::toNativeSeparators(path), encodeError);
        return false;
    }
    return WriteFileBytes(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                          path, error);
}

namespace {
void ReadQuiet(j_common_ptr) {}
}  // namespace

QImage ReadJpeg(const QByteArray& jpeg) {
    if (jpeg.isEmpty()) return {};
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.output_message = ReadQuiet;
    QImage image;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return {};
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Must stand between reading the header, which chooses a default colour space, and starting
    // the decompression, which uses the choice.
    cinfo.out_color_space = JCS_EXT_BGRX;  // the byte order of QImage::Format_RGB32
    jpeg_start_decompress(&cinfo);
    // The output size is known only once decompression has started.
    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB32);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

}  // namespace zenoval

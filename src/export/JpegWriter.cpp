#include "JpegWriter.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <jpeglib.h>

namespace zenoval {
namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void Silent(j_common_ptr, int) {}

QString SystemReason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// Encodes into an open stream; false with *error set when libjpeg fails.
bool Encode(const QImage& rgb, std::FILE* out, int dpi, QString* error) {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = Silent;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        if (error) *error = QStringLiteral("JPEG-Fehler: %1").arg(QString::fromLocal8Bit(err.message));
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    cinfo.optimize_coding = TRUE;
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    if (dpi > 0) {
        cinfo.write_JFIF_header = TRUE;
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
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool WriteJpeg(const QImage& image, const QString& path, QString* error, int dpi) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (error) *error = QStringLiteral("Das Bild ist leer.");
        return false;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QFileInfo target(path);
    if (target.isDir()) {
        if (error) *error = QStringLiteral("„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Written beside the target first, so a failure never leaves a torn file
    // under the target's name.
    QByteArray tmpl = QFile::encodeName(target.absolutePath() + QStringLiteral("/.zenoval-XXXXXX"));
    const int fd = mkstemp(tmpl.data());
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n%2")
                         .arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    if (fd < 0) return fail(SystemReason(errno));
    // mkstemp makes the file private; give it the permissions of any new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    std::FILE* out = fdopen(fd, "wb");
    if (!out) {
        const int e = errno;
        ::close(fd);
        ::unlink(tmpl.constData());
        return fail(SystemReason(e));
    }
    QString encodeError;
    const bool encoded = Encode(rgb, out, dpi, &encodeError);
    int e = 0;
    if (encoded && (std::fflush(out) != 0 || std::ferror(out))) e = errno ? errno : EIO;
    if (encoded && e == 0 && fsync(fileno(out)) != 0) e = errno;
    if (std::fclose(out) != 0 && e == 0) e = errno;
    if (!encoded || e != 0) {
        ::unlink(tmpl.constData());
        return fail(encoded ? SystemReason(e) : encodeError);
    }
    if (std::rename(tmpl.constData(), QFile::encodeName(path).constData()) != 0) {
        e = errno;
        ::unlink(tmpl.constData());
        return fail(SystemReason(e));
    }
    return true;
}

}  // namespace zenoval

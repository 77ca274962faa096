#include "JpegWriter.h"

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

#include "ExportRules.h"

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

boolean GrowDestination(j_compress_ptr cinfo) {
    auto* dest = reinterpret_cast<MemoryDestination*>(cinfo->dest);
    const std::size_t used = dest->bytes->size();
    dest->bytes->resize(2 * used);
    dest->pub.next_output_byte = dest->bytes->data() + used;
    dest->pub.free_in_buffer = dest->bytes->size() - used;
    return TRUE;
}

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
        if (error) *error = QStringLiteral("JPEG-Fehler: %1").arg(QString::fromLocal8Bit(err.message));
        return false;
    }
    jpeg_create_compress(&cinfo);
    cinfo.dest = &dest.pub;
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

// Writes all bytes from the start of an open file; 0 or the errno.
int WriteAll(int fd, const std::vector<JOCTET>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The path a chain of symbolic links ends at (which need not exist yet);
// 0 or the errno.
int ResolveLinks(std::string* path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path->c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(path->c_str(), target.data(), target.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= target.size()) return ENAMETOOLONG;
        const std::string next(target.data(), static_cast<std::size_t>(n));
        *path = next.front() == '/' ? next : FolderOf(*path) + "/" + next;
    }
    return ELOOP;
}

// A new file beside the target, with the old file's mode and owner, renamed
// over it once it is complete.
int WriteBesideAndRename(const std::string& target, const struct stat* old, const std::vector<JOCTET>& bytes) {
    std::string tmpl = FolderOf(target) + "/.zenoval-XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return errno;
    if (old) {
        // Where the owner cannot be kept (the plan made sure it is the
        // user's own then), at least the group.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        ::fchmod(fd, old->st_mode & 07777);
    } else {
        // mkstemp makes the file private; give it the permissions of any new file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int e = WriteAll(fd, bytes);
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e == 0 && std::rename(tmpl.c_str(), target.c_str()) != 0) e = errno;
    if (e != 0) ::unlink(tmpl.c_str());
    return e;
}

// Rewrites the existing file itself. For a plain file the room for the new
// content is taken first, so a full disk leaves the old content whole.
int WriteInPlace(const std::string& target, const std::vector<JOCTET>& bytes) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat st;
    int e = ::fstat(fd, &st) != 0 ? errno : 0;
    const bool regular = e == 0 && S_ISREG(st.st_mode);
    const auto size = static_cast<off_t>(bytes.size());
    if (e == 0 && regular && size > st.st_size) {
        e = ::posix_fallocate(fd, 0, size);
        if (e == EOPNOTSUPP || e == EINVAL) e = 0;  // no reservation on this file system
        if (e != 0) (void)!::ftruncate(fd, st.st_size);  // back to the old size
    }
    if (e == 0) e = WriteAll(fd, bytes);
    if (e == 0 && regular && ::ftruncate(fd, size) != 0) e = errno;
    if (e == 0 && regular && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    return e;
}

}  // namespace

bool WriteJpeg(const QImage& image, const QString& path, QString* error, int dpi) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        if (error) *error = QStringLiteral("Das Bild ist leer.");
        return false;
    }
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.\n%2")
                         .arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    auto failErrno = [&](int e) { return fail(QString::fromLocal8Bit(FileErrorReason(e).c_str())); };

    // A link is written through to the file it ends at.
    std::string target = QFile::encodeName(path).toStdString();
    if (const int e = ResolveLinks(&target)) return failErrno(e);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        if (error) *error = QStringLiteral("„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!exists && errno != ENOENT) return failErrno(errno);

    SaveTarget facts;
    facts.exists = exists;
    facts.regular = !exists || S_ISREG(old.st_mode);
    facts.fileAccess = exists && ::access(target.c_str(), W_OK) != 0 ? errno : 0;
    const std::string folder = FolderOf(target);
    facts.folderAccess = ::access(folder.c_str(), W_OK | X_OK) != 0 ? errno : 0;
    facts.keepsIdentity = !exists || (old.st_nlink == 1 && (::geteuid() == 0 || old.st_uid == ::geteuid()));
    const SavePlan plan = PlanSave(facts);
    if (plan.way == SaveWay::Refuse) return failErrno(plan.error);

    std::vector<JOCTET> bytes;
    QString encodeError;
    if (!Encode(image.convertToFormat(QImage::Format_RGB32), dpi, &bytes, &encodeError)) return fail(encodeError);
    const int e = plan.way == SaveWay::InPlace ? WriteInPlace(target, bytes)
                                               : WriteBesideAndRename(target, exists ? &old : nullptr, bytes);
    return e == 0 ? true : failErrno(e);
}

}  // namespace zenoval

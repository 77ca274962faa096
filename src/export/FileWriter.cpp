#include "FileWriter.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "ExportRules.h"

namespace zenoval {
namespace {

// Writes all bytes from the start of an open file; 0 or the errno.
int WriteAll(int fd, const QByteArray& bytes) {
    const auto total = static_cast<std::size_t>(bytes.size());
    std::size_t done = 0;
    while (done < total) {
        const ssize_t n = ::write(fd, bytes.constData() + done, total - done);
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

// Gives a new file the old file's mode and owner, or those of any new file.
void TakeModeAndOwner(int fd, const struct stat* old) {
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
}

// A name for a new file in folder that is not taken yet: ".zenoval-" and
// six random letters.
std::string FreshName(const std::string& folder) {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string name = folder + "/.zenoval-";
    for (int i = 0; i < 6; ++i) name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

// Gives a complete unnamed file (O_TMPFILE) the name `name`; 0 or the errno
// (EEXIST when the name is taken).
int LinkUnnamed(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    const int e = errno;
    if (e == EEXIST) return e;
    // Without /proc: by the descriptor itself (needs the right to do so).
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : e;
}

// A new file beside the target, with the old file's mode and owner, put in
// its place once it is complete. It is written without a name (O_TMPFILE),
// so that an interrupted save leaves nothing behind; only where the file
// system cannot do that, under a hidden name that is removed on failure.
int WriteBesideAndRename(const std::string& target, const struct stat* old, const QByteArray& bytes) {
    const std::string folder = FolderOf(target);
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        TakeModeAndOwner(unnamed, old);
        int e = WriteAll(unnamed, bytes);
        if (e == 0 && ::fsync(unnamed) != 0) e = errno;
        if (e == 0 && !old) {
            // Nothing there yet: the complete file appears under its name at once.
            e = LinkUnnamed(unnamed, target);
        } else if (e == 0) {
            // A link cannot replace a file: a free name first, then renamed over it.
            std::string name;
            for (int tries = 0; tries < 100; ++tries)
                if ((e = LinkUnnamed(unnamed, name = FreshName(folder))) != EEXIST) break;
            if (e == 0 && std::rename(name.c_str(), target.c_str()) != 0) {
                e = errno;
                ::unlink(name.c_str());
            }
        }
        if (::close(unnamed) != 0 && e == 0) e = errno;
        if (e == 0 || (e != EOPNOTSUPP && e != EPERM && e != ENOENT)) return e;
        // The unnamed file could not be linked here: the way below.
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return errno;
    }
    std::string tmpl = folder + "/.zenoval-XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return errno;
    TakeModeAndOwner(fd, old);
    int e = WriteAll(fd, bytes);
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e == 0 && std::rename(tmpl.c_str(), target.c_str()) != 0) e = errno;
    if (e != 0) ::unlink(tmpl.c_str());
    return e;
}

// The complete new file kept beside a file rewritten in place: in the same
// folder when a file can be made there, else in the temporary folder; named
// after the target so that it can be found. 0 or the errno.
int KeepCopy(const std::string& target, bool besideTarget, const QByteArray& bytes, std::string* copy) {
    std::string name = target.substr(target.find_last_of('/') + 1);
    if (name.size() > 100) name.resize(100);
    const char* temp = std::getenv("TMPDIR");
    *copy = (besideTarget ? FolderOf(target) + "/." : std::string(temp && *temp ? temp : "/tmp") + "/") + name +
            ".zenoval-XXXXXX";
    const int fd = ::mkstemp(copy->data());  // private to the user, as it may be kept in a shared folder
    if (fd < 0) {
        const int e = errno;
        copy->clear();
        return e;
    }
    int e = WriteAll(fd, bytes);
    if (e == 0 && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e != 0) {
        ::unlink(copy->c_str());
        copy->clear();
    }
    return e;
}

// Rewrites the existing file itself (it keeps its inode: its other names, its
// owner, a device stays a device). Rewriting cannot be made atomic, so the
// order makes an interruption at any point harmless:
//   1. the complete new file is written and synced beside the target
//      (KeepCopy); a failure here leaves the old file whole and no copy;
//   2. the target is cut to nothing, then the new bytes are written from its
//      start and synced: killed in between, the target is a shorter prefix of
//      the new file, never new bytes followed by the old file's tail;
//   3. only then is the copy removed.
// Writing over the old bytes and cutting the rest after would leave, killed
// in between, the new bytes followed by the old file's tail: a file that
// looks whole and is neither. A failure after step 1 keeps the copy and names
// it in *copy. On the target's own disk the copy already takes the room the
// new bytes need, so a full disk stops the save at step 1; the room is also
// reserved before the first byte is written. A device or pipe is written as it
// is, without a copy.
int WriteInPlace(const std::string& target, bool besideTarget, const QByteArray& bytes, const RewriteSteps& reached,
                 std::string* copy) {
    copy->clear();
    auto step = [&reached](RewriteStep s) {
        if (reached) reached(s);
    };
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    struct stat st;
    int e = ::fstat(fd, &st) != 0 ? errno : 0;
    const bool regular = e == 0 && S_ISREG(st.st_mode);
    const auto size = static_cast<off_t>(bytes.size());
    if (e == 0 && regular) {
        e = KeepCopy(target, besideTarget, bytes, copy);
        if (e == 0) step(RewriteStep::CopyKept);
        if (e == 0 && ::ftruncate(fd, 0) != 0) e = errno;
        if (e == 0) step(RewriteStep::Truncated);
        if (e == 0 && size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
            errno != EOPNOTSUPP && errno != EINVAL && errno != ENOSYS)
            e = errno;  // (no reservation on this file system: the writing finds out)
    }
    // In two halves, so that a test can stop it in the middle.
    const qsizetype half = bytes.size() / 2;
    if (e == 0) e = WriteAll(fd, bytes.first(half));
    if (e == 0) step(RewriteStep::HalfWritten);
    if (e == 0) e = WriteAll(fd, bytes.sliced(half));
    if (e == 0 && regular && ::fsync(fd) != 0) e = errno;
    if (::close(fd) != 0 && e == 0) e = errno;
    if (e == 0 && !copy->empty()) {
        ::unlink(copy->c_str());
        copy->clear();
    }
    return e;
}

}  // namespace

QString PathFromNative(const QByteArray& bytes) {
    QString path;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char c = b[i];
        // One UTF-8 sequence: its length, its code point, and whether it is sound.
        const qsizetype length = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3
                                 : c >= 0xF0 && c < 0xF5             ? 4 : 0;
        char32_t cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
        bool sound = length != 0 && i + length <= size;
        for (qsizetype k = 1; sound && k < length; ++k) {
            sound = (b[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (b[i + k] & 0x3F);
        }
        if (sound && length > 1) {
            const qsizetype needed = cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
            sound = needed == length && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!sound) {
            path += QChar(static_cast<char16_t>(0xDC00 + c));  // a byte that is no UTF-8, kept
            ++i;
            continue;
        }
        const char32_t one[] = {cp};
        path += QString::fromUcs4(one, 1);
        i += length;
    }
    return path;
}

QByteArray NativePath(const QString& path) {
    QByteArray bytes;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        if (c.isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            bytes += QStringView(path).mid(i, 2).toUtf8();
            ++i;
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            bytes += static_cast<char>(c.unicode() - 0xDC00);
        } else {
            bytes += QStringView(&c, 1).toUtf8();
        }
    }
    return bytes;
}

QString DisplayedPath(const QString& path) {
    QString shown;
    auto hex = [&](QLatin1String prefix, unsigned value, int width) {
        shown += prefix + QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
    };
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path[i];
        const char16_t u = c.unicode();
        const bool pair = c.isHighSurrogate() && i + 1 < path.size() && path[i + 1].isLowSurrogate();
        if (pair) {
            shown += c;
            shown += path[++i];
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            hex(QLatin1String("\\x"), u - 0xDC00u, 2);  // a byte that is no UTF-8
        } else if (u == '\n') {
            shown += QLatin1String("\\n");
        } else if (u == '\t') {
            shown += QLatin1String("\\t");
        } else if (u == '\r') {
            shown += QLatin1String("\\r");
        } else if (u < 0x20 || u == 0x7F) {
            hex(QLatin1String("\\x"), u, 2);
        } else if ((u >= 0x80 && u <= 0x9F) || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) ||
                   c.isSurrogate()) {
            hex(QLatin1String("\\u"), u, 4);
        } else {
            shown += c;
        }
    }
    return QDir::toNativeSeparators(shown);
}

bool WriteFileBytes(const QByteArray& bytes, const QString& path, QString* error) {
    return WriteFileBytes(bytes, path, error, RewriteSteps());
}

bool WriteFileBytes(const QByteArray& bytes, const QString& path, QString* error, const RewriteSteps& reached) {
    // The path quoted as every message quotes user text: „…“, isolated so
    // that right-to-left letters in it cannot reorder the sentence.
    auto quote = [](const QString& p) {
        return QCoreApplication::translate("FileWriter", "„%1“", "a file name quoted in a message")
            .arg(QStringLiteral("\u2068%1\u2069").arg(DisplayedPath(p)));
    };
    const QString quoted = quote(path);
    auto fail = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("FileWriter", "Die Datei %1 konnte nicht geschrieben werden.\n%2")
                         .arg(quoted, why);
        return false;
    };
    auto failErrno = [&](int e) { return fail(QString::fromLocal8Bit(FileErrorReason(e).c_str())); };

    // A link is written through to the file it ends at.
    std::string target = NativePath(path).toStdString();
    if (const int e = ResolveLinks(&target)) return failErrno(e);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        if (error) *error = QCoreApplication::translate("FileWriter", "%1 ist ein Ordner.").arg(quoted);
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

    if (plan.way == SaveWay::InPlace) {
        std::string copy;
        const int e = WriteInPlace(target, facts.folderAccess == 0, bytes, reached, &copy);
        if (e == 0) return true;
        failErrno(e);
        if (error && !copy.empty())
            *error += QLatin1Char('\n') + QCoreApplication::translate("FileWriter", "Die vollständige neue Datei liegt in %1.")
                                                .arg(quote(PathFromNative(QByteArray::fromStdString(copy))));
        return false;
    }
    const int e = WriteBesideAndRename(target, exists ? &old : nullptr, bytes);
    return e == 0 ? true : failErrno(e);
}

}  // namespace zenoval

#include "FileWriter.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// A new file beside the target, with the old file's mode and owner, renamed
// over it once it is complete.
int WriteBesideAndRename(const std::string& target, const struct stat* old, const QByteArray& bytes) {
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
int WriteInPlace(const std::string& target, const QByteArray& bytes) {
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

bool WriteFileBytes(const QByteArray& bytes, const QString& path, QString* error) {
    auto fail = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("FileWriter", "Die Datei „%1“ konnte nicht geschrieben werden.\n%2")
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
        if (error) *error = QCoreApplication::translate("FileWriter", "„%1“ ist ein Ordner.").arg(QDir::toNativeSeparators(path));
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

    const int e = plan.way == SaveWay::InPlace ? WriteInPlace(target, bytes)
                                               : WriteBesideAndRename(target, exists ? &old : nullptr, bytes);
    return e == 0 ? true : failErrno(e);
}

}  // namespace zenoval

// A file that has to be rewritten in place (another name shares it, or its
// folder takes no new files) cannot be replaced in one step. Stopped at any
// point, the file holds its old bytes or a prefix of the new ones, never the
// new ones followed by the old file's tail, and the complete new file waits
// beside it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "export/FileWriter.h"
#include "immutable_flag.h"

using namespace zenoval;

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The copies a rewrite keeps, by name, in a folder.
QStringList Copies(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.zenoval-*")}, QDir::Files | QDir::Hidden);
}

using testing_files::SetImmutable;

struct InPlace : ::testing::Test {
    QTemporaryDir dir;
    QStringList immutable;
    int cases = 0;
    // The old file is much longer than the new one: any tail of it would show.
    const QByteArray older = QByteArray(64 * 1024, 'O');
    const QByteArray newer = QByteArray("%PDF-1.4 new ") + QByteArray(16 * 1024, 'N') + QByteArray("%%EOF\n");
    void TearDown() override {
        for (const QString& path : immutable) SetImmutable(path, false);
        unsetenv("TMPDIR");
    }
    // A file of its own folder, and the folder its copy goes to: beside it
    // when another name shares the file, the temporary folder (TMPDIR) when
    // its folder takes no new files. False where no folder can be locked.
    bool Prepare(bool folderLocked, QString* path, QString* copyFolder) {
        const QString folder = dir.filePath(QStringLiteral("Fall %1").arg(++cases));
        const QString temp = folder + QStringLiteral(" tmp");
        QDir().mkpath(folder);
        QDir().mkpath(temp);
        setenv("TMPDIR", QFile::encodeName(temp).constData(), 1);
        *path = folder + QStringLiteral("/Bild.pdf");
        Write(*path, older);
        if (folderLocked) {
            if (!SetImmutable(folder, true)) return false;
            immutable << folder;
            *copyFolder = temp;
        } else {
            EXPECT_EQ(::link(QFile::encodeName(*path).constData(), QFile::encodeName(folder + QStringLiteral("/zweiter.pdf")).constData()), 0);
            *copyFolder = folder;
        }
        return true;
    }
};

// The program killed at each point of the rewrite (in a child process).
TEST_F(InPlace, KilledAtAnyPointTheFileIsOldOrAPrefixOfTheNewAndTheCopyIsComplete) {
    const struct {
        RewriteStep step;
        bool folderLocked;
        qsizetype newBytesLeft;  // -1: the old file whole
    } steps[] = {
        {RewriteStep::CopyKept, false, -1},
        {RewriteStep::Truncated, false, 0},
        {RewriteStep::HalfWritten, false, newer.size() / 2},
        {RewriteStep::HalfWritten, true, newer.size() / 2},
    };
    for (const auto& t : steps) {
        SCOPED_TRACE(testing::Message() << "step " << int(t.step) << (t.folderLocked ? ", folder locked" : ""));
        QString path, copyFolder;
        if (!Prepare(t.folderLocked, &path, &copyFolder)) GTEST_SKIP() << "no immutable folders on this file system";
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteFileBytes(newer, path, nullptr, [&t](RewriteStep s) {
                if (s == t.step) ::raise(SIGKILL);
            });
            ::_exit(3);  // the point was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const QByteArray left = Read(path);
        if (t.newBytesLeft < 0)
            EXPECT_EQ(left, older);
        else
            EXPECT_EQ(left, newer.first(t.newBytesLeft));
        const QStringList copies = Copies(copyFolder);
        ASSERT_EQ(copies.size(), 1) << copies.join(u' ').toStdString();
        EXPECT_TRUE(copies[0].contains(QStringLiteral("Bild.pdf"))) << copies[0].toStdString();
        EXPECT_EQ(Read(copyFolder + u'/' + copies[0]), newer);
    }
}

// A rewrite that ends well keeps no copy; one that fails after cutting the
// file (here the file size limit is reached while writing it) names the
// complete copy in its message and keeps it.
TEST_F(InPlace, AFailedRewriteNamesTheKeptCopyAndASuccessfulOneKeepsNone) {
    QString path, copyFolder;
    ASSERT_TRUE(Prepare(false, &path, &copyFolder));
    QString error;
    ASSERT_TRUE(WriteFileBytes(newer, path, &error)) << error.toStdString();
    EXPECT_EQ(Read(path), newer);
    EXPECT_EQ(Read(copyFolder + QStringLiteral("/zweiter.pdf")), newer);  // the same file
    EXPECT_TRUE(Copies(copyFolder).isEmpty());

    Write(path, older);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    const bool written = WriteFileBytes(newer, path, &error, [&](RewriteStep s) {
        if (s != RewriteStep::Truncated) return;
        rlimit limit = old;
        limit.rlim_cur = 1000;  // writes past 1000 bytes fail from here on
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    const QByteArray left = Read(path);
    EXPECT_TRUE(newer.startsWith(left)) << left.size();  // never a mix
    EXPECT_EQ(Read(copyFolder + QStringLiteral("/zweiter.pdf")), left);
    const QStringList copies = Copies(copyFolder);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = copyFolder + u'/' + copies[0];
    EXPECT_EQ(Read(copy), newer);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Die Datei „\u2068%1\u2069“ konnte nicht geschrieben werden.\n").arg(path)))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nDie vollständige neue Datei liegt in „\u2068%1\u2069“.").arg(copy)))
        << error.toStdString();
}

}  // namespace

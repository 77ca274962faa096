/*
 * Writes small pictures with WriteJpeg into a temporary folder, reads them back through
 * testing_jpeg::Decode and compares pixels, file bytes and the folder's contents. Sample gives
 * pictures that differ in one corner, so after a second save the decoded corner tells whether the
 * old or the new picture is in the file. The Replace fixture builds on this for links, second
 * names, modes and immutable paths, and clears its immutable flags before the folder is removed.
 * Several failure tests also check that the message ends with the expected German reason, that an
 * earlier file still decodes as before and that no extra file lies beside it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "export/JpegWriter.h"
#include "jpeg_decode.h"
#include "immutable_flag.h"

using namespace zenoval;

namespace {

// Only the top left quarter takes the given colour; the rest is the same in every call. Green and
// black there differ by 255 in the green channel, far more than the 12 the tests allow for JPEG
// loss.
QImage Sample(QColor corner) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 60, 40, corner);
    p.fillRect(60, 40, 60, 40, QColor(51, 102, 204));
    p.fillRect(10, 50, 30, 20, QColor(255, 0, 102));
    return image;
}

// Gives the largest difference in a single colour channel, not a sum or a mean, so one wrong pixel
// is enough to exceed a limit. The loops run over a's size alone; where the size matters, the test
// compares it beforehand.
int MaxError(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// Hidden files are listed so that a temporary file with a dot name would show up. Folders are left
// out, and so are device nodes and pipes, for which the tests below ask QDir with the System
// filter themselves.
QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A picture whose file is much larger than Sample's.
QImage Noise() {
    QImage image(400, 300, QImage::Format_RGB32);
    // The fixed start gives the same picture in each call, so a test can write Noise() and later
    // compare the file with a fresh Noise().
    std::uint32_t v = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The product is meant to wrap at 32 bits; the unsigned type makes that well defined.
            v = v * 1103515245u + 12345u;
            // The shift drops the low eight bits, which vary least in such a generator, and leaves
            // 24 bits for red, green and blue.
            image.setPixel(x, y, v >> 8);
        }
    return image;
}

// The word struct is needed in the return type because stat is also the name of the function.
// Links are followed, so the result describes the file a link ends at.
struct stat Stat(const QString& path) {
    // Zeroed first because the result of the call below is not looked at.
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

using testing_files::SetImmutable;

// Write sizes above `bytes` fail while it lives (EFBIG).
struct FileSizeLimit {
    // The limits found at the start, which the destructor puts back.
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        // By default this signal ends the process at the first write beyond the limit; ignored,
        // the write returns an error that WriteJpeg can report.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. The hard limit stays, as a process without root rights
        // could not raise it again in the destructor.
        rlimit limit = old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old); }
};

// Each test gets a folder of its own. The old picture is the green Sample and the new one the
// black Sample, so IsOld and IsNew cannot both hold for the same file.
struct Replace : ::testing::Test {
    QTemporaryDir dir;
    QStringList immutable;
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // ASSERT_TRUE ends only this helper: the failure is recorded, but the calling test goes on.
    void Old(const QString& path) { ASSERT_TRUE(WriteJpeg(Sample(Qt::green), path, nullptr)); }
    bool IsNew(const QString& path) { return MaxError(Sample(Qt::black), testing_jpeg::Decode(path)) <= 12; }
    bool IsOld(const QString& path) { return MaxError(Sample(Qt::green), testing_jpeg::Decode(path)) <= 12; }
    // Returns false where the flag cannot be set, so that the test can skip. Only paths that did
    // get the flag are noted for TearDown.
    bool Immutable(const QString& path) {
        if (!SetImmutable(path, true)) return false;
        immutable << path;
        return true;
    }
    // Runs before the fixture's members are destroyed. The flags must be gone by then, since not
    // even root can delete an immutable file and QTemporaryDir could not remove its folder.
    void TearDown() override {
        for (const QString& path : immutable) SetImmutable(path, false);
    }
};

}  // namespace

TEST(Jpeg, BaselineJfifAtFullColourResolution) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Bild.jpg"));
    const QImage source = Sample(Qt::green);
    QString error;
    ASSERT_TRUE(WriteJpeg(source, path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // FF D8 starts a JPEG file and FF E0 starts the JFIF segment, whose two length bytes push the
    // identifier to offset 6.
    EXPECT_TRUE(bytes.startsWith(QByteArray("\xFF\xD8\xFF\xE0", 4)));
    EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    // FF C0 marks a baseline frame, FF C2 a progressive one.
    const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0) << "baseline frame expected";
    EXPECT_EQ(bytes.indexOf(QByteArray("\xFF\xC2", 2)), -1);
    // Marker, length, precision, height and width take 2 + 2 + 1 + 2 + 2 = 9 bytes before the
    // component count.
    EXPECT_EQ(static_cast<unsigned char>(bytes[sof + 9]), 3);  // three components
    // Each component has three bytes, the second being its sampling factors, so they lie at 11, 14
    // and 17 after the marker. 0x11 is one by one: no colour channel is stored at a lower
    // resolution.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(static_cast<unsigned char>(bytes[sof + 11 + 3 * c]), 0x11);
    const QImage back = testing_jpeg::Decode(path);
    ASSERT_EQ(back.size(), source.size());
    EXPECT_LE(MaxError(source, back), 12);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Bild.jpg")});
}

TEST(Jpeg, ASecondSaveReplacesTheFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.jpg"));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::green), path, nullptr));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::black), path, nullptr));
    EXPECT_LE(MaxError(Sample(Qt::black), testing_jpeg::Decode(path)), 12);
    EXPECT_EQ(Entries(dir.path()).size(), 1);
}

TEST(Jpeg, FailuresLeaveNoFileAndSayWhy) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), dir.filePath(QStringLiteral("fehlt/x.jpg")), &error));
    EXPECT_FALSE(error.isEmpty());

    QDir(dir.path()).mkdir(QStringLiteral("Ordner.jpg"));
    error.clear();
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), dir.filePath(QStringLiteral("Ordner.jpg")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Ordner")));

    // Too wide for JPEG: libjpeg reports the error instead of ending the program.
    const QString wide = dir.filePath(QStringLiteral("breit.jpg"));
    // A good picture is put there first, so that the refused one has something it could damage.
    ASSERT_TRUE(WriteJpeg(Sample(Qt::green), wide, nullptr));
    error.clear();
    EXPECT_FALSE(WriteJpeg(QImage(70000, 1, QImage::Format_RGB32), wide, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nDas Bild ist für eine JPEG-Datei zu groß (höchstens 65500 Pixel je Seite)."))) << error.toStdString();
    EXPECT_LE(MaxError(Sample(Qt::green), testing_jpeg::Decode(wide)), 12);  // old file untouched
    // The folder Ordner.jpg is still there, but Entries lists files only.
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("breit.jpg")});
    EXPECT_FALSE(WriteJpeg(QImage(), dir.filePath(QStringLiteral("leer.jpg")), &error));
}

TEST(Jpeg, DensityIsWrittenWhenGiven) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.jpg"));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::green), path, nullptr, 200));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // In the JFIF segment the density unit is at offset 13 and the horizontal density follows with
    // its high byte first: 200 is stored as 0 and 200.
    EXPECT_EQ(static_cast<unsigned char>(b[13]), 1);  // dots per inch
    EXPECT_EQ((static_cast<unsigned char>(b[14]) << 8) | static_cast<unsigned char>(b[15]), 200);
}

TEST_F(Replace, ALinkIsWrittenThroughToTheFileItEndsAt) {
    QDir(dir.path()).mkdir(QStringLiteral("Bilder"));
    const QString real = Path("Bilder/echt.jpg");
    Old(real);
    // A relative target counts from the link's own folder, not from the folder the process runs
    // in.
    ASSERT_TRUE(QFile::link(QStringLiteral("Bilder/echt.jpg"), Path("kurz.jpg")));  // relative
    ASSERT_TRUE(QFile::link(Path("kurz.jpg"), Path("noch kürzer.jpg")));            // a chain
    QString error;
    ASSERT_TRUE(WriteJpeg(Sample(Qt::black), Path("noch kürzer.jpg"), &error)) << error.toStdString();
    EXPECT_TRUE(IsNew(real));
    EXPECT_TRUE(QFileInfo(Path("kurz.jpg")).isSymLink());
    EXPECT_TRUE(QFileInfo(Path("noch kürzer.jpg")).isSymLink());
    EXPECT_EQ(Entries(dir.path() + QStringLiteral("/Bilder")), QStringList{QStringLiteral("echt.jpg")});

    // A link to a file not there yet makes that file.
    ASSERT_TRUE(QFile::link(Path("Bilder/neu.jpg"), Path("zeiger.jpg")));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::black), Path("zeiger.jpg"), &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(Path("zeiger.jpg")).isSymLink());
    EXPECT_TRUE(IsNew(Path("Bilder/neu.jpg")));
}

TEST_F(Replace, TheFileKeepsItsModeAndOwner) {
    const QString path = Path("Bild.jpg");
    Old(path);
    // A mode unlike the usual 0644 of new files, so a replacement that merely got the default
    // would be noticed.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Only root can give a file to another owner; for other users the comparison below is between
    // their own ids.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 4321, 4322), 0);
    }
    const struct stat before = Stat(path);
    QString error;
    ASSERT_TRUE(WriteJpeg(Sample(Qt::black), path, &error)) << error.toStdString();
    EXPECT_TRUE(IsNew(path));
    const struct stat after = Stat(path);
    // The mask removes the file type bits, which st_mode holds beside the permissions.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("Bild.jpg")});

    // Read-only for everyone: only root may replace it, and it stays read-only.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const bool written = WriteJpeg(Sample(Qt::green), path, &error);
    EXPECT_EQ(written, root);
    EXPECT_EQ(Stat(path).st_mode & 07777, 0444u);
    if (!root) {
        EXPECT_TRUE(error.contains(QStringLiteral("Die Schreibberechtigung fehlt."))) << error.toStdString();
    }
}

TEST_F(Replace, AFileWithAnotherNameIsRewrittenInPlace) {
    const QString path = Path("a.jpg");
    Old(path);
    // A second hard link. Renaming a new file over a.jpg would leave b.jpg with the old picture,
    // hence the checks for the same inode and for two links.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(Path("b.jpg")).constData()), 0);
    const ino_t inode = Stat(path).st_ino;
    ASSERT_TRUE(WriteJpeg(Sample(Qt::black), path, nullptr));
    EXPECT_EQ(Stat(path).st_ino, inode);
    EXPECT_TRUE(IsNew(Path("b.jpg")));  // the other name shows the new picture
    EXPECT_EQ(Stat(path).st_nlink, 2u);
}

TEST_F(Replace, AFileTheUserMayNotWriteIsRefused) {
    const QString path = Path("fest.jpg");
    Old(path);
    // The flag stops root as well, which a read-only mode would not.
    if (!Immutable(path)) GTEST_SKIP() << "no immutable files on this file system";
    QString error;
    EXPECT_FALSE(WriteJpeg(Sample(Qt::black), path, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nDie Schreibberechtigung fehlt."))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("fest.jpg")));
    EXPECT_TRUE(IsOld(path));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("fest.jpg")});
}

TEST_F(Replace, AWritableFileInAFolderThatCannotTakeNewFilesIsOverwritten) {
    QDir(dir.path()).mkdir(QStringLiteral("fest"));
    const QString path = Path("fest/Bild.jpg");
    Old(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    // In an immutable folder no entry can be made, renamed or removed, but files already there can
    // be written. The old picture must therefore exist before the flag is set.
    if (!Immutable(Path("fest"))) GTEST_SKIP() << "no immutable folders on this file system";
    const ino_t inode = Stat(path).st_ino;
    QString error;
    ASSERT_TRUE(WriteJpeg(Noise(), path, &error)) << error.toStdString();
    EXPECT_EQ(Stat(path).st_ino, inode);
    EXPECT_EQ(Stat(path).st_mode & 07777, 0604u);
    // Noise loses far more in JPEG than flat areas do, hence 40 instead of 12.
    EXPECT_LE(MaxError(Noise(), testing_jpeg::Decode(path)), 40);
    // ... and back to a smaller picture: nothing of the larger one is left over.
    ASSERT_TRUE(WriteJpeg(Sample(Qt::black), path, &error)) << error.toStdString();
    EXPECT_TRUE(IsNew(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // FF D9 ends a JPEG file; a remainder of the larger picture would come after it.
    EXPECT_TRUE(f.readAll().endsWith(QByteArray("\xFF\xD9", 2)));
    // A new file cannot be made there.
    EXPECT_FALSE(WriteJpeg(Sample(Qt::black), Path("fest/neu.jpg"), &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nDie Schreibberechtigung fehlt."))) << error.toStdString();
}

TEST_F(Replace, AWriteThatFailsLeavesTheOldFileWhole) {
    const QString path = Path("alt.jpg");
    Old(path);
    const QString other = Path("zweiter Name.jpg");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const QString single = Path("einzeln.jpg");
    Old(single);
    QString error;
    {
        // The old picture's size and 100 bytes more: the much larger Noise runs into the limit,
        // while a file as large as the old one still fits.
        FileSizeLimit limit(static_cast<rlim_t>(QFileInfo(path).size()) + 100);
        EXPECT_FALSE(WriteJpeg(Noise(), single, &error));  // beside it, then renamed
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(WriteJpeg(Noise(), path, &error));  // in place
    }
    EXPECT_TRUE(IsOld(single));
    EXPECT_TRUE(IsOld(path));
    EXPECT_TRUE(IsOld(other));
    EXPECT_EQ(Entries(dir.path()).size(), 3);
}

// A device is written, not replaced. The test makes its own node of
// /dev/full, which reports a full disk, so a fault cannot replace the system's.
TEST(JpegErrors, AFullDiskIsReportedInGermanAndADeviceIsNotReplaced) {
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("voll"));
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "device nodes can be made by root only";
    QString error;
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), full, &error));
    // U+2068 and U+2069 isolate the path, so that its writing direction cannot disturb the
    // sentence around it.
    EXPECT_EQ(error, QStringLiteral("Die Datei „\u2068%1\u2069“ konnte nicht geschrieben werden.\n"
                                    "Auf dem Datenträger ist nicht genug Platz frei.")
                         .arg(full));
    EXPECT_TRUE(S_ISCHR(Stat(full).st_mode));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("voll")});
}

TEST(JpegErrors, ReasonsInGerman) {
    QString error;
    QTemporaryDir dir;
    // 304 characters, more than the 255 bytes a name may have on the usual Linux file systems.
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), dir.filePath(QString(300, u'x') + QStringLiteral(".jpg")), &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nDer Dateiname ist zu lang."))) << error.toStdString();
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), dir.filePath(QStringLiteral("fehlt/x.jpg")), &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nDer Ordner existiert nicht."))) << error.toStdString();
    const QString file = dir.filePath(QStringLiteral("datei"));
    ASSERT_TRUE(WriteJpeg(Sample(Qt::green), file, nullptr));
    // Here a plain file stands where a folder is needed; the reason given is the same as for a
    // missing folder.
    EXPECT_FALSE(WriteJpeg(Sample(Qt::green), file + QStringLiteral("/x.jpg"), &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\nDer Ordner existiert nicht."))) << error.toStdString();
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("datei")});
}

TEST_F(Replace, ALinkLoopAndAPipeNobodyReadsAreRefusedInGerman) {
    // The target need not exist yet, so the first link can be made before the second closes the
    // loop.
    ASSERT_TRUE(QFile::link(Path("b.jpg"), Path("a.jpg")));
    ASSERT_TRUE(QFile::link(Path("a.jpg"), Path("b.jpg")));
    // An ordinary open for writing would wait here until somebody reads; the call has to return
    // with an error instead.
    ASSERT_EQ(::mkfifo(Path("rohr.jpg").toLocal8Bit().constData(), 0600), 0);
    const std::pair<const char*, QString> cases[] = {
        {"a.jpg", QStringLiteral("Die symbolischen Verknüpfungen im Pfad verweisen im Kreis aufeinander.")},
        {"rohr.jpg", QStringLiteral("Die Datei ist eine Pipe oder ein Gerät, das gerade niemand liest.")},
    };
    for (const auto& [name, reason] : cases) {
        QString error;
        EXPECT_FALSE(WriteJpeg(Sample(Qt::black), Path(name), &error)) << name;
        EXPECT_EQ(error, QStringLiteral("Die Datei „\u2068%1\u2069“ konnte nicht geschrieben werden.\n%2").arg(Path(name), reason));
    }
    // Nothing is left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("rohr.jpg")}));
}

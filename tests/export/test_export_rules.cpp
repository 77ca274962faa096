/*
 * Checks the decisions around an export: the file name, the printed size, how an existing file is
 * replaced and which German sentence explains a failure. The functions take plain values such as
 * names, sizes and errno numbers, so a full or read-only disk is tested without having one. In the
 * table tests a failing row prints its input or label.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "export/ExportRules.h"

using namespace zenoval;

TEST(JpegFileName, CutBeforeTheFirstDotOfTheNameAlone) {
    // The folder is dropped from the result and its dots don't count: "/tmp/x.y/z" gives "z.jpg".
    // A name that begins with a dot has nothing before it, so the extension alone is left.
    const std::pair<const char*, const char*> cases[] = {
        {"Bild.png", "Bild.jpg"},
        {"Glücksrad.neu.bmp", "Glücksrad.jpg"},
        {".hidden", ".jpg"},
        {"Binomialverteilung", "Binomialverteilung.jpg"},
        {"/home/a.b/Galtonbrett.jpg", "Galtonbrett.jpg"},
        {"/tmp/x.y/z", "z.jpg"},
    };
    for (auto [chosen, written] : cases) EXPECT_EQ(JpegFileName(chosen), written) << chosen;
}

TEST(FileNameWithExtension, TheSameRuleForPdfAndCsv) {
    EXPECT_EQ(FileNameWithExtension("Tabelle.xlsx", ".csv"), "Tabelle.csv");
    EXPECT_EQ(FileNameWithExtension("/a.b/Glücksrad.neu.jpg", ".pdf"), "Glücksrad.pdf");
    EXPECT_EQ(FileNameWithExtension("Binomialverteilung", ".pdf"), "Binomialverteilung.pdf");
}

TEST(PrintTargetSize, FitsThePageKeepingProportions) {
    // The smaller ratio scales both sides: 767/1016 is about 0.755, and 714 times that is 539. In
    // landscape 767/714 is the smaller one, about 1.074, so a figure can also grow.
    EXPECT_EQ(PrintTargetSize(1016, 714, 767, 1097), (PrintSize{767, 539}));   // A4 portrait: full width
    EXPECT_EQ(PrintTargetSize(1016, 714, 1097, 767), (PrintSize{1091, 767}));  // landscape: full height
    EXPECT_EQ(PrintTargetSize(100, 100, 50, 50), (PrintSize{50, 50}));
    // A zero width has no proportions to keep and gives an empty size.
    EXPECT_EQ(PrintTargetSize(0, 714, 767, 1097), (PrintSize{0, 0}));
}

TEST(PlanSave, ReplacingKeepsWhatTheUserExpects) {
    using W = SaveWay;
    struct Case {
        SaveTarget target;
        SavePlan plan;
        const char* what;
    };
    // The target's two numbers are the errno for writing the file and the one for creating files
    // in its folder, 0 meaning allowed. The file's own error decides first: a rename needs only
    // folder permission and would replace a file the user may not write. A locked folder stops a
    // new file, but an existing writable one can still be rewritten in place. Renaming would also
    // change the owner, or detach the file from its other names, hence InPlace there too.
    const Case cases[] = {
        {{false, true, 0, 0, true}, {W::BesideAndRename, 0}, "new file"},
        {{false, true, 0, EACCES, true}, {W::Refuse, EACCES}, "new file, folder not writable"},
        {{false, true, 0, ENOENT, true}, {W::Refuse, ENOENT}, "new file, folder missing"},
        {{true, true, 0, 0, true}, {W::BesideAndRename, 0}, "writable file"},
        {{true, true, EACCES, 0, true}, {W::Refuse, EACCES}, "file the user may not write"},
        {{true, true, EROFS, EROFS, true}, {W::Refuse, EROFS}, "read-only file system"},
        {{true, true, EACCES, EACCES, true}, {W::Refuse, EACCES}, "read-only file in a read-only folder"},
        {{true, true, 0, EACCES, true}, {W::InPlace, 0}, "writable file in a read-only folder"},
        {{true, true, 0, 0, false}, {W::InPlace, 0}, "someone else's file, or one with more names"},
        {{true, false, 0, 0, true}, {W::InPlace, 0}, "a device"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlanSave(c.target), c.plan) << c.what;
}

TEST(FileErrorReason, GermanForEveryCauseNamingTheRareOnes) {
    // A cause without a sentence of its own is given by its symbol, as with EXDEV, or by its
    // number when it has none, as with 9999.
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "Auf dem Datenträger ist nicht genug Platz frei."},
        {EDQUOT, "Auf dem Datenträger ist nicht genug Platz frei."},
        {EACCES, "Die Schreibberechtigung fehlt."},
        {EPERM, "Die Schreibberechtigung fehlt."},
        {EROFS, "Der Datenträger ist schreibgeschützt."},
        {ENAMETOOLONG, "Der Dateiname ist zu lang."},
        {ENOENT, "Der Ordner existiert nicht."},
        {ENOTDIR, "Der Ordner existiert nicht."},
        {ELOOP, "Die symbolischen Verknüpfungen im Pfad verweisen im Kreis aufeinander."},
        {ENXIO, "Die Datei ist eine Pipe oder ein Gerät, das gerade niemand liest."},
        {EIO, "Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten."},
        {EXDEV, "Das Betriebssystem meldet einen unerwarteten Fehler (Systemfehler EXDEV)."},
        {ECHILD, "Das Betriebssystem meldet einen unerwarteten Fehler (Systemfehler ECHILD)."},
        {9999, "Das Betriebssystem meldet einen unerwarteten Fehler (Systemfehler 9999)."},
    };
    for (auto [error, text] : cases) EXPECT_EQ(FileErrorReason(error), text) << error;
    // No cause falls through to the system's English text.
    for (int error = 1; error < 134; ++error)
        EXPECT_NE(FileErrorReason(error), std::strerror(error)) << error;
}

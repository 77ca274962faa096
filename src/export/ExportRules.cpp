/*
 * Settles how a saved or printed picture is named, scaled and put in place, and words the reason
 * when that fails. The functions share no state and leave the disk alone. PlanSave judges only the
 * facts its caller has gathered, and an errno it passes on in a refusal can be given to
 * FileErrorReason for a sentence to show.
 */
#include "ExportRules.h"
#include "toolkit/Language.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "toolkit/Rounding.h"

namespace zenoval {

std::string JpegFileName(const std::string& chosenPath) { return FileNameWithExtension(chosenPath, ".jpg"); }

std::string FileNameWithExtension(const std::string& chosenPath, const std::string& extension) {
    const auto slash = chosenPath.find_last_of('/');
    // The folder goes first so that a dot in its name cannot cut the result: "/a.b/Bild.png"
    // leaves "Bild.png", then "Bild". A path ending in "/" leaves nothing but the extension.
    std::string name = slash == std::string::npos ? chosenPath : chosenPath.substr(slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    return name + extension;
}

PrintSize PrintTargetSize(std::int32_t w, std::int32_t h, std::int32_t pageWidth, std::int32_t pageHeight) {
    // Both sides serve as divisors below, so an empty picture ends here as 0 x 0.
    if (w <= 0 || h <= 0) return {0, 0};
    const std::int32_t width = MulDiv(w, pageHeight, h);
    // The full page height is tried first. 400 x 300 on a 2000 x 3000 page would be 4000 wide, so
    // the width limits it instead: 2000 x 1500.
    if (width < pageWidth) return {width, pageHeight};
    return {pageWidth, MulDiv(h, pageWidth, w)};
}

SavePlan PlanSave(const SaveTarget& t) {
    if (!t.exists) {
        if (t.folderAccess != 0) return {SaveWay::Refuse, t.folderAccess};
        return {SaveWay::BesideAndRename, 0};
    }
    // Tested before the folder, because a rename needs only rights on the folder and would
    // otherwise replace a file the user may not write.
    if (t.fileAccess != 0) return {SaveWay::Refuse, t.fileAccess};
    // One missing condition is enough for InPlace: a writable file with a second hard link is
    // rewritten itself, as is one in a folder that takes no new files.
    if (t.regular && t.folderAccess == 0 && t.keepsIdentity) return {SaveWay::BesideAndRename, 0};
    return {SaveWay::InPlace, 0};
}

std::string FileErrorReason(int error) {
    switch (error) {
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Auf dem Datenträger ist nicht genug Platz frei."));
        case EACCES:
        case EPERM: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Die Schreibberechtigung fehlt."));
        case EROFS: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Der Datenträger ist schreibgeschützt."));
        case ENAMETOOLONG: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Der Dateiname ist zu lang."));
        case ENOENT:
        case ENOTDIR: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Der Ordner existiert nicht."));
        case ELOOP: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Die symbolischen Verknüpfungen im Pfad verweisen im Kreis aufeinander."));
        case ENXIO: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Die Datei ist eine Pipe oder ein Gerät, das gerade niemand liest."));
        case EISDIR: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Das Ziel ist ein Ordner."));
        case EBUSY:
        case ETXTBSY: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Die Datei wird gerade von einem anderen Programm benutzt."));
        case EFBIG: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Die Datei wäre zu groß für den Datenträger."));
        case EIO: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Beim Zugriff auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten."));
        case EMFILE:
        case ENFILE: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Es sind zu viele Dateien gleichzeitig geöffnet."));
        case ENOMEM: return Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Der Arbeitsspeicher reicht nicht aus."));
        default: {
            // Any other cause by the name the system gives it, never its English text.
            const char* name = ::strerrorname_np(error);
            // strerrorname_np returns null for a number it does not know; the bare number then
            // stands in the message.
            return Filled(Tr("ExportRules", QT_TRANSLATE_NOOP("ExportRules", "Das Betriebssystem meldet einen unerwarteten Fehler (Systemfehler %1).")),
                          {name ? std::string(name) : std::to_string(error)});
        }
    }
}

}  // namespace zenoval

#pragma once
// The rules behind saving and printing a window's picture.
#include <cstdint>
#include <string>

namespace zenoval {

// The file a chosen save name is written to: the name without its folder,
// cut before its first ".", plus ".jpg" ("Bild.png" -> "Bild.jpg",
// "Glücksrad.neu.bmp" -> "Glücksrad.jpg", ".hidden" -> ".jpg").
std::string JpegFileName(const std::string& chosenPath);
// The same rule for any kind of file: extension is put on with its dot
// (".pdf", ".csv").
std::string FileNameWithExtension(const std::string& chosenPath, const std::string& extension);

struct PrintSize {
    std::int32_t width, height;
    bool operator==(const PrintSize&) const = default;
};
// A w x h picture scaled to fit a page, keeping its proportions; each
// product is divided with rounding to the nearest whole number.
PrintSize PrintTargetSize(std::int32_t w, std::int32_t h, std::int32_t pageWidth, std::int32_t pageHeight);

// How a picture file is put in place of what is at its (link-resolved) path.
enum class SaveWay {
    Refuse,           // the user may not write there: report `error`
    BesideAndRename,  // write a new file beside it and rename it over the old one
    InPlace,          // rewrite the existing file itself
};
struct SavePlan {
    SaveWay way;
    int error;  // errno for Refuse, else 0
    bool operator==(const SavePlan&) const = default;
};
struct SaveTarget {
    bool exists = false;
    bool regular = true;        // an existing target is a plain file (not a device or pipe)
    int fileAccess = 0;         // 0 when the existing file may be written, else the errno of the check
    int folderAccess = 0;       // 0 when a file may be made in its folder, else the errno of the check
    bool keepsIdentity = true;  // a file made anew could keep the owner, and no other name (hard link) shares it
};
// A new file beside the old one, renamed over it, never leaves a torn file;
// the file itself is rewritten only where that cannot be had without losing
// what the user expects of it (owner, other names, a device, an unwritable folder).
SavePlan PlanSave(const SaveTarget& target);

// The reason of a failed file operation (an errno value) in German: a sentence
// of its own for the usual causes, for the rest a general one naming the
// errno ("Systemfehler EXDEV").
std::string FileErrorReason(int error);

}  // namespace zenoval

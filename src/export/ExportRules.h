#pragma once
// The rules behind saving and printing a window's picture.
#include <cstdint>
#include <string>

namespace zenoval {

// The file a chosen save name is written to: the name without its folder,
// cut before its first ".", plus ".jpg" ("Bild.png" -> "Bild.jpg",
// "Glücksrad.neu.bmp" -> "Glücksrad.jpg", ".hidden" -> ".jpg").
std::string JpegFileName(const std::string& chosenPath);

struct PrintSize {
    std::int32_t width, height;
    bool operator==(const PrintSize&) const = default;
};
// A w x h picture scaled to fit a page, keeping its proportions; each
// product is divided with rounding to the nearest whole number.
PrintSize PrintTargetSize(std::int32_t w, std::int32_t h, std::int32_t pageWidth, std::int32_t pageHeight);

}  // namespace zenoval

#include "ExportRules.h"

#include "toolkit/Rounding.h"

namespace zenoval {

std::string JpegFileName(const std::string& chosenPath) {
    const auto slash = chosenPath.find_last_of('/');
    std::string name = slash == std::string::npos ? chosenPath : chosenPath.substr(slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    return name + ".jpg";
}

PrintSize PrintTargetSize(std::int32_t w, std::int32_t h, std::int32_t pageWidth, std::int32_t pageHeight) {
    if (w <= 0 || h <= 0) return {0, 0};
    const std::int32_t width = MulDiv(w, pageHeight, h);
    if (width < pageWidth) return {width, pageHeight};
    return {pageWidth, MulDiv(h, pageWidth, w)};
}

}  // namespace zenoval

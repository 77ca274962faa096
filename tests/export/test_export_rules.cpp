#include <gtest/gtest.h>

#include "export/ExportRules.h"

using namespace zenoval;

TEST(JpegFileName, CutBeforeTheFirstDotOfTheNameAlone) {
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

TEST(PrintTargetSize, FitsThePageKeepingProportions) {
    EXPECT_EQ(PrintTargetSize(1016, 714, 767, 1097), (PrintSize{767, 539}));   // A4 portrait: full width
    EXPECT_EQ(PrintTargetSize(1016, 714, 1097, 767), (PrintSize{1091, 767}));  // landscape: full height
    EXPECT_EQ(PrintTargetSize(100, 100, 50, 50), (PrintSize{50, 50}));
    EXPECT_EQ(PrintTargetSize(0, 714, 767, 1097), (PrintSize{0, 0}));
}

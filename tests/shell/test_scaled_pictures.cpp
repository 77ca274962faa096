// On a scaled screen (QT_SCALE_FACTOR=2, its own CTest run) the start window's
// picture and the Galton dialog's pin board are drawn at twice the pixels, not
// stretched; on a plain screen they are the drawing at its own size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "image_compare.h"
#include "shell/StartPaint.h"
#include "shell/StartWindow.h"
#include "simulations/GaltonStartDialog.h"
#include "simulations/GaltonDraw.h"

using namespace zenoval;

namespace {

void ExpectDrawnAtScreenRatio(const QLabel* label, QSize size, const QString& reference) {
    ASSERT_TRUE(label);
    const qreal ratio = label->devicePixelRatioF();
    const QPixmap pixmap = label->pixmap();
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
    EXPECT_EQ(pixmap.size(), (QSizeF(size) * ratio).toSize());
    EXPECT_EQ(label->size(), size);  // the label keeps its logical size
    const QString name = ratio == 2 ? reference + "_2x" : ratio == 1 ? reference : QString();
    if (name.isEmpty()) GTEST_SKIP() << "no reference picture for the ratio " << ratio;
    EXPECT_TRUE(testing_images::MatchesReference(pixmap.toImage(), name));
}

}  // namespace

TEST(ScaledScreen, StartPictureIsDrawnAtTheScreensRatio) {
    StartWindow start;
    // The picture is drawn at its first paint.
    start.findChild<QLabel*>(QStringLiteral("imgWahr"))->grab();
    ExpectDrawnAtScreenRatio(start.findChild<QLabel*>(QStringLiteral("imgWahr")), StartPictureSize,
                             QStringLiteral("start_picture"));
}

TEST(ScaledScreen, PinBoardIsDrawnAtTheScreensRatio) {
    GaltonStartDialog dlg;
    ExpectDrawnAtScreenRatio(dlg.pictureLabel, PinBoardPictureSize, QStringLiteral("pin_board"));
}

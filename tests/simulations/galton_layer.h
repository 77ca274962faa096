#pragma once
// The Galton board without ball, as the window keeps it, for tests that
// cannot include the board's headers beside the wheel's.
#include <QColor>
#include <QImage>

namespace zenoval {
class Canvas;
class LayerCache;
}  // namespace zenoval

namespace testing_galton {

struct PinsShown {
    int rows = 6;
    int centreX = 0;  // 0: the window's
    QColor background = QColor(240, 240, 240);
    qreal ratio = 1;  // the screen's device pixel ratio
};
QSize BoardSize();
// Through the cache's kept layer, or (nullptr) drawn afresh as the board's snapshot.
void PaintPins(zenoval::Canvas& canvas, const PinsShown& shown, zenoval::LayerCache* cache);

// The whole picture after some balls, the ball on the board: through the
// cache's kept still parts (coefficients, table frame), or (nullptr) drawn
// whole from the snapshot.
struct PictureShown {
    int rows = 6;
    int centreX = 0;  // 0: the window's
    QColor background = QColor(240, 240, 240);
    bool coefficients = true;
    float p = 0.5f;
    qreal ratio = 1;  // the screen's device pixel ratio
};
void PaintPicture(zenoval::Canvas& canvas, const PictureShown& shown, zenoval::LayerCache* cache);

}  // namespace testing_galton

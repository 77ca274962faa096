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
};
QSize BoardSize();
// Through the cache's kept layer, or (nullptr) drawn afresh as the board's snapshot.
void PaintPins(zenoval::Canvas& canvas, const PinsShown& shown, zenoval::LayerCache* cache);

}  // namespace testing_galton

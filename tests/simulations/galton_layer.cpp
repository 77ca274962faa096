#include "galton_layer.h"

#include <QPainter>

#include "simulations/NagelbrettDraw.h"
#include "toolkit/Canvas.h"
#include "toolkit/LayerCache.h"

namespace testing_galton {

using namespace zenoval;

QSize BoardSize() { return {GaltonBoxWidth, GaltonBoxHeight}; }

void PaintPins(Canvas& canvas, const PinsShown& shown, LayerCache* cache) {
    GaltonBoard b;
    b.PinRows = shown.rows;
    b.BoardCentreX = shown.centreX ? shown.centreX : GaltonBoxWidth / 2 + 50;
    if (cache)
        canvas.Painter().drawImage(0, 0, cache->Still(BoardSize(), 1.0, GaltonPinsKeyOf(b, shown.background),
                                                      DrawGaltonPinsLayer, shown.background));
    else
        canvas.Painter().drawImage(0, 0, MakeBoardSnapshot(b, shown.background, 1.0));
}

}  // namespace testing_galton

#pragma once
// Surface flood fill on an image: the 4-connected area of one colour around a
// seed pixel takes another colour. Pixels of any other colour bound the area,
// so a dotted line lets the fill pass between its dots.
#include <QImage>
#include <QPoint>
#include <vector>

namespace zenoval {

// One filled run of a row: columns x1..x2 inclusive.
struct FillSpan {
    int y, x1, x2;
    bool operator==(const FillSpan&) const = default;
};

// Fills the area of `surface`-coloured pixels connected to `seed` with `fill`
// and returns its runs. Nothing happens when the seed lies outside the image,
// is not of the surface colour, or fill equals surface. The image must be
// Format_RGB32 or Format_ARGB32(_Premultiplied); colours compare exactly.
std::vector<FillSpan> FloodFill(QImage& image, QPoint seed, QRgb surface, QRgb fill);

}  // namespace zenoval

#pragma once
namespace zenoval {
class Canvas;
// Paints the current mapping's background and axes with the lattice dots, as set.
void KoordDrawFrame(Canvas& canvas);
}  // namespace zenoval

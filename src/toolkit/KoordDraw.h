#pragma once
namespace zenoval {
class Canvas;
struct KoordMapping;
// Paints a mapping's background and axes with the lattice dots, as it sets them.
void KoordDrawFrame(Canvas& canvas, const KoordMapping& mapping);
}  // namespace zenoval

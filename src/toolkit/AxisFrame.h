#pragma once
namespace zenoval {
class Canvas;
struct AxisMapping;
// Paints a mapping's background and axes with the lattice dots, as it sets them.
void DrawAxisFrame(Canvas& canvas, const AxisMapping& mapping);
}  // namespace zenoval

#include "FloodFill.h"

namespace zenoval {

std::vector<FillSpan> FloodFill(QImage& image, QPoint seed, QRgb surface, QRgb fill) {
    std::vector<FillSpan> spans;
    const int w = image.width(), h = image.height();
    if (seed.x() < 0 || seed.y() < 0 || seed.x() >= w || seed.y() >= h) return spans;
    const QImage::Format f = image.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return spans;
    // RGB32 keeps the alpha byte at 0xff; compare what the image really holds.
    if (f == QImage::Format_RGB32) {
        surface |= 0xff000000u;
        fill |= 0xff000000u;
    }
    if (surface == fill) return spans;
    auto row = [&](int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); };
    if (row(seed.y())[seed.x()] != surface) return spans;

    // Scanline fill: a pending seed is a pixel known to be of the surface
    // colour when it was pushed; each one fills its whole run and pushes one
    // seed per surface run in the rows above and below.
    std::vector<QPoint> stack;
    stack.reserve(256);
    stack.push_back(seed);
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        QRgb* line = row(p.y());
        if (line[p.x()] != surface) continue;  // filled since it was pushed
        int x1 = p.x(), x2 = p.x();
        while (x1 > 0 && line[x1 - 1] == surface) --x1;
        while (x2 < w - 1 && line[x2 + 1] == surface) ++x2;
        for (int x = x1; x <= x2; ++x) line[x] = fill;
        spans.push_back({p.y(), x1, x2});
        for (const int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= h) continue;
            const QRgb* next = row(ny);
            int x = x1;
            while (x <= x2) {
                if (next[x] != surface) {
                    ++x;
                    continue;
                }
                stack.push_back({x, ny});
                while (x <= x2 && next[x] == surface) ++x;
            }
        }
    }
    return spans;
}

}  // namespace zenoval

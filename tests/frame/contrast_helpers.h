#pragma once
// The contrast of a picture's texts, fills and lines, measured from its pixels.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

namespace testing_ui {

using zenoval::Canvas;
using zenoval::ColourScheme;
using zenoval::ContrastRatio;
using zenoval::MakeFont;

// A picture drawn on its paper, with the box of every text written on it.
struct DrawnPicture {
    QImage image;
    std::vector<std::pair<QRect, QString>> texts;
    QColor paper;
};

inline DrawnPicture DrawPicture(QSize size, ColourScheme scheme, const QColor& paper,
                                const std::function<void(Canvas&)>& draw) {
    DrawnPicture d{QImage(size, QImage::Format_RGB32), {}, paper};
    d.image.fill(paper);
    QPainter p(&d.image);
    Canvas canvas(p, paper);
    canvas.SetColourScheme(scheme);
    canvas.onTextOut = [&](const Canvas::TextOutRecord& r) {
        const QFontMetrics m(MakeFont(r.font.name, r.font.size, r.font.bold));
        d.texts.emplace_back(QRect(r.x, r.y, m.horizontalAdvance(r.text), m.height()), r.text);
    };
    draw(canvas);
    return d;
}

// Every text's pixels: the darkest and the most frequent colour inside the
// text's box (ink and background) must differ by the wanted contrast.
// Returns the smallest ratio.
inline double SmallestTextContrast(const DrawnPicture& d, std::string* worst = nullptr) {
    const QImage& image = d.image;
    double smallest = 21;
    for (const auto& [box, text] : d.texts) {
        const QRect r = box.intersected(image.rect());
        if (r.isEmpty() || text.trimmed().isEmpty()) continue;
        std::map<QRgb, int> counts;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
        if (counts.size() < 2) continue;  // covered or empty
        QRgb background = 0;
        int most = 0;
        for (const auto& [rgb, n] : counts)
            if (n > most) most = n, background = rgb;
        double best = 1;
        for (const auto& [rgb, n] : counts) best = std::max(best, ContrastRatio(QColor(rgb), QColor(background)));
        if (best < smallest) {
            smallest = best;
            if (worst) *worst = text.toStdString() + " on " + QColor(background).name().toStdString();
        }
    }
    return smallest;
}

inline double SmallestTextContrast(QSize size, ColourScheme scheme, const std::function<void(Canvas&)>& draw,
                                   std::string* worst = nullptr) {
    return SmallestTextContrast(DrawPicture(size, scheme, Qt::white, draw), worst);
}

// Every fill and line outside the texts: each patch of one colour (pixels
// joined by their sides or corners) of at least `least` pixels (a bar, a
// shaded area, a curve) against the paper. Smaller patches are the edges of
// smoothed letters and shapes; white patches are the boxes texts stand on.
// Returns the smallest ratio.
inline double SmallestFillContrast(const DrawnPicture& d, int least, std::string* worst = nullptr) {
    const QImage& image = d.image;
    const int w = image.width(), h = image.height();
    auto at = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
    std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
    for (const auto& [box, text] : d.texts) {
        const QRect r = box.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) seen[at(x, y)] = true;
    }
    double smallest = 21;
    std::vector<QPoint> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[at(x0, y0)]) continue;
            const QRgb colour = image.pixel(x0, y0);
            int size = 0;
            stack.assign(1, QPoint(x0, y0));
            seen[at(x0, y0)] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= w || y >= h || seen[at(x, y)] || image.pixel(x, y) != colour) continue;
                        seen[at(x, y)] = true;
                        stack.emplace_back(x, y);
                    }
            }
            if (size < least || colour == d.paper.rgb() || colour == qRgb(255, 255, 255)) continue;
            const double ratio = ContrastRatio(QColor(colour), d.paper);
            if (ratio < smallest) {
                smallest = ratio;
                if (worst)
                    *worst = QColor(colour).name().toStdString() + " (" + std::to_string(size) + " pixels at " +
                             std::to_string(x0) + ", " + std::to_string(y0) + ") on " + d.paper.name().toStdString();
            }
        }
    return smallest;
}

}  // namespace testing_ui

#pragma once
// The contrast of the texts of a picture, measured from its pixels.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

namespace testing_ui {

using zenoval::Canvas;
using zenoval::ColourScheme;
using zenoval::ContrastRatio;
using zenoval::MakeFont;

// Draws a picture with a canvas in a scheme and checks every text's pixels:
// the darkest and the most frequent colour inside the text's box (ink and
// background) must differ by the wanted contrast. Returns the smallest ratio.
inline double SmallestTextContrast(QSize size, ColourScheme scheme, const std::function<void(Canvas&)>& draw,
                            std::string* worst = nullptr) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<std::pair<QRect, QString>> texts;
    {
        QPainter p(&image);
        Canvas canvas(p, Qt::white);
        canvas.SetColourScheme(scheme);
        canvas.onTextOut = [&](const Canvas::TextOutRecord& r) {
            const QFontMetrics m(MakeFont(r.font.name, r.font.size, r.font.bold));
            texts.emplace_back(QRect(r.x, r.y, m.horizontalAdvance(r.text), m.height()), r.text);
        };
        draw(canvas);
    }
    double smallest = 21;
    for (const auto& [box, text] : texts) {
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

}  // namespace testing_ui


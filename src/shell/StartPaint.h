#pragma once
// The start window's background with its two title lines, and the picture it shows.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSize>

namespace zenoval {

inline constexpr QSize StartClientSize{1016, 714};
inline constexpr QRect StartTextBox{8, 8, 1001, 705};     // where the titles are written
inline constexpr QSize StartPictureSize{752, 419};

// The grey gradient over the window's outer size (lines of 5 pixels, from
// RGB(50, 50, 50) at the top, one step lighter every 5 pixels) and the two
// title lines, placed through the world mapping on the text box.
void PaintStartWindow(QPainter& painter, int outerWidth, int outerHeight);

// The bar chart of sigma * P(H = k) for n = 50, p = 0.5 over k = 10..40 with
// the standard normal curve, the k scale with mu +- m sigma and the z scale.
void DrawStartPicture(QPainter& painter);
// What the picture shows, for assistive tools: a short name and a sentence.
QString StartPictureName();
QString StartPictureDescription();
// The two title lines the window paints, as one text.
QString StartTitleText();

}  // namespace zenoval

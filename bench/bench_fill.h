#pragma once
// A plain fill of an area, timed in the same run beside each full repaint of
// that area, so that a repaint's cost reads as a multiple of the fill's.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <QPainter>

inline void Fill(benchmark::State& state, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    const QColor colours[2] = {QColor(Qt::white), QColor(51, 102, 204)};
    int i = 0;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), colours[i ^= 1]);
    }
    benchmark::DoNotOptimize(image.constBits());
}

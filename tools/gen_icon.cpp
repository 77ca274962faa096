// Writes the program's icon: a small binomial histogram (n = 10, p = 0.5)
// with its normal curve on a rounded plate, once as SVG and once as PNG in
// each size the desktop asks for. gen_icon OUT_DIR writes OUT_DIR/zenoval.svg
// and OUT_DIR/zenoval-N.png (N = 16, 32, 48, 64, 128, 256).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <vector>

#include "toolkit/Probability.h"

namespace {

// Everything in units of a 256 x 256 picture.
constexpr double Side = 256;
constexpr int N = 10;
constexpr float P = 0.5f;
// The outer counts 0 and 10 are left out: with p = 0.5 each has probability 1/1024, under one unit
// of height, and the bar for 0 would start at x = 7, left of the plate.
constexpr int FirstK = 1, LastK = 9;
// PxPerUnit is the height of a density of 1, shared by the bars and the curve; CentreX is where
// the mean falls.
constexpr double BarWidth = 22, AxisY = 210, PxPerUnit = 400, CentreX = 128;

const QColor Plate(250, 250, 245), PlateEdge(0, 0, 128), Blue(51, 102, 204), LightBlue(85, 136, 238),
    Crimson(255, 0, 102), Axis(0, 0, 0);

struct Bar {
    QRectF rect;
    QColor color;
};

// Each probability is multiplied by sigma, which turns it into a density per standard deviation,
// the scale of Curve(). For k = 5, sigma is about 1.58 and the probability about 0.246, so the bar
// is about 156 high, just under the curve's peak of about 160.
std::vector<Bar> Bars() {
    const double mu = N * P;
    const double sigma = std::sqrt(N * P * (1.0 - P));
    std::vector<Bar> bars;
    for (int k = FirstK; k <= LastK; ++k) {
        const double h = PxPerUnit * sigma * zenoval::BinomProb(N, k, P);
        // The bar is centred on its count: k = 1 gives 128 - 88 - 11 = 29, and k = 9 ends at 227.
        const double x = CentreX + BarWidth * (k - mu) - BarWidth / 2;
        // The y axis points down, so a bar's top is AxisY - h.
        bars.push_back({QRectF(x, AxisY - h, BarWidth, h), k % 2 == 0 ? Blue : LightBlue});
    }
    return bars;
}

// The standard normal density over the bars, in the same units.
std::vector<QPointF> Curve() {
    const double sigma = std::sqrt(N * P * (1.0 - P));
    std::vector<QPointF> points;
    for (double x = 22; x <= 234.01; x += 2) {
        // One standard deviation is sigma bars wide, so dividing by both turns a picture position
        // into z; x = 128 gives z = 0.
        const double z = (x - CentreX) / (BarWidth * sigma);
        points.emplace_back(x, AxisY - PxPerUnit * zenoval::StdNormalDensity(static_cast<float>(z)));
    }
    return points;
}

// The edge is stroked half inside and half outside this rectangle, so it reaches from 6 to 250 and
// stays within the picture.
const QRectF PlateRect(10, 10, 236, 236);
constexpr double PlateRadius = 40, PlateEdgeWidth = 8, CurveWidth = 11, AxisWidth = 8;

QString Hex(const QColor& c) { return c.name(QColor::HexRgb); }

// Builds the same picture as Png() from the same bars and points. Later elements cover earlier
// ones, so both must keep the order plate, bars, axis, curve.
QByteArray Svg() {
    QString s;
    s += QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    s += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\" stroke=\"%7\" "
                        "stroke-width=\"%8\"/>\n")
             .arg(PlateRect.x()).arg(PlateRect.y()).arg(PlateRect.width()).arg(PlateRect.height())
             .arg(PlateRadius).arg(Hex(Plate), Hex(PlateEdge)).arg(PlateEdgeWidth);
    for (const Bar& b : Bars())
        s += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                 .arg(b.rect.x(), 0, 'f', 2).arg(b.rect.y(), 0, 'f', 2).arg(b.rect.width(), 0, 'f', 2)
                 .arg(b.rect.height(), 0, 'f', 2).arg(Hex(b.color));
    // %1 stands twice, and one arg() fills both, which keeps the axis level.
    s += QStringLiteral("  <line x1=\"26\" y1=\"%1\" x2=\"230\" y2=\"%1\" stroke=\"%2\" stroke-width=\"%3\" "
                        "stroke-linecap=\"round\"/>\n")
             .arg(AxisY).arg(Hex(Axis)).arg(AxisWidth);
    QString path;
    // The path is still empty only at the first point, which therefore gets the M that starts it;
    // the others get L.
    for (const QPointF& p : Curve())
        path += QStringLiteral("%1%2,%3 ").arg(path.isEmpty() ? QStringLiteral("M") : QStringLiteral("L"))
                    .arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
    s += QStringLiteral("  <path d=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\" "
                        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
             .arg(path.trimmed(), Hex(Crimson)).arg(CurveWidth);
    s += QStringLiteral("</svg>\n");
    return s.toUtf8();
}

QImage Png(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the plate are never painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // All drawing below stays in 256-unit coordinates; at size 16 the factor is 0.0625.
    painter.scale(size / Side, size / Side);
    painter.setPen(QPen(PlateEdge, PlateEdgeWidth));
    painter.setBrush(Plate);
    painter.drawRoundedRect(PlateRect, PlateRadius, PlateRadius);
    painter.setPen(Qt::NoPen);
    for (const Bar& b : Bars()) painter.fillRect(b.rect, b.color);
    painter.setPen(QPen(Axis, AxisWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(26, AxisY), QPointF(230, AxisY));
    QPainterPath curve;
    const std::vector<QPointF> points = Curve();
    curve.moveTo(points.front());
    for (const QPointF& p : points) curve.lineTo(p);
    painter.setPen(QPen(Crimson, CurveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The plate's brush is still set and would fill the area under the curve.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
    painter.end();
    return image;
}

}  // namespace

// Returns 2 for a wrong call and 1 at the first file that fails, leaving those already written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_icon OUT_DIR\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QFile svg(out.filePath(QStringLiteral("zenoval.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(Svg()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = out.filePath(QStringLiteral("zenoval-%1.png").arg(size));
        if (!Png(size).save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}

// Writes the start window's picture: gen_start_picture OUT.jpg
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "export/JpegWriter.h"
#include "shell/StartPaint.h"

// Paints the start picture into an image in memory, then has WriteJpeg store it at the given path
// and prints its error text on failure.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_start_picture OUT.jpg\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage image(zenoval::StartPictureSize, QImage::Format_RGB32);
    {
        // The block destroys the painter, ending its work on the image before WriteJpeg reads it.
        QPainter painter(&image);
        zenoval::DrawStartPicture(painter);
    }
    QString error;
    if (!zenoval::WriteJpeg(image, QString::fromLocal8Bit(argv[1]), &error, 200)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

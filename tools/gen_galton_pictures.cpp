// Writes the Galton board's ball pictures into a folder: the ball and its mask
// (16 x 16 and 32 x 32, PNG, so that the mask stays exact): gen_galton_pictures OUTDIR
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "simulations/GaltonDraw.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_galton_pictures OUTDIR\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        QImage image;
    } pngs[] = {{"galton_ball.png", zenoval::MakeBallPicture(1)},
                {"galton_mask.png", zenoval::MakeBallMask(1)},
                {"galton_ball_2x.png", zenoval::MakeBallPicture(2)},
                {"galton_mask_2x.png", zenoval::MakeBallMask(2)}};
    for (const auto& png : pngs)
        if (!png.image.save(out.filePath(QString::fromLatin1(png.name)), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", png.name);
            return 1;
        }
    return 0;
}

// A build tool, not part of the program: draws an SVG into square PNGs of the given sizes.
// Usage: tallix_render_svg INPUT.svg OUTPUT.png SIZE [OUTPUT.png SIZE]...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT.png SIZE [OUTPUT.png SIZE]...\n", argv[0]);
        return 2;
    }
    // Text in an SVG needs fonts, and fonts need an application; the build has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication application(appArgc, argv);

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int output = 2; output < argc; output += 2) {
        const int size = std::atoi(argv[output + 1]);
        if (size <= 0) {
            std::fprintf(stderr, "%s: the size must be a positive number of pixels\n", argv[0]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!image.save(QString::fromLocal8Bit(argv[output]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[output]);
            return 1;
        }
    }
    return 0;
}

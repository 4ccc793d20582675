// A build tool, not part of the program: draws an SVG into square images of the given sizes. An
// output named *.rle holds the pixels, premultiplied ARGB in this machine's 32-bit words, row after
// row, as runs of equal pixels: a 16-bit count, then the pixel. The pictures are mostly flat, so
// that is about an eighth of the bare pixels, and the program unpacks it with one loop instead of
// decoding a PNG. Any other output is a PNG.
// Usage: tallix_render_svg INPUT.svg OUTPUT SIZE [OUTPUT SIZE]...
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

namespace {

QByteArray runsOf(const QImage& image) {
    QByteArray runs;
    // 32-bit rows need no padding, so the pixels follow one another without gaps.
    const auto* pixels = reinterpret_cast<const quint32*>(image.constBits());
    const qsizetype count = qsizetype(image.width()) * image.height();
    for (qsizetype at = 0; at < count;) {
        quint16 run = 1;
        while (at + run < count && run < 0xffff && pixels[at + run] == pixels[at]) {
            ++run;
        }
        runs.append(reinterpret_cast<const char*>(&run), sizeof run);
        runs.append(reinterpret_cast<const char*>(&pixels[at]), sizeof pixels[at]);
        at += run;
    }
    return runs;
}

}  // namespace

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
        const QString path = QString::fromLocal8Bit(argv[output]);
        bool written = false;
        if (path.endsWith(QLatin1String(".rle"))) {
            const QByteArray runs = runsOf(image);
            QFile file(path);
            written = file.open(QIODevice::WriteOnly) && file.write(runs) == runs.size();
        } else {
            written = image.save(path, "PNG");
        }
        if (!written) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[output]);
            return 1;
        }
    }
    return 0;
}

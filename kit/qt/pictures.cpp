// Pictures: their formats, loading for a pixel ratio, the icon cache, fitting them to buttons.
#include "qt/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "kit/exception.h"
#include "kit/resource_library.h"

namespace tallix {

namespace {

// Pixels stored as the build's renderer writes its *.rle files: runs of equal pixels, each a
// 16-bit count and then the premultiplied ARGB pixel. A null image unless the runs fill the
// square exactly.
QImage unpackRuns(const QResource& runs, int pixels) {
    constexpr qint64 record = sizeof(quint16) + sizeof(quint32);
    const uchar* data = runs.data();
    const qint64 size = runs.size();
    if (runs.compressionAlgorithm() != QResource::NoCompression || size % record != 0) {
        return {};
    }
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // 32-bit rows need no padding, so the pixels follow one another without gaps.
    auto* out = reinterpret_cast<quint32*>(image.bits());
    const qsizetype total = qsizetype(pixels) * pixels;
    qsizetype filled = 0;
    for (qint64 at = 0; at < size; at += record) {
        // Copied out, since the resource's bytes need not be aligned for 16- or 32-bit words.
        quint16 count = 0;
        quint32 pixel = 0;
        std::memcpy(&count, data + at, sizeof count);
        std::memcpy(&pixel, data + at + sizeof count, sizeof pixel);
        if (count > total - filled) {
            return {};
        }
        std::fill_n(out + filled, count, pixel);
        filled += count;
    }
    return filled == total ? image : QImage();
}

// Says once that a resource is there but cannot be read: the build bound in a damaged file.
void reportDamaged(const QString& path) {
    static std::set<QString> reported;
    if (reported.insert(path).second) {
        qWarning("%s is damaged and cannot be read", qPrintable(path));
    }
}

// The picture drawn at build time at `pixels` px square: as runs of pixels for ratio 1, as a PNG
// for the other common ratios. Null when none was drawn at that size, or when it is damaged.
QImage drawnAhead(const QString& picture, int pixels) {
    const QString runsPath = QStringLiteral("%1/%2.rle").arg(picture).arg(pixels);
    const QResource runs(runsPath);
    if (runs.isValid()) {
        QImage image = unpackRuns(runs, pixels);
        if (image.isNull()) {
            reportDamaged(runsPath);
        }
        return image;
    }
    const QString pngPath = QStringLiteral("%1/%2.png").arg(picture).arg(pixels);
    // Looked up first: a reader asked for a file that is not there has Qt print a warning.
    if (!QResource(pngPath).isValid()) {
        return {};
    }
    // Named formats and no guessing: a guess would load every image plugin to ask it.
    QImageReader png(pngPath, "png");
    png.setAutoDetectImageFormat(false);
    QImage image = png.read();
    if (image.size() != QSize(pixels, pixels)) {
        reportDamaged(pngPath);
        return {};
    }
    return image;
}

// The picture drawn from its SVG by Qt's image plugin, which is loaded only then. Null when the
// plugin is not installed (Debian 13 ships it in a package of its own) or the SVG is damaged.
QImage drawnFromSvg(const QString& picture, int pixels) {
    const QString path = picture + QStringLiteral(".svg");
    QImageReader svg(path, "svg");
    svg.setAutoDetectImageFormat(false);
    svg.setScaledSize(QSize(pixels, pixels));
    QImage image = svg.read();
    if (image.isNull() && svg.error() != QImageReader::UnsupportedFormatError) {
        reportDamaged(path);
    }
    return image;
}

// The sizes in pixels that the picture was drawn at ahead of time, from the names of its files.
std::vector<int> sizesDrawnAhead(const QString& picture) {
    std::vector<int> sizes;
    for (const QString& file : QDir(picture).entryList(QDir::Files)) {
        bool number = false;
        const int pixels = QFileInfo(file).completeBaseName().toInt(&number);
        if (number && pixels > 0) {
            sizes.push_back(pixels);
        }
    }
    return sizes;
}

// The nearest picture drawn ahead that can be read, scaled to `pixels` px square. A larger one
// comes first, as scaling down keeps the edges sharper than scaling up; the nearest of those,
// else the nearest smaller one.
QImage nearestDrawnAhead(const QString& picture, int pixels) {
    std::vector<int> sizes = sizesDrawnAhead(picture);
    std::sort(sizes.begin(), sizes.end(), [pixels](int a, int b) {
        return std::pair(a < pixels, std::abs(a - pixels)) <
               std::pair(b < pixels, std::abs(b - pixels));
    });
    for (const int size : sizes) {
        if (size == pixels) {
            continue;  // already tried
        }
        const QImage image = drawnAhead(picture, size);
        if (!image.isNull()) {
            return image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return {};
}

// The resource path of a picture without its suffix; raises when the resources have no such one.
QString picturePath(const char* folder, unsigned long id, const std::string& what) {
    const QString path = QStringLiteral(":/tallix/%1/%2").arg(QLatin1String(folder)).arg(id);
    if (!QResource(path + QStringLiteral(".svg")).isValid()) {
        throw IException(what + " is not among the program's resources");
    }
    return path;
}

// Room for a picture inside the button's bevel.
QSize pictureRoom(const QPushButton& button) {
    constexpr int bevel = 3;
    return button.size() - QSize(2 * bevel, 2 * bevel);
}

// The middle of the picture that the button shows, in the picture's own pixels.
QRect shownPart(const QImage& picture, QSize room) {
    const qreal ratio = picture.devicePixelRatio();
    const QSize shown = (picture.deviceIndependentSize().toSize().boundedTo(room) * ratio)
                            .boundedTo(picture.size());
    return QRect(
        QPoint((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2),
        shown);
}

// Whether everything that is not transparent lies inside `part`.
bool glyphInside(const QImage& picture, const QRect& part) {
    // A pixel's alpha reads the same premultiplied or not, so the pictures the kit loads, which
    // are premultiplied, are read as they are.
    const QImage::Format format = picture.format();
    const QImage argb =
        format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied
            ? picture
            : picture.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) != 0 && !part.contains(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Counted by reference: an icon no button or handle holds any more is let go.
std::map<unsigned long, std::weak_ptr<const IconImage>>& iconCache() {
    static std::map<unsigned long, std::weak_ptr<const IconImage>> cache;
    return cache;
}

}  // namespace

QImage loadPicture(const QString& picture, int size, qreal devicePixelRatio) {
    const int pixels = std::max(1, qRound(size * devicePixelRatio));
    QImage image = drawnAhead(picture, pixels);
    if (image.isNull()) {
        image = drawnFromSvg(picture, pixels);
    }
    if (image.isNull()) {
        image = nearestDrawnAhead(picture, pixels);
    }
    if (!image.isNull()) {
        image.setDevicePixelRatio(static_cast<qreal>(pixels) / size);
    }
    return image;
}

bool isLargeDisplay(const QScreen* screen) {
    const QSize display = screen != nullptr ? screen->size() : QSize();
    return display.width() >= 1024 && display.height() >= 768;
}

const QImage& IconImage::image(int size, qreal devicePixelRatio) const {
    const int pixels = std::max(1, qRound(size * devicePixelRatio));
    auto found = images_.find({size, pixels});
    if (found == images_.end()) {
        found =
            images_.emplace(std::pair(size, pixels), loadPicture(picture_, size, devicePixelRatio))
                .first;
    }
    return found->second;
}

std::shared_ptr<const IconImage> loadIconImage(unsigned long iconId) {
    const std::string what = "icon " + std::to_string(iconId);
    return std::make_shared<const IconImage>(picturePath("icons", iconId, what));
}

QImage loadBitmap(unsigned long bitmapId, qreal devicePixelRatio) {
    const std::string what = "bitmap " + std::to_string(bitmapId);
    return loadPicture(picturePath("bitmaps", bitmapId, what), 32, devicePixelRatio);
}

std::shared_ptr<const IconImage> cachedIcon(unsigned long iconId) {
    std::weak_ptr<const IconImage>& cached = iconCache()[iconId];
    std::shared_ptr<const IconImage> icon = cached.lock();
    if (icon == nullptr) {
        icon = loadIconImage(iconId);
        cached = icon;
    }
    return icon;
}

void showPicture(QPushButton& button, const QImage& picture) {
    if (picture.isNull()) {
        return;
    }
    const QRect part = shownPart(picture, pictureRoom(button));
    button.setText(QString());
    // The copy keeps the picture's device pixel ratio, so a picture drawn for a high-density
    // screen is shown pixel for pixel.
    button.setIcon(QIcon(QPixmap::fromImage(picture.copy(part))));
    button.setIconSize((QSizeF(part.size()) / picture.devicePixelRatio()).toSize());
}

const QImage& iconImageFor(const QPushButton& button, const IconImage& icon, bool largeDisplay) {
    const qreal ratio = button.devicePixelRatioF();
    if (!largeDisplay) {
        return icon.small(ratio);
    }
    // A glyph that reaches the edge of what the button shows looks cut off. Judged on the icon
    // as drawn for ratio 1, so that every screen shows the same size.
    const QImage& plain = icon.large(1);
    if (plain.isNull()) {
        return icon.small(ratio);
    }
    const QRect inner = shownPart(plain, pictureRoom(button)).adjusted(1, 1, -1, -1);
    return glyphInside(plain, inner) ? icon.large(ratio) : icon.small(ratio);
}

IPointerHandle IResourceLibrary::loadIcon(unsigned long iconId, bool keepInCache) const {
    return IPointerHandle(keepInCache ? cachedIcon(iconId) : loadIconImage(iconId));
}

}  // namespace tallix

// Pictures: their formats, loading for a pixel ratio, the icon cache, fitting them to buttons.
#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <utility>

class QPushButton;
class QScreen;

namespace tallix {

// A loaded icon for both display classes. Its pictures are read when first asked for, each for
// the device pixel ratio it is to be shown at, and kept.
class IconImage {
public:
    static constexpr int largeSize = 40;  // for displays of 1024 x 768 and more
    static constexpr int smallSize = 32;  // for smaller displays

    // `picture` is the resource path of the icon without its suffix.
    explicit IconImage(QString picture) : picture_(std::move(picture)) {}

    // The icon `size` device-independent pixels square, drawn for `devicePixelRatio` as
    // loadPicture draws it: null when it cannot be drawn at all.
    const QImage& image(int size, qreal devicePixelRatio) const;
    const QImage& large(qreal devicePixelRatio) const { return image(largeSize, devicePixelRatio); }
    const QImage& small(qreal devicePixelRatio) const { return image(smallSize, devicePixelRatio); }

private:
    QString picture_;
    mutable std::map<std::pair<int, int>, QImage> images_;  // by size and pixels across
};

bool isLargeDisplay(const QScreen* screen);

// The picture at resource path `picture` (without its suffix), `size` device-independent pixels
// square, drawn for the device pixel ratio: the one drawn ahead for it if there is one, else drawn
// from the SVG, else the nearest one drawn ahead, a larger one first, scaled smoothly. Null when
// none of these can be read; a resource that is there but damaged is named on standard error,
// once.
QImage loadPicture(const QString& picture, int size, qreal devicePixelRatio);

// Raise IException naming the identifier when the resources have no such picture.
std::shared_ptr<const IconImage> loadIconImage(unsigned long iconId);
// The bitmap, 32 device-independent pixels square, drawn for the device pixel ratio as
// loadPicture draws it.
QImage loadBitmap(unsigned long bitmapId, qreal devicePixelRatio);
// The icon shared by every load that asks for the cache while any handle to it is held.
std::shared_ptr<const IconImage> cachedIcon(unsigned long iconId);

// Shows the picture at its own size, centred on the button; the button's edge clips its
// transparent surround. A null picture leaves the button as it is, with its caption.
void showPicture(QPushButton& button, const QImage& picture);

// The image of the icon for the display class, or the smaller one when the larger glyph would
// not fit on the button (or cannot be drawn to judge).
const QImage& iconImageFor(const QPushButton& button, const IconImage& icon, bool largeDisplay);

}  // namespace tallix

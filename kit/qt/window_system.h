#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QStyle;

#include "qt/window_data.h"

namespace tallix {

// Starts the window system on first use: catches SIGTERM and SIGINT (both end the program with
// status 0 from then on), checks for a display, creates the QApplication without the program's
// arguments (a display that cannot be reached is told in one sentence, status 1), makes the
// kit's style and sets the program's icon.
void startWindowSystem();

// Pixels per dialog unit: a quarter of the system font's average character width across, an
// eighth of its height up.
struct DialogUnits {
    double x;
    double y;
};
DialogUnits dialogUnits();

// The unowned top-level windows. When the last one goes, the run loop is asked to end.
void addTopLevel(const FrameWidget* frame);
void removeTopLevel(const FrameWidget* frame);

// The style of every window the kit makes, the same under every desktop theme.
QStyle* classicStyle();

// Raise IException naming the identifier when the resources have no such picture.
std::shared_ptr<const IconImage> loadIconImage(unsigned long iconId);
// The bitmap, 32 device-independent pixels square, drawn for the device pixel ratio.
QImage loadBitmap(unsigned long bitmapId, qreal devicePixelRatio);
// The icon shared by every load that asks for the cache while any handle to it is held.
std::shared_ptr<const IconImage> cachedIcon(unsigned long iconId);

}  // namespace tallix

// Placement: a frame sits at its template's place on its screen, decorations included, and goes
// back there when its decorations become known or the screen's available area leaves it off.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "qt/frame_widget.h"
#include "qt/unannounced_frame.h"

namespace tallix {

namespace {

// The window manager's border and title bar around the frame as Qt knows them; none is known
// before the window manager has announced them, and none without a window manager.
QMargins toldDecorations(const QWidget& frame) {
    const QRect outer = frame.frameGeometry();
    const QRect inner = frame.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void FrameWidget::place(QMargins decorations) {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    placedWith_ = decorations;
    const QSize outerSize = size().grownBy(decorations);
    int x = available.left() + templateOffset_.x();
    int y = available.bottom() + 1 - templateOffset_.y() - outerSize.height();
    // A frame larger than the screen keeps its title bar and system menu on it.
    x = std::max(available.left(), std::min(x, available.right() + 1 - outerSize.width()));
    y = std::max(available.top(), y);
    placedAt_ = QPoint(x, y);
    // A top-level widget's position is that of its outer frame as far as Qt knows it.
    const QMargins told = toldDecorations(*this);
    move(x + decorations.left() - told.left(), y + decorations.top() - told.top());
}

QMargins FrameWidget::drawnDecorations() const {
    const QMargins told = toldDecorations(*this);
    if (!told.isNull()) {
        return told;
    }
    // Nothing new is learnt from a window that is not on the screen.
    if (windowHandle() == nullptr || !windowHandle()->isExposed()) {
        return placedWith_;
    }
    return unannouncedFrame(*windowHandle()).value_or(told);
}

void FrameWidget::followDecorations() {
    if (!isVisible() || destroyed_) {
        return;
    }
    const QMargins drawn = drawnDecorations();
    if (drawn == placedWith_) {
        return;
    }
    if (drawn == toldDecorations(*this)) {
        place(drawn);
        return;
    }
    // The window manager drew its frame without announcing it, and such a one (weston's
    // Xwayland) keeps a window where it was mapped, its client area where the frame's was
    // asked for: the frame is mapped anew, as a new window, where it belongs with that frame.
    // Queued, so that Qt is done with the event that told.
    placedWith_ = drawn;
    QMetaObject::invokeMethod(
        this,
        [this, drawn] {
            if (destroyed_ || windowHandle() == nullptr) {
                return;
            }
            hide();
            windowHandle()->destroy();
            place(drawn);
            show();
            activateWindow();
        },
        Qt::QueuedConnection);
}

void FrameWidget::followScreen(QScreen* screen) {
    disconnect(screenWatch_);
    if (screen != nullptr) {
        screenWatch_ =
            connect(screen, &QScreen::availableGeometryChanged, this, &FrameWidget::keepOnScreen);
    }
}

void FrameWidget::keepOnScreen() {
    if (!isVisible() || destroyed_ || screen() == nullptr) {
        return;
    }
    const QMargins drawn = drawnDecorations();
    const QRect outer = geometry().marginsAdded(drawn);
    // One that the user has moved stays where it is while all of it is on the screen.
    if (outer.topLeft() == placedAt_ || !screen()->availableGeometry().contains(outer)) {
        place(drawn);
    }
}

}  // namespace tallix

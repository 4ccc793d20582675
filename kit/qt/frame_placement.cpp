// Placement: a frame sits at its template's place on its screen, decorations included, and goes
// back there when its decorations become known or the screen's available area leaves it off.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "qt/frame_widget.h"
#include "qt/unannounced_frame.h"

namespace tallix {

QMargins FrameWidget::mappedAnewWith_;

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
    const QPoint client(x + decorations.left(), y + decorations.top());
    if (!testAttribute(Qt::WA_WState_Created) && !decorations.isNull()) {
        // A window to be made anew is put by its client area: Qt would take a position for its
        // frame's and shift it by the frame the window had before.
        setGeometry(QRect(client, size()));
        return;
    }
    // A top-level widget's position is that of its outer frame as far as Qt knows it.
    const QMargins told = toldDecorations(*this);
    move(client.x() - told.left(), client.y() - told.top());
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
    // A window manager that drew its frame without announcing it (weston 10's Xwayland) keeps
    // the window where it was mapped, and so does one that announces it but follows no move of a
    // mapped window (weston 14's and 16's).
    if (drawn == toldDecorations(*this) && windowManagerMovesMappedWindows()) {
        place(drawn);
        return;
    }
    placeAnew(drawn);
}

void FrameWidget::placeAnew(QMargins decorations) {
    // Such a window manager heeds a window's position only as the window is mapped: the frame is
    // mapped anew, as a new window, where it belongs with these decorations. Queued, so that Qt
    // is done with the event that told.
    placedWith_ = decorations;
    mappedAnewWith_ = decorations;
    QMetaObject::invokeMethod(
        this,
        [this, decorations] {
            if (destroyed_ || windowHandle() == nullptr) {
                return;
            }
            hide();
            windowHandle()->destroy();
            place(decorations);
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
    if (outer.topLeft() != placedAt_ && screen()->availableGeometry().contains(outer)) {
        return;
    }
    if (windowManagerMovesMappedWindows()) {
        place(drawn);
    } else {
        placeAnew(drawn);
    }
}

}  // namespace tallix

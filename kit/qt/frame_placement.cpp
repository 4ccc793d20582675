// Placement and window states: a frame sits at its template's place and keeps its fixed size.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "qt/frame_widget.h"

namespace tallix {

namespace {

// The window manager's border and title bar around the frame; none is known before it has
// taken the window, and none without a window manager.
QMargins decorations(const QWidget& frame) {
    const QRect outer = frame.frameGeometry();
    const QRect inner = frame.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

void FrameWidget::place() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    placedWith_ = decorations(*this);
    const QSize outerSize = size().grownBy(placedWith_);
    int x = available.left() + templateOffset_.x();
    int y = available.bottom() + 1 - templateOffset_.y() - outerSize.height();
    // A frame larger than the screen keeps its title bar and system menu on it.
    x = std::max(available.left(), std::min(x, available.right() + 1 - outerSize.width()));
    y = std::max(available.top(), y);
    // A top-level widget's position is that of its outer frame.
    move(x, y);
}

void FrameWidget::watchWindowStates() {
    if (watchingStates_ || fixedSize_.isEmpty() || windowHandle() == nullptr) {
        return;
    }
    watchingStates_ = true;
    // On Wayland a maximize, whether the compositor offers it (a shortcut, a bar of its own) or
    // the window asks for it, must be obeyed: a maximized surface of any other size is a
    // protocol error that ends the connection. So the frame may take the size it is given, and
    // leaves the state at once.
    connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    });
}

void FrameWidget::refuseLargeState() {
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (fixedSize_.isEmpty() || destroyed_) {
        return;
    }
    // Queued, so that the window system has finished with the state before it is left.
    QMetaObject::invokeMethod(
        this,
        [this, large] {
            if (windowHandle() == nullptr) {
                return;
            }
            if ((windowHandle()->windowStates() & large) != 0) {
                windowHandle()->setWindowStates(windowHandle()->windowStates() & ~large);
            } else if (minimumSize() != fixedSize_ || maximumSize() != fixedSize_ ||
                       size() != fixedSize_) {
                setFixedSize(fixedSize_);
            }
        },
        Qt::QueuedConnection);
}

bool FrameWidget::decorationsChanged() const {
    return decorations(*this) != placedWith_;
}

}  // namespace tallix

// Window states: a frame of fixed size keeps its size, one without a minimize button stays shown.
#include <QGuiApplication>
#include <QWindow>

#include "qt/frame_widget.h"

namespace tallix {

void FrameWidget::watchStates() {
    if (fixedSize_.isEmpty() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    // On Wayland a maximize, whether the compositor offers it (a shortcut, a bar of its own) or
    // the window asks for it, must be obeyed: a maximized surface of any other size is a
    // protocol error that ends the connection. So there the frame may take the size it is
    // given, and leaves the state at once. On X11 its size hints stay, so that the window
    // manager keeps it at its size whatever it is asked.
    connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    });
}

void FrameWidget::refuseStates() {
    Qt::WindowStates refused;
    if (!fixedSize_.isEmpty()) {
        refused |= Qt::WindowMaximized | Qt::WindowFullScreen;
    }
    // A window manager may minimize a window that asks for no minimize button (openbox by its
    // own button); the frame comes back at once.
    if (!minimizable_) {
        refused |= Qt::WindowMinimized;
    }
    if (refused == Qt::WindowNoState || destroyed_) {
        return;
    }
    // Queued, so that the window system has finished with the state before it is left.
    QMetaObject::invokeMethod(
        this,
        [this, refused] {
            if (windowHandle() == nullptr || destroyed_) {
                return;
            }
            const Qt::WindowStates states = windowHandle()->windowStates();
            if ((states & refused) != 0) {
                windowHandle()->setWindowStates(states & ~refused);
            } else if (!fixedSize_.isEmpty() &&
                       (minimumSize() != fixedSize_ || maximumSize() != fixedSize_ ||
                        size() != fixedSize_)) {
                // setFixedSize resizes only where it changes the limits.
                setFixedSize(fixedSize_);
                resize(fixedSize_);
            }
        },
        Qt::QueuedConnection);
}

bool FrameWidget::refuseSize() {
    // A window system may give a frame of fixed size another size in no state that asks for it:
    // weston's resize by Super and the right button, sway's "resize set", a client's request
    // that weston's Xwayland follows. On X11 the frame asks for its own size again. On Wayland,
    // where a surface may stay smaller than a configure offers outside the maximized and
    // full-screen states, it keeps its own: Qt 6.4 does so itself, later versions take the size
    // offered. A size given in such a state goes as the state is left.
    if (fixedSize_.isEmpty() || size() == fixedSize_ || windowHandle() == nullptr ||
        (windowHandle()->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return false;
    }
    // On X11 the frame asks the window manager for its size, and one that answers with the size
    // just refused insists (a tiling one does): it has its way rather than being asked for ever.
    // A Wayland compositor is asked nothing; it may offer a size again before it sees the frame
    // keep its own (sway after "resize set").
    if (size() == refusedSize_ &&
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return false;
    }
    refusedSize_ = size();
    refuseStates();
    return true;
}

}  // namespace tallix

// A frame's events: Qt's events on the frame turned into the kit's and routed through its window.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include "kit/keyboard_event.h"
#include "qt/frame_widget.h"
#include "qt/key_translation.h"
#include "qt/top_levels.h"

namespace tallix {

namespace {

QEvent::Type closeRequestType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

}  // namespace

void FrameWidget::postClose() {
    if (!destroyed_) {
        QCoreApplication::postEvent(this, new QEvent(closeRequestType()));
    }
}

void FrameWidget::destroyFrame() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    hide();
    // Deleting the widget inside the Qt event that led here would pull it from under Qt.
    deleteLater();
    removeTopLevel(this);
}

void FrameWidget::defaultHandling(IEvent& event) {
    if (event.eventId() == IEvent::close) {
        destroyFrame();
        return;
    }
    // Enter presses the frame's default button, as a dialog does.
    const auto* key = dynamic_cast<const IKeyboardEvent*>(&event);
    if (key != nullptr && !key->isUpTransition() && defaultButton_ != nullptr &&
        (key->virtualKey() == IKeyboardEvent::enter ||
         key->virtualKey() == IKeyboardEvent::newLine)) {
        defaultButton_->click();
    }
}

void FrameWidget::route(IEvent& event) {
    if (window_ != nullptr && !destroyed_) {
        window_->data().route(event);
    }
}

bool FrameWidget::event(QEvent* event) {
    if (event->type() == closeRequestType()) {
        IEvent close(window_, IEvent::close);
        route(close);
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (const auto request = clipboardRequest(*static_cast<QKeyEvent*>(event))) {
            IEvent clipboard(window_, *request);
            route(clipboard);
            event->accept();
            return true;
        }
        // Taken here, before QWidget::event, so that Tab never moves the focus.
        const KeyPress key = translateKey(*static_cast<QKeyEvent*>(event));
        IKeyboardEvent keyboardEvent(window_, key.release, key.character, key.virtualKey);
        route(keyboardEvent);
        event->accept();
        return true;
    }
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::WindowTitleChange:
            if (titleBar_ != nullptr) {
                titleBar_->update();
            }
            break;
        case QEvent::WindowStateChange:
            refuseStates();
            break;
        case QEvent::Show:
            watchWindow();
            followDecorations();
            break;
        case QEvent::Resize:
            // Decorations are not read from a size that is refused: the window manager may have
            // resized the window and not yet its frame.
            if (!refuseSize()) {
                followDecorations();
            }
            break;
        case QEvent::Move:
            followDecorations();
            break;
        default:
            break;
    }
    return handled;
}

void FrameWidget::watchWindow() {
    if (watching_ || windowHandle() == nullptr) {
        return;
    }
    watching_ = true;
    windowHandle()->installEventFilter(this);
    followScreen(windowHandle()->screen());
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
        followScreen(screen);
        keepOnScreen();
    });
    watchStates();
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event) {
    // A window manager that does not announce its decorations has drawn them by the time the
    // window is first exposed.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        followDecorations();
    }
    return QWidget::eventFilter(watched, event);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The window manager's close becomes the kit's close request; the handlers decide.
    event->ignore();
    IEvent close(window_, IEvent::close);
    route(close);
}

}  // namespace tallix

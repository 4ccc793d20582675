// The frame's widget: built from its template, placed, turning Qt's events into the kit's.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "kit/window.h"
#include "qt/dialog_template.h"
#include "qt/window_data.h"

namespace tallix {

// Pixels per dialog unit: a quarter of the system font's average character width across, an
// eighth of its height up.
struct DialogUnits {
    double x;
    double y;
};
DialogUnits dialogUnits();

// The top-level widget of a frame window, with the controls of its template. It turns Qt's
// events into the kit's and routes them through the frame's IWindow.
class FrameWidget : public QWidget {
public:
    explicit FrameWidget(const DialogTemplate& dialog);
    ~FrameWidget() override;

    void attach(IWindow* window) { window_ = window; }
    bool isDestroyed() const { return destroyed_; }

    // Queues a close request; it is dropped if the frame is destroyed before it arrives.
    void postClose();
    // What the kit does with an event that no handler answered.
    void defaultHandling(IEvent& event);
    // Hides the frame at once and deletes it once control returns to the loop.
    void destroyFrame();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void route(IEvent& event);
    // Puts the whole outer frame, decorations included, at the template's position from the
    // lower-left corner of the screen's available area, its top-left corner always on it.
    void place();
    // A frame of fixed size never stays maximized or full-screen.
    void watchWindowStates();
    void refuseLargeState();
    // The window manager's decorations differ from those the last placement knew of.
    bool decorationsChanged() const;

    QPoint templateOffset_;  // pixels right of and above the lower-left corner
    QSize fixedSize_;        // empty when the frame can be resized
    QMargins placedWith_;    // the decorations the last placement knew of
    bool watchingStates_ = false;

    IWindow* window_ = nullptr;
    bool destroyed_ = false;
    QPointer<QPushButton> defaultButton_;
    QWidget* titleBar_ = nullptr;  // drawn by the kit where the window system draws none
};

}  // namespace tallix

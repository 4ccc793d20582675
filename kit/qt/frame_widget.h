#pragma once

#include <QMargins>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "qt/dialog_template.h"
#include "kit/window.h"
#include "qt/window_data.h"

namespace tallix {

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

    QPoint templateOffset_;  // pixels right of and above the lower-left corner
    QSize fixedSize_;        // empty when the frame can be resized
    QMargins placedWith_;    // the decorations the last placement knew of
    bool watchingStates_ = false;

    IWindow* window_ = nullptr;
    bool destroyed_ = false;
    QPointer<QPushButton> defaultButton_;
    QWidget* titleBar_ = nullptr;  // drawn by the kit where the window system draws none
};

// Shows the picture at its own size, centred on the button; the button's edge clips its
// transparent surround.
void showPicture(QPushButton& button, const QImage& picture);

// The image of the icon for the display class, or the smaller one when the larger glyph would
// not fit on the button.
const QImage& iconImageFor(const QPushButton& button, const IconImage& icon, bool largeDisplay);

}  // namespace tallix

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

class Announcer;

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
    // What assistive technology is to see: a dialog rather than a plain frame, and the
    // announcer of the lines' changes, if a line has any to tell.
    bool isDialog() const { return isDialog_; }
    Announcer* announcer() const { return announcer_; }

    // Queues a close request; it is dropped if the frame is destroyed before it arrives.
    void postClose();
    // What the kit does with an event that no handler answered.
    void defaultHandling(IEvent& event);
    // Hides the frame at once and deletes it once control returns to the loop.
    void destroyFrame();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void route(IEvent& event);
    // Puts the whole outer frame, with these decorations, at the template's position from the
    // lower-left corner of the screen's available area, its top-left corner always on it.
    void place(QMargins decorations);
    // The window manager's decorations as they are on the screen, announced or not.
    QMargins drawnDecorations() const;
    // Places the frame again when its decorations have become known or have changed.
    void followDecorations();
    // Maps the frame anew where it belongs with these decorations, for a window manager that
    // keeps a mapped window where it is.
    void placeAnew(QMargins decorations);
    // Places the frame again when the screen's available area changes under it and it is no
    // longer wholly on it, or is still where it was placed.
    void followScreen(QScreen* screen);
    void keepOnScreen();
    // Follows the window's exposure, screen and states once Qt has made the window.
    void watchWindow();
    // A frame of fixed size never stays maximized or full-screen, nor one without a minimize
    // button minimized.
    void watchStates();
    void refuseStates();
    // Nor does a frame of fixed size keep another size that it is given outside those states;
    // true when it asks for its own again.
    bool refuseSize();

    QPoint templateOffset_;  // pixels right of and above the lower-left corner
    QSize fixedSize_;        // empty when the frame can be resized
    QSize refusedSize_;      // the size the frame last asked to leave
    bool minimizable_ = false;
    int border_ = 0;       // pixels of the thin border the kit draws, where it draws the title
    QMargins placedWith_;  // the decorations the last placement knew of
    QPoint placedAt_;      // where the last placement put the outer frame
    // The decorations a frame was last mapped anew with. A window manager that moves no mapped
    // window draws the same round the next frame, which is placed with them from the start so
    // that it is mapped once; weston's Xwayland at times never shows a window mapped anew.
    static QMargins mappedAnewWith_;
    bool watching_ = false;
    QMetaObject::Connection screenWatch_;

    IWindow* window_ = nullptr;
    bool destroyed_ = false;
    QPointer<QPushButton> defaultButton_;
    QWidget* titleBar_ = nullptr;  // drawn by the kit where the window system draws none
    bool isDialog_ = false;
    Announcer* announcer_ = nullptr;
};

}  // namespace tallix

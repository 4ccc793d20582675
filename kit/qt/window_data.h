#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

#include "kit/window.h"

class QScreen;

namespace tallix {

class FrameWidget;
class TimerSink;

// A loaded icon for both display classes. Its pictures are read when first asked for, each for
// the device pixel ratio it is to be shown at, and kept.
class IconImage {
public:
    static constexpr int largeSize = 40;  // for displays of 1024 x 768 and more
    static constexpr int smallSize = 32;  // for smaller displays

    // `picture` is the resource path of the icon without its suffix; `name` names it in errors.
    IconImage(QString picture, std::string name)
        : picture_(std::move(picture)), name_(std::move(name)) {}

    // The icon `size` device-independent pixels square, drawn for `devicePixelRatio`.
    const QImage& image(int size, qreal devicePixelRatio) const;
    const QImage& large(qreal devicePixelRatio) const { return image(largeSize, devicePixelRatio); }
    const QImage& small(qreal devicePixelRatio) const { return image(smallSize, devicePixelRatio); }

private:
    QString picture_;
    std::string name_;
    mutable std::map<std::pair<int, int>, QImage> images_;  // by size and pixels across
};

bool isLargeDisplay(const QScreen* screen);

// The kit's side of an IWindow: the widget it stands for and its timers.
struct WindowData {
    WindowData(unsigned long id, QWidget* widget) : id(id), widget(widget) {}
    WindowData(const WindowData&) = delete;
    WindowData& operator=(const WindowData&) = delete;
    ~WindowData();

    // The frame this window is, or null for a control.
    FrameWidget* frame() const;
    // The widget exists and its frame has not been destroyed by a close.
    bool isAlive() const;
    // Offers the event to the window's handlers, newest first, then to the default frame handling.
    void route(IEvent& event);

    unsigned long id;
    QPointer<QWidget> widget;
    IWindow* window = nullptr;
    QPointer<TimerSink> timers;
    bool wantsFocus = false;
};

// Runs a window's interval timers on a child of its widget, so that they die with it.
class TimerSink : public QObject {
public:
    TimerSink(QWidget* parent, WindowData& data) : QObject(parent), data_(data) {}
    bool start(unsigned long timerId, unsigned long milliseconds);
    void stop(unsigned long timerId);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    WindowData& data_;
    std::map<unsigned long, int> qtTimers_;  // the kit's identifier to Qt's
};

}  // namespace tallix

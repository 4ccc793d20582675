// The kit's side of a window: the widget it stands for and its timers.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

#include "kit/window.h"

namespace tallix {

class FrameWidget;
class TimerSink;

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

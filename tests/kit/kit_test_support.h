#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "kit/handler.h"
#include "kit/window.h"
#include "kit/window_data.h"
#include "kit/window_system.h"

namespace tallix::test {

// Delivers everything posted so far, deletions included, outside any run loop.
inline void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline QWidget* widgetOf(const IWindow& window) {
    return window.data().widget;
}

template <class Widget>
Widget* controlOf(const IWindow& frame, unsigned long id) {
    return widgetOf(frame)->findChild<Widget*>(QString::number(id));
}

// Every test starts with the window system up and nothing left over from the one before,
// such as the queued end of a run loop.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        startWindowSystem();
        settle();
    }
    void TearDown() override { settle(); }
};

// Writes "name:event" for every event it is offered, and answers as told.
class RecordingHandler : public IHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& log, bool answer = false)
        : name_(std::move(name)), log_(log), answer_(answer) {}

protected:
    bool dispatchHandlerEvent(IEvent& event) override {
        log_.push_back(name_ + ":" + eventName(event.eventId()));
        return answer_;
    }

private:
    static std::string eventName(unsigned long id) {
        switch (id) {
            case IEvent::command:
                return "command";
            case IEvent::close:
                return "close";
            case IEvent::timer:
                return "timer";
            case IEvent::character:
                return "key";
            default:
                return std::to_string(id);
        }
    }

    std::string name_;
    std::vector<std::string>& log_;
    bool answer_;
};

}  // namespace tallix::test

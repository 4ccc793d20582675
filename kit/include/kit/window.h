// A window of the window system: a frame or one of its controls, with handlers and timers.
#pragma once

#include <memory>
#include <vector>

namespace tallix {

class IEvent;
class IHandler;
struct WindowData;

// A window of the window system: a frame or one of its controls. The C++ object outlives its
// platform window; once the kit has destroyed that, isValid() is false.
class IWindow {
public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    virtual ~IWindow();

    unsigned long id() const;
    bool isValid() const;

    IWindow& setFocus();
    IWindow& show();

    // An interval timer bound to this window: every `milliseconds` an IEvent::timer event with
    // parameter1 `timerId` goes through the window's handlers, until stopTimer. One timer per
    // identifier; starting it again restarts it. False if the platform window is gone or the
    // window system refuses the timer.
    bool startTimer(unsigned long timerId, unsigned long milliseconds);
    void stopTimer(unsigned long timerId);

    // The kit's own side of the window; not for the program's code.
    WindowData& data() const { return *data_; }

protected:
    explicit IWindow(std::unique_ptr<WindowData> data);

private:
    friend class IHandler;
    friend struct WindowData;
    // Offers the event to the handlers, newest first; true when one of them handled it.
    bool dispatchToHandlers(IEvent& event);

    std::unique_ptr<WindowData> data_;
    std::vector<IHandler*> handlers_;  // in order of attachment
};

}  // namespace tallix

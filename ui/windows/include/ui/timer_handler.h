// The handler of timer events.
#pragma once

#include "kit/handler.h"
#include "kit/window.h"

namespace tallix {

// Runs one interval timer on a window and calls timerExpired each time it expires. Attaching
// the handler does not start the timer; startTimer does, and detaching stops it.
class TimerHandler : public IHandler {
public:
    // The same for every instance, so one handler runs at most one timer per window.
    static constexpr unsigned long timerId = 100;

    // Starts (or restarts) the periodic timer on `window`. False, with nothing started, when
    // `window` is null or the window system refuses the timer.
    bool startTimer(IWindow* window, unsigned long milliseconds);

    // Stops the timer on `window` while that window still exists, then detaches.
    IHandler& stopHandlingEventsFor(IWindow* window) override;

protected:
    bool dispatchHandlerEvent(IEvent& event) override;

    // Called for every expiry of this handler's timer; true when handled. By default not.
    virtual bool timerExpired(IEvent& event);
};

}  // namespace tallix

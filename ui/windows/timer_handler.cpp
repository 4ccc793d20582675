// The handler of timer events.
#include "ui/timer_handler.h"

#include "kit/event.h"

namespace tallix {

bool TimerHandler::startTimer(IWindow* window, unsigned long milliseconds) {
    if (window == nullptr) {
        return false;
    }
    return window->startTimer(timerId, milliseconds);
}

IHandler& TimerHandler::stopHandlingEventsFor(IWindow* window) {
    // A null or already destroyed window skips only the timer stop; the detach below still runs.
    if (window != nullptr && window->isValid()) {
        window->stopTimer(timerId);
    }
    return IHandler::stopHandlingEventsFor(window);
}

bool TimerHandler::dispatchHandlerEvent(IEvent& event) {
    // Timers with another id and all other events get false, so FarewellWindow's button command,
    // which reaches this handler first, can go on to its command handler.
    if (event.eventId() == IEvent::timer && event.parameter1() == timerId) {
        return timerExpired(event);
    }
    return false;
}

bool TimerHandler::timerExpired(IEvent&) {
    return false;
}

}  // namespace tallix

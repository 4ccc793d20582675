// Something that takes part in a window's event routing.
#pragma once

#include <vector>

#include "kit/event.h"

namespace tallix {

class IWindow;

// Something that takes part in a window's event routing. A window offers each event to its
// handlers from the one attached last back to the one attached first; the first that answers
// true (handled) ends the routing, otherwise the kit's default frame handling gets it.
class IHandler {
public:
    IHandler() = default;
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;
    // Detaches from every window it is still attached to.
    virtual ~IHandler();

    virtual IHandler& handleEventsFor(IWindow* window);
    virtual IHandler& stopHandlingEventsFor(IWindow* window);

protected:
    // True when the event is handled and must go no further.
    virtual bool dispatchHandlerEvent(IEvent& event) = 0;

private:
    friend class IWindow;
    std::vector<IWindow*> windows_;
};

}  // namespace tallix

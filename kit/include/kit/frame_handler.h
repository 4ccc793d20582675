// The handler of a frame's close request and commands.
#pragma once

#include "kit/handler.h"

namespace tallix {

// Frame-level events: the close request and commands. Both hooks report not handled by default.
class IFrameHandler : public IHandler {
protected:
    // A close request on the frame (the window manager's close or IFrameWindow::close()).
    // Not handled lets the default frame handling destroy the frame.
    virtual bool closed(IFrameEvent& event);
    virtual bool command(ICommandEvent& event);

    bool dispatchHandlerEvent(IEvent& event) override;
};

}  // namespace tallix

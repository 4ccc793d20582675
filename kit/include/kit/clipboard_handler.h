// The handler of the user's requests to copy and to paste.
#pragma once

#include "kit/handler.h"

namespace tallix {

// Receives the user's requests to copy and to paste: Ctrl+C or Ctrl+Insert and Ctrl+V or
// Shift+Insert, wherever the focus is inside the window, and the Copy and Paste items of a
// control's menu. These keys go to no keyboard handler. Both operations report not handled by
// default.
class IClipboardHandler : public IHandler {
protected:
    // parameter1 of the event: the control whose menu asked, or 0 for the keyboard.
    virtual bool copyRequested(IEvent& event);
    virtual bool pasteRequested(IEvent& event);

    bool dispatchHandlerEvent(IEvent& event) override;
};

}  // namespace tallix

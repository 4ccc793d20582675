// The handler of key presses, split into virtual keys and characters.
#pragma once

#include "kit/handler.h"
#include "kit/keyboard_event.h"

namespace tallix {

// Routes key presses to the virtual-key and character operations:
// 1. a release goes to neither;
// 2. a press with a virtual key goes to virtualKeyPress, unless it also carries a character
//    and the key is a cursor-block key (Insert, Delete, Home, End, Page Up, Page Down, the
//    arrows): the numeric keypad sends those, and they count as character presses;
// 3. a press not handled so far that carries a character goes to characterKeyPress, unless it
//    also carries Escape, Tab, Backspace, keypad Enter or newline;
// 4. anything else is not handled.
// Both operations report not handled by default.
class IKeyboardHandler : public IHandler {
protected:
    virtual bool virtualKeyPress(IKeyboardEvent& event);
    virtual bool characterKeyPress(IKeyboardEvent& event);

    bool dispatchHandlerEvent(IEvent& event) override;
};

}  // namespace tallix

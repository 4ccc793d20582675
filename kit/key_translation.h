#pragma once

#include <QKeyEvent>
#include <string>

#include "kit/keyboard_event.h"

namespace tallix {

struct KeyPress {
    bool release = false;
    std::string character;
    IKeyboardEvent::VirtualKey virtualKey = IKeyboardEvent::none;
};

// Qt's key event as the window system reported it: a digit or the point of the numeric keypad
// carries its character together with the cursor-block key the keypad key doubles as.
KeyPress translateKey(const QKeyEvent& event);

}  // namespace tallix

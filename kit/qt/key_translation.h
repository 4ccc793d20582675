// Qt's key events turned into the kit's keyboard events and clipboard requests.
#pragma once

#include <QKeyEvent>
#include <optional>
#include <string>

#include "kit/keyboard_event.h"

namespace tallix {

struct KeyPress {
    bool release = false;
    std::string character;
    IKeyboardEvent::VirtualKey virtualKey = IKeyboardEvent::none;
};

// Qt's key event as the window system reported it: a digit or the point of the numeric keypad
// carries its character together with the cursor-block key the keypad key doubles as, and the
// keypad's decimal key carries the point also where the layout gives it a comma.
KeyPress translateKey(const QKeyEvent& event);

// IEvent::copy for Ctrl+C and Ctrl+Insert, IEvent::paste for Ctrl+V and Shift+Insert: presses
// that are no key of the keyboard table but a request to the clipboard.
std::optional<IEvent::Id> clipboardRequest(const QKeyEvent& event);

}  // namespace tallix

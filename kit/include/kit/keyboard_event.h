// A key press or release, with the window system's virtual-key codes.
#pragma once

#include <string>

#include "kit/event.h"

namespace tallix {

// A key press or release as the window system reports it: a release flag, optionally the
// character typed (shift state applied, UTF-8) and optionally a virtual key. A press may
// carry both, as the numeric keypad does (a digit together with a cursor-block key).
class IKeyboardEvent : public IEvent {
public:
    // The window system's virtual-key codes.
    enum VirtualKey : unsigned long {
        none = 0x00,
        breakKey = 0x04,
        backSpace = 0x05,
        tab = 0x06,
        backTab = 0x07,
        newLine = 0x08,  // Enter of the main keyboard
        shift = 0x09,
        ctrl = 0x0A,
        alt = 0x0B,
        altGraf = 0x0C,
        pause = 0x0D,
        capsLock = 0x0E,
        esc = 0x0F,
        space = 0x10,
        pageUp = 0x11,
        pageDown = 0x12,
        end = 0x13,
        home = 0x14,
        left = 0x15,
        up = 0x16,
        right = 0x17,
        down = 0x18,
        printScreen = 0x19,
        insert = 0x1A,
        deleteKey = 0x1B,
        scrollLock = 0x1C,
        numLock = 0x1D,
        enter = 0x1E,  // Enter of the numeric keypad
        sysRq = 0x1F,
        f1 = 0x20,  // f1 to f24 follow in order
        f24 = 0x37
    };

    IKeyboardEvent(IWindow* window, bool release, std::string character, VirtualKey virtualKey)
        : IEvent(window, IEvent::character),
          release_(release),
          character_(std::move(character)),
          virtualKey_(virtualKey) {}

    bool isUpTransition() const { return release_; }
    bool isCharacter() const { return !character_.empty(); }
    bool isVirtual() const { return virtualKey_ != none; }
    // The character typed: one character, or the bytes of a wider one.
    const std::string& mixedCharacter() const { return character_; }
    VirtualKey virtualKey() const { return virtualKey_; }

private:
    bool release_;
    std::string character_;
    VirtualKey virtualKey_;
};

}  // namespace tallix

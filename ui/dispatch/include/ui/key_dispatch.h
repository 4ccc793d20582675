#pragma once

#include <string_view>

#include "engine/calculator.h"
#include "kit/keyboard_event.h"

namespace tallix {

// The keyboard's share of the keypad. Both answer true for every key they are given, also for
// keys without a meaning, so that no key press goes on to the window's default handling.

// Backspace, Delete (clear entry) and the Enter of the numeric keypad (equals); every other
// virtual key, the main Enter among them, does nothing.
bool runVirtualKey(CalculatorState& state, IKeyboardEvent::VirtualKey key);

// The digits, ".", "(", ")", "+", "-", "*", "/", "^" and "="; every other text does nothing.
bool runCharacterKey(CalculatorState& state, std::string_view character);

// Whether the character table holds `character`, that is whether typing it does something.
bool hasCharacterKey(std::string_view character);

}  // namespace tallix

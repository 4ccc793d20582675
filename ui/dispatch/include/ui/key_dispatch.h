// The keyboard's tables: virtual keys and typed characters to engine operations.
#pragma once

#include <string_view>

#include "engine/calculator.h"

namespace tallix {

// The keyboard's share of the keypad. Both answer true for every key they are given, also for
// keys without a meaning, so that no key press goes on to the window's default handling.

// The virtual keys that act, by the window system's codes; the window checks them against the
// kit's at compile time.
namespace virtual_key {
inline constexpr unsigned long backSpace = 0x05;
inline constexpr unsigned long deleteKey = 0x1B;
inline constexpr unsigned long keypadEnter = 0x1E;
}  // namespace virtual_key

// Backspace, Delete (clear entry) and the Enter of the numeric keypad (equals); every other
// virtual key, the main Enter among them, does nothing.
bool runVirtualKey(CalculatorState& state, unsigned long virtualKey);

// The digits, ".", "(", ")", "+", "-", "*", "/", "^" and "="; every other text does nothing.
bool runCharacterKey(CalculatorState& state, std::string_view character);

// Whether the character table holds `character`, that is whether typing it does something.
bool hasCharacterKey(std::string_view character);

}  // namespace tallix

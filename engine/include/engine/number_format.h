// Numbers in the display's two forms: typing and result.
#pragma once

#include <cstddef>
#include <string>

namespace tallix {

// Every text of the fixed formats is this wide; no text the calculator shows is wider.
inline constexpr std::size_t kFieldWidth = 19;

// The number being typed, with exactly `precision` decimals; eleven at most are written, so a
// twelfth typed decimal only rounds the eleventh.
void writeTypingForm(std::string& text, double value, int precision);

// A value on the stack or in memory: a whole number with its point, anything else as "%g".
void writeResultForm(std::string& text, double value);

// True when value is a whole number from -2147483648 to 2147483647.
bool isWholeInt32(double value) noexcept;

}  // namespace tallix

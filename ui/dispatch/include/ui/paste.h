// Pasted text typed in as the keyboard would type it; a copied negative value pastes as itself.
#pragma once

#include <string_view>

#include "engine/calculator.h"

namespace tallix {

// Types the keys of a pasted text into the calculation, as the keyboard would, when the paste
// filter takes the text; otherwise the calculation stays as it was. True when the text was taken.
//
// One exception makes a copied negative value paste as itself: a text that is a minus and one
// number ("-0.001", "−42"), pasted while no number is being typed, types the number and then
// changes its sign, as the sign change key would. Typed as keys it would be "0 - 0.001" after
// clear-all, showing 0.001. While a number is being typed its minus stays the operator.
bool paste(CalculatorState& state, std::string_view text);

}  // namespace tallix

// The command table: each keypad button's identifier to its engine operation.
#pragma once

#include "engine/calculator.h"

namespace tallix {

// The keypad's commands: identifiers 1000 to 1029, each running one engine operation on
// `state`. True when the identifier is a keypad key; any other identifier, and 1001 (the
// display line), changes nothing and answers false.
bool runCommand(CalculatorState& state, unsigned long identifier);

}  // namespace tallix

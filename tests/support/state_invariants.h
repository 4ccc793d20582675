#pragma once

#include <string>

#include "engine/calculator.h"

namespace tallix::test {

// The rules every operation keeps between two keys: entry bookkeeping, the two states of
// entryPushed, a stack within its ten slots with zeros above the top, only valid codes and flags,
// finite numbers only (a slot written past an array lands in a neighbouring field and breaks one
// of these too), texts that fit the 19-column field and never spell a non-finite value, and a
// memory text that is the register's value in the result form. Empty when all of them hold;
// otherwise one clause for each broken rule.
std::string brokenInvariants(const CalculatorState& state);

// The display line shows displayText, except while a message is on show (displayText is empty
// then); the memory line always shows memoryText. Empty when both agree.
std::string linesDisagreement(const CalculatorState& state, const std::string& displayLine,
                              const std::string& memoryLine);

// Every field, doubles to the last bit, for comparing whole states.
std::string describe(const CalculatorState& state);

bool isMessage(const std::string& text);

}  // namespace tallix::test

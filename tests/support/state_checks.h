#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/calculator.h"
#include "tests/support/recording_output.h"

namespace tallix::test {

// The rules every operation keeps between two keys: entry bookkeeping, the two states of
// entryPushed, a stack within its ten slots with zeros above the top, only valid codes and flags,
// and finite numbers only (a slot written past an array lands in a neighbouring field and breaks
// one of these too).
::testing::AssertionResult invariantsHold(const CalculatorState& state);

// The display line shows displayText, except while a message is on show (displayText is empty
// then); the memory line always shows memoryText.
::testing::AssertionResult linesAgree(const CalculatorState& state, const RecordingOutput& output);

// Every field, doubles to the last bit, for comparing whole states.
std::string describe(const CalculatorState& state);

bool isMessage(const std::string& text);

}  // namespace tallix::test

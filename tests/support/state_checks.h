#pragma once

#include <gtest/gtest.h>

#include "engine/calculator.h"
#include "tests/support/recording_output.h"
#include "tests/support/state_invariants.h"

namespace tallix::test {

// brokenInvariants as an assertion: fails with the broken rules and the whole state.
::testing::AssertionResult invariantsHold(const CalculatorState& state);

// linesDisagreement as an assertion.
::testing::AssertionResult linesAgree(const CalculatorState& state, const RecordingOutput& output);

}  // namespace tallix::test

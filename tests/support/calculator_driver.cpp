#include "tests/support/calculator_driver.h"

#include <stdexcept>

#include "tests/support/keypad_keys.h"
#include "tests/support/state_checks.h"
#include "ui/command_dispatch.h"

namespace tallix::test {

namespace {

// A key as its button sends it: through the command table, as the window and the fuzzer do.
void pressOne(CalculatorState& state, std::string_view key) {
    try {
        runCommand(state, commandOf(key));
    } catch (const std::invalid_argument& error) {
        ADD_FAILURE() << error.what();
    }
}

}  // namespace

Calculator::Calculator() {
    // The window's start: both lines show zero.
    state.clearAll();
    state.memoryValue = 0.0;
    state.refreshDisplay();
    state.refreshMemory();
}

void Calculator::press(std::string_view key) {
    for (std::string_view one : keysOf(key)) {
        pressOne(state, one);
    }
}

void Calculator::pressAll(std::string_view keys) {
    int position = 0;
    for (std::string_view key : keysOf(keys)) {
        ++position;
        pressOne(state, key);
        EXPECT_TRUE(invariantsHold(state))
            << "after key " << position << " ('" << key << "') of \"" << keys << '"';
        EXPECT_TRUE(linesAgree(state, output))
            << "after key " << position << " ('" << key << "') of \"" << keys << '"';
    }
}

const std::string& Calculator::displayLine() const {
    return output.displayLine;
}

const std::string& Calculator::memoryLine() const {
    return output.memoryLine;
}

}  // namespace tallix::test

#pragma once

#include <array>
#include <string>
#include <tuple>

#include "engine/calculator.h"

namespace tallix::test {

// Keeps what the engine last showed on each line, and how often it wrote at all.
class RecordingOutput : public CalculatorOutput {
public:
    void showDisplayLine(const std::string& text) override {
        display = text;
        ++writes;
    }
    void showMemoryLine(const std::string& text) override {
        memory = text;
        ++writes;
    }

    std::string display;
    std::string memory;
    int writes = 0;
};

// A state set up as the calculator window sets it up, with its own recorder.
struct RecordedState {
    RecordedState() {
        state.clearAll();
        state.memoryValue = 0.0;
        state.refreshDisplay();
        state.refreshMemory();
    }
    RecordingOutput output;
    CalculatorState state{output};
};

// Every field of the state, for comparing two states as a whole.
inline auto fieldsOf(const CalculatorState& s) {
    const auto entry = std::to_array(s.entryHistory);
    const auto operands = std::to_array(s.operands);
    const auto operators = std::to_array(s.operators);
    return std::make_tuple(s.decimalMode, s.digitCount, s.decimalDigits, s.lastDigit, entry,
                           s.displayPrecision, s.entryPushed, s.displayValue, s.displayText,
                           s.memoryText, s.stackDepth, operands, s.memoryValue, s.unaryCode,
                           s.pendingOperator, operators, s.openParenPending, s.closeParenPending,
                           s.farewellPending);
}

}  // namespace tallix::test

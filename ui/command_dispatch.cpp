#include "ui/command_dispatch.h"

#include <array>

#include "ui/engine_steps.h"

namespace tallix {

namespace {

constexpr unsigned long kFirstCommand = 1000;

// "C" is the one key with two engine steps: clearAll leaves the display line alone.
void clearAllStep(CalculatorState& state) {
    state.clearAll();
    state.refreshDisplay();
}

// Indexed by identifier - 1000. The identifiers follow the keypad's rows, not the digits.
constexpr std::array<EngineStep, 30> kCommands = {
    clearAllStep,                                // 1000 "C"
    nullptr,                                     // 1001 the display line, not a key
    step<&CalculatorState::clearEntry>,          // 1002 "CE"
    step<&CalculatorState::backspace>,           // 1003 left arrow
    step<&CalculatorState::openParenthesis>,     // 1004 "("
    step<&CalculatorState::closeParenthesis>,    // 1005 ")"
    step<&CalculatorState::clearMemory>,         // 1006 "MC"
    step<&CalculatorState::recallMemory>,        // 1007 "MR"
    step<&CalculatorState::addToMemory>,         // 1008 "M+"
    step<&CalculatorState::subtractFromMemory>,  // 1009 "M-"
    unaryStep<3>,                                // 1010 square root
    digitStep<7>,                                // 1011 "7"
    digitStep<8>,                                // 1012 "8"
    digitStep<9>,                                // 1013 "9"
    operatorStep<5>,                             // 1014 power
    unaryStep<2>,                                // 1015 reciprocal
    digitStep<4>,                                // 1016 "4"
    digitStep<5>,                                // 1017 "5"
    digitStep<6>,                                // 1018 "6"
    operatorStep<3>,                             // 1019 times
    operatorStep<4>,                             // 1020 divide
    digitStep<1>,                                // 1021 "1"
    digitStep<2>,                                // 1022 "2"
    digitStep<3>,                                // 1023 "3"
    operatorStep<1>,                             // 1024 plus
    operatorStep<2>,                             // 1025 minus
    digitStep<0>,                                // 1026 "0"
    step<&CalculatorState::enterDecimalPoint>,   // 1027 decimal point
    step<&CalculatorState::evaluate>,            // 1028 equals
    unaryStep<1>,                                // 1029 sign change
};
static_assert(kCommands.size() == 30, "one row for each identifier from 1000 to 1029");

}  // namespace

bool runCommand(CalculatorState& state, unsigned long identifier) {
    // Unsigned, so identifiers below 1000 wrap around and fail the same test.
    const unsigned long index = identifier - kFirstCommand;
    if (index >= kCommands.size() || kCommands[index] == nullptr) {
        return false;
    }
    kCommands[index](state);
    return true;
}

}  // namespace tallix

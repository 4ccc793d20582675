// The command table: each keypad button's identifier to its engine operation.
#include "ui/command_dispatch.h"

#include <array>

#include "engine_steps.h"

namespace tallix {

namespace {

constexpr unsigned long kFirstCommand = 1000;

// "C" is the one key with two engine steps: clearAll leaves the display line alone.
void clearAllStep(CalculatorState& state) {
    state.clearAll();
    state.refreshDisplay();
}

// Indexed by identifier - 1000. The identifiers follow the keypad's rows, not the digits.
constexpr auto kCommands = std::to_array<EngineStep>({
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
    unaryFunction<UnaryCode::SquareRoot>,        // 1010 square root
    digit<7>,                                    // 1011 "7"
    digit<8>,                                    // 1012 "8"
    digit<9>,                                    // 1013 "9"
    binaryOperator<OperatorCode::Power>,         // 1014 power
    unaryFunction<UnaryCode::Reciprocal>,        // 1015 reciprocal
    digit<4>,                                    // 1016 "4"
    digit<5>,                                    // 1017 "5"
    digit<6>,                                    // 1018 "6"
    binaryOperator<OperatorCode::Times>,         // 1019 times
    binaryOperator<OperatorCode::Divide>,        // 1020 divide
    digit<1>,                                    // 1021 "1"
    digit<2>,                                    // 1022 "2"
    digit<3>,                                    // 1023 "3"
    binaryOperator<OperatorCode::Plus>,          // 1024 plus
    binaryOperator<OperatorCode::Minus>,         // 1025 minus
    digit<0>,                                    // 1026 "0"
    step<&CalculatorState::enterDecimalPoint>,   // 1027 decimal point
    step<&CalculatorState::evaluate>,            // 1028 equals
    unaryFunction<UnaryCode::SignChange>,        // 1029 sign change
});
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

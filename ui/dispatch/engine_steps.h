// An engine operation as a table's row holds it.
#pragma once

#include "engine/calculator.h"

namespace tallix {

// One keypad or keyboard action: a call of the engine on the calculator state. The templates
// below turn an operation and its argument into such a step at compile time, so that the
// dispatch tables hold plain function pointers.
using EngineStep = void (*)(CalculatorState&);

template <void (CalculatorState::*Operation)()>
void step(CalculatorState& state) {
    (state.*Operation)();
}

template <int Digit>
void digit(CalculatorState& state) {
    state.enterDigit(Digit);
}

template <OperatorCode Code>
void binaryOperator(CalculatorState& state) {
    state.enterOperator(Code);
}

template <UnaryCode Code>
void unaryFunction(CalculatorState& state) {
    state.applyUnary(Code);
}

}  // namespace tallix

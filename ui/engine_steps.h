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
void digitStep(CalculatorState& state) {
    state.enterDigit(Digit);
}

template <int Code>
void operatorStep(CalculatorState& state) {
    state.enterOperator(static_cast<OperatorCode>(Code));
}

template <int Code>
void unaryStep(CalculatorState& state) {
    state.applyUnary(static_cast<UnaryCode>(Code));
}

}  // namespace tallix

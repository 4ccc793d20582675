// Operators and their left-to-right evaluation, with one level of parentheses.
#include <cmath>
#include <limits>

#include "engine/calculator.h"

namespace tallix {

namespace {

// Codes outside 1..5 stand for an empty operator slot.
bool isBinaryOperator(int code) noexcept {
    return code >= static_cast<int>(OperatorCode::Plus) &&
           code <= static_cast<int>(OperatorCode::Power);
}

}  // namespace

double CalculatorState::combine(double a, int op, double b) noexcept {
    switch (static_cast<OperatorCode>(op)) {
        case OperatorCode::Plus:
            return a + b;
        case OperatorCode::Minus:
            return a - b;
        case OperatorCode::Times:
            return a * b;
        case OperatorCode::Divide:
            // Zero divides nothing, 0 / 0 included; a negative zero is a zero too.
            return b == 0.0 ? std::numeric_limits<double>::infinity() : a / b;
        case OperatorCode::Power:
            return std::pow(a, b);
        default:
            // No operator between them: the left operand is discarded.
            return b;
    }
}

void CalculatorState::enterOperator(OperatorCode code) {
    if (noRoomForEntry()) {
        return;
    }
    pendingOperator = static_cast<int>(code);
    operatorStep();
}

void CalculatorState::operatorStep() {
    if (entryPushed != 1) {
        pushEntry();
    }
    // One reduction per key, no loop: evaluation is strictly left to right. A pending opening
    // parenthesis defers this one reduction.
    if (stackDepth > 1 && openParenPending == 0) {
        const int i = stackDepth - 2;
        const int j = stackDepth - 1;
        const double value = combine(operands[i], operators[i], operands[j]);
        if (rejectNonFinite(value)) {
            return;
        }
        stackDepth = j;
        operands[i] = value;
        entryPushed = 1;
        operands[j] = 0.0;
        displayValue = value;
        refreshDisplay();
        resetEntry();
    }
    // A closing parenthesis completes the inner expression; the operator below it keeps waiting.
    if (closeParenPending == 0) {
        operators[stackDepth - 1] = pendingOperator;
    }
    openParenPending = 0;
    closeParenPending = 0;
}

void CalculatorState::openParenthesis() noexcept {
    // Only a value already on the stack can be kept waiting for the parenthesised part.
    if (entryPushed == 1) {
        openParenPending = 1;
    }
}

void CalculatorState::closeParenthesis() {
    if (noRoomForEntry()) {
        return;
    }
    if (entryPushed == 0) {
        closeParenPending = 1;
    }
    operatorStep();
}

void CalculatorState::evaluate() {
    if (noRoomForEntry()) {
        return;
    }
    if (entryPushed != 1) {
        pushEntry();
    }
    // From the top pair down, so that reductions deferred by parentheses come out innermost first.
    for (int n = stackDepth; n > 1; --n) {
        const int i = n - 2;
        const int j = n - 1;
        if (!isBinaryOperator(operators[i])) {
            // Nothing joins the top operand to the rest: it alone is the result.
            operands[0] = operands[j];
            for (int k = 1; k <= j; ++k) {
                operands[k] = 0.0;
            }
            for (int k = 0; k <= i; ++k) {
                operators[k] = 0;
            }
            break;
        }
        const double value = combine(operands[i], operators[i], operands[j]);
        if (rejectNonFinite(value)) {
            return;
        }
        operands[i] = value;
        operands[j] = 0.0;
        operators[i] = 0;
    }
    displayValue = operands[0];
    stackDepth = 1;
    entryPushed = 1;
    refreshDisplay();
    resetEntry();
    openParenPending = 0;
    closeParenPending = 0;
}

}  // namespace tallix

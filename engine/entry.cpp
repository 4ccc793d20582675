// Number entry: digits, the decimal point, backspace and clear entry.
#include <cmath>

#include "engine/calculator.h"
#include "engine/number_format.h"

namespace tallix {

CalculatorState::CalculatorState(CalculatorOutput& output) : output_(output) {
    // Reserved once, so that no later refresh allocates. The window shows the texts itself once
    // its lines exist; the output is not called from here.
    displayText.reserve(kFieldWidth);
    memoryText.reserve(kFieldWidth);
    formatDisplay();
    formatMemory();
}

void CalculatorState::appendDigit() noexcept {
    // Twelve digits at most, leading zeros and decimals included; a thirteenth is dropped.
    if (digitCount >= kEntryDigits) {
        return;
    }
    const int n = ++digitCount;
    if (decimalMode == 0) {
        entryHistory[n - 1] = n == 1 ? lastDigit : 10.0 * entryHistory[n - 2] + lastDigit;
        return;
    }
    ++decimalDigits;
    if (n == 1) {
        entryHistory[0] = lastDigit / 10.0;
    } else {
        entryHistory[n - 1] = entryHistory[n - 2] + lastDigit / std::pow(10.0, decimalDigits);
    }
}

void CalculatorState::enterDigit(int digit) {
    entryPushed = 0;
    lastDigit = digit;
    appendDigit();
    displayPrecision = decimalDigits;
    displayValue = entryHistory[digitCount - 1];
    refreshDisplay();
}

void CalculatorState::enterDecimalPoint() noexcept {
    decimalMode = 1;
}

void CalculatorState::backspace() {
    if (digitCount > 0) {
        --digitCount;
        entryHistory[digitCount] = 0.0;
        displayValue = digitCount >= 1 ? entryHistory[digitCount - 1] : 0.0;
        // The point has no place of its own: it goes with the last decimal digit.
        if (decimalDigits > 0) {
            --decimalDigits;
            displayPrecision = decimalDigits;
            if (decimalDigits == 0) {
                decimalMode = 0;
            }
        }
    }
    refreshDisplay();
}

void CalculatorState::clearEntry() {
    displayValue = 0.0;
    displayPrecision = 0;
    refreshDisplay();
    if (entryPushed == 1) {
        --stackDepth;
        operands[stackDepth] = 0.0;
        entryPushed = 0;
    }
    resetEntry();
}

void CalculatorState::clearAll() noexcept {
    resetEntry();
    displayPrecision = 0;
    displayValue = 0.0;
    entryPushed = 0;
    displayText.clear();
    stackDepth = 0;
    for (int k = 0; k < kStackCapacity; ++k) {
        operands[k] = 0.0;
        operators[k] = 0;
    }
    unaryCode = 0;
    pendingOperator = 0;
    openParenPending = 0;
    closeParenPending = 0;
}

void CalculatorState::resetEntry() noexcept {
    decimalMode = 0;
    digitCount = 0;
    decimalDigits = 0;
    for (double& value : entryHistory) {
        value = 0.0;
    }
}

void CalculatorState::pushEntry() noexcept {
    // The keys that push check for room first and are ignored on a full stack; this guard keeps a
    // direct call from writing past the tenth slot.
    if (stackIsFull()) {
        return;
    }
    operands[stackDepth] = displayValue;
    ++stackDepth;
    entryPushed = 1;
    resetEntry();
}

}  // namespace tallix

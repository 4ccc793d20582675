// The memory register: MC, MR, M+ and M-.
#include "engine/calculator.h"
#include "engine/number_format.h"

namespace tallix {

void CalculatorState::clearMemory() {
    memoryValue = 0.0;
    refreshMemory();
}

void CalculatorState::recallMemory() {
    // The recalled value is always pushed; a full stack has no room for it.
    if (stackIsFull()) {
        return;
    }
    displayValue = memoryValue;
    pushEntry();
    refreshDisplay();
}

void CalculatorState::addToMemory() {
    storeMemory(memoryValue + displayValue);
}

void CalculatorState::subtractFromMemory() {
    storeMemory(memoryValue - displayValue);
}

void CalculatorState::storeMemory(double value) {
    // An overflowing sum leaves the register as it was.
    if (rejectNonFinite(value)) {
        return;
    }
    memoryValue = value;
    refreshMemory();
}

void CalculatorState::formatMemory() {
    // Unlike the display, tiny values are not flushed: the register shows what it holds.
    writeResultForm(memoryText, memoryValue);
}

void CalculatorState::refreshMemory() {
    formatMemory();
    output_.showMemoryLine(memoryText);
}

}  // namespace tallix

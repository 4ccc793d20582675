// The functions: sign change, reciprocal and square root.
#include <cmath>

#include "engine/calculator.h"

namespace tallix {

void CalculatorState::applyUnary(UnaryCode code) {
    // On a typed number the result is pushed; with a full stack the key is ignored.
    if (noRoomForEntry()) {
        return;
    }
    unaryCode = static_cast<int>(code);
    double value = displayValue;
    switch (code) {
        case UnaryCode::SignChange:
            value = -value;
            break;
        case UnaryCode::Reciprocal:
            if (value == 0.0) {
                showError(kInfinityMessage);
                return;
            }
            value = 1.0 / value;
            break;
        case UnaryCode::SquareRoot:
            if (value < 0.0 || std::isnan(value)) {
                showError(kNotDefinedMessage);
                return;
            }
            value = std::sqrt(value);
            break;
    }
    // The reciprocal of a value below about 5.6e-309 overflows.
    if (rejectNonFinite(value)) {
        return;
    }
    displayValue = value;
    if (entryPushed == 0) {
        pushEntry();
    } else {
        operands[stackDepth - 1] = displayValue;
    }
    refreshDisplay();
}

}  // namespace tallix

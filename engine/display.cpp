// The display line's text: the value in its form, the error messages, non-finite results.
#include <cmath>
#include <string>

#include "engine/calculator.h"
#include "engine/number_format.h"

namespace tallix {

namespace {

// Results this close to zero show as zero; the value itself is kept.
constexpr double kFlushThreshold = 1e-300;

}  // namespace

void CalculatorState::formatDisplay() {
    if (entryPushed == 0) {
        writeTypingForm(displayText, displayValue, displayPrecision);
        return;
    }
    // The flush also turns a negative zero into 0, so no "-0." is ever shown.
    const double shown = std::fabs(displayValue) < kFlushThreshold ? 0.0 : displayValue;
    writeResultForm(displayText, shown);
}

void CalculatorState::refreshDisplay() {
    formatDisplay();
    output_.showDisplayLine(displayText);
}

void CalculatorState::showError(std::string_view message) {
    // displayText stays empty while the message is on show.
    clearAll();
    output_.showDisplayLine(std::string(message));
}

bool CalculatorState::rejectNonFinite(double value) {
    if (std::isfinite(value)) {
        return false;
    }
    showError(std::isnan(value) ? kNotDefinedMessage : kInfinityMessage);
    return true;
}

}  // namespace tallix

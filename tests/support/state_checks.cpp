#include "tests/support/state_checks.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace tallix::test {

namespace {

constexpr std::size_t kLongestText = 19;

bool isFlag(int value) {
    return value == 0 || value == 1;
}

std::string exact(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return buffer;
}

}  // namespace

bool isMessage(const std::string& text) {
    return text == kInfinityMessage || text == kNotDefinedMessage;
}

::testing::AssertionResult invariantsHold(const CalculatorState& s) {
    std::ostringstream broken;
    if (!(0 <= s.decimalDigits && s.decimalDigits <= s.digitCount && s.digitCount <= 12)) {
        broken << "digit counts " << s.decimalDigits << "/" << s.digitCount << "; ";
    }
    for (int k = 0; k < kEntryDigits; ++k) {
        if (!std::isfinite(s.entryHistory[k]) || (k >= s.digitCount && s.entryHistory[k] != 0.0)) {
            broken << "entryHistory[" << k << "] = " << s.entryHistory[k] << "; ";
        }
    }
    if (!isFlag(s.decimalMode) || !isFlag(s.entryPushed) || !isFlag(s.openParenPending)) {
        broken << "a flag is neither 0 nor 1; ";
    }
    if (s.closeParenPending != 0) {
        broken << "closeParenPending outlived its key; ";
    }
    if (s.farewellPending != 1) {
        broken << "farewellPending changed; ";
    }
    if (s.entryPushed == 0) {
        const double entry = s.digitCount > 0 ? s.entryHistory[s.digitCount - 1] : 0.0;
        if (s.displayValue != entry || s.displayPrecision != s.decimalDigits) {
            broken << "typing, but the display value or precision is not the entry's; ";
        }
    } else if (s.digitCount != 0 || s.stackDepth < 1 || s.stackDepth > kStackCapacity ||
               s.displayValue != s.operands[s.stackDepth - 1]) {
        broken << "pushed, but the display value is not the top operand of an entry-free state; ";
    }
    if (s.stackDepth < 0 || s.stackDepth > kStackCapacity) {
        broken << "stackDepth " << s.stackDepth << "; ";
    }
    for (int k = 0; k < kStackCapacity; ++k) {
        if (!std::isfinite(s.operands[k]) || (k >= s.stackDepth && s.operands[k] != 0.0)) {
            broken << "operands[" << k << "] = " << s.operands[k] << "; ";
        }
        if (s.operators[k] < 0 || s.operators[k] > 5) {
            broken << "operators[" << k << "] = " << s.operators[k] << "; ";
        }
    }
    if (s.pendingOperator < 0 || s.pendingOperator > 5 || s.unaryCode < 0 || s.unaryCode > 3) {
        broken << "pending operator " << s.pendingOperator << ", unary code " << s.unaryCode
               << "; ";
    }
    if (!std::isfinite(s.displayValue) || !std::isfinite(s.memoryValue)) {
        broken << "a value that is not finite: " << s.displayValue << ", " << s.memoryValue << "; ";
    }
    if (s.displayText.size() > kLongestText || s.memoryText.size() > kLongestText) {
        broken << "a text longer than 19 characters; ";
    }
    if (broken.str().empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << broken.str() << "\n" << describe(s);
}

::testing::AssertionResult linesAgree(const CalculatorState& state, const RecordingOutput& output) {
    const std::string& display = output.displayLine;
    const bool displayAgrees =
        display == state.displayText || (state.displayText.empty() && isMessage(display));
    if (!displayAgrees) {
        return ::testing::AssertionFailure()
               << "display line \"" << display << "\", displayText \"" << state.displayText << '"';
    }
    if (output.memoryLine != state.memoryText) {
        return ::testing::AssertionFailure() << "memory line \"" << output.memoryLine
                                             << "\", memoryText \"" << state.memoryText << '"';
    }
    return ::testing::AssertionSuccess();
}

std::string describe(const CalculatorState& s) {
    std::ostringstream out;
    out << "decimalMode " << s.decimalMode << ", digitCount " << s.digitCount << ", decimalDigits "
        << s.decimalDigits << ", lastDigit " << s.lastDigit << "\nentryHistory";
    for (double value : s.entryHistory) {
        out << ' ' << exact(value);
    }
    out << "\ndisplayPrecision " << s.displayPrecision << ", entryPushed " << s.entryPushed
        << ", displayValue " << exact(s.displayValue) << "\ndisplayText \"" << s.displayText
        << "\", memoryText \"" << s.memoryText << "\"\nstackDepth " << s.stackDepth << ", operands";
    for (double value : s.operands) {
        out << ' ' << exact(value);
    }
    out << "\nmemoryValue " << exact(s.memoryValue) << ", unaryCode " << s.unaryCode
        << ", pendingOperator " << s.pendingOperator << ", operators";
    for (int code : s.operators) {
        out << ' ' << code;
    }
    out << "\nopenParenPending " << s.openParenPending << ", closeParenPending "
        << s.closeParenPending << ", farewellPending " << static_cast<int>(s.farewellPending);
    return out.str();
}

}  // namespace tallix::test

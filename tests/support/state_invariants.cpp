#include "tests/support/state_invariants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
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

// A number is written with digits, signs, points, spaces and "e"; printf spells an infinity "inf"
// and not-a-number "nan", in either case.
bool spellsNonFinite(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return c == 'i' || c == 'I' || c == 'n' || c == 'N'; });
}

// Collects the clauses of a report; the stream is made only once something is wrong, because
// the fuzzer checks a state after every key.
class Report {
public:
    std::ostream& add() {
        if (!stream_) {
            stream_.emplace();
        }
        return *stream_;
    }
    std::string text() const { return stream_ ? stream_->str() : std::string(); }

private:
    std::optional<std::ostringstream> stream_;
};

// The result form, written from its description rather than from the engine's code: a whole
// number of the 32-bit range with its point, right-aligned in 19 columns; anything else "%g".
// Into a buffer, as a string of 19 characters would be allocated after every key.
void writeResultForm(char (&text)[64], double value) {
    const bool whole =
        value == std::trunc(value) && value >= -2147483648.0 && value <= 2147483647.0;
    std::snprintf(text, sizeof text, whole ? "%#19.0f" : "%g", value);
}

}  // namespace

bool isMessage(const std::string& text) {
    return text == kInfinityMessage || text == kNotDefinedMessage;
}

std::string brokenInvariants(const CalculatorState& s) {
    Report broken;
    if (!(0 <= s.decimalDigits && s.decimalDigits <= s.digitCount && s.digitCount <= 12)) {
        broken.add() << "digit counts " << s.decimalDigits << "/" << s.digitCount << "; ";
    }
    for (int k = 0; k < kEntryDigits; ++k) {
        if (!std::isfinite(s.entryHistory[k]) || (k >= s.digitCount && s.entryHistory[k] != 0.0)) {
            broken.add() << "entryHistory[" << k << "] = " << s.entryHistory[k] << "; ";
        }
    }
    if (!isFlag(s.decimalMode) || !isFlag(s.entryPushed) || !isFlag(s.openParenPending)) {
        broken.add() << "a flag is neither 0 nor 1; ";
    }
    if (s.closeParenPending != 0) {
        broken.add() << "closeParenPending outlived its key; ";
    }
    if (s.farewellPending != 1) {
        broken.add() << "farewellPending changed; ";
    }
    if (s.entryPushed == 0) {
        const double entry = s.digitCount > 0 ? s.entryHistory[s.digitCount - 1] : 0.0;
        if (s.displayValue != entry || s.displayPrecision != s.decimalDigits) {
            broken.add() << "typing, but the display value or precision is not the entry's; ";
        }
    } else if (s.digitCount != 0 || s.stackDepth < 1 || s.stackDepth > kStackCapacity ||
               s.displayValue != s.operands[s.stackDepth - 1]) {
        broken.add()
            << "pushed, but the display value is not the top operand of an entry-free state; ";
    }
    if (s.stackDepth < 0 || s.stackDepth > kStackCapacity) {
        broken.add() << "stackDepth " << s.stackDepth << "; ";
    }
    for (int k = 0; k < kStackCapacity; ++k) {
        if (!std::isfinite(s.operands[k]) || (k >= s.stackDepth && s.operands[k] != 0.0)) {
            broken.add() << "operands[" << k << "] = " << s.operands[k] << "; ";
        }
        if (s.operators[k] < 0 || s.operators[k] > 5) {
            broken.add() << "operators[" << k << "] = " << s.operators[k] << "; ";
        }
    }
    if (s.pendingOperator < 0 || s.pendingOperator > 5 || s.unaryCode < 0 || s.unaryCode > 3) {
        broken.add() << "pending operator " << s.pendingOperator << ", unary code " << s.unaryCode
                     << "; ";
    }
    if (!std::isfinite(s.displayValue) || !std::isfinite(s.memoryValue)) {
        broken.add() << "a value that is not finite: " << s.displayValue << ", " << s.memoryValue
                     << "; ";
    }
    if (s.displayText.size() > kLongestText || s.memoryText.size() > kLongestText) {
        broken.add() << "a text longer than 19 characters; ";
    }
    if (spellsNonFinite(s.displayText) || spellsNonFinite(s.memoryText)) {
        broken.add() << "a text that spells a non-finite value; ";
    }
    char memoryForm[64];
    writeResultForm(memoryForm, s.memoryValue);
    if (s.memoryText != memoryForm) {
        broken.add() << "memoryText is not the register's value in the result form; ";
    }
    return broken.text();
}

std::string linesDisagreement(const CalculatorState& state, const std::string& display,
                              const std::string& memory) {
    const bool displayAgrees =
        display == state.displayText || (state.displayText.empty() && isMessage(display));
    Report disagreement;
    if (!displayAgrees) {
        disagreement.add() << "display line \"" << display << "\", displayText \""
                           << state.displayText << "\"; ";
    }
    if (memory != state.memoryText) {
        disagreement.add() << "memory line \"" << memory << "\", memoryText \"" << state.memoryText
                           << "\"; ";
    }
    return disagreement.text();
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

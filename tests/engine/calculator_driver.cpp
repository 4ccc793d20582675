/*
 * Drives a calculator state with key names written as text, so that a test can press "2 + 3 =" and
 * then read the lines. Keys go one at a time to the state's methods, and the output keeps the
 * texts that the state hands over. pressAll also checks the state and the lines after each key;
 * press does not.
 */
#include "tests/engine/calculator_driver.h"

#include <sstream>

#include "tests/support/state_checks.h"

namespace tallix::test {

// Pads on the left to 19 characters, so "0." gets 17 spaces. A longer text comes back whole;
// without the size test the unsigned subtraction would wrap.
std::string padded(std::string_view visible) {
    constexpr std::size_t kWidth = 19;
    const std::size_t pad = visible.size() < kWidth ? kWidth - visible.size() : 0;
    return std::string(pad, ' ') + std::string(visible);
}

Calculator::Calculator() {
    // The window's start: both lines show zero.
    state.clearAll();
    state.memoryValue = 0.0;
    // clearAll sends no text itself, so the start and the C key both refresh after it. The
    // recorded texts therefore begin with one "0.".
    state.refreshDisplay();
    state.refreshMemory();
}

void Calculator::pressOne(std::string_view key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        state.enterDigit(key[0] - '0');
    } else if (key == ".") {
        state.enterDecimalPoint();
    } else if (key == "+") {
        state.enterOperator(OperatorCode::Plus);
    } else if (key == "-") {
        state.enterOperator(OperatorCode::Minus);
    } else if (key == "*") {
        state.enterOperator(OperatorCode::Times);
    } else if (key == "/") {
        state.enterOperator(OperatorCode::Divide);
    } else if (key == "^") {
        state.enterOperator(OperatorCode::Power);
    } else if (key == "(") {
        state.openParenthesis();
    } else if (key == ")") {
        state.closeParenthesis();
    } else if (key == "=") {
        state.evaluate();
    } else if (key == "C") {
        state.clearAll();
        state.refreshDisplay();
    } else if (key == "CE") {
        state.clearEntry();
    } else if (key == "BS") {
        state.backspace();
    } else if (key == "MC") {
        state.clearMemory();
    } else if (key == "MR") {
        state.recallMemory();
    } else if (key == "M+") {
        state.addToMemory();
    } else if (key == "M-") {
        state.subtractFromMemory();
    } else if (key == "+/-") {
        state.applyUnary(UnaryCode::SignChange);
    } else if (key == "1/x") {
        state.applyUnary(UnaryCode::Reciprocal);
    } else if (key == "sqrt") {
        state.applyUnary(UnaryCode::SquareRoot);
    } else {
        // An unknown token fails the test but leaves the state untouched, and the keys after it
        // still run.
        ADD_FAILURE() << "unknown key token '" << key << "'";
    }
}

namespace {

bool isTypedNumber(std::string_view token) {
    // A single character needs no splitting. "12.5" is split into four keys, while "+/-" stays
    // whole.
    return token.size() > 1 && token.find_first_not_of("0123456789.") == token.npos;
}

}  // namespace

void Calculator::press(std::string_view key) {
    if (!isTypedNumber(key)) {
        pressOne(key);
        return;
    }
    for (std::size_t k = 0; k < key.size(); ++k) {
        pressOne(key.substr(k, 1));
    }
}

void Calculator::pressAll(std::string_view keys) {
    std::istringstream tokens{std::string(keys)};
    std::string token;
    int position = 0;
    while (tokens >> token) {
        const std::size_t presses = isTypedNumber(token) ? token.size() : 1;
        for (std::size_t k = 0; k < presses; ++k) {
            const std::string key = presses == 1 ? token : token.substr(k, 1);
            // Counts keys, not tokens: in "12 +" the plus is key 3.
            ++position;
            pressOne(key);
            EXPECT_TRUE(invariantsHold(state))
                << "after key " << position << " ('" << key << "') of \"" << keys << '"';
            EXPECT_TRUE(linesAgree(state, output))
                << "after key " << position << " ('" << key << "') of \"" << keys << '"';
        }
    }
}

const std::string& Calculator::displayLine() const {
    return output.displayLine;
}

const std::string& Calculator::memoryLine() const {
    return output.memoryLine;
}

}  // namespace tallix::test

#pragma once

#include <string>
#include <vector>

#include "tests/support/recording_output.h"

namespace tallix::test {

// At least one case per keypad key: a sequence of key tokens (tests/support/keypad_keys.h) that
// uses the key once and whose outcome shows that it ran its own operation, and in most cases that
// it ran exactly once (a digit, M+, M-, square root, reciprocal, sign change or backspace run
// twice ends elsewhere).
struct KeypadCase {
    std::string name;
    std::string key;  // the key under test
    std::string keys;
    std::string display;
    std::string memory = padded("0.");
};

inline const std::vector<KeypadCase>& keypadCases() {
    static const std::vector<KeypadCase> cases = {
        {"ClearAll", "C", "2 + 3 C 4 =", padded("4.")},
        // "C" is the one key of two engine steps: without its refresh the message would stay.
        {"ClearAllAfterError", "C", "5 / 0 = C", padded("0.")},
        {"ClearEntryAfterError", "CE", "5 / 0 = CE", padded("0.")},
        {"ClearEntry", "CE", "2 + 3 CE 4 =", padded("6.")},
        {"Backspace", "BS", "123 BS", padded("12.")},
        {"OpenParenthesis", "(", "2 * ( 3 + 4 ) =", padded("14.")},
        {"CloseParenthesis", ")", "2 + 3 ) 4 =", padded("9.")},
        {"MemoryClear", "MC", "5 M+ MC", padded("5."), padded("0.")},
        {"MemoryRecall", "MR", "5 M+ C 2 + MR =", padded("7."), padded("5.")},
        {"MemoryAdd", "M+", "5 M+", padded("5."), padded("5.")},
        {"MemorySubtract", "M-", "5 M-", padded("5."), padded("-5.")},
        {"SquareRoot", "sqrt", "16 sqrt", padded("4.")},
        {"Digit7", "7", "7", padded("7.")},
        {"Digit8", "8", "8", padded("8.")},
        {"Digit9", "9", "9", padded("9.")},
        {"Power", "^", "2 ^ 3 =", padded("8.")},
        {"Reciprocal", "1/x", "4 1/x", "0.25"},
        {"Digit4", "4", "4", padded("4.")},
        {"Digit5", "5", "5", padded("5.")},
        {"Digit6", "6", "6", padded("6.")},
        {"Times", "*", "2 + 3 * 4 =", padded("20.")},
        {"Divide", "/", "8 / 2 =", padded("4.")},
        {"Digit1", "1", "1", padded("1.")},
        {"Digit2", "2", "2", padded("2.")},
        {"Digit3", "3", "3", padded("3.")},
        {"Plus", "+", "2 + 3 =", padded("5.")},
        {"Minus", "-", "2 - 3 =", padded("-1.")},
        {"Digit0", "0", "10", padded("10.")},
        {"DecimalPoint", ".", "1.5", padded("1.5")},
        {"Equals", "=", "7 - 2 =", padded("5.")},
        {"SignChange", "+/-", "5 +/-", padded("-5.")},
    };
    return cases;
}

}  // namespace tallix::test

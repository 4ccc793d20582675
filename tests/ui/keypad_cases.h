#pragma once

#include <string>
#include <vector>

namespace tallix::test {

// The texts of the two lines as the engine writes them: numbers in fixed form are padded on the
// left to 19 characters, results in "%g" form are not.
inline std::string fixed(const std::string& text) {
    return std::string(text.size() < 19 ? 19 - text.size() : 0, ' ') + text;
}

// The keypad identifiers by face, so that the cases read like key sequences.
enum Key : unsigned long {
    kClear = 1000,
    kClearEntry = 1002,
    kBackspace = 1003,
    kOpen = 1004,
    kClose = 1005,
    kMemoryClear = 1006,
    kMemoryRecall = 1007,
    kMemoryAdd = 1008,
    kMemorySubtract = 1009,
    kSquareRoot = 1010,
    k7 = 1011,
    k8 = 1012,
    k9 = 1013,
    kPower = 1014,
    kReciprocal = 1015,
    k4 = 1016,
    k5 = 1017,
    k6 = 1018,
    kTimes = 1019,
    kDivide = 1020,
    k1 = 1021,
    k2 = 1022,
    k3 = 1023,
    kPlus = 1024,
    kMinus = 1025,
    k0 = 1026,
    kPoint = 1027,
    kEquals = 1028,
    kSignChange = 1029,
};

// At least one case per keypad key: a sequence that uses the key once and whose outcome shows that
// it ran its own operation, and in most cases that it ran exactly once (a digit, M+, M-, square
// root, reciprocal, sign change or backspace run twice ends elsewhere).
struct KeypadCase {
    std::string name;
    unsigned long key;  // the key under test
    std::vector<unsigned long> keys;
    std::string display;
    std::string memory = fixed("0.");
};

inline const std::vector<KeypadCase>& keypadCases() {
    static const std::vector<KeypadCase> cases = {
        {"ClearAll", kClear, {k2, kPlus, k3, kClear, k4, kEquals}, fixed("4.")},
        // "C" is the one key of two engine steps: without its refresh the message would stay.
        {"ClearAllAfterError", kClear, {k5, kDivide, k0, kEquals, kClear}, fixed("0.")},
        {"ClearEntryAfterError", kClearEntry, {k5, kDivide, k0, kEquals, kClearEntry}, fixed("0.")},
        {"ClearEntry", kClearEntry, {k2, kPlus, k3, kClearEntry, k4, kEquals}, fixed("6.")},
        {"Backspace", kBackspace, {k1, k2, k3, kBackspace}, fixed("12.")},
        {"OpenParenthesis",
         kOpen,
         {k2, kTimes, kOpen, k3, kPlus, k4, kClose, kEquals},
         fixed("14.")},
        {"CloseParenthesis", kClose, {k2, kPlus, k3, kClose, k4, kEquals}, fixed("9.")},
        {"MemoryClear", kMemoryClear, {k5, kMemoryAdd, kMemoryClear}, fixed("5."), fixed("0.")},
        {"MemoryRecall",
         kMemoryRecall,
         {k5, kMemoryAdd, kClear, k2, kPlus, kMemoryRecall, kEquals},
         fixed("7."),
         fixed("5.")},
        {"MemoryAdd", kMemoryAdd, {k5, kMemoryAdd}, fixed("5."), fixed("5.")},
        {"MemorySubtract", kMemorySubtract, {k5, kMemorySubtract}, fixed("5."), fixed("-5.")},
        {"SquareRoot", kSquareRoot, {k1, k6, kSquareRoot}, fixed("4.")},
        {"Digit7", k7, {k7}, fixed("7.")},
        {"Digit8", k8, {k8}, fixed("8.")},
        {"Digit9", k9, {k9}, fixed("9.")},
        {"Power", kPower, {k2, kPower, k3, kEquals}, fixed("8.")},
        {"Reciprocal", kReciprocal, {k4, kReciprocal}, "0.25"},
        {"Digit4", k4, {k4}, fixed("4.")},
        {"Digit5", k5, {k5}, fixed("5.")},
        {"Digit6", k6, {k6}, fixed("6.")},
        {"Times", kTimes, {k2, kPlus, k3, kTimes, k4, kEquals}, fixed("20.")},
        {"Divide", kDivide, {k8, kDivide, k2, kEquals}, fixed("4.")},
        {"Digit1", k1, {k1}, fixed("1.")},
        {"Digit2", k2, {k2}, fixed("2.")},
        {"Digit3", k3, {k3}, fixed("3.")},
        {"Plus", kPlus, {k2, kPlus, k3, kEquals}, fixed("5.")},
        {"Minus", kMinus, {k2, kMinus, k3, kEquals}, fixed("-1.")},
        {"Digit0", k0, {k1, k0}, fixed("10.")},
        {"DecimalPoint", kPoint, {k1, kPoint, k5}, fixed("1.5")},
        {"Equals", kEquals, {k7, kMinus, k2, kEquals}, fixed("5.")},
        {"SignChange", kSignChange, {k5, kSignChange}, fixed("-5.")},
    };
    return cases;
}

}  // namespace tallix::test

/*
 * Checks the memory register: what changes it, what it survives and how it returns to a
 * calculation. M+ and M- take the current value without ending the entry, whereas MR puts the
 * register on the stack as an operand. The table compares both lines after each sequence, and the
 * single tests look at the state behind them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/calculator_driver.h"

namespace tallix::test {
namespace {

struct MemoryCase {
    std::string name;
    std::string keys;
    std::string display;
    std::string memory;
    friend void PrintTo(const MemoryCase& row, std::ostream* out) {
        *out << row.name << " (" << row.keys << ")";
    }
};

class MemorySequence : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemorySequence, ShowsTheExpectedLines) {
    Calculator calculator;
    calculator.pressAll(GetParam().keys);
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
    EXPECT_EQ(calculator.memoryLine(), GetParam().memory);
}

// Because M+ does not end the entry, 9 M+ 1 / 0 divides 91, not 1. MR drops a number still being
// typed: 2 + 7 MR = is 2 + 9. After a message the current value is 0, so M+ leaves the register at
// 7. A result of 1e-310 shows as 0. but is added unrounded, as the memory line reveals.
INSTANTIATE_TEST_SUITE_P(
    Register, MemorySequence,
    ::testing::ValuesIn(std::vector<MemoryCase>{
        {"Start", "", padded("0."), padded("0.")},
        {"AddFraction", "2.5 M+", padded("2.5"), "2.5"},
        {"AddUpToWhole", "2.5 M+ C 4.5 M+", padded("4.5"), padded("7.")},
        {"SubtractFromEmpty", "5 M-", padded("5."), padded("-5.")},
        {"AddDoesNotEndTheEntry", "5 M+ 6", padded("56."), padded("5.")},
        {"AddResultTwice", "2 + 3 = M+ M+", padded("5."), padded("10.")},
        {"RecallDropsTypedNumber", "9 M+ C 2 + 7 MR =", padded("11."), padded("9.")},
        {"RecallAsRightOperand", "4 M+ C 3 * MR =", padded("12."), padded("4.")},
        {"RecallTwiceThenEquals", "9 M+ C MR MR =", padded("9."), padded("9.")},
        {"RecallEmpty", "7 + MR", padded("0."), padded("0.")},
        {"RecallFraction", "2.5 M+ C MR", "2.5", "2.5"},
        {"ClearAllKeepsRegister", "9 M+ 1 + 2 C", padded("0."), padded("9.")},
        {"ClearMemory", "9 M+ MC", padded("9."), padded("0.")},
        {"SurvivesInfinity", "9 M+ 1 / 0 =", "Infinity!!!", padded("9.")},
        {"SurvivesNotDefined", "9 M+ C 4 +/- sqrt", "Not Defined!!!", padded("9.")},
        {"AddZeroAfterMessage", "7 M+ 1 / 0 = M+", "Infinity!!!", padded("7.")},
        {"TinyValueNotFlushed", "10 ^ 310 +/- = M+", padded("0."), "1e-310"},
        {"LargeWholeInGeneralForm", "2147483648 M+", padded("2147483648."), "2.14748e+09"}}),
    RowName{});

TEST(Memory, RecallTwiceLeavesTwoOperandsWithoutOperator) {
    Calculator calculator;
    calculator.pressAll("9 M+ C MR MR");
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.stackDepth, 2);
    EXPECT_EQ(s.operands[0], 9.0);
    EXPECT_EQ(s.operands[1], 9.0);
    // Zero marks a slot without an operator.
    EXPECT_EQ(s.operators[0], 0);
}

TEST(Memory, AddTouchesNothingButTheRegister) {
    Calculator calculator;
    calculator.pressAll("2 + 1.5");
    // A copy, so the values to compare with stay as they were before M+.
    const CalculatorState before = calculator.state;
    calculator.output.forget();
    calculator.pressAll("M+");
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.memoryValue, 1.5);
    EXPECT_EQ(s.displayValue, before.displayValue);
    EXPECT_EQ(s.digitCount, before.digitCount);
    EXPECT_EQ(s.decimalDigits, before.decimalDigits);
    EXPECT_EQ(s.stackDepth, before.stackDepth);
    EXPECT_EQ(s.entryPushed, before.entryPushed);
    EXPECT_TRUE(calculator.output.displayTexts.empty());
}

}  // namespace
}  // namespace tallix::test

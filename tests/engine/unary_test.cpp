/*
 * Checks square root, reciprocal and sign change. A number still being typed is pushed before the
 * function result takes its place; otherwise the function replaces the top of the stack, and
 * waiting operators stay as they are. The table compares the display line, and the single tests
 * look at the stack or set a value directly.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/support/calculator_driver.h"

namespace tallix::test {
namespace {

class UnarySequence : public ::testing::TestWithParam<KeyCase> {};

TEST_P(UnarySequence, ShowsTheExpectedText) {
    Calculator calculator;
    calculator.pressAll(GetParam().keys);
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
}

// In 9 + sqrt 1 = the root replaces the 9 while + keeps waiting, so the result is 3 + 1 = 4. In 5
// +/- 3 = no operator joins -5 and 3, so the 3 replaces it. After a message the value is 0: its
// root and its negation show 0., but its reciprocal gives the message again.
INSTANTIATE_TEST_SUITE_P(Functions, UnarySequence,
                         ::testing::ValuesIn(std::vector<KeyCase>{
                             {"SquareRootWhole", "9 sqrt", padded("3.")},
                             {"SquareRootFraction", "2 sqrt", "1.41421"},
                             {"SquareRootOfZero", "0 sqrt", padded("0.")},
                             {"SquareRootOfNegative", "4 +/- sqrt", "Not Defined!!!"},
                             {"ReciprocalOfZero", "0 1/x", "Infinity!!!"},
                             {"Reciprocal", "4 1/x", "0.25"},
                             {"SignChangeOfZeroShowsNoMinus", "0 +/-", padded("0.")},
                             {"SignChangeOfRightOperand", "2 + 3 +/- =", padded("-1.")},
                             {"SignChangeThenOperator", "5 +/- + 3 =", padded("-2.")},
                             {"TypedNumberReplacesFunctionResult", "5 +/- 3 =", padded("3.")},
                             {"FunctionAfterOperatorReplacesLeftOperand",
                              "9 + sqrt 1 =", padded("4.")},
                             {"ReciprocalOfResult", "2 + 3 = 1/x", "0.2"},
                             {"ReciprocalOfResultThenOperator", "2 + 3 = 1/x * 10 =", padded("2.")},
                             {"SignChangeTwiceRestores", "2 + 3 = +/- +/-", padded("5.")},
                             {"ReciprocalTwice", "4 1/x 1/x", padded("4.")},
                             {"SquareRootTwiceIsFourthRoot", "16 sqrt sqrt", padded("2.")},
                             {"SquareRootAfterMessage", "0 1/x sqrt", padded("0.")},
                             {"SignChangeAfterMessage", "0 1/x +/-", padded("0.")},
                             {"ReciprocalAfterMessage", "0 1/x 1/x", "Infinity!!!"}}),
                         RowName{});

// The root applies to the 9 alone and does not reduce 2 + 9, so two operands remain.
TEST(Unary, OnTypedNumberPushesIt) {
    Calculator calculator;
    calculator.pressAll("2 + 9 sqrt");
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.stackDepth, 2);
    EXPECT_EQ(s.operands[1], 3.0);
    EXPECT_EQ(s.entryPushed, 1);
    EXPECT_EQ(s.digitCount, 0);
    EXPECT_EQ(s.unaryCode, static_cast<int>(UnaryCode::SquareRoot));
}

// No number follows the parenthesis, so the root falls on the 9 below it. The + and the pending
// parenthesis must both survive for the next number.
TEST(Unary, OnStackedValueReplacesTopAndKeepsOperatorsAndParenthesis) {
    Calculator calculator;
    calculator.pressAll("9 + (");
    calculator.pressAll("sqrt");
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.stackDepth, 1);
    EXPECT_EQ(s.operands[0], 3.0);
    EXPECT_EQ(s.operators[0], static_cast<int>(OperatorCode::Plus));
    EXPECT_EQ(s.pendingOperator, static_cast<int>(OperatorCode::Plus));
    EXPECT_EQ(s.openParenPending, 1);
}

TEST(Unary, NotANumberHasNoSquareRoot) {
    Calculator calculator;
    // Set directly, without any key. Comparisons with a NaN are false, so a test for values below
    // zero would not catch this one.
    calculator.state.displayValue = std::numeric_limits<double>::quiet_NaN();
    calculator.state.applyUnary(UnaryCode::SquareRoot);
    EXPECT_EQ(calculator.displayLine(), "Not Defined!!!");
    EXPECT_EQ(calculator.state.displayValue, 0.0);
}

}  // namespace
}  // namespace tallix::test

/*
 * Checks the order in which waiting operators reduce the operand stack. Operators have no
 * precedence: each one first reduces what stands before it, unless an opening parenthesis holds
 * that back until a closing one or equals. The tables compare the final display line, and the
 * single tests look at the operands and operator slots that the display cannot show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/calculator_driver.h"

namespace tallix::test {
namespace {

class EvaluationSequence : public ::testing::TestWithParam<KeyCase> {};

TEST_P(EvaluationSequence, ShowsTheExpectedText) {
    Calculator calculator;
    calculator.pressAll(GetParam().keys);
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
}

// In 2 + 3 * 4 the * first reduces 2 + 3 to 5, which gives 20. After 2 + 3 = 4 no operator joins 5
// and 4, so = keeps the newer 4. Whole results are shown in full up to 2147483647; one more
// switches to six significant digits.
INSTANTIATE_TEST_SUITE_P(LeftToRight, EvaluationSequence,
                         ::testing::ValuesIn(std::vector<KeyCase>{
                             {"NoPrecedence", "2 + 3 * 4 =", padded("20.")},
                             {"MinusFromTheLeft", "10 - 4 - 3 =", padded("3.")},
                             {"OperatorShowsOneReduction", "2 + 3 *", padded("5.")},
                             {"EqualsAfterOperatorKeepsItWaiting", "2 + =", padded("2.")},
                             {"OperatorWaitsThroughEquals", "2 + = 3 =", padded("5.")},
                             {"LaterOperatorReplacesEarlier", "2 + * 3 =", padded("6.")},
                             {"NumberAfterResultReplacesIt", "2 + 3 = 4 =", padded("4.")},
                             {"NumberAfterResultThenOperator", "2 + 3 = 4 + 1 =", padded("5.")},
                             {"OperatorContinuesFromResult", "2 + 3 = + 1 =", padded("6.")},
                             {"EqualsAtStartShowsZero", "=", padded("0.")},
                             {"WholeQuotient", "6 / 3 =", padded("2.")},
                             {"Third", "1 / 3 =", "0.333333"},
                             {"LargestWholeResult", "2147483647 + 0 =", padded("2147483647.")},
                             {"WholeResultBeyondInt32", "2147483647 + 1 =", "2.14748e+09"},
                             {"PowerWhole", "2 ^ 10 =", padded("1024.")},
                             {"PowerOfDecimal", "1.5 ^ 2 =", "2.25"},
                             {"PowerFractional", "2 ^ 0.5 =", "1.41421"},
                             {"PowerOfZeroToZero", "0 ^ 0 =", padded("1.")},
                             {"UnderflowIsAValue", "10 ^ 310 +/- =", padded("0.")},
                             {"UnderflowToZero", "10 ^ 400 +/- =", padded("0.")}}),
                         RowName{});

// A closing parenthesis reduces but leaves the operator below waiting: 2 + 3 ) 4 = is 5 + 4. In 2
// - ( ( 3 + 4 ) * 5 ) the inner close gives 7, then * reduces 2 - 7 to -5, and the result is -25.
// Equals works from the inside out: 4 * 5 = 20, 3 + 20 = 23, 2 * 23 = 46.
INSTANTIATE_TEST_SUITE_P(
    Parentheses, EvaluationSequence,
    ::testing::ValuesIn(std::vector<KeyCase>{
        {"Times", "2 * ( 3 + 4 ) =", padded("14.")},
        {"Minus", "2 - ( 3 + 4 ) =", padded("-5.")},
        {"EqualsClosesParenthesis", "2 * ( 3 + 4 =", padded("14.")},
        {"IgnoredAtStart", "( 2 + 3 ) * 4 =", padded("20.")},
        {"IgnoredWhileTyping", "2 + 3 ( * 4 =", padded("20.")},
        {"InnerCloseThenOuterOperator", "2 - ( ( 3 + 4 ) * 5 ) =", padded("-25.")},
        {"CloseShowsReduction", "2 + 3 )", padded("5.")},
        {"CloseKeepsOperatorBelow", "2 + 3 ) 4 =", padded("9.")},
        {"CloseRecordsNoOperator", "2 + 3 = 4 ) 6 =", padded("6.")},
        {"CloseAfterOperatorActsLikeIt", "2 + ( 3 * ) 4 =", padded("20.")},
        {"TwoLevelsClosed", "1 + ( 2 * ( 3 + 4 ) ) =", padded("15.")},
        {"EqualsReducesInnermostFirst", "2 * ( 3 + ( 4 * 5 =", padded("46.")}}),
    RowName{});

// The parenthesis keeps * from reducing 2 + 3, so both operators wait, each in the slot of its
// left operand. The pending parenthesis is used up by then.
TEST(Evaluation, OperatorWithoutReductionRecordsItself) {
    Calculator calculator;
    calculator.pressAll("2 + ( 3 *");
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.stackDepth, 2);
    EXPECT_EQ(s.operands[0], 2.0);
    EXPECT_EQ(s.operands[1], 3.0);
    EXPECT_EQ(s.operators[0], static_cast<int>(OperatorCode::Plus));
    EXPECT_EQ(s.operators[1], static_cast<int>(OperatorCode::Times));
    EXPECT_EQ(s.openParenPending, 0);
}

TEST(Evaluation, EqualsLeavesOneOperandAndTheWaitingOperator) {
    Calculator calculator;
    calculator.pressAll("2 * ( 3 + 4 =");
    const CalculatorState& s = calculator.state;
    EXPECT_EQ(s.stackDepth, 1);
    EXPECT_EQ(s.operands[0], 14.0);
    EXPECT_EQ(s.operators[0], 0);
    EXPECT_EQ(s.operators[1], 0);
    // Still the last operator pressed, although its slot has been emptied.
    EXPECT_EQ(s.pendingOperator, static_cast<int>(OperatorCode::Plus));

    // With a single operand there is nothing to reduce, so = leaves the + waiting.
    calculator.pressAll("+ =");
    EXPECT_EQ(calculator.state.operators[0], static_cast<int>(OperatorCode::Plus));
}

// Each MR pushes an operand without an operator, so the stack is 5, 9, 9. Equals keeps the top one
// and zeroes the freed slots.
TEST(Evaluation, NoOperatorBetweenOperandsKeepsTheTop) {
    Calculator calculator;
    calculator.pressAll("9 M+ C 2 + 3 = MR MR");
    ASSERT_EQ(calculator.state.stackDepth, 3);
    calculator.pressAll("=");
    EXPECT_EQ(calculator.displayLine(), padded("9."));
    EXPECT_EQ(calculator.state.stackDepth, 1);
    EXPECT_EQ(calculator.state.operands[1], 0.0);
    EXPECT_EQ(calculator.state.operands[2], 0.0);
}

}  // namespace
}  // namespace tallix::test

/*
 * Fills the operand stack through key presses and checks what further keys then do. A key that
 * needs a free slot must leave the state and the lines as they were, while a key that reduces,
 * replaces or only edits must still work. For refused keys, the texts that describe gives before
 * and after are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/calculator_driver.h"
#include "tests/support/state_checks.h"

namespace tallix::test {
namespace {

// Ten operands of 1 with a plus after each: every opening parenthesis defers one reduction.
std::string fillStack() {
    // The first operand has no parenthesis, so the loop starts at 1 and adds kStackCapacity - 1
    // more. The last plus is left waiting for its right operand.
    std::string keys = "1 +";
    for (int k = 1; k < kStackCapacity; ++k) {
        keys += " ( 1 +";
    }
    return keys;
}

struct IgnoredCase {
    std::string name;
    std::string before;
    std::string key;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the row's
    // bytes.
    friend void PrintTo(const IgnoredCase& row, std::ostream* out) { *out << row.name; }
};

class FullStack : public ::testing::TestWithParam<IgnoredCase> {};

// A key that would push an eleventh operand is ignored as a whole: no field changes, no line
// changes, even where the key would otherwise have ended in a message.
TEST_P(FullStack, IgnoresKeyThatWouldPush) {
    Calculator calculator;
    calculator.pressAll(fillStack() + " " + GetParam().before);
    // A number typed in `before` is not on the stack yet, so the depth is exactly full and the key
    // under test has to push first.
    ASSERT_EQ(calculator.state.stackDepth, kStackCapacity);
    const std::string before = describe(calculator.state);
    // Drops the texts recorded so far, so that the lists checked below hold just what the key
    // sends.
    calculator.output.forget();

    calculator.pressAll(GetParam().key);

    EXPECT_EQ(describe(calculator.state), before);
    EXPECT_TRUE(calculator.output.displayTexts.empty());
    EXPECT_TRUE(calculator.output.memoryTexts.empty());

    // The refused key must not leave the calculator stuck: after C an ordinary sum works and
    // leaves one operand.
    calculator.pressAll("C 2 + 3 =");
    EXPECT_EQ(calculator.displayLine(), padded("5."));
    EXPECT_EQ(calculator.state.stackDepth, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, FullStack,
                         ::testing::ValuesIn(std::vector<IgnoredCase>{
                             {"OperatorOnTypedNumber", "( 7", "*"},
                             {"ClosingParenthesisOnTypedNumber", "7", ")"},
                             {"EqualsOnTypedNumber", "7", "="},
                             {"RecallAfterOperator", "", "MR"},
                             {"RecallWhileTyping", "7", "MR"},
                             {"SignChangeOfTypedNumber", "7", "+/-"},
                             {"SquareRootOfTypedNumber", "9", "sqrt"},
                             {"ReciprocalOfTypedZero", "0", "1/x"},
                             {"FunctionAfterClearEntry", "7 CE", "sqrt"}}),
                         RowName{});

TEST(FullStack, RecallIgnoredAfterTenRecalls) {
    Calculator calculator;
    calculator.pressAll("4 M+ C");
    // Recalls with no operator between them take one slot each, so this fills the stack without
    // any parenthesis.
    for (int k = 0; k < kStackCapacity; ++k) {
        calculator.pressAll("MR");
    }
    ASSERT_EQ(calculator.state.stackDepth, kStackCapacity);
    const std::string before = describe(calculator.state);
    calculator.output.forget();
    calculator.pressAll("MR");
    EXPECT_EQ(describe(calculator.state), before);
    EXPECT_TRUE(calculator.output.displayTexts.empty());
}

TEST(FullStack, DirectPushChangesNothing) {
    Calculator calculator;
    calculator.pressAll(fillStack() + " 7");
    const std::string before = describe(calculator.state);
    // No key handler stands in between here, so pushEntry itself has to refuse.
    calculator.state.pushEntry();
    EXPECT_EQ(describe(calculator.state), before);
}

// Keys that do not push keep working on a full stack.
class FullStackWorking : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FullStackWorking, ShowsTheExpectedText) {
    Calculator calculator;
    calculator.pressAll(fillStack() + " " + GetParam().keys);
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
}

// The stack holds ten 1s. An operator or a closing parenthesis reduces the top pair to 2, and "* 3
// =" then gives eight 1s plus 2 * 3, which is 14. The sign change makes the top -1, so the sum is
// 9 - 1 = 8. CE gives up the top 1 and 5 takes its place: 9 + 5 = 14.
INSTANTIATE_TEST_SUITE_P(Keys, FullStackWorking,
                         ::testing::ValuesIn(std::vector<KeyCase>{
                             {"EqualsOnStackedValue", "=", padded("10.")},
                             {"OperatorReducesTopPair", "*", padded("2.")},
                             {"OperatorThenNumber", "* 3 =", padded("14.")},
                             {"ClosingParenthesisReduces", ")", padded("2.")},
                             {"FunctionReplacesTop", "+/- =", padded("8.")},
                             {"TypingAndBackspace", "12 BS", padded("1.")},
                             {"ClearEntryMakesRoom", "CE 5 + =", padded("14.")}}),
                         RowName{});

}  // namespace
}  // namespace tallix::test

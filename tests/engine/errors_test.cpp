/*
 * Checks that a calculation without a finite or real result ends in a message, and what is left
 * behind. ErrorSequence and MemoryOverflow compare the whole state, as text from describe(), with
 * a newly cleared state that has been given the same memory fields. AfterMessage goes one step
 * further and checks which keys replace the message and which leave it on show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/calculator_driver.h"
#include "tests/support/state_checks.h"

namespace tallix::test {
namespace {

// The state a message must leave: everything as clearAll leaves it, the register untouched.
std::string clearedKeepingMemory(const CalculatorState& shown) {
    // A state needs an output to be built on; nothing reads what this one records.
    RecordingOutput unused;
    CalculatorState expected(unused);
    expected.clearAll();
    // These three fields are copied from the state under test, so the comparison can never fail on
    // them. The callers therefore check the memory value themselves.
    expected.lastDigit = shown.lastDigit;
    expected.memoryValue = shown.memoryValue;
    expected.memoryText = shown.memoryText;
    return describe(expected);
}

struct ErrorCase {
    std::string name;
    std::string keys;
    // A view does not own its text, so rows must point to strings that outlive them, as the
    // message constants do.
    std::string_view message;
    // GoogleTest finds this friend through argument-dependent lookup and prints a failing row with
    // it.
    friend void PrintTo(const ErrorCase& row, std::ostream* out) {
        *out << row.name << " (" << row.keys << ")";
    }
};

class ErrorSequence : public ::testing::TestWithParam<ErrorCase> {};

// Every computation without a finite value ends in a message; the pending calculation is lost,
// the register survives.
TEST_P(ErrorSequence, ShowsMessageAndClearsAllButMemory) {
    Calculator calculator;
    // Gives the register a value that could be lost, then clears the rest so that each row starts
    // from an empty calculation.
    calculator.pressAll("2.5 M+ C");
    calculator.output.forget();
    calculator.pressAll(GetParam().keys);
    ASSERT_FALSE(calculator.output.displayTexts.empty());
    EXPECT_EQ(calculator.displayLine(), GetParam().message);
    EXPECT_EQ(describe(calculator.state), clearedKeepingMemory(calculator.state));
    EXPECT_EQ(calculator.state.memoryValue, 2.5);
    EXPECT_TRUE(calculator.output.memoryTexts.empty());
    // The message goes to the output only; the state's own display text stays empty.
    EXPECT_TRUE(calculator.state.displayText.empty());
}

// In floating-point arithmetic 0 / 0 is not a number, as is the square root of -4, yet it must
// give the infinity message. A zero divisor therefore decides the text, whatever the numerator or
// the sign of the zero.
INSTANTIATE_TEST_SUITE_P(DivisionByZero, ErrorSequence,
                         ::testing::ValuesIn(std::vector<ErrorCase>{
                             {"AtEquals", "5 / 0 =", kInfinityMessage},
                             {"AtOperator", "5 / 0 +", kInfinityMessage},
                             {"AtClosingParenthesis", "5 / 0 )", kInfinityMessage},
                             {"InsideOpenParenthesisAtEquals", "7 + ( 5 / 0 =", kInfinityMessage},
                             {"ZeroByZero", "0 / 0 =", kInfinityMessage},
                             {"ByNegativeZero", "5 / 0 +/- =", kInfinityMessage},
                             {"ReciprocalOfZero", "0 1/x", kInfinityMessage},
                             {"ReciprocalOfNegativeZero", "0 +/- 1/x", kInfinityMessage}}),
                         RowName{});

// The largest double is about 1.8e308, so 1e308 + 1e308 overflows. The parentheses are needed
// because evaluation runs from the left: without them the second ^ would apply to the sum 10 ^ 308
// + 10. The reciprocal row overflows from the other end: 1e-310 is still a value, but 1 / 1e-310
// is not.
INSTANTIATE_TEST_SUITE_P(Overflow, ErrorSequence,
                         ::testing::ValuesIn(std::vector<ErrorCase>{
                             {"Sum", "10 ^ 308 + ( 10 ^ 308 ) =", kInfinityMessage},
                             {"Difference", "10 ^ 308 = +/- - ( 10 ^ 308 ) =", kInfinityMessage},
                             {"Product", "10 ^ 308 * 10 =", kInfinityMessage},
                             {"Quotient", "10 ^ 308 / 0.1 =", kInfinityMessage},
                             {"Power", "10 ^ 309 =", kInfinityMessage},
                             {"PowerAtOperator", "10 ^ 309 +", kInfinityMessage},
                             {"ZeroToNegativePower", "0 ^ 1 +/- =", kInfinityMessage},
                             {"ReciprocalOfSubnormal", "10 ^ 310 +/- = 1/x", kInfinityMessage}}),
                         RowName{});

INSTANTIATE_TEST_SUITE_P(NoRealValue, ErrorSequence,
                         ::testing::ValuesIn(std::vector<ErrorCase>{
                             {"SquareRootOfNegative", "4 +/- sqrt", kNotDefinedMessage},
                             {"SquareRootOfNegativeResult", "2 - 3 = sqrt", kNotDefinedMessage},
                             {"NegativeBaseFractionalPower", "2 +/- ^ 0.5 =", kNotDefinedMessage},
                             {"FractionalPowerAtOperator", "8 +/- ^ 0.5 *", kNotDefinedMessage}}),
                         RowName{});

// After a message the next refreshing key replaces it; other keys leave it on show.
class AfterMessage : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AfterMessage, ShowsTheExpectedText) {
    Calculator calculator;
    calculator.pressAll(GetParam().keys);
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
}

// The calculation is already empty when these keys arrive, so = shows 0 and + 3 = gives 3, with
// nothing left of 5 / 0.
INSTANTIATE_TEST_SUITE_P(Keys, AfterMessage,
                         ::testing::ValuesIn(std::vector<KeyCase>{
                             {"OperatorKeepsMessage", "5 / 0 = +", "Infinity!!!"},
                             {"PointKeepsMessage", "4 +/- sqrt .", "Not Defined!!!"},
                             {"ParenthesisKeepsMessage", "5 / 0 = (", "Infinity!!!"},
                             {"DigitStartsNewEntry", "5 / 0 = 7", padded("7.")},
                             {"EqualsShowsZero", "5 / 0 = =", padded("0.")},
                             {"ClearShowsZero", "4 +/- sqrt C", padded("0.")},
                             {"ClearEntryShowsZero", "4 +/- sqrt CE", padded("0.")},
                             {"NewCalculation", "5 / 0 = + 3 =", padded("3.")}}),
                         RowName{});

struct MemoryOverflowCase {
    std::string name;
    std::string keys;
    std::string memoryLine;
    friend void PrintTo(const MemoryOverflowCase& row, std::ostream* out) { *out << row.name; }
};

class MemoryOverflow : public ::testing::TestWithParam<MemoryOverflowCase> {};

// The register and its line stay as they were; the calculation is lost like after any message.
TEST_P(MemoryOverflow, KeepsRegisterAndShowsInfinity) {
    Calculator calculator;
    // The tested key is pressed once here to bring the register to 1e308 or -1e308. The second
    // press below would take it to twice that, past the range of a double.
    calculator.pressAll("10 ^ 308 = " + GetParam().keys);
    // Read back instead of written as a literal, so the check does not depend on how exactly the
    // power was computed.
    const double held = calculator.state.memoryValue;
    calculator.output.forget();
    calculator.pressAll(GetParam().keys);
    EXPECT_EQ(calculator.state.memoryValue, held);
    EXPECT_EQ(calculator.memoryLine(), GetParam().memoryLine);
    EXPECT_TRUE(calculator.output.memoryTexts.empty());
    EXPECT_EQ(calculator.output.displayTexts, std::vector<std::string>{"Infinity!!!"});
    EXPECT_EQ(describe(calculator.state), clearedKeepingMemory(calculator.state));
}

INSTANTIATE_TEST_SUITE_P(Keys, MemoryOverflow,
                         ::testing::ValuesIn(std::vector<MemoryOverflowCase>{
                             {"Add", "M+", "1e+308"}, {"Subtract", "M-", "-1e+308"}}),
                         RowName{});

}  // namespace
}  // namespace tallix::test

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/number_format.h"
#include "tests/engine/calculator_driver.h"

namespace tallix::testing {
namespace {

struct FormatCase {
    std::string name;
    int entryPushed;
    double value;
    int precision;
    std::string text;
    friend void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.name; }
};

class DisplayForm : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DisplayForm, WritesTheExactText) {
    RecordingOutput output;
    CalculatorState state(output);
    state.entryPushed = GetParam().entryPushed;
    state.displayValue = GetParam().value;
    state.displayPrecision = GetParam().precision;
    state.formatDisplay();
    EXPECT_EQ(state.displayText, GetParam().text);
    EXPECT_EQ(std::signbit(state.displayValue), std::signbit(GetParam().value));
    EXPECT_EQ(state.displayValue, GetParam().value) << "the display never changes the value";
    EXPECT_TRUE(output.displayTexts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Typing, DisplayForm,
    ::testing::Values(
        FormatCase{"Zero", 0, 0.0, 0, padded("0.")},
        FormatCase{"WholeKeepsPoint", 0, 12.0, 0, padded("12.")},
        FormatCase{"OneDecimal", 0, 12.5, 1, padded("12.5")},
        FormatCase{"TypedTrailingZero", 0, 12.5, 2, padded("12.50")},
        FormatCase{"ThreeDecimals", 0, 0.5, 3, padded("0.500")},
        FormatCase{"ElevenDecimals", 0, 0.12345678901, 11, padded("0.12345678901")},
        FormatCase{"TwelveDecimalsWriteEleven", 0, 0.123456789012, 12, padded("0.12345678901")},
        FormatCase{"NegativePrecisionWritesEleven", 0, 0.5, -1, padded("0.50000000000")},
        FormatCase{"TwelveDigits", 0, 999999999999.0, 0, padded("999999999999.")}),
    RowName{});

INSTANTIATE_TEST_SUITE_P(
    Result, DisplayForm,
    ::testing::Values(FormatCase{"Whole", 1, 2.0, 7, padded("2.")},
                      FormatCase{"NegativeWhole", 1, -5.0, 0, padded("-5.")},
                      FormatCase{"LargestInt32", 1, 2147483647.0, 0, padded("2147483647.")},
                      FormatCase{"SmallestInt32", 1, -2147483648.0, 0, padded("-2147483648.")},
                      FormatCase{"AboveInt32", 1, 2147483648.0, 0, "2.14748e+09"},
                      FormatCase{"BelowInt32", 1, -2147483649.0, 0, "-2.14748e+09"},
                      FormatCase{"WholeWhoseLowHalfIsSmall", 1, 4294967301.0, 0, "4.29497e+09"},
                      FormatCase{"Two63", 1, 0x1p63, 0, "9.22337e+18"},
                      FormatCase{"MinusTwo63", 1, -0x1p63, 0, "-9.22337e+18"},
                      FormatCase{"BeyondInt64", 1, 1e19, 0, "1e+19"},
                      FormatCase{"LargestDouble", 1, std::numeric_limits<double>::max(), 0,
                                 "1.79769e+308"},
                      FormatCase{"Third", 1, 1.0 / 3.0, 0, "0.333333"},
                      FormatCase{"PointOnePlusPointTwo", 1, 0.1 + 0.2, 0, "0.3"},
                      FormatCase{"NegativeFraction", 1, -1234.5, 0, "-1234.5"},
                      FormatCase{"SixDigitsRounded", 1, 123456.7, 0, "123457"},
                      FormatCase{"SmallInScientific", 1, 0.00001, 0, "1e-05"},
                      FormatCase{"BelowFlushShowsZero", 1, 5e-301, 0, padded("0.")},
                      FormatCase{"NegativeBelowFlushShowsZero", 1, -5e-301, 0, padded("0.")},
                      FormatCase{"AtFlushThreshold", 1, 1e-300, 0, "1e-300"},
                      FormatCase{"NegativeZero", 1, -0.0, 0, padded("0.")},
                      FormatCase{"PrecisionIgnored", 1, 0.5, 3, "0.5"}),
    RowName{});

struct WholeCase {
    std::string name;
    double value;
    bool whole;
    friend void PrintTo(const WholeCase& row, std::ostream* out) { *out << row.name; }
};

class WholeNumberTest : public ::testing::TestWithParam<WholeCase> {};

// Values beyond the 64-bit range must fail without being converted; the sanitizer build traps
// such a conversion.
TEST_P(WholeNumberTest, AcceptsOnlyWholeInt32Values) {
    EXPECT_EQ(isWholeInt32(GetParam().value), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WholeNumberTest,
    ::testing::Values(WholeCase{"Zero", 0.0, true}, WholeCase{"NegativeZero", -0.0, true},
                      WholeCase{"LargestInt32", 2147483647.0, true},
                      WholeCase{"SmallestInt32", -2147483648.0, true},
                      WholeCase{"AboveInt32", 2147483648.0, false},
                      WholeCase{"BelowInt32", -2147483649.0, false},
                      WholeCase{"Two32PlusFive", 4294967301.0, false},
                      WholeCase{"Fraction", 2.5, false}, WholeCase{"Subnormal", 5e-310, false},
                      WholeCase{"Two63", 0x1p63, false}, WholeCase{"MinusTwo63", -0x1p63, false},
                      WholeCase{"Huge", 1e300, false}, WholeCase{"MinusHuge", -1e300, false},
                      WholeCase{"Infinity", std::numeric_limits<double>::infinity(), false},
                      WholeCase{"MinusInfinity", -std::numeric_limits<double>::infinity(), false},
                      WholeCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), false}),
    RowName{});

struct MemoryFormCase {
    std::string name;
    double value;
    std::string text;
    friend void PrintTo(const MemoryFormCase& row, std::ostream* out) { *out << row.name; }
};

class MemoryForm : public ::testing::TestWithParam<MemoryFormCase> {};

TEST_P(MemoryForm, WritesTheExactText) {
    RecordingOutput output;
    CalculatorState state(output);
    state.memoryValue = GetParam().value;
    state.formatMemory();
    EXPECT_EQ(state.memoryText, GetParam().text);
    EXPECT_TRUE(output.memoryTexts.empty());
}

INSTANTIATE_TEST_SUITE_P(Values, MemoryForm,
                         ::testing::Values(MemoryFormCase{"Zero", 0.0, padded("0.")},
                                           MemoryFormCase{"Whole", -5.0, padded("-5.")},
                                           MemoryFormCase{"Fraction", 2.5, "2.5"},
                                           MemoryFormCase{"TinyNotFlushed", 5e-301, "5e-301"},
                                           MemoryFormCase{"AboveInt32", 2147483648.0,
                                                          "2.14748e+09"},
                                           MemoryFormCase{"BeyondInt64", -1e19, "-1e+19"}),
                         RowName{});

TEST(DisplayLine, TypingShowsEveryStepAndThePointKeyNone) {
    Calculator calculator;
    calculator.pressAll("1 2 . 5 0");
    const std::vector<std::string> shown = {padded("0."), padded("1."), padded("12."),
                                            padded("12.5"), padded("12.50")};
    EXPECT_EQ(calculator.output.displayTexts, shown);
}

// Which keys hand a text to which line: the rest leave the line as it is, a message included.
struct RefreshCase {
    std::string name;
    std::string before;
    std::string key;
    bool display;
    bool memory;
    friend void PrintTo(const RefreshCase& row, std::ostream* out) { *out << row.name; }
};

class Refresh : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(Refresh, ReachesOnlyTheLinesItShould) {
    Calculator calculator;
    calculator.pressAll(GetParam().before);
    calculator.output.forget();
    calculator.pressAll(GetParam().key);
    EXPECT_EQ(calculator.output.displayTexts.size(), GetParam().display ? 1U : 0U);
    EXPECT_EQ(calculator.output.memoryTexts.size(), GetParam().memory ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Refresh,
    ::testing::Values(RefreshCase{"Digit", "1", "2", true, false},
                      RefreshCase{"DecimalPoint", "12", ".", false, false},
                      RefreshCase{"BackspaceOnEmptyEntry", "", "BS", true, false},
                      RefreshCase{"ClearEntry", "5", "CE", true, false},
                      RefreshCase{"ClearAll", "5 +", "C", true, false},
                      RefreshCase{"FirstOperator", "12", "+", false, false},
                      RefreshCase{"SecondOperatorInARow", "12 +", "*", false, false},
                      RefreshCase{"OperatorAfterOpeningParenthesis", "2 + ( 3", "*", false, false},
                      RefreshCase{"OperatorThatReduces", "2 + 3", "*", true, false},
                      RefreshCase{"OpeningParenthesis", "2 +", "(", false, false},
                      RefreshCase{"ClosingParenthesisThatReduces", "2 + 3", ")", true, false},
                      RefreshCase{"ClosingParenthesisOnSingleOperand", "2", ")", false, false},
                      RefreshCase{"Equals", "2 +", "=", true, false},
                      RefreshCase{"Function", "2", "sqrt", true, false},
                      RefreshCase{"MemoryClear", "2", "MC", false, true},
                      RefreshCase{"MemoryRecall", "2", "MR", true, false},
                      RefreshCase{"MemoryAdd", "2", "M+", false, true},
                      RefreshCase{"MemorySubtract", "2", "M-", false, true},
                      RefreshCase{"OperatorAfterMessage", "1 / 0 =", "+", false, false},
                      RefreshCase{"PointAfterMessage", "1 / 0 =", ".", false, false}),
    RowName{});

}  // namespace
}  // namespace tallix::testing

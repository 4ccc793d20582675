#include "ui/paste.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/calculator_driver.h"
#include "tests/support/state_invariants.h"
#include "ui/clipboard_text.h"
#include "ui/key_dispatch.h"

namespace tallix {
namespace {

using test::Calculator;
using test::padded;

void type(CalculatorState& state, const std::string& characters) {
    for (char c : characters) {
        runCharacterKey(state, std::string(1, c));
    }
}

struct PasteCase {
    std::string name;
    std::string before;  // typed first
    std::string pasted;
    std::string after;  // typed last
    std::string display;
};

class Paste : public testing::TestWithParam<PasteCase> {};

TEST_P(Paste, ShowsThePastedValue) {
    Calculator calculator;
    type(calculator.state, GetParam().before);
    EXPECT_TRUE(paste(calculator.state, GetParam().pasted));
    type(calculator.state, GetParam().after);
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    NegativeValues, Paste,
    testing::Values(
        // A copied negative value comes back as itself, not as a subtraction from zero.
        PasteCase{"AfterClearAll", "", "-0.001", "", "-0.001"},
        PasteCase{"Whole", "", " -42\n", "", padded("-42.")},
        PasteCase{"MinusSign", "", "\u22127.5", "", "-7.5"},
        PasteCase{"ReplacesAResult", "3+4=", "-5", "", padded("-5.")},
        PasteCase{"AfterAnOperator", "3+", "-5", "=", padded("-2.")},
        PasteCase{"InParentheses", "2*(", "-3", ")=", padded("-6.")},
        // While a number is being typed its minus is the operator, as typed.
        PasteCase{"WhileTyping", "12", "-5", "=", padded("7.")},
        PasteCase{"AfterATypedPoint", "12.", "-5", "=", padded("7.")},
        // A calculation keeps every key as typed.
        PasteCase{"Calculation", "", "-5+1", "=", padded("-4.")},
        PasteCase{"MinusAlone", "8", "-", "3=", padded("5.")}),
    [](const auto& info) { return info.param.name; });

// Whatever the display shows, its copy pasted after clear-all shows it again when the paste
// filter takes it.
TEST(Paste, CopyOfTheDisplayComesBack) {
    for (const std::string typed :
         {"12.50", "0.00000000001", ".999999999999", "123456789012",
          "0-0.001=", "0-42=", "7/8=", "0-2147483648=", "5-5=", "1-2*3="}) {
        Calculator original;
        type(original.state, typed);
        const std::string copied = copyForm(original.displayLine());

        Calculator cleared;
        ASSERT_TRUE(paste(cleared.state, copied)) << typed;
        EXPECT_EQ(copyForm(cleared.displayLine()), copied) << typed;
    }
}

TEST(Paste, RefusedTextChangesNothing) {
    Calculator calculator;
    type(calculator.state, "12+3");
    const std::string before = test::describe(calculator.state);
    for (const std::string text : {"-5x", "- 5,0", "1e5", "-\xC3"}) {
        EXPECT_FALSE(paste(calculator.state, text)) << text;
    }
    EXPECT_EQ(test::describe(calculator.state), before);
}

}  // namespace
}  // namespace tallix

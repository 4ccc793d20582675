#include "ui/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recording_output.h"

namespace tallix {
namespace {

using test::padded;

struct CopyCase {
    std::string name;
    std::string shown;
    std::string copied;
};

class CopyForm : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyForm, DropsPaddingAndTheTrailingPoint) {
    EXPECT_EQ(copyForm(GetParam().shown), GetParam().copied);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CopyForm,
    testing::Values(CopyCase{"Zero", padded("0."), "0"}, CopyCase{"Whole", padded("20."), "20"},
                    CopyCase{"Decimals", padded("12.5"), "12.5"},
                    // Typed zeros after the point are part of the number as typed.
                    CopyCase{"TypedZeros", padded("12.50"), "12.50"},
                    CopyCase{"TypedPointOnly", padded("7."), "7"},
                    CopyCase{"Negative", padded("-0.001"), "-0.001"},
                    CopyCase{"NegativeWhole", padded("-42."), "-42"},
                    CopyCase{"ShortGeneral", "1.23457e+15", "1.23457e+15"},
                    CopyCase{"TwelveDigits", padded("123456789012."), "123456789012"},
                    CopyCase{"Infinity", "Infinity!!!", "Infinity!!!"},
                    CopyCase{"NotDefined", "Not Defined!!!", "Not Defined!!!"},
                    CopyCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

struct PasteCase {
    std::string name;
    std::string text;
    std::vector<std::string> keys;
};

class PasteAccepted : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteAccepted, TypesTheTableCharacters) {
    const auto keys = pastedKeys(GetParam().text);
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(*keys, GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Calculations, PasteAccepted,
    testing::Values(
        PasteCase{"Digits", "0123456789", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        PasteCase{"EveryOperator",
                  "(1.5+2)-3*4/5^6=",
                  {"(", "1", ".", "5", "+", "2", ")", "-", "3", "*", "4", "/", "5", "^", "6", "="}},
        PasteCase{"BlanksTabsAndLineBreaks", " 2 +\t3\r\n=\n", {"2", "+", "3", "="}},
        PasteCase{
            "TypographicSigns", "6\u00D77\u00F72\u22121", {"6", "*", "7", "/", "2", "-", "1"}},
        PasteCase{"Empty", "", {}}, PasteCase{"OnlyBlanks", " \t\n", {}},
        PasteCase{"AtTheLimit", std::string(1000, '7'), std::vector<std::string>(1000, "7")},
        // The limit counts characters, not bytes.
        PasteCase{"SignsAtTheLimit",
                  [] {
                      std::string text;
                      for (int i = 0; i < 1000; ++i) {
                          text += "\u00D7";
                      }
                      return text;
                  }(),
                  std::vector<std::string>(1000, "*")}),
    [](const auto& info) { return info.param.name; });

class PasteRefused : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteRefused, TypesNothing) {
    EXPECT_FALSE(pastedKeys(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    NotCalculations, PasteRefused,
    testing::Values(PasteCase{"Word", "hello", {}},
                    // A calculation spoilt by one character is refused whole.
                    PasteCase{"OneLetterAtTheEnd", "2+3=x", {}},
                    PasteCase{"ShellCommand", "rm -rf /tmp/x", {}}, PasteCase{"LetterX", "2x3", {}},
                    PasteCase{"Comma", "1,5", {}}, PasteCase{"Percent", "50%", {}},
                    PasteCase{"Exponent", "1e5", {}}, PasteCase{"NoBreakSpace", "1\u00A02", {}},
                    PasteCase{"OtherUnicode", "2\u22C53", {}},
                    PasteCase{"BrokenUtf8", "2\xC3+3", {}}, PasteCase{"LoneByte", "\xFF", {}},
                    PasteCase{"OverTheLimit", std::string(1001, '7'), {}},
                    PasteCase{"BlanksCountTowardsTheLimit", "7" + std::string(1000, ' '), {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tallix

#include "ui/command_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>

#include "tests/support/calculator_driver.h"
#include "tests/support/keypad_keys.h"
#include "tests/support/state_checks.h"
#include "tests/ui/keypad_cases.h"

namespace tallix {
namespace {

using test::Calculator;
using test::KeypadCase;
using test::padded;

// The tests' names of the keys are the command table's keys: every identifier the table runs,
// each under one name, and no other.
TEST(KeypadKeys, AreTheCommandTablesKeys) {
    std::set<unsigned long> named;
    for (const test::KeypadKey& key : test::kKeypad) {
        EXPECT_TRUE(named.insert(key.command).second) << key.token;
    }
    std::set<unsigned long> run;
    for (unsigned long id = 0; id < 2000; ++id) {
        Calculator calculator;
        if (runCommand(calculator.state, id)) {
            run.insert(id);
        }
    }
    EXPECT_EQ(run, named);
}

TEST(KeypadCases, CoverEveryKeyAndUseIt) {
    std::set<std::string_view> covered;
    for (const KeypadCase& c : test::keypadCases()) {
        const auto keys = test::keysOf(c.keys);
        EXPECT_NE(std::find(keys.begin(), keys.end(), c.key), keys.end()) << c.name;
        covered.insert(test::keysOf(c.key).front());
    }
    std::set<std::string_view> keypad;
    for (const test::KeypadKey& key : test::kKeypad) {
        keypad.insert(key.token);
    }
    EXPECT_EQ(covered, keypad);
}

class CommandDispatch : public testing::TestWithParam<KeypadCase> {};

TEST_P(CommandDispatch, RunsTheKeysOperation) {
    Calculator calculator;
    for (std::string_view key : test::keysOf(GetParam().keys)) {
        EXPECT_TRUE(runCommand(calculator.state, test::commandOf(key))) << key;
    }
    EXPECT_EQ(calculator.displayLine(), GetParam().display);
    EXPECT_EQ(calculator.memoryLine(), GetParam().memory);
}

INSTANTIATE_TEST_SUITE_P(Keypad, CommandDispatch, testing::ValuesIn(test::keypadCases()),
                         [](const auto& info) { return info.param.name; });

// The display line's and memory line's identifiers, and everything outside 1000 to 1029, in
// the middle of a calculation: nothing may change and nothing may be shown.
TEST(CommandDispatch, IgnoresIdentifiersThatAreNoKeys) {
    const unsigned long ignored[] = {
        0, 999, 1001, 1030, 1031, 65535, std::numeric_limits<unsigned long>::max()};
    for (unsigned long id : ignored) {
        Calculator calculator;
        calculator.pressAll("12 + 3 M+");
        const auto before = test::describe(calculator.state);
        calculator.output.forget();

        EXPECT_FALSE(runCommand(calculator.state, id)) << id;
        EXPECT_EQ(test::describe(calculator.state), before) << id;
        EXPECT_TRUE(calculator.output.displayTexts.empty() && calculator.output.memoryTexts.empty())
            << id;

        calculator.press("=");
        EXPECT_EQ(calculator.displayLine(), padded("15.")) << id;
    }
}

}  // namespace
}  // namespace tallix

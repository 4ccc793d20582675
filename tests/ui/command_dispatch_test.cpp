#include "ui/command_dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "tests/support/state_checks.h"
#include "tests/ui/keypad_cases.h"
#include "tests/ui/recorded_state.h"

namespace tallix {
namespace {

using test::fixed;
using test::KeypadCase;
using test::RecordedState;

TEST(KeypadCases, CoverEveryKeyAndUseIt) {
    std::set<unsigned long> covered;
    for (const KeypadCase& c : test::keypadCases()) {
        EXPECT_NE(std::find(c.keys.begin(), c.keys.end(), c.key), c.keys.end()) << c.name;
        covered.insert(c.key);
    }
    std::set<unsigned long> keypad;
    for (unsigned long id = 1000; id <= 1029; ++id) {
        if (id != 1001) {
            keypad.insert(id);
        }
    }
    EXPECT_EQ(covered, keypad);
}

class CommandDispatch : public testing::TestWithParam<KeypadCase> {};

TEST_P(CommandDispatch, RunsTheKeysOperation) {
    RecordedState recorded;
    for (unsigned long key : GetParam().keys) {
        EXPECT_TRUE(runCommand(recorded.state, key)) << key;
    }
    EXPECT_EQ(recorded.output.displayLine, GetParam().display);
    EXPECT_EQ(recorded.output.memoryLine, GetParam().memory);
}

INSTANTIATE_TEST_SUITE_P(Keypad, CommandDispatch, testing::ValuesIn(test::keypadCases()),
                         [](const auto& info) { return info.param.name; });

// The display line's and memory line's identifiers, and everything outside 1000 to 1029, in
// the middle of a calculation: nothing may change and nothing may be shown.
TEST(CommandDispatch, IgnoresIdentifiersThatAreNoKeys) {
    const unsigned long ignored[] = {
        0, 999, 1001, 1030, 1031, 65535, std::numeric_limits<unsigned long>::max()};
    for (unsigned long id : ignored) {
        RecordedState recorded;
        for (unsigned long key : {test::k1, test::k2, test::kPlus, test::k3, test::kMemoryAdd}) {
            runCommand(recorded.state, key);
        }
        const auto before = test::describe(recorded.state);
        recorded.output.forget();

        EXPECT_FALSE(runCommand(recorded.state, id)) << id;
        EXPECT_EQ(test::describe(recorded.state), before) << id;
        EXPECT_TRUE(recorded.output.displayTexts.empty() && recorded.output.memoryTexts.empty())
            << id;

        runCommand(recorded.state, test::kEquals);
        EXPECT_EQ(recorded.output.displayLine, fixed("15.")) << id;
    }
}

}  // namespace
}  // namespace tallix

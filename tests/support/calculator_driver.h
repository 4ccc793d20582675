#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "tests/support/recording_output.h"

namespace tallix::test {

// A calculator as the window starts it, worked through the command table by the keypad's key
// tokens (tests/support/keypad_keys.h).
class Calculator {
public:
    Calculator();

    // One key token, or a number of several digits typed key by key; an unknown token fails the
    // test.
    void press(std::string_view key);

    // Key tokens between blanks; after every key the invariants of the state must hold.
    void pressAll(std::string_view keys);

    // What the lines show now: the last text handed to each.
    const std::string& displayLine() const;
    const std::string& memoryLine() const;

    RecordingOutput output;
    CalculatorState state{output};
};

// One key sequence and the exact display line after it.
struct KeyCase {
    std::string name;
    std::string keys;
    std::string display;
    friend void PrintTo(const KeyCase& row, std::ostream* out) {
        *out << row.name << " (" << row.keys << ")";
    }
};

// Names the instances of a value-parameterised test after their rows.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace tallix::test

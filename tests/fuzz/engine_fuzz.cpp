#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/calculator.h"
#include "tests/support/state_invariants.h"
#include "ui/command_dispatch.h"

namespace {

using tallix::CalculatorState;

// What the two lines show. Unlike the tests' recorder it keeps no history, so that a key costs no
// allocation: the fuzzer runs millions of them.
class LineOutput : public tallix::CalculatorOutput {
public:
    void showDisplayLine(const std::string& text) override { displayLine = text; }
    void showMemoryLine(const std::string& text) override { memoryLine = text; }

    std::string displayLine;
    std::string memoryLine;
};

struct Key {
    char character;
    unsigned long command;
};

// The 29 keys of the keypad by the command identifiers their buttons send. Each has a character,
// so that a seed file is the readable sequence it types: the keyboard's own characters where the
// keyboard has the key, a letter where only the button does.
constexpr std::array<Key, 29> kKeys = {{
    {'C', 1000},                                                      // clear all
    {'E', 1002},                                                      // clear entry
    {'<', 1003},                                                      // backspace
    {'(', 1004}, {')', 1005}, {'c', 1006},                            // MC
    {'r', 1007},                                                      // MR
    {'p', 1008},                                                      // M+
    {'m', 1009},                                                      // M-
    {'s', 1010},                                                      // square root
    {'7', 1011}, {'8', 1012}, {'9', 1013}, {'^', 1014}, {'i', 1015},  // reciprocal
    {'4', 1016}, {'5', 1017}, {'6', 1018}, {'*', 1019}, {'/', 1020},
    {'1', 1021}, {'2', 1022}, {'3', 1023}, {'+', 1024}, {'-', 1025},
    {'0', 1026}, {'.', 1027}, {'=', 1028}, {'n', 1029},  // sign change
}};

// Every byte is a key: its own if it is one of the characters above, otherwise the key at its
// value modulo 29.
constexpr std::array<unsigned long, 256> commandsByByte() {
    std::array<unsigned long, 256> commands{};
    for (std::size_t byte = 0; byte < commands.size(); ++byte) {
        commands[byte] = kKeys[byte % kKeys.size()].command;
    }
    for (const Key& key : kKeys) {
        commands[static_cast<unsigned char>(key.character)] = key.command;
    }
    return commands;
}

constexpr std::array<unsigned long, 256> kCommandsByByte = commandsByByte();

// The keys as the characters of the table, so that the report reads like a seed file.
std::string typed(const std::uint8_t* data, std::size_t count) {
    std::string keys;
    for (std::size_t k = 0; k < count; ++k) {
        for (const Key& key : kKeys) {
            if (key.command == kCommandsByByte[data[k]]) {
                keys += key.character;
            }
        }
    }
    return keys;
}

[[noreturn]] void reportBroken(const std::string& broken, const CalculatorState& state,
                               const std::uint8_t* data, std::size_t keys) {
    std::fprintf(stderr, "After the keys \"%s\": %s\n%s\n", typed(data, keys).c_str(),
                 broken.c_str(), tallix::test::describe(state).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LineOutput output;
    CalculatorState state(output);
    // The window's start: both lines show zero.
    state.clearAll();
    state.memoryValue = 0.0;
    state.refreshDisplay();
    state.refreshMemory();

    for (std::size_t position = 0; position < size; ++position) {
        const unsigned long command = kCommandsByByte[data[position]];
        tallix::runCommand(state, command);
        std::string broken = tallix::test::brokenInvariants(state);
        broken += tallix::test::linesDisagreement(state, output.displayLine, output.memoryLine);
        if (!broken.empty()) {
            reportBroken(broken, state, data, position + 1);
        }
    }
    return 0;
}

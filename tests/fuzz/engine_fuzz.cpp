#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/calculator.h"
#include "tests/support/keypad_keys.h"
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

using tallix::test::KeypadKey;
using tallix::test::kKeypad;

// Every byte is a key: the key whose letter it is, otherwise the key at its value modulo 29.
constexpr std::array<unsigned long, 256> commandsByByte() {
    std::array<unsigned long, 256> commands{};
    for (std::size_t byte = 0; byte < commands.size(); ++byte) {
        commands[byte] = kKeypad[byte % kKeypad.size()].command;
    }
    for (const KeypadKey& key : kKeypad) {
        commands[static_cast<unsigned char>(key.letter)] = key.command;
    }
    return commands;
}

constexpr std::array<unsigned long, 256> kCommandsByByte = commandsByByte();

// The keys by their letters, so that the report reads like a seed file.
std::string typed(const std::uint8_t* data, std::size_t count) {
    std::string keys;
    for (std::size_t k = 0; k < count; ++k) {
        for (const KeypadKey& key : kKeypad) {
            if (key.command == kCommandsByByte[data[k]]) {
                keys += key.letter;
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

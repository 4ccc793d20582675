#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/calculator.h"
#include "tests/support/keypad_keys.h"
#include "tests/support/state_invariants.h"
#include "ui/clipboard_text.h"
#include "ui/command_dispatch.h"
#include "ui/paste.h"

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

// The clipboard's steps. A quote opens a pasted text that runs to the next lone quote, or to the
// end of the input; two quotes in a row within it stand for one, and a backquote doubles the text
// so far, so that a short input reaches the paste's limit of 1,000 characters ("7```" pastes
// 7777 7777, "12`````````3" 1,025 characters).
constexpr char kCopyDisplay = '#';
constexpr char kCopyMemory = '@';
constexpr char kPasteAgain = 'v';
constexpr char kQuote = '"';
constexpr char kDouble = '`';
// Doubling stops growing a text here, well past the limit.
constexpr std::size_t kLongestPaste = 4096;

// Every other byte is a key: the key whose letter it is (so that a seed file is the readable
// sequence it types), otherwise the key at its value modulo 29.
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

char keyCharacter(unsigned long command) {
    for (const KeypadKey& key : kKeypad) {
        if (key.command == command) {
            return key.letter;
        }
    }
    return '?';
}

// The steps as a seed file would spell them, bytes outside printable ASCII as \xNN.
std::string spelled(std::string_view steps) {
    std::string text;
    bool inText = false;
    for (const char c : steps) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == kQuote) {
            inText = !inText;
            text += c;
        } else if (inText || c == kCopyDisplay || c == kCopyMemory || c == kPasteAgain) {
            if (byte < 0x20 || byte >= 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                text += escaped;
            } else {
                text += c;
            }
        } else {
            text += keyCharacter(kCommandsByByte[byte]);
        }
    }
    return text;
}

class Run {
public:
    explicit Run(std::string_view input) : input_(input), state_(output_) {
        // The window's start: both lines show zero.
        state_.clearAll();
        state_.memoryValue = 0.0;
        state_.refreshDisplay();
        state_.refreshMemory();
    }

    void all() {
        while (next_ < input_.size()) {
            step();
            check(state_, output_, "");
        }
    }

private:
    void step() {
        const char c = input_[next_++];
        switch (c) {
            case kCopyDisplay:
                copy(output_.displayLine);
                break;
            case kCopyMemory:
                copy(output_.memoryLine);
                break;
            case kPasteAgain:
                tallix::paste(state_, clipboard_);
                break;
            case kQuote:
                clipboard_ = quoted();
                tallix::paste(state_, clipboard_);
                break;
            default:
                tallix::runCommand(state_, kCommandsByByte[static_cast<unsigned char>(c)]);
        }
    }

    std::string quoted() {
        std::string text;
        while (next_ < input_.size()) {
            const char c = input_[next_++];
            if (c == kDouble) {
                if (text.size() <= kLongestPaste) {
                    text += text;
                }
                continue;
            }
            if (c == kQuote) {
                if (next_ == input_.size() || input_[next_] != kQuote) {
                    break;
                }
                ++next_;
            }
            text += c;
        }
        return text;
    }

    // A copied value, pasted after clear-all, shows again as it was copied whenever the paste
    // filter takes it.
    void copy(const std::string& line) {
        clipboard_ = tallix::copyForm(line);
        LineOutput output;
        CalculatorState cleared(output);
        cleared.clearAll();
        cleared.refreshDisplay();
        cleared.refreshMemory();
        if (tallix::paste(cleared, clipboard_)) {
            check(cleared, output, "pasted after clear-all");
            const std::string shown = tallix::copyForm(output.displayLine);
            if (shown != clipboard_) {
                fail("\"" + clipboard_ + "\" copied, then pasted after clear-all, shows \"" +
                         shown + "\"",
                     cleared);
            }
        }
    }

    void check(const CalculatorState& state, const LineOutput& output, const char* where) {
        std::string broken = tallix::test::brokenInvariants(state);
        broken += tallix::test::linesDisagreement(state, output.displayLine, output.memoryLine);
        if (!broken.empty()) {
            fail(broken + where, state);
        }
    }

    [[noreturn]] void fail(const std::string& broken, const CalculatorState& state) {
        std::fprintf(stderr, "After the steps \"%s\": %s\n%s\n",
                     spelled(input_.substr(0, next_)).c_str(), broken.c_str(),
                     tallix::test::describe(state).c_str());
        std::abort();
    }

    std::string_view input_;
    std::size_t next_ = 0;
    LineOutput output_;
    CalculatorState state_;
    std::string clipboard_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Run(std::string_view(reinterpret_cast<const char*>(data), size)).all();
    return 0;
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator.h"

namespace tallix::test {

// A text of a fixed format as a line shows it: right-aligned in the 19-column field. Results in
// "%g" form and the messages are not padded.
inline std::string padded(std::string_view visible) {
    constexpr std::size_t kWidth = 19;
    const std::size_t pad = visible.size() < kWidth ? kWidth - visible.size() : 0;
    return std::string(pad, ' ') + std::string(visible);
}

// Keeps what each line shows and every text handed to it since the last forget(), so a test can
// tell both what is on show and whether a key refreshed a line at all.
class RecordingOutput : public CalculatorOutput {
public:
    void showDisplayLine(const std::string& text) override {
        displayLine = text;
        displayTexts.push_back(text);
    }
    void showMemoryLine(const std::string& text) override {
        memoryLine = text;
        memoryTexts.push_back(text);
    }

    // The lines keep showing what they show.
    void forget() {
        displayTexts.clear();
        memoryTexts.clear();
    }

    std::string displayLine;
    std::string memoryLine;
    std::vector<std::string> displayTexts;
    std::vector<std::string> memoryTexts;
};

}  // namespace tallix::test

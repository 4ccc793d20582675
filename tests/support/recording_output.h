#pragma once

#include <string>
#include <vector>

#include "engine/calculator.h"

namespace tallix::test {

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

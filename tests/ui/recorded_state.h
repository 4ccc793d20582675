#pragma once

#include "engine/calculator.h"
#include "tests/support/recording_output.h"

namespace tallix::test {

// A state set up as the calculator window sets it up, with its own recorder.
struct RecordedState {
    RecordedState() {
        state.clearAll();
        state.memoryValue = 0.0;
        state.refreshDisplay();
        state.refreshMemory();
    }
    RecordingOutput output;
    CalculatorState state{output};
};

}  // namespace tallix::test

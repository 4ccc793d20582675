#include "tests/support/state_checks.h"

#include <string>

namespace tallix::test {

::testing::AssertionResult invariantsHold(const CalculatorState& state) {
    const std::string broken = brokenInvariants(state);
    if (broken.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << broken << "\n" << describe(state);
}

::testing::AssertionResult linesAgree(const CalculatorState& state, const RecordingOutput& output) {
    const std::string disagreement =
        linesDisagreement(state, output.displayLine, output.memoryLine);
    if (disagreement.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << disagreement;
}

}  // namespace tallix::test

#include <gtest/gtest.h>

#include <cstdlib>

// The program keeps its windows until the process ends, by design; LeakSanitizer would report
// each of them.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    // Qt's offscreen platform: no display needed, and the same window activation everywhere.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

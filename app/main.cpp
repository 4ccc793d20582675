// The program: tells the kit who it is, opens the calculator and runs the kit's loop.
#include <cstdio>

#include "kit/current_application.h"
#include "kit/exception.h"
#include "program_identity.h"
#include "ui/calculator_window.h"

// Arguments are not looked at: the calculator has no options. The window is never deleted; the
// run loop ends when its farewell window has gone, or on SIGTERM.
int main(int argc, char** argv) {
    try {
        tallix::ICurrentApplication::current().setIdentity(
            tallix::programIdentity(argc > 0 && argv[0] != nullptr ? argv[0] : "tallix"));
        new tallix::CalculatorWindow;
        tallix::ICurrentApplication::current().run();
    } catch (const tallix::IException& error) {
        // A template or resource that the build bound in broken, or a window system that cannot
        // be watched: said in one line, where an uncaught error would abort.
        std::fprintf(stderr, "tallix: %s\n", error.what());
        return 1;
    }
    return 0;
}

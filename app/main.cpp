// The program: tells the kit who it is, opens the calculator and runs the kit's loop.
#include "kit/current_application.h"
#include "program_identity.h"
#include "ui/calculator_window.h"

// Arguments are not looked at: the calculator has no options. The window is never deleted; the
// run loop ends when its farewell window has gone, or on SIGTERM.
int main(int argc, char** argv) {
    tallix::ICurrentApplication::current().setIdentity(
        tallix::programIdentity(argc > 0 && argv[0] != nullptr ? argv[0] : "tallix"));
    new tallix::CalculatorWindow;
    tallix::ICurrentApplication::current().run();
    return 0;
}

#include "kit/current_application.h"
#include "ui/calculator_window.h"

// Arguments are not looked at: the calculator has no options. The window is never deleted; the
// run loop ends when its farewell window has gone, or on SIGTERM.
int main() {
    new tallix::CalculatorWindow;
    tallix::ICurrentApplication::current().run();
    return 0;
}

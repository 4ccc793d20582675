// The application's start: end signals from the first moment, the display checked, Qt started.
#pragma once

namespace tallix {

// Starts the window system on first use, as the program's identity says (ICurrentApplication):
// catches SIGTERM and SIGINT (both end the program with status 0 from then on), checks for a
// display, creates the QApplication without the program's arguments (a display that cannot be
// reached is told in one sentence, status 1), makes the kit's style and sets the program's icon.
void startWindowSystem();

}  // namespace tallix

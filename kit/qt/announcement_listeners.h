// Whether a screen reader listens for announcements, as the accessibility bus tells (Qt 6.8 on).
#pragma once

namespace tallix {

// Whether a client of the accessibility bus, a screen reader, listens for announcements: Orca 48
// does, Orca 43 knows none and hears only a notification. The answer follows a screen reader that
// starts or ends while the program runs; without a bus it is no. Needs the application object.
bool announcementsAreHeard();

}  // namespace tallix

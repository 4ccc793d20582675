// The farewell window, shown once the calculator has closed.
#pragma once

#include <array>

#include "kit/command_handler.h"
#include "kit/frame_window.h"
#include "kit/push_button.h"
#include "kit/static_text.h"
#include "ui/timer_handler.h"

namespace tallix {

// The window that says good-bye after the calculator has been closed: the program's name and
// version, a button, and a timer that closes it when the user does nothing. When it is gone
// no window is left and the run loop ends.
class FarewellWindow : public IFrameWindow, public TimerHandler, public ICommandHandler {
public:
    static constexpr unsigned long defaultTimeout = 30000;  // milliseconds

    // Builds, shows and arms the window. The timeout is the program's constant; tests pass a
    // shorter one.
    explicit FarewellWindow(unsigned long timeout = defaultTimeout);

protected:
    bool timerExpired(IEvent& event) override;
    // The "Good-bye" button.
    bool command(ICommandEvent& event) override;

private:
    IPushButton* goodbyeButton;
    std::array<IStaticText*, 7> textLines;
};

}  // namespace tallix

// The farewell window, shown once the calculator has closed.
#include "ui/farewell_window.h"

#include "kit/event.h"
#include "kit/resource_id.h"

namespace tallix {

namespace {

constexpr unsigned long kTemplate = 257;
constexpr unsigned long kGoodbyeButton = 1000;
constexpr unsigned long kFirstTextLine = 1001;

}  // namespace

FarewellWindow::FarewellWindow(unsigned long timeout) : IFrameWindow(IResourceId(kTemplate)) {
    // Attached last, the timer handler sees the events first.
    ICommandHandler::handleEventsFor(this);
    TimerHandler::handleEventsFor(this);

    goodbyeButton = new IPushButton(kGoodbyeButton, this);
    for (unsigned long line = 0; line < textLines.size(); ++line) {
        textLines[line] = new IStaticText(kFirstTextLine + line, this);
    }

    setFocus();
    show();
    // Without a timer the window still goes by its button or a close request.
    TimerHandler::startTimer(this, timeout);
}

bool FarewellWindow::timerExpired(IEvent&) {
    close();
    return true;
}

bool FarewellWindow::command(ICommandEvent& event) {
    if (event.commandId() != kGoodbyeButton) {
        return false;
    }
    close();
    return true;
}

}  // namespace tallix

/*
 * These tests drive a timer handler in two ways: by handing it hand-made events, and by attaching
 * it to a real frame window while the event loop runs. A counting subclass records each expiry
 * that gets through, so the tests judge the handler by that count and by the answers it returns.
 * The window tests follow the order attach, start, detach, since attaching alone must not set the
 * timer going.
 */
#include "ui/timer_handler.h"

#include <gtest/gtest.h>

#include "kit/frame_window.h"
#include "kit/resource_id.h"
#include "tests/ui/qt_probe.h"

namespace tallix {
namespace {

// The using declaration makes dispatchHandlerEvent callable from the tests, which can then deliver
// events without a window. The answer passed to the constructor comes back from timerExpired, so a
// test can see whether dispatching hands it on unchanged.
class CountingTimer : public TimerHandler {
public:
    using TimerHandler::dispatchHandlerEvent;

    explicit CountingTimer(bool answer = true) : answer_(answer) {}
    int expiries = 0;

protected:
    bool timerExpired(IEvent&) override {
        ++expiries;
        return answer_;
    }

private:
    bool answer_;
};

// Five intervals of the tests' timers pass with the event loop running: long enough for a timer
// that runs to fire.
void letFiveIntervalsPass() {
    QTest::qWait(50);
}

TEST(TimerHandler, PassesOnlyItsOwnTimerToTimerExpired) {
    for (bool answer : {true, false}) {
        CountingTimer timer(answer);
        IEvent own(nullptr, IEvent::timer, 100);
        EXPECT_EQ(timer.dispatchHandlerEvent(own), answer);
        EXPECT_EQ(timer.expiries, 1);
    }

    CountingTimer timer;
    // Identifiers 99 and 101 lie on either side of the handler's own 100, and the last two events
    // carry 100 with another type. Type and identifier must therefore both match.
    IEvent otherTimers[] = {IEvent(nullptr, IEvent::timer, 0), IEvent(nullptr, IEvent::timer, 99),
                            IEvent(nullptr, IEvent::timer, 101),
                            IEvent(nullptr, IEvent::command, 100),
                            IEvent(nullptr, IEvent::close, 100)};
    for (IEvent& event : otherTimers) {
        EXPECT_FALSE(timer.dispatchHandlerEvent(event)) << event.eventId();
    }
    EXPECT_EQ(timer.expiries, 0);
}

TEST(TimerHandler, ExpiryIsNotHandledByDefault) {
    struct PlainTimer : TimerHandler {
        using TimerHandler::dispatchHandlerEvent;
    } timer;
    IEvent own(nullptr, IEvent::timer, 100);
    EXPECT_FALSE(timer.dispatchHandlerEvent(own));
}

TEST(TimerHandler, StartsNothingWithoutAWindow) {
    CountingTimer timer;
    EXPECT_FALSE(timer.startTimer(nullptr, 10));
}

// Attaching does not start the timer; startTimer does, and it repeats until the handler is
// detached.
TEST(TimerHandler, RunsOnAWindowUntilDetached) {
    auto* frame = new IFrameWindow(IResourceId(257));
    CountingTimer timer;
    timer.handleEventsFor(frame);
    letFiveIntervalsPass();
    EXPECT_EQ(timer.expiries, 0);

    ASSERT_TRUE(timer.startTimer(frame, 10));
    EXPECT_TRUE(test::waitUntil([&] { return timer.expiries >= 3; }));

    timer.stopHandlingEventsFor(frame);
    // Read after detaching, so expiries that came in before the stop do not count against it.
    const int expiries = timer.expiries;
    letFiveIntervalsPass();
    EXPECT_EQ(timer.expiries, expiries);

    // Attached again: the timer was stopped, not only unheard.
    timer.handleEventsFor(frame);
    letFiveIntervalsPass();
    EXPECT_EQ(timer.expiries, expiries);
    timer.stopHandlingEventsFor(frame);
}

TEST(TimerHandler, DetachesFromAWindowThatIsGone) {
    auto* frame = new IFrameWindow(IResourceId(257));
    CountingTimer timer;
    timer.handleEventsFor(frame);
    ASSERT_TRUE(timer.startTimer(frame, 10));
    frame->close();
    // Waiting until the frame is invalid makes the detach and the second start meet a window that
    // is gone, not one still closing.
    ASSERT_TRUE(test::waitUntil([&] { return !frame->isValid(); }));
    timer.stopHandlingEventsFor(frame);
    EXPECT_FALSE(timer.startTimer(frame, 10));
}

}  // namespace
}  // namespace tallix

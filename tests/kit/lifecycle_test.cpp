#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kit/current_application.h"
#include "kit/frame_handler.h"
#include "kit/frame_window.h"
#include "kit/push_button.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"

namespace tallix::test {
namespace {

using Log = std::vector<std::string>;

// Writes the close requests a frame receives; answers as told.
class CloseRecorder : public IFrameHandler {
public:
    CloseRecorder(std::string name, Log& log, bool answer = false)
        : name_(std::move(name)), log_(log), answer_(answer) {}

protected:
    bool closed(IFrameEvent&) override {
        log_.push_back(name_ + ":closed");
        return answer_;
    }

private:
    std::string name_;
    Log& log_;
    bool answer_;
};

class LifecycleTest : public KitTest {
protected:
    // Runs the loop with a watchdog: a loop that does not end by itself fails the test.
    void runLoop() {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);
        ICurrentApplication::current().run();
        EXPECT_FALSE(timedOut) << "the run loop did not end";
    }

    Log log_;
};

struct CloseForm {
    const char* name;
    bool posted;
};

void PrintTo(const CloseForm& value, std::ostream* out) {
    *out << value.name;
}

class CloseTest : public LifecycleTest, public ::testing::WithParamInterface<CloseForm> {
protected:
    void requestClose(IFrameWindow& frame) {
        if (GetParam().posted) {
            frame.close();
            EXPECT_TRUE(log_.empty()) << "a close request is queued, not handled at once";
            settle();
        } else {
            widgetOf(frame)->close();  // as the window manager's close button does
        }
    }
};

TEST_P(CloseTest, UnansweredCloseReachesFrameHandlersInOrderThenDestroysTheFrame) {
    IFrameWindow frame{IResourceId(256)};
    frame.show();
    IPushButton button(1000, &frame);
    CloseRecorder first("first", log_), second("second", log_);
    first.handleEventsFor(&frame);
    second.handleEventsFor(&frame);

    requestClose(frame);
    EXPECT_EQ(log_, (Log{"second:closed", "first:closed"}));
    EXPECT_FALSE(frame.isValid());
    EXPECT_FALSE(button.isValid()) << "the controls go with their frame";
    settle();
    EXPECT_EQ(widgetOf(frame), nullptr);
}

TEST_P(CloseTest, AnsweredCloseKeepsTheFrame) {
    IFrameWindow frame{IResourceId(257)};
    frame.show();
    CloseRecorder keeper("keeper", log_, true);
    keeper.handleEventsFor(&frame);
    requestClose(frame);
    settle();
    EXPECT_EQ(log_, Log{"keeper:closed"});
    EXPECT_TRUE(frame.isValid());
    EXPECT_TRUE(widgetOf(frame)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Forms, CloseTest,
                         ::testing::Values(CloseForm{"WindowManager", false},
                                           CloseForm{"Posted", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, CloseRequestReachingADestroyedFrameIsDropped) {
    IFrameWindow frame{IResourceId(257)};
    CloseRecorder recorder("frame", log_);
    recorder.handleEventsFor(&frame);
    frame.close();
    frame.close();
    settle();
    EXPECT_EQ(log_, Log{"frame:closed"});

    frame.close();  // posted to a frame that is gone: nothing to deliver it to
    settle();
    EXPECT_EQ(log_, Log{"frame:closed"});

    IFrameWindow other{IResourceId(257)};
    CloseRecorder otherRecorder("other", log_);
    otherRecorder.handleEventsFor(&other);
    other.close();
    delete widgetOf(other);  // gone before the loop delivers the request
    settle();
    EXPECT_EQ(log_, Log{"frame:closed"});
}

TEST_F(LifecycleTest, RunEndsOnlyWhenTheLastUnownedWindowIsDestroyed) {
    IFrameWindow calculator{IResourceId(256)};
    IFrameWindow farewell{IResourceId(257)};
    CloseRecorder calculatorRecorder("calculator", log_), farewellRecorder("farewell", log_);
    calculatorRecorder.handleEventsFor(&calculator);
    farewellRecorder.handleEventsFor(&farewell);
    // The calculator is the only visible window: its close is Qt's "last window closed",
    // which must not end the loop while the hidden farewell window exists.
    calculator.show();
    QTimer::singleShot(0, [&] { widgetOf(calculator)->close(); });
    QTimer::singleShot(50, [&] {
        log_.push_back(calculator.isValid() ? "calculator valid" : "calculator gone");
        farewell.close();
    });
    runLoop();
    EXPECT_EQ(log_, (Log{"calculator:closed", "calculator gone", "farewell:closed"}));
    EXPECT_FALSE(farewell.isValid());
}

TEST_F(LifecycleTest, WindowsDestroyedBeforeTheLoopStartsEndItAtOnce) {
    auto frame = std::make_unique<IFrameWindow>(IResourceId(256));
    frame.reset();
    runLoop();
}

class EndRequestTest : public LifecycleTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndRequestTest, SignalEndsTheLoopWithWindowsLeft) {
    IFrameWindow frame{IResourceId(256)};
    frame.show();
    CloseRecorder recorder("frame", log_);
    recorder.handleEventsFor(&frame);
    const int signal = GetParam();
    QTimer::singleShot(0, [signal] { std::raise(signal); });
    runLoop();
    EXPECT_TRUE(frame.isValid());
    EXPECT_TRUE(log_.empty()) << "an outside end request closes no window";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndRequestTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// Writes the identifiers of the timer events it receives; closes the frame after `count`.
class TimerRecorder : public IHandler {
public:
    TimerRecorder(IFrameWindow& frame, std::size_t count) : frame_(frame), count_(count) {}
    std::vector<unsigned long> ids;

protected:
    bool dispatchHandlerEvent(IEvent& event) override {
        if (event.eventId() != IEvent::timer) {
            return false;
        }
        ids.push_back(event.parameter1());
        if (ids.size() == count_) {
            frame_.close();
        }
        return true;
    }

private:
    IFrameWindow& frame_;
    std::size_t count_;
};

TEST_F(LifecycleTest, TimerEventsCarryTheirIdentifierUntilStopped) {
    IFrameWindow frame{IResourceId(257)};
    TimerRecorder recorder(frame, 3);
    recorder.handleEventsFor(&frame);
    ASSERT_TRUE(frame.startTimer(100, 5));
    ASSERT_TRUE(frame.startTimer(7, 1));
    frame.stopTimer(7);
    runLoop();
    EXPECT_EQ(recorder.ids, (std::vector<unsigned long>{100, 100, 100}));
    EXPECT_FALSE(frame.isValid());
    EXPECT_FALSE(frame.startTimer(100, 5)) << "the frame is gone";
}

TEST_F(LifecycleTest, WindowSystemStartsWithoutTheProgramsArgumentsAndWithItsIcon) {
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"tallix"});
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    const QList<QSize> sizes = QGuiApplication::windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(40, 40)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

// Qt takes the process locale from the environment at start; numbers written with printf must
// still carry a point where that locale writes a comma.
TEST(CommaLocale, NumbersKeepTheirPointAfterTheWindowSystemStarts) {
    setenv("LOCPATH", TALLIX_TEST_LOCALES, 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale in " TALLIX_TEST_LOCALES;
    }
    std::setlocale(LC_NUMERIC, "C");
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("LC_ALL", "de_DE.UTF-8", 1);
            IFrameWindow frame{IResourceId(256)};
            char text[8];
            std::snprintf(text, sizeof text, "%.1f", 2.5);
            std::fputs(text, stderr);
            std::exit(std::strcmp(text, "2.5") == 0 ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "2\\.5");
}

TEST(NoDisplay, SaysSoAndExitsWithOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            unsetenv("QT_QPA_PLATFORM");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            IFrameWindow frame{IResourceId(256)};
        },
        ::testing::ExitedWithCode(1), "Tallix needs a graphical display");
}

}  // namespace
}  // namespace tallix::test

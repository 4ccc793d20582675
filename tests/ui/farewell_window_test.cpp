#include "ui/farewell_window.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "kit/current_application.h"
#include "tests/ui/qt_probe.h"
#include "ui/calculator_window.h"

namespace tallix {
namespace {

// The farewell window opened since `before`, if there is exactly one.
QWidget* farewellFrame(const QWidgetList& before) {
    const QWidgetList frames = test::framesOpenedSince(before, "257");
    return frames.size() == 1 ? frames.front() : nullptr;
}

TEST(FarewellWindow, ShowsItsButtonAndTextLines) {
    const QWidgetList before = QApplication::topLevelWidgets();
    auto* window = new FarewellWindow;
    QWidget* frame = farewellFrame(before);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), "Good-bye");
    EXPECT_EQ(test::textOf(test::control(frame, 1000)), "Good-bye");
    for (unsigned long id = 1001; id <= 1007; ++id) {
        ASSERT_NE(test::control(frame, id), nullptr) << id;
        EXPECT_FALSE(test::textOf(test::control(frame, id)).empty()) << id;
    }
    EXPECT_NE(test::textOf(test::control(frame, 1001)).find("Tallix"), std::string::npos);
    test::settle();
    EXPECT_TRUE(window->isValid());
}

TEST(FarewellWindow, ClosesByItsButton) {
    const QWidgetList before = QApplication::topLevelWidgets();
    auto* window = new FarewellWindow;
    QWidget* frame = farewellFrame(before);
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(test::control(frame, 1000), Qt::LeftButton);
    EXPECT_TRUE(test::waitUntil([&] { return !window->isValid(); }));
}

// The same construction as the program's, with a short interval.
TEST(FarewellWindow, ClosesByItsTimer) {
    auto* window = new FarewellWindow(50);
    EXPECT_TRUE(window->isValid());
    EXPECT_TRUE(test::waitUntil([&] { return !window->isValid(); }));
}

// "Good-bye" is the default button: both Enter keys press it, as in a dialog.
TEST(FarewellWindow, EnterPressesGoodbye) {
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::KeypadModifier}) {
        const Qt::Key key = modifiers == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter;
        const QWidgetList before = QApplication::topLevelWidgets();
        auto* window = new FarewellWindow;
        ASSERT_NE(farewellFrame(before), nullptr);
        QWidget* target = test::keyboardFocusIn(farewellFrame(before));
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
        EXPECT_TRUE(test::waitUntil([&] { return !window->isValid(); })) << key;
    }
}

TEST(FarewellWindow, EscapeDoesNothing) {
    const QWidgetList before = QApplication::topLevelWidgets();
    auto* window = new FarewellWindow;
    ASSERT_NE(farewellFrame(before), nullptr);
    QWidget* target = test::keyboardFocusIn(farewellFrame(before));
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_Escape);
    test::settle();
    EXPECT_TRUE(window->isValid());
    EXPECT_NE(farewellFrame(before), nullptr);
}

// The whole way out, inside the run loop as the program runs it: closing the calculator
// brings the farewell window; its button ends the loop.
TEST(CloseSequence, EndsTheRunLoopAfterTheFarewellWindow) {
    const QWidgetList before = QApplication::topLevelWidgets();
    if (!before.isEmpty()) {
        GTEST_SKIP() << "needs a process of its own: the loop ends only when no window is left";
    }
    auto* calculator = new CalculatorWindow;
    bool sawFarewell = false;
    bool timedOut = false;

    QTimer::singleShot(0, [&] { calculator->close(); });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* frame = farewellFrame(before);
        if (frame != nullptr && !calculator->isValid()) {
            sawFarewell = true;
            poll.stop();
            QTest::mouseClick(test::control(frame, 1000), Qt::LeftButton);
        }
    });
    poll.start(20);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    watchdog.start(20000);

    ICurrentApplication::current().run();
    EXPECT_TRUE(sawFarewell);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(farewellFrame(before), nullptr);
}

}  // namespace
}  // namespace tallix

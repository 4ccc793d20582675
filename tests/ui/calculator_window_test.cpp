#include "ui/calculator_window.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <map>
#include <string>
#include <vector>

#include "kit/current_application.h"
#include "kit/event.h"
#include "qt/pictures.h"
#include "qt/window_data.h"
#include "tests/ui/keypad_cases.h"
#include "tests/ui/qt_probe.h"

namespace tallix {
namespace {

using test::fixed;

// Opens the calculator, as the program's entry does, and finds its frame and two lines.
class CalculatorWindowTest : public testing::Test {
protected:
    void SetUp() override {
        const QWidgetList before = QApplication::topLevelWidgets();
        window = new CalculatorWindow;
        const QWidgetList frames = test::framesOpenedSince(before, "256");
        ASSERT_EQ(frames.size(), 1);
        frame = frames.front();
        displayLine = test::control(frame, 1001);
        memoryLine = test::control(frame, 1030);
        ASSERT_NE(displayLine, nullptr);
        ASSERT_NE(memoryLine, nullptr);
    }

    void click(unsigned long id) {
        QWidget* key = test::control(frame, id);
        ASSERT_NE(key, nullptr) << id;
        QTest::mouseClick(key, Qt::LeftButton);
    }

    std::string display() const { return test::textOf(displayLine); }
    std::string memory() const { return test::textOf(memoryLine); }

    // Windows are never deleted, as in the program.
    CalculatorWindow* window = nullptr;
    QWidget* frame = nullptr;
    QWidget* displayLine = nullptr;
    QWidget* memoryLine = nullptr;
};

TEST_F(CalculatorWindowTest, StartsWithZeroInBothLinesAndAClearState) {
    EXPECT_EQ(display(), fixed("0."));
    EXPECT_EQ(memory(), fixed("0."));
    const CalculatorState& state = window->state();
    EXPECT_EQ(state.stackDepth, 0);
    EXPECT_EQ(state.entryPushed, 0);
    EXPECT_EQ(state.digitCount, 0);
    EXPECT_EQ(state.memoryValue, 0.0);
    EXPECT_EQ(state.farewellPending, 1);
}

// The picture a key shows, as 32-bit colour.
QImage pictureOf(const QAbstractButton& key) {
    return key.icon().pixmap(key.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether a key's picture is icon `icon` of the set: the middle of one of its two sizes, cut to
// the room the key has.
bool showsIcon(const QAbstractButton& key, unsigned long icon) {
    const IPointerHandle handle =
        ICurrentApplication::current().userResourceLibrary().loadIcon(icon, true);
    const QImage shown = pictureOf(key);
    const qreal ratio = key.devicePixelRatioF();
    for (const QImage* image : {&handle.image()->large(ratio), &handle.image()->small(ratio)}) {
        QRect middle(QPoint(), key.iconSize() * ratio);
        middle.moveCenter(image->rect().center());
        if (shown == image->copy(middle).convertToFormat(QImage::Format_ARGB32)) {
            return true;
        }
    }
    return false;
}

// Each graphic key shows its own icon of the set, and no other, in place of the template's
// placeholder bitmap.
TEST_F(CalculatorWindowTest, GraphicKeysShowTheirIcons) {
    const std::map<unsigned long, unsigned long> iconOfKey = {
        {1010, 2}, {1003, 3}, {1014, 4},  {1019, 5},  {1020, 6}, {1024, 7},
        {1025, 8}, {1027, 9}, {1028, 11}, {1015, 10}, {1029, 12}};
    for (const auto& [id, icon] : iconOfKey) {
        auto* key = qobject_cast<QAbstractButton*>(test::control(frame, id));
        ASSERT_NE(key, nullptr) << id;
        ASSERT_FALSE(key->icon().isNull()) << id;
        EXPECT_TRUE(key->text().isEmpty()) << id;
        for (unsigned long other = 1; other <= 12; ++other) {
            EXPECT_EQ(showsIcon(*key, other), other == icon) << "key " << id << ", icon " << other;
        }
    }
}

// The routing beneath every click: the window's command hook is asked once per press, so even a
// key whose operation leaves no trace when run twice ("C", an operator, "=") runs once.
TEST(KeypadCommands, EachKeyReachesTheCommandHookOnce) {
    struct CountingWindow : CalculatorWindow {
        std::vector<unsigned long> commands;
        bool command(ICommandEvent& event) override {
            commands.push_back(event.commandId());
            return CalculatorWindow::command(event);
        }
    };
    const QWidgetList before = QApplication::topLevelWidgets();
    auto* window = new CountingWindow;
    const QWidgetList frames = test::framesOpenedSince(before, "256");
    ASSERT_EQ(frames.size(), 1);
    for (unsigned long id = 1000; id <= 1029; ++id) {
        if (id == 1001) {
            continue;
        }
        QWidget* key = test::control(frames.front(), id);
        ASSERT_NE(key, nullptr) << id;
        window->commands.clear();
        QTest::mouseClick(key, Qt::LeftButton);
        EXPECT_EQ(window->commands, std::vector<unsigned long>{id});
    }
}

class KeypadClicks : public CalculatorWindowTest,
                     public testing::WithParamInterface<test::KeypadCase> {};

// A click goes through both command hooks of the window; the first answers handled, so the
// operation runs once.
TEST_P(KeypadClicks, RunTheKeysOperationOnce) {
    for (unsigned long key : GetParam().keys) {
        click(key);
    }
    EXPECT_EQ(display(), GetParam().display);
    EXPECT_EQ(memory(), GetParam().memory);
}

INSTANTIATE_TEST_SUITE_P(Keypad, KeypadClicks, testing::ValuesIn(test::keypadCases()),
                         [](const auto& info) { return info.param.name; });

// One key stroke as Qt delivers it: a named key, or a character typed as text.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

struct TypingCase {
    std::string name;
    std::string typed;            // characters, each a press and a release
    std::vector<Stroke> strokes;  // then these keys
    std::string display;
};

class Typing : public CalculatorWindowTest, public testing::WithParamInterface<TypingCase> {};

// Keys go where the window system sends them, to the widget with the focus; that is the
// calculator from the start, without a click.
TEST_P(Typing, WorksTheCalculator) {
    QWidget* target = test::keyboardFocusIn(frame);
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, QString::fromStdString(GetParam().typed));
    for (const Stroke& stroke : GetParam().strokes) {
        QTest::keyClick(target, stroke.key, stroke.modifiers);
    }
    EXPECT_EQ(display(), GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, Typing,
    testing::Values(
        TypingCase{"Digits", "7894561230", {}, fixed("7894561230.")},
        TypingCase{"LeftToRight", "2+3*4=", {}, fixed("20.")},
        TypingCase{"MinusDivideAndPower", "9-4/5^2=", {}, fixed("1.")},
        TypingCase{"Parentheses", "2*(3+4)=", {}, fixed("14.")},
        TypingCase{"DecimalPoint", "1.25", {}, fixed("1.25")},
        TypingCase{
            "KeypadEnterEvaluates", "5+3", {{Qt::Key_Enter, Qt::KeypadModifier}}, fixed("8.")},
        // The numeric keypad's digits double as cursor keys; with a character they count as it.
        TypingCase{"NumericKeypad",
                   "",
                   {{Qt::Key_1, Qt::KeypadModifier},
                    {Qt::Key_Period, Qt::KeypadModifier},
                    {Qt::Key_5, Qt::KeypadModifier},
                    {Qt::Key_Plus, Qt::KeypadModifier},
                    {Qt::Key_7, Qt::KeypadModifier},
                    {Qt::Key_Enter, Qt::KeypadModifier}},
                   "8.5"},
        TypingCase{"MainEnterDoesNothing", "5+3", {{Qt::Key_Return}}, fixed("3.")},
        TypingCase{"BackspaceRemovesADigit", "123", {{Qt::Key_Backspace}}, fixed("12.")},
        TypingCase{"DeleteClearsTheEntry", "12+3", {{Qt::Key_Delete}}, fixed("0.")},
        // "x" is no times and "," no decimal point.
        TypingCase{"OtherCharactersDoNothing", "12x,abZ 3", {}, fixed("123.")},
        TypingCase{"EscapeAndTabDoNothing",
                   "12",
                   {{Qt::Key_Escape}, {Qt::Key_Tab}, {Qt::Key_Backtab}, {Qt::Key_Left}},
                   fixed("12.")}),
    [](const auto& info) { return info.param.name; });

TEST_F(CalculatorWindowTest, DeleteThenEqualsKeepsTheStack) {
    QWidget* target = test::keyboardFocusIn(frame);
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, "12+3");
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, "4=");
    EXPECT_EQ(display(), fixed("16."));
}

// Only presses count: a release alone does nothing, Escape does not close the window and
// Tab does not move the focus.
TEST_F(CalculatorWindowTest, ReleasesEscapeAndTabHaveNoEffect) {
    QWidget* target = test::keyboardFocusIn(frame);
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, "12");
    QTest::keyRelease(target, '7');
    QTest::keyRelease(target, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(target, Qt::Key_Escape);
    QTest::keyClick(target, Qt::Key_Tab);
    test::settle();
    EXPECT_EQ(display(), fixed("12."));
    EXPECT_TRUE(window->isValid());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), target);
}

// The hook itself: the first call opens the farewell window and lets the frame go (false);
// every later call is consumed (true) and opens nothing.
TEST(CalculatorCloseHook, OpensTheFarewellWindowOnce) {
    struct HookedWindow : CalculatorWindow {
        using CalculatorWindow::closed;
    };
    const QWidgetList before = QApplication::topLevelWidgets();
    auto* window = new HookedWindow;
    IFrameEvent request(IEvent(window, IEvent::close));

    EXPECT_FALSE(window->closed(request));
    EXPECT_EQ(window->state().farewellPending, 0);
    EXPECT_EQ(test::framesOpenedSince(before, "257").size(), 1);
    for (int again = 0; again < 3; ++again) {
        EXPECT_TRUE(window->closed(request));
    }
    EXPECT_EQ(test::framesOpenedSince(before, "257").size(), 1);
    EXPECT_TRUE(window->isValid());
}

// Close requests as they arrive: posted by the kit, or from the window system. The calculator
// goes, one farewell window comes, and the program has not ended.
TEST_F(CalculatorWindowTest, CloseRequestsLeaveOneFarewellWindow) {
    const QWidgetList before = QApplication::topLevelWidgets();
    window->close();
    window->close();
    frame->close();
    window->close();
    ASSERT_TRUE(test::waitUntil([&] { return !window->isValid(); }));
    test::settle();
    EXPECT_FALSE(QApplication::topLevelWidgets().contains(frame) && frame->isVisible());
    EXPECT_EQ(test::framesOpenedSince(before, "257").size(), 1);
    EXPECT_EQ(window->state().farewellPending, 0);
}

}  // namespace
}  // namespace tallix

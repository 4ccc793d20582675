#include "ui/calculator_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/current_application.h"
#include "kit/event.h"
#include "qt/pictures.h"
#include "qt/window_data.h"
#include "tests/support/keypad_keys.h"
#include "tests/ui/keypad_cases.h"
#include "tests/ui/qt_probe.h"

namespace tallix {
namespace {

using test::padded;

// Opens the calculator, as the program's entry does, and finds its frame and two lines.
class CalculatorWindowTest : public testing::Test {
protected:
    void SetUp() override {
        const QWidgetList before = QApplication::topLevelWidgets();
        window = new CalculatorWindow;
        const QWidgetList frames = test::framesOpenedSince(before, "256");
        ASSERT_EQ(frames.size(), 1);
        frame = frames.front();
        displayLine = test::control(frame, test::kDisplayLine);
        memoryLine = test::control(frame, test::kMemoryLine);
        ASSERT_NE(displayLine, nullptr);
        ASSERT_NE(memoryLine, nullptr);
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
    EXPECT_EQ(display(), padded("0."));
    EXPECT_EQ(memory(), padded("0."));
    const CalculatorState& state = window->state();
    EXPECT_EQ(state.stackDepth, 0);
    EXPECT_EQ(state.entryPushed, 0);
    EXPECT_EQ(state.digitCount, 0);
    EXPECT_EQ(state.memoryValue, 0.0);
    EXPECT_EQ(state.farewellPending, 1);
}

// What a screen reader calls each key and line, and what it and the tooltip say of it.
TEST_F(CalculatorWindowTest, KeysAndLinesHaveTheirNamesAndDescriptions) {
    std::map<std::string, std::string> expected = {
        {"Clear", "Clear"},
        {"Clear entry", "Clear entry (Delete)"},
        {"Backspace", "Backspace (Backspace)"},
        {"Open parenthesis", "Open parenthesis (()"},
        {"Close parenthesis", "Close parenthesis ())"},
        {"Memory clear", "Memory clear"},
        {"Memory recall", "Memory recall"},
        {"Memory add", "Memory add"},
        {"Memory subtract", "Memory subtract"},
        {"Square root", "Square root"},
        {"Power", "Power (^)"},
        {"Reciprocal", "Reciprocal"},
        {"Multiply", "Multiply (*)"},
        {"Divide", "Divide (/)"},
        {"Plus", "Plus (+)"},
        {"Minus", "Minus (-)"},
        {"Decimal point", "Decimal point (.)"},
        {"Equals", "Equals (= or keypad Enter)"},
        {"Change sign", "Change sign"},
        {"Display", "Number typed or result (Ctrl+C copies, Ctrl+V pastes)"},
        {"Memory", "The number in memory"},
    };
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string name = std::to_string(digit);
        expected[name] = "Digit " + name + " (" + name + ")";
    }
    std::map<std::string, std::string> named;
    for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        named[control->accessibleName().toStdString()] =
            control->accessibleDescription().toStdString();
    }
    EXPECT_EQ(named, expected);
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
// placeholder bitmap. Which one is stated here by the key's meaning, apart from the window's table,
// so that a wrong row there shows.
TEST_F(CalculatorWindowTest, GraphicKeysShowTheirIcons) {
    const std::pair<std::string_view, unsigned long> iconOfKey[] = {
        {"sqrt", 2}, {"BS", 3}, {"^", 4},  {"*", 5},    {"/", 6},   {"+", 7},
        {"-", 8},    {".", 9},  {"=", 11}, {"1/x", 10}, {"+/-", 12}};
    for (const auto& [token, icon] : iconOfKey) {
        auto* key = qobject_cast<QAbstractButton*>(test::keyOf(frame, token));
        ASSERT_NE(key, nullptr) << token;
        ASSERT_FALSE(key->icon().isNull()) << token;
        EXPECT_TRUE(key->text().isEmpty()) << token;
        for (unsigned long other = 1; other <= 12; ++other) {
            EXPECT_EQ(showsIcon(*key, other), other == icon)
                << "key " << token << ", icon " << other;
        }
    }
}

// Each case of the keypad clicked on a window of its own: the window's command hook is asked once
// per click, with the key's command, so even a key whose operation leaves no trace when run twice
// ("C", an operator, "=") runs once; and the lines show what the case's keys lead to.
TEST(KeypadClicks, RunTheKeysOperationOnce) {
    struct CountingWindow : CalculatorWindow {
        std::vector<unsigned long> commands;
        bool command(ICommandEvent& event) override {
            commands.push_back(event.commandId());
            return CalculatorWindow::command(event);
        }
    };
    for (const test::KeypadCase& keypadCase : test::keypadCases()) {
        SCOPED_TRACE(keypadCase.name);
        const QWidgetList before = QApplication::topLevelWidgets();
        auto* window = new CountingWindow;
        const QWidgetList frames = test::framesOpenedSince(before, "256");
        ASSERT_EQ(frames.size(), 1);
        std::vector<unsigned long> clicked;
        for (std::string_view token : test::keysOf(keypadCase.keys)) {
            QWidget* key = test::keyOf(frames.front(), token);
            ASSERT_NE(key, nullptr) << token;
            QTest::mouseClick(key, Qt::LeftButton);
            clicked.push_back(test::commandOf(token));
        }
        EXPECT_EQ(window->commands, clicked);
        EXPECT_EQ(test::textOf(test::control(frames.front(), test::kDisplayLine)),
                  keypadCase.display);
        EXPECT_EQ(test::textOf(test::control(frames.front(), test::kMemoryLine)),
                  keypadCase.memory);
    }
}

// Each key pressed through its accessibility action, as a screen reader's user presses it, runs
// its command before the press returns, once for every press, however fast the presses follow.
TEST(KeypadActions, EachPressRunsTheCommandAtOnce) {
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
    for (const test::KeypadKey& keypadKey : test::kKeypad) {
        SCOPED_TRACE(std::string(keypadKey.token));
        QAccessibleInterface* key =
            QAccessible::queryAccessibleInterface(test::keyOf(frames.front(), keypadKey.token));
        ASSERT_NE(key, nullptr);
        QAccessibleActionInterface* action = key->actionInterface();
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        window->commands.clear();
        action->doAction(QAccessibleActionInterface::pressAction());
        action->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(window->commands,
                  (std::vector<unsigned long>{keypadKey.command, keypadKey.command}));
    }
}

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
        TypingCase{"Digits", "7894561230", {}, padded("7894561230.")},
        TypingCase{"LeftToRight", "2+3*4=", {}, padded("20.")},
        TypingCase{"MinusDivideAndPower", "9-4/5^2=", {}, padded("1.")},
        TypingCase{"Parentheses", "2*(3+4)=", {}, padded("14.")},
        TypingCase{"DecimalPoint", "1.25", {}, padded("1.25")},
        TypingCase{
            "KeypadEnterEvaluates", "5+3", {{Qt::Key_Enter, Qt::KeypadModifier}}, padded("8.")},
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
        TypingCase{"MainEnterDoesNothing", "5+3", {{Qt::Key_Return}}, padded("3.")},
        TypingCase{"BackspaceRemovesADigit", "123", {{Qt::Key_Backspace}}, padded("12.")},
        TypingCase{"DeleteClearsTheEntry", "12+3", {{Qt::Key_Delete}}, padded("0.")},
        // "x" is no times and "," no decimal point.
        TypingCase{"OtherCharactersDoNothing", "12x,abZ 3", {}, padded("123.")},
        TypingCase{"EscapeAndTabDoNothing",
                   "12",
                   {{Qt::Key_Escape}, {Qt::Key_Tab}, {Qt::Key_Backtab}, {Qt::Key_Left}},
                   padded("12.")}),
    [](const auto& info) { return info.param.name; });

TEST_F(CalculatorWindowTest, DeleteThenEqualsKeepsTheStack) {
    QWidget* target = test::keyboardFocusIn(frame);
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, "12+3");
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, "4=");
    EXPECT_EQ(display(), padded("16."));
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
    EXPECT_EQ(display(), padded("12."));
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

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "kit/command_handler.h"
#include "kit/exception.h"
#include "kit/frame_handler.h"
#include "kit/frame_window.h"
#include "kit/keyboard_handler.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"
#include "tests/support/keypad_keys.h"

namespace tallix::test {
namespace {

using Log = std::vector<std::string>;

class RoutingTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        frame_ = std::make_unique<IFrameWindow>(IResourceId(256));
        frame_->show();
    }

    void click(unsigned long id) {
        QTest::mouseClick(controlOf<QPushButton>(*frame_, id), Qt::LeftButton);
    }

    std::unique_ptr<IFrameWindow> frame_;
    Log log_;
};

TEST_F(RoutingTest, NewestHandlerFirstUntilOneAnswersHandled) {
    const struct {
        const char* name;
        bool firstAnswers, secondAnswers, thirdAnswers;
        Log expected;
    } cases[] = {
        {"none handles", false, false, false, {"third:command", "second:command", "first:command"}},
        {"middle handles", false, true, false, {"third:command", "second:command"}},
        {"newest handles", true, true, true, {"third:command"}},
    };
    for (const auto& routing : cases) {
        SCOPED_TRACE(routing.name);
        log_.clear();
        RecordingHandler first("first", log_, routing.firstAnswers);
        RecordingHandler second("second", log_, routing.secondAnswers);
        RecordingHandler third("third", log_, routing.thirdAnswers);
        first.handleEventsFor(frame_.get());
        second.handleEventsFor(frame_.get());
        third.handleEventsFor(frame_.get());
        click(1011);
        EXPECT_EQ(log_, routing.expected);
    }
}

TEST_F(RoutingTest, DetachedOrDestroyedHandlersAreNotAsked) {
    RecordingHandler kept("kept", log_);
    RecordingHandler detached("detached", log_);
    kept.handleEventsFor(frame_.get());
    kept.handleEventsFor(frame_.get());  // attaching twice still asks once
    detached.handleEventsFor(frame_.get());
    {
        RecordingHandler destroyed("destroyed", log_);
        destroyed.handleEventsFor(frame_.get());
    }
    detached.stopHandlingEventsFor(frame_.get());
    click(1000);
    EXPECT_EQ(log_, Log{"kept:command"});
}

TEST_F(RoutingTest, HandlerOutlivingItsWindowDetachesSafely) {
    RecordingHandler handler("handler", log_);
    handler.handleEventsFor(frame_.get());
    frame_.reset();
    // A new window may take the old one's address; the handler must not follow it there.
    frame_ = std::make_unique<IFrameWindow>(IResourceId(256));
    click(1000);
    EXPECT_TRUE(log_.empty());
}

// A handler that detaches the one attached before it: that one must not be asked any more.
class DetachingHandler : public IHandler {
public:
    DetachingHandler(IHandler& victim, IWindow& window) : victim_(victim), window_(window) {}

protected:
    bool dispatchHandlerEvent(IEvent&) override {
        victim_.stopHandlingEventsFor(&window_);
        return false;
    }

private:
    IHandler& victim_;
    IWindow& window_;
};

TEST_F(RoutingTest, HandlerDetachedDuringRoutingIsSkipped) {
    RecordingHandler victim("victim", log_);
    victim.handleEventsFor(frame_.get());
    DetachingHandler detacher(victim, *frame_);
    detacher.handleEventsFor(frame_.get());
    click(1000);
    EXPECT_TRUE(log_.empty());
}

TEST_F(RoutingTest, EveryKeypadButtonSendsItsIdentifierAsCommand) {
    struct CommandLog : ICommandHandler {
        std::vector<unsigned long> ids;
        bool command(ICommandEvent& event) override {
            ids.push_back(event.commandId());
            EXPECT_EQ(event.parameter1() & 0xFFFF, event.commandId());
            return true;
        }
    } commands;
    commands.handleEventsFor(frame_.get());
    for (const KeypadKey& key : kKeypad) {
        commands.ids.clear();
        click(key.command);
        EXPECT_EQ(commands.ids, std::vector<unsigned long>{key.command}) << key.token;
    }
}

// The shape of the program's windows: a frame that is its own frame, keyboard and command
// handler, with one command operation for both handler bases.
class WindowWithHandlers : public IFrameWindow,
                           public IFrameHandler,
                           public IKeyboardHandler,
                           public ICommandHandler {
public:
    explicit WindowWithHandlers(bool answer) : IFrameWindow(IResourceId(256)), answer_(answer) {
        ICommandHandler::handleEventsFor(this);
        IFrameHandler::handleEventsFor(this);
        IKeyboardHandler::handleEventsFor(this);
    }
    int commands = 0;

protected:
    bool command(ICommandEvent&) override {
        ++commands;
        return answer_;
    }

private:
    bool answer_;
};

TEST_F(RoutingTest, OneCommandOverrideServesFrameAndCommandHandler) {
    for (bool answer : {true, false}) {
        WindowWithHandlers window(answer);
        QTest::mouseClick(controlOf<QPushButton>(window, 1017), Qt::LeftButton);
        EXPECT_EQ(window.commands, answer ? 1 : 2)
            << "handled stops at the frame handler; otherwise the command handler asks again";
    }
}

struct KeyCase {
    const char* name;
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* operation;  // "virtual", "character" or "none"
    const char* character;
    IKeyboardEvent::VirtualKey virtualKey;
};

void PrintTo(const KeyCase& value, std::ostream* out) {
    *out << value.name;
}

// Writes which operation received a key press and what it carried; answers as told.
class KeyRecorder : public IKeyboardHandler {
public:
    explicit KeyRecorder(bool virtualAnswer = true) : virtualAnswer_(virtualAnswer) {}
    std::vector<std::string> operations;
    std::string character;
    IKeyboardEvent::VirtualKey virtualKey = IKeyboardEvent::none;

protected:
    bool virtualKeyPress(IKeyboardEvent& event) override {
        record("virtual", event);
        return virtualAnswer_;
    }
    bool characterKeyPress(IKeyboardEvent& event) override {
        record("character", event);
        return true;
    }

private:
    void record(const char* operation, const IKeyboardEvent& event) {
        operations.push_back(operation);
        character = event.mixedCharacter();
        virtualKey = event.virtualKey();
    }
    bool virtualAnswer_;
};

constexpr auto press = QEvent::KeyPress;
constexpr auto keypad = Qt::KeypadModifier;

const KeyCase keyCases[] = {
    {"Backspace", press, Qt::Key_Backspace, {}, "\b", "virtual", "", IKeyboardEvent::backSpace},
    {"Delete", press, Qt::Key_Delete, {}, "\x7f", "virtual", "", IKeyboardEvent::deleteKey},
    {"KeypadEnter", press, Qt::Key_Enter, keypad, "\r", "virtual", "", IKeyboardEvent::enter},
    {"MainEnter", press, Qt::Key_Return, {}, "\r", "virtual", "", IKeyboardEvent::newLine},
    {"Escape", press, Qt::Key_Escape, {}, "\x1b", "virtual", "", IKeyboardEvent::esc},
    {"Tab", press, Qt::Key_Tab, {}, "\t", "virtual", "", IKeyboardEvent::tab},
    {"Backtab", press, Qt::Key_Backtab, Qt::ShiftModifier, "", "virtual", "",
     IKeyboardEvent::backTab},
    {"Space", press, Qt::Key_Space, {}, " ", "virtual", " ", IKeyboardEvent::space},
    {"LeftArrow", press, Qt::Key_Left, {}, "", "virtual", "", IKeyboardEvent::left},
    {"F1", press, Qt::Key_F1, {}, "", "virtual", "", IKeyboardEvent::f1},
    {"F24", press, Qt::Key_F24, {}, "", "virtual", "", IKeyboardEvent::f24},
    {"ShiftAlone", press, Qt::Key_Shift, Qt::ShiftModifier, "", "virtual", "",
     IKeyboardEvent::shift},
    {"Digit", press, Qt::Key_7, {}, "7", "character", "7", IKeyboardEvent::none},
    {"Plus", press, Qt::Key_Plus, Qt::ShiftModifier, "+", "character", "+", IKeyboardEvent::none},
    {"LetterX", press, Qt::Key_X, {}, "x", "character", "x", IKeyboardEvent::none},
    {"Euro", press, Qt::Key_unknown, {}, "\u20ac", "character", "\u20ac", IKeyboardEvent::none},
    {"KeypadSeven", press, Qt::Key_7, keypad, "7", "character", "7", IKeyboardEvent::home},
    {"KeypadZero", press, Qt::Key_0, keypad, "0", "character", "0", IKeyboardEvent::insert},
    {"KeypadFive", press, Qt::Key_5, keypad, "5", "character", "5", IKeyboardEvent::none},
    {"KeypadPoint", press, Qt::Key_Period, keypad, ".", "character", ".",
     IKeyboardEvent::deleteKey},
    {"KeypadPlus", press, Qt::Key_Plus, keypad, "+", "character", "+", IKeyboardEvent::none},
    // The decimal key of a comma layout's keypad is the point; the main comma stays a comma.
    {"KeypadComma", press, Qt::Key_Comma, keypad, ",", "character", ".", IKeyboardEvent::deleteKey},
    {"MainComma", press, Qt::Key_Comma, {}, ",", "character", ",", IKeyboardEvent::none},
    {"KeypadHomeWithoutNumLock", press, Qt::Key_Home, keypad, "", "virtual", "",
     IKeyboardEvent::home},
    {"CtrlC", press, Qt::Key_C, Qt::ControlModifier, "\x03", "none", "", IKeyboardEvent::none},
    {"ReleaseOfDigit", QEvent::KeyRelease, Qt::Key_7, {}, "7", "none", "", IKeyboardEvent::none},
    {"ReleaseOfBackspace",
     QEvent::KeyRelease,
     Qt::Key_Backspace,
     {},
     "\b",
     "none",
     "",
     IKeyboardEvent::none},
};

class KeyboardTest : public KitTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTest, QtKeyReachesTheRightOperation) {
    const KeyCase& key = GetParam();
    IFrameWindow frame{IResourceId(256)};
    frame.show();
    KeyRecorder recorder;
    recorder.handleEventsFor(&frame);
    QKeyEvent event(key.type, key.key, key.modifiers, QString::fromUtf8(key.text));
    QApplication::sendEvent(widgetOf(frame), &event);

    const std::string operation = recorder.operations.empty() ? "none" : recorder.operations[0];
    EXPECT_EQ(operation, key.operation);
    EXPECT_LE(recorder.operations.size(), 1u);
    EXPECT_EQ(recorder.character, key.character);
    EXPECT_EQ(recorder.virtualKey, key.virtualKey);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTest, ::testing::ValuesIn(keyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, UnansweredVirtualKeyWithCharacterGoesOnToTheCharacterOperation) {
    KeyRecorder recorder(false);
    recorder.handleEventsFor(frame_.get());
    QTest::keyClick(widgetOf(*frame_), Qt::Key_Space);
    EXPECT_EQ(recorder.operations, (std::vector<std::string>{"virtual", "character"}));

    recorder.operations.clear();
    QTest::keyClick(widgetOf(*frame_), Qt::Key_Escape);
    EXPECT_EQ(recorder.operations, std::vector<std::string>{"virtual"})
        << "Escape's own control character is no typed character";
}

TEST_F(RoutingTest, KeysNeverPressButtonsOrMoveTheFocus) {
    RecordingHandler handler("handler", log_);
    handler.handleEventsFor(frame_.get());
    frame_->setFocus();
    click(1011);  // the last click must not give the button the keyboard
    log_.clear();
    QWidget* focus = QApplication::focusWidget();
    for (auto key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab}) {
        QTest::keyClick(widgetOf(*frame_), key);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "handler:command"), 0);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "handler:key"), 10) << "press and release";
}

TEST_F(RoutingTest, EnterPressesTheDefaultButtonOfTheFarewell) {
    IFrameWindow farewell{IResourceId(257)};
    farewell.show();
    RecordingHandler handler("handler", log_);
    handler.handleEventsFor(&farewell);
    for (auto key : {Qt::Key_Enter, Qt::Key_Return, Qt::Key_Space}) {
        log_.clear();
        QTest::keyPress(widgetOf(farewell), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        const Log expected =
            key == Qt::Key_Space ? Log{"handler:key"} : Log{"handler:key", "handler:command"};
        EXPECT_EQ(log_, expected);
    }
}

// Qt delivers the kit's events from its own signals and events, which no exception may cross: a
// handler's error ends the event that raised it and is said on standard error, and the program
// goes on.
TEST_F(RoutingTest, AHandlersErrorEndsOnlyTheEventThatRaisedIt) {
    struct RaisingHandler : IHandler {
        bool dispatchHandlerEvent(IEvent&) override { throw IException("template 9 is broken"); }
    };
    const struct {
        const char* name;
        std::function<void()> send;
    } events[] = {
        {"click", [&] { click(1011); }},
        {"key", [&] { QTest::keyClick(widgetOf(*frame_), Qt::Key_7); }},
        {"close",
         [&] {
             frame_->close();
             settle();
         }},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        log_.clear();
        RecordingHandler older("older", log_);
        older.handleEventsFor(frame_.get());
        {
            const MessageLog messages;
            RaisingHandler raising;
            raising.handleEventsFor(frame_.get());
            event.send();
            EXPECT_TRUE(log_.empty()) << "the event went on past the error";
            EXPECT_FALSE(messages.containing("template 9 is broken").empty());
            EXPECT_TRUE(frame_->isValid());
        }
        event.send();
        EXPECT_FALSE(log_.empty()) << "the next event is not routed";
    }
}

}  // namespace
}  // namespace tallix::test

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <string>
#include <vector>

#include "kit/current_application.h"
#include "tests/support/recording_output.h"
#include "tests/support/state_checks.h"
#include "tests/ui/qt_probe.h"
#include "ui/calculator_window.h"

namespace tallix {
namespace {

using test::padded;

// Keeps every text the engine hands to the display line, as the recording output of the engine
// tests does.
struct RecordingWindow : CalculatorWindow {
    std::vector<std::string> shown;
    void showDisplayLine(const std::string& text) override {
        shown.push_back(text);
        CalculatorWindow::showDisplayLine(text);
    }
};

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Stroke ctrlC{Qt::Key_C, Qt::ControlModifier};
const Stroke ctrlInsert{Qt::Key_Insert, Qt::ControlModifier};
const Stroke ctrlV{Qt::Key_V, Qt::ControlModifier};
const Stroke shiftInsert{Qt::Key_Insert, Qt::ShiftModifier};

// The calculator with the keyboard focus, as after start.
class ClipboardTest : public testing::Test {
protected:
    void SetUp() override {
        const QWidgetList before = QApplication::topLevelWidgets();
        window = new RecordingWindow;
        const QWidgetList frames = test::framesOpenedSince(before, "256");
        ASSERT_EQ(frames.size(), 1);
        frame = frames.front();
        displayLine = qobject_cast<QLineEdit*>(test::control(frame, test::kDisplayLine));
        memoryLine = qobject_cast<QLineEdit*>(test::control(frame, test::kMemoryLine));
        ASSERT_NE(displayLine, nullptr);
        ASSERT_NE(memoryLine, nullptr);
        target = test::keyboardFocusIn(frame);
        ASSERT_NE(target, nullptr);
        window->shown.clear();
    }

    void type(const char* keys) { QTest::keyClicks(target, keys); }
    void press(const Stroke& stroke) { QTest::keyClick(target, stroke.key, stroke.modifiers); }
    static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
    std::string display() const { return displayLine->text().toStdString(); }

    // Right-clicks the line and answers its menu with the item `choice`, if any; returns the
    // menu's items.
    static std::vector<std::string> useMenu(QLineEdit* line, const QString& choice) {
        std::vector<std::string> items;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            for (QAction* action : menu->actions()) {
                items.push_back(action->text().toStdString());
                if (action->text() == choice) {
                    menu->setActiveAction(action);
                }
            }
            QTest::keyClick(menu, choice.isEmpty() ? Qt::Key_Escape : Qt::Key_Return);
        });
        const QPoint middle = line->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, middle, line->mapToGlobal(middle));
        QApplication::sendEvent(line, &click);
        return items;
    }

    RecordingWindow* window = nullptr;
    QWidget* frame = nullptr;
    QWidget* target = nullptr;
    QLineEdit* displayLine = nullptr;
    QLineEdit* memoryLine = nullptr;
};

struct CopyCase {
    std::string name;
    const char* typed;
    Stroke copy;
    std::string copied;
};

class CopyKeys : public ClipboardTest, public testing::WithParamInterface<CopyCase> {};

// The copy keys copy the display's value and leave the calculation as it was.
TEST_P(CopyKeys, CopyTheDisplaysValue) {
    setClipboard("unchanged");
    type(GetParam().typed);
    const std::string before = test::describe(window->state());
    const std::string shown = display();
    press(GetParam().copy);
    EXPECT_EQ(clipboard(), GetParam().copied);
    EXPECT_EQ(test::describe(window->state()), before);
    EXPECT_EQ(display(), shown);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, CopyKeys,
                         testing::Values(CopyCase{"TypedDecimals", "12.5", ctrlC, "12.5"},
                                         CopyCase{"WholeResult", "2+3*4=", ctrlInsert, "20"},
                                         CopyCase{"SmallNegative", "0-0.001=", ctrlC, "-0.001"},
                                         CopyCase{"ShortGeneral", "1234567*1000000000=", ctrlC,
                                                  "1.23457e+15"},
                                         CopyCase{"Message", "1/0=", ctrlInsert, "Infinity!!!"}),
                         [](const auto& info) { return info.param.name; });

// A paste shows exactly what typing the same keys shows, text for text.
TEST_F(ClipboardTest, PasteShowsWhatTypingShows) {
    type("(12.5+3)*2-1/4^2=");
    const std::vector<std::string> typed = window->shown;
    const std::string typedState = test::describe(window->state());

    // Clear the calculation the way a user would, then paste the same keys.
    QTest::mouseClick(test::keyOf(frame, "C"), Qt::LeftButton);
    window->shown.clear();
    setClipboard(" (12.5 + 3) \u00D7 2 \u2212 1 \u00F7 4^2\n=\n");
    press(ctrlV);
    EXPECT_EQ(window->shown, typed);
    EXPECT_EQ(test::describe(window->state()), typedState);

    QTest::mouseClick(test::keyOf(frame, "C"), Qt::LeftButton);
    setClipboard("7*6=");
    press(shiftInsert);
    EXPECT_EQ(display(), padded("42."));
}

// Text that is not a calculation is not typed at all, not even its first characters.
TEST_F(ClipboardTest, PasteOfAnythingElseChangesNothing) {
    type("12+3");
    const std::string before = test::describe(window->state());
    window->shown.clear();
    for (const QString& text :
         {QString("hello"), QString("2+3=x"), QString("12; rm -rf ~"), QString(1001, QChar('7'))}) {
        setClipboard(text);
        press(ctrlV);
        press(shiftInsert);
    }
    EXPECT_TRUE(window->shown.empty());
    EXPECT_EQ(test::describe(window->state()), before);
    EXPECT_EQ(display(), padded("3."));
}

// The display offers Copy and Paste, the memory line Copy of the memory's value.
TEST_F(ClipboardTest, LinesOfferTheirMenus) {
    type("2.5");
    QTest::mouseClick(test::keyOf(frame, "M+"), Qt::LeftButton);
    type("+");

    EXPECT_EQ(useMenu(memoryLine, "Copy"), (std::vector<std::string>{"Copy"}));
    EXPECT_EQ(clipboard(), "2.5");

    setClipboard("4=");
    EXPECT_EQ(useMenu(displayLine, "Paste"), (std::vector<std::string>{"Copy", "Paste"}));
    EXPECT_EQ(display(), "6.5");
    useMenu(displayLine, "Copy");
    EXPECT_EQ(clipboard(), "6.5");

    // Leaving the menu without a choice does nothing.
    setClipboard("9");
    useMenu(displayLine, QString());
    EXPECT_EQ(display(), "6.5");
}

// Under a German environment the menus offer their items in German, and do what they did.
class GermanClipboardTest : public ClipboardTest {
protected:
    void SetUp() override {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            unsetenv(name);
        }
        setenv("LANG", "de_DE.UTF-8", 1);
        IProgramIdentity identity;
        identity.name = "tallix";
        ICurrentApplication::current().setIdentity(identity);
        ClipboardTest::SetUp();
    }
};

TEST_F(GermanClipboardTest, MenusSpeakTheUsersLanguage) {
    type("2.5");
    EXPECT_EQ(useMenu(displayLine, "Kopieren"),
              (std::vector<std::string>{"Kopieren", "Einf\u00fcgen"}));
    EXPECT_EQ(clipboard(), "2.5");
    setClipboard("+4=");
    useMenu(displayLine, "Einf\u00fcgen");
    EXPECT_EQ(display(), "6.5");
    EXPECT_EQ(useMenu(memoryLine, QString()), (std::vector<std::string>{"Kopieren"}));
}

// The lines are displays: dragging or double-clicking selects nothing.
TEST_F(ClipboardTest, MouseSelectsNothingInTheLines) {
    type("123456");
    for (QLineEdit* line : {displayLine, memoryLine}) {
        const QPoint left(4, line->height() / 2);
        const QPoint right(line->width() - 4, line->height() / 2);
        QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, right);
        QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, left);
        QTest::mouseMove(line, right);
        QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, right);
        EXPECT_FALSE(line->hasSelectedText()) << line->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), target) << "the keys still go to the window";
}

// Assistive technology reads each line's value without its padding, and sees the display as
// focused while the window has the focus.
TEST_F(ClipboardTest, LinesReadTheirValues) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(displayLine);
    QAccessibleInterface* memory = QAccessible::queryAccessibleInterface(memoryLine);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(memory, nullptr);
    ASSERT_NE(shown->textInterface(), nullptr);
    const auto value = [](QAccessibleInterface* line) {
        QAccessibleTextInterface* text = line->textInterface();
        return text->text(0, text->characterCount()).toStdString();
    };
    EXPECT_EQ(shown->text(QAccessible::Name).toStdString(), "Display");
    EXPECT_EQ(memory->text(QAccessible::Name).toStdString(), "Memory");
    EXPECT_EQ(value(shown), "0.");
    EXPECT_EQ(value(memory), "0.");

    type("12");
    EXPECT_EQ(value(shown), "12.");
    EXPECT_EQ(shown->text(QAccessible::Value).toStdString(), "12.");
    EXPECT_EQ(display(), padded("12."));
    type("-16=");
    QTest::mouseClick(test::keyOf(frame, "sqrt"), Qt::LeftButton);
    EXPECT_EQ(value(shown), "Not Defined!!!");

    EXPECT_TRUE(shown->state().readOnly);
    EXPECT_TRUE(shown->state().focused);
    EXPECT_FALSE(memory->state().focused);
}

}  // namespace
}  // namespace tallix

// Under a language written from right to left the lines' menus and the tooltips read right to
// left, while both windows keep the layout of their templates.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/current_application.h"
#include "qt/translation.h"
#include "tests/support/tool_tips.h"
#include "tests/ui/qt_probe.h"
#include "ui/calculator_window.h"
#include "ui/farewell_window.h"

namespace tallix {
namespace {

// What a user sees of a menu as it opens: its direction and its items.
struct OpenedMenu {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::vector<std::string> items;
};

std::string inCatalogue(const char* english) {
    return translated(TALLIX_TEMPLATE_CONTEXT, QString::fromUtf8(english)).toStdString();
}

// Each test starts the program's window system under Arabic, the language of its process.
class RightToLeftTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            unsetenv(name);
        }
        setenv("LANG", "ar_EG.UTF-8", 1);
        IProgramIdentity identity;
        identity.name = "tallix";
        ICurrentApplication::current().setIdentity(identity);
        const QWidgetList before = QApplication::topLevelWidgets();
        new CalculatorWindow;
        const QWidgetList frames = test::framesOpenedSince(before, "256");
        ASSERT_EQ(frames.size(), 1);
        calculator = frames.front();
        test::settle();
        ASSERT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }

    // Right-clicks the line and closes its menu again.
    static OpenedMenu openMenu(QWidget* line) {
        OpenedMenu seen;
        QTimer::singleShot(0, [&seen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            seen.direction = menu->layoutDirection();
            for (QAction* action : menu->actions()) {
                seen.items.push_back(action->text().toStdString());
            }
            menu->close();
        });
        const QPoint middle = line->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, middle, line->mapToGlobal(middle));
        QApplication::sendEvent(line, &click);
        return seen;
    }

    QWidget* calculator = nullptr;
};

TEST_F(RightToLeftTest, MenusReadRightToLeft) {
    const std::string copy = inCatalogue("Copy");
    ASSERT_NE(copy, "Copy");
    struct Case {
        unsigned long line;
        std::vector<std::string> items;
    };
    for (const Case& row : {Case{test::kDisplayLine, {copy, inCatalogue("Paste")}},
                            Case{test::kMemoryLine, {copy}}}) {
        SCOPED_TRACE(row.line);
        const OpenedMenu menu = openMenu(test::control(calculator, row.line));
        EXPECT_EQ(menu.direction, Qt::RightToLeft);
        EXPECT_EQ(menu.items, row.items);
    }
}

TEST_F(RightToLeftTest, TooltipsReadRightToLeft) {
    struct Case {
        QWidget* widget;
        const char* english;
    };
    for (const Case& row : {Case{test::keyOf(calculator, "CE"), "Clear entry (Delete)"},
                            Case{test::keyOf(calculator, "7"), "Digit 7 (7)"},
                            Case{test::control(calculator, test::kDisplayLine),
                                 "Number typed or result (Ctrl+C copies, Ctrl+V pastes)"}}) {
        SCOPED_TRACE(row.english);
        ASSERT_NE(row.widget, nullptr);
        const test::ShownTip tip = test::hover(row.widget);
        EXPECT_EQ(tip.direction, Qt::RightToLeft);
        EXPECT_EQ(tip.text, inCatalogue(row.english));
        EXPECT_NE(tip.text, row.english);
    }
}

// Every control stays where its template puts it, aligned as the template says: each window
// looks the same, pixel for pixel, whichever way the language is written.
TEST_F(RightToLeftTest, WindowsKeepTheirTemplatesLayout) {
    const QWidgetList before = QApplication::topLevelWidgets();
    new FarewellWindow;
    const QWidgetList farewells = test::framesOpenedSince(before, "257");
    ASSERT_EQ(farewells.size(), 1);
    const QWidgetList frames{calculator, farewells.front()};
    test::settle();
    std::vector<QImage> pictures;
    for (QWidget* frame : frames) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(frame->layoutDirection(), Qt::LeftToRight);
        for (const QWidget* control : frame->findChildren<QWidget*>()) {
            EXPECT_EQ(control->layoutDirection(), Qt::LeftToRight)
                << control->objectName().toStdString();
        }
        pictures.push_back(frame->grab().toImage());
    }

    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    test::settle();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(frames[i]->objectName().toStdString());
        EXPECT_TRUE(frames[i]->grab().toImage() == pictures[i])
            << "the window looks different left to right";
    }
}

}  // namespace
}  // namespace tallix

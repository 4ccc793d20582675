// Runs on Qt's Wayland platform against a real compositor (run_under_weston.py starts one).
#include <QAbstractButton>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <map>

#include "kit/frame_window.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"
#include "qt/translation.h"
#include "tests/support/tool_tips.h"

namespace tallix::test {
namespace {

using WaylandFrameTest = KitTest;

// Qt's own title bar asks the window to maximize and the compositor answers with a maximized
// configure of its own size. A surface that then draws itself at any other size is a protocol
// error, and Qt ends the process with status 1 when the connection fails.
TEST_F(WaylandFrameTest, MaximizeRequestLeavesTheFrameRunningAtItsSize) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    for (const unsigned long templateId : {256UL, 257UL}) {
        SCOPED_TRACE(templateId);
        IFrameWindow frame{IResourceId(templateId)};
        frame.show();
        QWidget* widget = widgetOf(frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        const QSize size = widget->size();
        const QSize outer = widget->windowHandle()->frameGeometry().size();

        widget->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTest::qWait(500);
        // A repaint commits the surface again, which is where a wrong size is caught.
        widget->update();
        QTest::qWait(500);

        EXPECT_EQ(widget->windowHandle()->windowStates(), Qt::WindowNoState);
        EXPECT_EQ(widget->size(), size);
        EXPECT_EQ(widget->windowHandle()->frameGeometry().size(), outer);
        EXPECT_EQ(widget->minimumSize(), size);
        EXPECT_EQ(widget->maximumSize(), size);
    }
}

// The templates ask for a thin border. On Wayland no window manager draws one, so the frame
// draws it itself, around its title bar and its client area alike.
TEST_F(WaylandFrameTest, FramesHaveAThinBorderAllRound) {
    for (const unsigned long templateId : {256UL, 257UL}) {
        SCOPED_TRACE(templateId);
        IFrameWindow frame{IResourceId(templateId)};
        frame.show();
        QWidget* widget = widgetOf(frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        const QImage picture = widget->grab().toImage();
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;

        // One colour all round the edge...
        const QRgb border = picture.pixel(0, 0);
        int others = 0;
        for (int x = 0; x <= right; ++x) {
            others += (picture.pixel(x, 0) != border) + (picture.pixel(x, bottom) != border);
        }
        for (int y = 0; y <= bottom; ++y) {
            others += (picture.pixel(0, y) != border) + (picture.pixel(right, y) != border);
        }
        EXPECT_EQ(others, 0) << "pixels of the edge not in the colour of its corner "
                             << QColor(border).name().toStdString();
        // ...that is neither the title bar's nor the client area's just inside it.
        EXPECT_NE(picture.pixel(right / 2, 2), border) << "no title bar inside the border";
        EXPECT_NE(picture.pixel(1, bottom - 1), border) << "no client area inside the border";
    }
}

// Under a language written from right to left (kit.wayland_title_bars_right_to_left runs this
// under Arabic) the title bar's tooltips read right to left, while the bar keeps its buttons in
// the template's order, Minimize before Close at the right end, and looks as it does in English.
TEST_F(WaylandFrameTest, TitleBarsReadRightToLeftButKeepTheirLayout) {
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft) {
        GTEST_SKIP() << "runs under a language written from right to left";
    }
    const QString close = translated("TitleBar", QStringLiteral("Close"));
    const QString minimize = translated("TitleBar", QStringLiteral("Minimize"));
    for (const unsigned long templateId : {256UL, 257UL}) {
        SCOPED_TRACE(templateId);
        IFrameWindow frame{IResourceId(templateId)};
        frame.show();
        QWidget* widget = widgetOf(frame);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
        settle();

        std::map<QString, QAbstractButton*> buttons;
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
            if (button->accessibleName() == close || button->accessibleName() == minimize) {
                buttons[button->accessibleName()] = button;
            }
        }
        ASSERT_EQ(buttons.count(close), 1u);
        QWidget* bar = buttons[close]->parentWidget();
        const int gap = bar->height() - buttons[close]->geometry().bottom() - 1;
        EXPECT_EQ(buttons[close]->geometry().right(), bar->width() - 1 - gap);
        if (templateId == 256UL) {
            ASSERT_EQ(buttons.count(minimize), 1u);
            EXPECT_EQ(buttons[minimize]->geometry().right(), buttons[close]->x() - 1 - gap);
        } else {
            EXPECT_EQ(buttons.count(minimize), 0u);
        }

        const ShownTip tip = hover(buttons[close]);
        EXPECT_EQ(tip.direction, Qt::RightToLeft);
        EXPECT_EQ(QString::fromStdString(tip.text),
                  translated("TitleBar", QStringLiteral("Close the window")));
        EXPECT_NE(tip.text, "Close the window");
        QToolTip::hideText();

        const QImage picture = widget->grab().toImage();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        settle();
        EXPECT_TRUE(widget->grab().toImage() == picture) << "the frame looks different in English";
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        settle();
    }
}

}  // namespace
}  // namespace tallix::test

// Runs on Qt's Wayland platform against a real compositor (run_under_weston.py starts one).
#include <QTest>
#include <QWindow>

#include "kit/frame_window.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"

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

}  // namespace
}  // namespace tallix::test

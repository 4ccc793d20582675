#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "kit/frame_window.h"
#include "kit/resource_id.h"
#include "kit_test_support.h"

namespace tallix::test {
namespace {

using FrameStateTest = KitTest;

// Qt's own title bar on Wayland asks the window itself to maximize. A frame of fixed size
// leaves the state and keeps its size.
TEST_F(FrameStateTest, FixedFramesLeaveTheMaximizedStateAtTheirSize) {
    for (const unsigned long templateId : {256UL, 257UL}) {
        SCOPED_TRACE(templateId);
        IFrameWindow frame{IResourceId(templateId)};
        frame.show();
        settle();
        QWidget* widget = widgetOf(frame);
        const QSize size = widget->size();
        widget->windowHandle()->setWindowStates(Qt::WindowMaximized);
        settle();
        EXPECT_EQ(widget->windowHandle()->windowStates(), Qt::WindowNoState);
        EXPECT_EQ(widget->size(), size);
        EXPECT_EQ(widget->minimumSize(), size);
        EXPECT_EQ(widget->maximumSize(), size);
    }
}

// Without a window manager there are no decorations: the frame itself touches the corner.
TEST_F(FrameStateTest, FramesSitInTheLowerLeftCornerOfTheAvailableArea) {
    for (const unsigned long templateId : {256UL, 257UL}) {
        SCOPED_TRACE(templateId);
        IFrameWindow frame{IResourceId(templateId)};
        frame.show();
        settle();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect outer = widgetOf(frame)->frameGeometry();
        EXPECT_EQ(outer.left(), available.left());
        EXPECT_EQ(outer.bottom(), available.bottom());
    }
}

}  // namespace
}  // namespace tallix::test

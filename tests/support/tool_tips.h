#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <string>

#include "tests/support/qt_event_loop.h"

// A widget's tooltip as a user sees it, for tests that run Qt in their own process.
namespace tallix::test {

struct ShownTip {
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::string text;  // empty while none shows
};

// Rests the mouse on the middle of the widget, as a user does, and returns the tooltip that
// shows then.
inline ShownTip hover(QWidget* widget) {
    QToolTip::hideText();
    const QPoint middle = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &rest);
    ShownTip shown;
    waitUntil([&shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Qt's own tooltip window, whose class it does not publish.
            if (window->inherits("QTipLabel") && window->isVisible()) {
                shown = {window->layoutDirection(), QToolTip::text().toStdString()};
                return true;
            }
        }
        return false;
    });
    return shown;
}

}  // namespace tallix::test

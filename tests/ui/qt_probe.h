#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>
#include <string>
#include <string_view>

#include "tests/support/keypad_keys.h"
#include "tests/support/qt_event_loop.h"

// Looks at the windows the way a user does: through the widgets the kit made from a template.
// Frames are named after their template, controls after their identifier.
namespace tallix::test {

inline QWidget* control(QWidget* frame, unsigned long id) {
    return frame->findChild<QWidget*>(QString::number(id));
}

// The calculator's keypad key named `token`.
inline QWidget* keyOf(QWidget* frame, std::string_view token) {
    return control(frame, commandOf(token));
}

// The calculator's display line and memory line.
constexpr unsigned long kDisplayLine = 1001;
constexpr unsigned long kMemoryLine = 1030;

inline std::string textOf(QWidget* widget) {
    return widget->property("text").toString().toStdString();
}

// The frames of this template on the screen now that were not among `before`, so that windows
// left open by an earlier test in the same process do not count.
inline QWidgetList framesOpenedSince(const QWidgetList& before, const char* templateId) {
    QWidgetList frames;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(templateId) && widget->isVisible() &&
            !before.contains(widget)) {
            frames.append(widget);
        }
    }
    return frames;
}

// The widget that gets the keys once the window system has made `frame` the active window, or
// null if it does not.
inline QWidget* keyboardFocusIn(QWidget* frame) {
    const auto inFrame = [frame] {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && (focus == frame || frame->isAncestorOf(focus));
    };
    return waitUntil(inFrame) ? QApplication::focusWidget() : nullptr;
}

}  // namespace tallix::test

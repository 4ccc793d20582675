#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <string>

// Looks at the windows the way a user does: through the widgets the kit made from a template.
// Frames are named after their template, controls after their identifier.
namespace tallix::test {

inline QWidget* control(QWidget* frame, unsigned long id) {
    return frame->findChild<QWidget*>(QString::number(id));
}

inline std::string textOf(QWidget* widget) {
    return widget->property("text").toString().toStdString();
}

// Runs the event loop until `done` holds or the time is up; true if it holds.
inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(5);
    }
    return true;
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

// Delivers everything already queued, posted close requests included.
inline void settle() {
    for (int round = 0; round < 5; ++round) {
        QTest::qWait(10);
    }
}

}  // namespace tallix::test

// What a frame tells assistive technology of its own accord: an announcement, or a notification
// nobody sees.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace tallix {

// Tells assistive technology of a change that no move of the focus shows, such as a new result.
// Since Qt 6.8 it is an announcement of the frame's where a screen reader listens for those
// (Orca 48 on), which the screen reader speaks as it is. Otherwise it is a notification in a
// status bar of the frame's own, which nobody sees: Orca 43 speaks it, without naming its role,
// the moment it appears (Orca 48 would say "notification" first). Either way a burst of changes
// is heard by its last.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget& frame);

    void announce(const QString& text);
    const QString& text() const { return text_; }

    QWidget& frame() const { return frame_; }
    QObject& notification() const { return *notification_; }

private:
    QWidget& frame_;
    QObject* notification_;
    QString text_;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Due once the program is idle.
    QTimer announcement_;
#endif
};

}  // namespace tallix

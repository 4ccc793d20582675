// What a frame tells assistive technology of its own accord: a notification nobody sees.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

namespace tallix {

// Tells assistive technology of a change that no move of the focus shows, such as a new result.
// To a screen reader it is a notification in a status bar of the frame's own, which nobody sees;
// a screen reader speaks such a notification, without naming its role, the moment it appears.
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
};

}  // namespace tallix

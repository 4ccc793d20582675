// What a frame tells assistive technology of its own accord: an announcement, or a notification
// nobody sees.
#include "qt/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include "qt/announcement_listeners.h"
#endif

namespace tallix {

namespace {

// The announcement itself, a child of the announcer.
class Notification : public QObject {
public:
    explicit Notification(Announcer& announcer) : QObject(&announcer) {}
    Announcer& announcer() const { return *static_cast<Announcer*>(parent()); }
};

// What both parts have in common: nobody sees them, nothing can be done with them.
class HiddenAccessible : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.readOnly = true;
        return state;
    }
};

class StatusBarAccessible : public HiddenAccessible {
public:
    explicit StatusBarAccessible(Announcer* announcer) : HiddenAccessible(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&announcer().frame());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(&announcer().notification())
                          : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == &announcer().notification() ? 0 : -1;
    }
    QString text(QAccessible::Text) const override { return QString(); }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }

private:
    Announcer& announcer() const { return *static_cast<Announcer*>(object()); }
};

class NotificationAccessible : public HiddenAccessible {
public:
    explicit NotificationAccessible(Notification* notification) : HiddenAccessible(notification) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&notification().announcer());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? notification().announcer().text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

private:
    Notification& notification() const { return *static_cast<Notification*>(object()); }
};

QAccessibleInterface* announcerInterface(const QString& className, QObject* object) {
    // Neither class has a meta-object of its own, so both are asked for as QObject.
    if (className != QLatin1String("QObject")) {
        return nullptr;
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new StatusBarAccessible(announcer);
    }
    if (auto* notification = dynamic_cast<Notification*>(object)) {
        return new NotificationAccessible(notification);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& frame) : QObject(&frame), frame_(frame) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    (void)installed;
    notification_ = new Notification(*this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    announcement_.setSingleShot(true);
    announcement_.setInterval(0);
    connect(&announcement_, &QTimer::timeout, this, [this] {
        if (frame_.isVisible()) {
            QAccessibleAnnouncementEvent announcement(&frame_, text_);
            QAccessible::updateAccessibility(&announcement);
        }
    });
#endif
}

void Announcer::announce(const QString& text) {
    text_ = text;
    // A frame that is not on the screen has nothing to tell.
    if (!frame_.isVisible()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader that presents announcements speaks them as they are; the notification
    // it would name as one ("notification, 19"). Nobody is asked while none looks on. It
    // speaks every announcement, even one that a newer has replaced, so the frame tells its
    // newest once the program is idle: a paste is heard by its last value.
    if (QAccessible::isActive() && announcementsAreHeard()) {
        announcement_.start();
        return;
    }
#endif
    // The new name first, so that a screen reader that has kept the old one asks again.
    QAccessibleEvent renamed(notification_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace tallix

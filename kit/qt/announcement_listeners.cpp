// Whether a screen reader listens for announcements, as the accessibility bus tells (Qt 6.8 on).
#include "qt/announcement_listeners.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>

namespace tallix {

namespace {

const QString registry = QStringLiteral("org.a11y.atspi.Registry");
const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");

// Where Qt's own bridge finds the accessibility bus: named in the environment, or by the session
// bus.
QString accessibilityBusAddress() {
    const QString named = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (!named.isEmpty()) {
        return named;
    }
    const QDBusReply<QString> address =
        QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    return address.isValid() ? address.value() : QString();
}

// The bus's registry lists every client's listeners and tells of each one added or dropped; the
// list is read again at each.
class AnnouncementListeners : public QObject {
    Q_OBJECT

public:
    explicit AnnouncementListeners(QObject* parent)
        : QObject(parent),
          bus_(QDBusConnection::connectToBus(accessibilityBusAddress(),
                                             QStringLiteral("tallix_accessibility"))) {
        for (const QString& change : {QStringLiteral("EventListenerRegistered"),
                                      QStringLiteral("EventListenerDeregistered")}) {
            bus_.connect(registry, registryPath, registry, change, this, SLOT(update()));
        }
        update();
    }

    bool any() const { return any_; }

private Q_SLOTS:
    void update() {
        any_ = false;
        const QDBusMessage reply = bus_.call(QDBusMessage::createMethodCall(
            registry, registryPath, registry, QStringLiteral("GetRegisteredEvents")));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return;
        }
        // Pairs of a client's bus name and an event it listens for, such as
        // "Object:Announcement:". A listener of every event of a kind is no sign that its
        // client presents announcements.
        const auto listeners = reply.arguments().constFirst().value<QDBusArgument>();
        listeners.beginArray();
        while (!listeners.atEnd()) {
            QString client;
            QString event;
            listeners.beginStructure();
            listeners >> client >> event;
            listeners.endStructure();
            any_ =
                any_ || event.startsWith(QLatin1String("object:announcement"), Qt::CaseInsensitive);
        }
        listeners.endArray();
    }

private:
    QDBusConnection bus_;
    bool any_ = false;
};

}  // namespace

bool announcementsAreHeard() {
    // Made when first asked, which is once a screen reader looks on, and kept with the program.
    static const auto* listeners = new AnnouncementListeners(QCoreApplication::instance());
    return listeners->any();
}

}  // namespace tallix

#include "announcement_listeners.moc"

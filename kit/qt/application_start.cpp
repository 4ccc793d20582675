// The application's start: end signals from the first moment, the display checked, Qt started.
#include "qt/application_start.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/current_application.h"
#include "kit/exception.h"
#include "qt/classic_look.h"
#include "qt/pictures.h"
#include "qt/preferred_languages.h"
#include "qt/translation.h"

namespace tallix {

namespace {

// The write end of the pipe that the run loop watches; -1 until the loop can hear it.
std::atomic<int> signalPipeWrite{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read in a signal handler");

extern "C" void onEndRequest(int) {
    const int pipeEnd = signalPipeWrite.load();
    if (pipeEnd < 0) {
        // No loop runs yet and nothing is there to close: end at once, as the loop would.
        ::_exit(0);
    }
    const char byte = 1;
    // Nothing sensible is left to do in a signal handler if the pipe is full.
    if (::write(pipeEnd, &byte, 1) < 0) {
        return;
    }
}

// SIGTERM and SIGINT end the program with status 0 from the window system's first moment, which
// is the first thing the program does; starting Qt takes long enough for a signal to arrive. A
// signal that was ignored when the program started stays ignored: a shell starts a background
// job with SIGINT ignored and counts on it staying so.
void catchEndRequests() {
    struct sigaction action = {};
    action.sa_handler = onEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) {
        struct sigaction inherited = {};
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler != SIG_IGN) {
            sigaction(signal, &action, nullptr);
        }
    }
}

// Once the application exists, the signals end the run loop the way a quit message that names
// no window does.
void watchEndRequests(QApplication& application) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw IException("the window system cannot watch for SIGTERM and SIGINT");
    }
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [readEnd = pipeEnds[0]] {
        char bytes[16];
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::exit(0);
    });
    signalPipeWrite.store(pipeEnds[1]);
}

// A platform plugin that Qt tried while starting and could not use.
struct FailedPlatform {
    std::string name;
    bool found;  // false: Qt has no plugin of that name
};

// What Qt says while it starts its platform is held back: standard error goes to a memory file
// and the messages through onStartMessage. If no platform can be started, one sentence takes the
// place of Qt's lines and of its abort; otherwise everything is passed on as it came.
struct PlatformStart {
    std::mutex mutex;
    QtMessageHandler previousHandler = nullptr;
    int heldOutput = -1;  // the memory file standard error goes to, or -1
    int realStandardError = -1;
    std::vector<FailedPlatform> failed;
};

PlatformStart& platformStart() {
    static PlatformStart start;
    return start;
}

void holdBackStandardError(PlatformStart& start) {
    std::fflush(stderr);
    start.heldOutput = ::memfd_create("tallix-start", MFD_CLOEXEC);
    start.realStandardError = start.heldOutput >= 0 ? ::dup(STDERR_FILENO) : -1;
    if (start.realStandardError < 0 || ::dup2(start.heldOutput, STDERR_FILENO) < 0) {
        // Qt's lines then show as they come; nothing else changes.
        if (start.heldOutput >= 0) {
            ::close(start.heldOutput);
        }
        start.heldOutput = -1;
    }
}

// Gives standard error back, with what was held back when `passOn` says so.
void releaseStandardError(PlatformStart& start, bool passOn) {
    if (start.heldOutput < 0) {
        return;
    }
    std::fflush(stderr);
    ::dup2(start.realStandardError, STDERR_FILENO);
    if (passOn) {
        char bytes[4096];
        ssize_t count = 0;
        ::lseek(start.heldOutput, 0, SEEK_SET);
        while ((count = ::read(start.heldOutput, bytes, sizeof bytes)) > 0) {
            if (::write(STDERR_FILENO, bytes, static_cast<size_t>(count)) != count) {
                break;
            }
        }
    }
    ::close(start.heldOutput);
    ::close(start.realStandardError);
    start.heldOutput = -1;
    start.realStandardError = -1;
}

// A window system that could not be reached, named in the user's language.
QString unreachedPlatform(const FailedPlatform& platform) {
    const auto say = [](const char* text) { return translated("WindowSystem", text); };
    const QString name = QString::fromStdString(platform.name);
    if (!platform.found) {
        return say(QT_TRANSLATE_NOOP(
                       "WindowSystem",
                       "the window system \"%1\" (QT_QPA_PLATFORM names no platform that Qt has)"))
            .arg(name);
    }
    if (platform.name == "xcb") {
        const QString display = qEnvironmentVariable("DISPLAY");
        return display.isEmpty()
                   ? say(QT_TRANSLATE_NOOP("WindowSystem", "an X display (DISPLAY is not set)"))
                   : say(QT_TRANSLATE_NOOP("WindowSystem", "the X display \"%1\"")).arg(display);
    }
    if (platform.name.starts_with("wayland")) {
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        const bool noPlace =
            !display.startsWith(u'/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
        if (display.isEmpty()) {
            display = QStringLiteral("wayland-0");
        }
        return (noPlace ? say(QT_TRANSLATE_NOOP(
                              "WindowSystem",
                              "the Wayland display \"%1\" (XDG_RUNTIME_DIR is not set)"))
                        : say(QT_TRANSLATE_NOOP("WindowSystem", "the Wayland display \"%1\"")))
            .arg(display);
    }
    return say(QT_TRANSLATE_NOOP("WindowSystem", "the window system \"%1\"")).arg(name);
}

// The identity's sentence, in the user's language, with the window systems that could not be
// reached for its "%1".
std::string noPlatformSentence(const std::vector<FailedPlatform>& failed) {
    QString reached;
    if (failed.empty()) {
        reached =
            translated("WindowSystem", QT_TRANSLATE_NOOP("WindowSystem", "any window system"));
    }
    for (std::size_t i = 0; i < failed.size(); ++i) {
        reached = i == 0 ? unreachedPlatform(failed[i])
                         : translated("WindowSystem", QT_TRANSLATE_NOOP("WindowSystem", "%1 or %2"))
                               .arg(reached, unreachedPlatform(failed[i]));
    }
    const QString sentence = translated(
        "Program",
        QString::fromStdString(ICurrentApplication::current().identity().unreachableDisplay));
    return (sentence.contains(QLatin1String("%1")) ? sentence.arg(reached) : sentence)
               .toStdString() +
           "\n";
}

// The platform named in one of Qt's lines about a platform plugin it could not start, if the
// message is one: 'Could not load the Qt platform plugin "xcb" in ...' (found, but it failed) or
// 'Could not find the Qt platform plugin "nope" in ...'. Plain string search: a regular
// expression would load its library and compile itself at every start.
std::optional<FailedPlatform> failedPlatform(const QString& message) {
    static constexpr std::pair<QLatin1String, bool> forms[] = {
        {QLatin1String("Could not load the Qt platform plugin \""), true},
        {QLatin1String("Could not find the Qt platform plugin \""), false},
    };
    for (const auto& [form, found] : forms) {
        const qsizetype at = message.indexOf(form);
        if (at < 0) {
            continue;
        }
        const qsizetype nameStart = at + form.size();
        const qsizetype nameEnd = message.indexOf(u'"', nameStart);
        if (nameEnd >= 0) {
            return FailedPlatform{message.sliced(nameStart, nameEnd - nameStart).toStdString(),
                                  found};
        }
    }
    return std::nullopt;
}

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    PlatformStart& start = platformStart();
    const std::optional<FailedPlatform> failed = failedPlatform(message);
    std::lock_guard lock(start.mutex);
    if (failed) {
        start.failed.push_back(*failed);
    }
    if (type == QtFatalMsg) {
        // Qt gives up when no platform plugin could be started; any other fatal error is its own
        // and goes on as Qt would report it.
        const bool noPlatform = message.contains(QLatin1String("platform plugin"));
        releaseStandardError(start, !noPlatform);
        if (noPlatform) {
            const std::string sentence = noPlatformSentence(start.failed);
            std::fputs(sentence.c_str(), stderr);
            ::_exit(1);
        }
    }
    start.previousHandler(type, context, message);
}

QApplication* createApplication(const IProgramIdentity& identity) {
    // The program takes no arguments, so Qt gets none of the real ones either: only its name.
    static std::vector<char> name;
    name.assign(identity.name.begin(), identity.name.end());
    name.push_back('\0');
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    PlatformStart& start = platformStart();
    holdBackStandardError(start);
    start.previousHandler = qInstallMessageHandler(onStartMessage);
    auto* application = new QApplication(argc, argv);
    qInstallMessageHandler(start.previousHandler);
    std::lock_guard lock(start.mutex);
    releaseStandardError(start, true);
    return application;
}

// Qt's xcb platform ends the process with a fatal error when there is no display; say plainly
// what is missing instead.
void requireDisplay(const IProgramIdentity& identity) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.isEmpty() || platform.startsWith("xcb");
    if (x11 && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        QString sentence = translated("Program", QString::fromStdString(identity.noDisplay));
        if (sentence.contains(QLatin1String("%1"))) {
            sentence = sentence.arg(QString::fromStdString(identity.command));
        }
        std::fputs((sentence.toStdString() + '\n').c_str(), stderr);
        std::exit(1);
    }
}

}  // namespace

void startWindowSystem() {
    static QApplication* application = nullptr;
    if (application != nullptr) {
        return;
    }
    const IProgramIdentity& identity = ICurrentApplication::current().identity();
    catchEndRequests();
    // Before anything is said: the sentences below are told in the user's language too.
    const std::string language = loadTranslation(identity.name, preferredLanguages(std::getenv));
    application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        requireDisplay(identity);
        application = createApplication(identity);
        // Qt takes the locale from the environment; the calculator's numbers are written with
        // printf and must keep their decimal point under a locale that writes a comma.
        std::setlocale(LC_NUMERIC, "C");
        // Wayland desktops find the window's menu entry, and with it its name and icon, by this.
        if (!identity.applicationId.empty()) {
            QGuiApplication::setDesktopFileName(QString::fromStdString(identity.applicationId));
        }
    }
    // The windows that Qt makes of its own, the tooltips and the lines' menus, read in the
    // language's direction, as the desktop's other programs do; the frames keep their
    // templates' layout in any (FrameWidget).
    QGuiApplication::setLayoutDirection(textDirection(language));
    // The loop ends when the last unowned top-level window is destroyed, not when the last
    // visible one closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    watchEndRequests(*application);
    classicStyle();
    if (identity.iconId != 0) {
        const std::shared_ptr<const IconImage> icon = cachedIcon(identity.iconId);
        QIcon programIcon;
        programIcon.addPixmap(QPixmap::fromImage(icon->large(1)));
        programIcon.addPixmap(QPixmap::fromImage(icon->small(1)));
        QGuiApplication::setWindowIcon(programIcon);
    }
}

}  // namespace tallix

#include "kit/window_system.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <algorithm>
#include <atomic>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "kit/classic_look.h"
#include "kit/exception.h"

namespace tallix {

namespace {

struct WindowSystem {
    QApplication* application = nullptr;
    std::vector<const FrameWidget*> topLevels;
    std::map<unsigned long, std::shared_ptr<const IconImage>> iconCache;
    QStyle* style = nullptr;
};

WindowSystem& windowSystem() {
    static WindowSystem system;
    return system;
}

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
// is the first thing the program does; starting Qt takes long enough for a signal to arrive.
void catchEndRequests() {
    struct sigaction action = {};
    action.sa_handler = onEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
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

std::string unreachedPlatform(const FailedPlatform& platform) {
    if (!platform.found) {
        return "the window system \"" + platform.name +
               "\" (QT_QPA_PLATFORM names no platform that Qt has)";
    }
    if (platform.name == "xcb") {
        const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
        return display.empty() ? "an X display (DISPLAY is not set)"
                               : "the X display \"" + display + "\"";
    }
    if (platform.name.starts_with("wayland")) {
        std::string display = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
        const bool noPlace =
            !display.starts_with('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
        if (display.empty()) {
            display = "wayland-0";
        }
        return "the Wayland display \"" + display + "\"" +
               (noPlace ? " (XDG_RUNTIME_DIR is not set)" : "");
    }
    return "the window system \"" + platform.name + "\"";
}

std::string noPlatformSentence(const std::vector<FailedPlatform>& failed) {
    std::string sentence = "Tallix cannot show its window: it could not reach ";
    if (failed.empty()) {
        sentence += "any window system";
    }
    for (std::size_t i = 0; i < failed.size(); ++i) {
        sentence += (i == 0 ? "" : " or ") + unreachedPlatform(failed[i]);
    }
    return sentence + ".\n";
}

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    PlatformStart& start = platformStart();
    static const QRegularExpression failedPlugin(
        QStringLiteral(R"re(Could not (load|find) the Qt platform plugin "([^"]*)")re"));
    const QRegularExpressionMatch match = failedPlugin.match(message);
    std::lock_guard lock(start.mutex);
    if (match.hasMatch()) {
        start.failed.push_back({match.captured(2).toStdString(), match.captured(1) == "load"});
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

QApplication* createApplication() {
    // The program takes no arguments, so Qt gets none of the real ones either.
    static int argc = 1;
    static char name[] = "tallix";
    static char* argv[] = {name, nullptr};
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
void requireDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.isEmpty() || platform.startsWith("xcb");
    if (x11 && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs(
            "Tallix needs a graphical display and found none (DISPLAY is not set); to run it "
            "without one, start it under a virtual display: xvfb-run build/app/tallix\n",
            stderr);
        std::exit(1);
    }
}

QImage renderSvg(const QString& path, int size, const std::string& what) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw IException(what + " is not among the program's resources");
    }
    QSvgRenderer renderer(file.readAll());
    if (!renderer.isValid()) {
        throw IException(what + " cannot be read");
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace

bool isLargeDisplay(const QScreen* screen) {
    const QSize display = screen != nullptr ? screen->size() : QSize();
    return display.width() >= 1024 && display.height() >= 768;
}

void startWindowSystem() {
    WindowSystem& system = windowSystem();
    if (system.application != nullptr) {
        return;
    }
    catchEndRequests();
    system.application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (system.application == nullptr) {
        requireDisplay();
        system.application = createApplication();
        // Qt takes the locale from the environment; the calculator's numbers are written with
        // printf and must keep their decimal point under a locale that writes a comma.
        std::setlocale(LC_NUMERIC, "C");
        // Wayland desktops find the window's menu entry, and with it its name and icon, by this.
        QGuiApplication::setDesktopFileName(QStringLiteral(TALLIX_APP_ID));
    }
    // The loop ends when the last unowned top-level window is destroyed, not when the last
    // visible one closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    watchEndRequests(*system.application);
    system.style = new ClassicStyle;
    system.style->setParent(system.application);
    const std::shared_ptr<const IconImage> icon = cachedIcon(1);
    QIcon programIcon;
    programIcon.addPixmap(QPixmap::fromImage(icon->large));
    programIcon.addPixmap(QPixmap::fromImage(icon->small));
    QGuiApplication::setWindowIcon(programIcon);
}

DialogUnits dialogUnits() {
    const QFontMetrics metrics(QApplication::font());
    return {metrics.averageCharWidth() / 4.0, metrics.height() / 8.0};
}

void addTopLevel(const FrameWidget* frame) {
    windowSystem().topLevels.push_back(frame);
}

void removeTopLevel(const FrameWidget* frame) {
    auto& topLevels = windowSystem().topLevels;
    auto found = std::find(topLevels.begin(), topLevels.end(), frame);
    if (found == topLevels.end()) {
        return;
    }
    topLevels.erase(found);
    if (topLevels.empty()) {
        // Queued like the quit message, so the loop ends after the current event, and a loop
        // that has not started yet ends as soon as it does.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
}

QStyle* classicStyle() {
    return windowSystem().style;
}

QString sansSerifFamily() {
    QFont probe;
    probe.setStyleHint(QFont::SansSerif);
    return probe.defaultFamily();
}

std::shared_ptr<const IconImage> renderIcon(unsigned long iconId) {
    const QString path = QStringLiteral(":/tallix/icons/%1.svg").arg(iconId);
    const std::string what = "icon " + std::to_string(iconId);
    auto icon = std::make_shared<IconImage>();
    icon->large = renderSvg(path, 40, what);
    icon->small = renderSvg(path, 32, what);
    return icon;
}

QImage renderBitmap(unsigned long bitmapId) {
    return renderSvg(QStringLiteral(":/tallix/bitmaps/%1.svg").arg(bitmapId), 32,
                     "bitmap " + std::to_string(bitmapId));
}

std::shared_ptr<const IconImage> cachedIcon(unsigned long iconId) {
    auto& cache = windowSystem().iconCache;
    auto found = cache.find(iconId);
    if (found == cache.end()) {
        found = cache.emplace(iconId, renderIcon(iconId)).first;
    }
    return found->second;
}

}  // namespace tallix

#include "kit/window_system.h"

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QSvgRenderer>
#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "kit/exception.h"

namespace tallix {

namespace {

struct WindowSystem {
    QApplication* application = nullptr;
    std::vector<const FrameWidget*> topLevels;
    std::map<unsigned long, std::shared_ptr<const IconImage>> iconCache;
};

WindowSystem& windowSystem() {
    static WindowSystem system;
    return system;
}

int signalPipeWrite = -1;

extern "C" void onEndRequest(int) {
    const char byte = 1;
    // Nothing sensible is left to do in a signal handler if the pipe is full.
    if (::write(signalPipeWrite, &byte, 1) < 0) {
        return;
    }
}

// SIGTERM and SIGINT end the run loop the way a quit message that names no window does.
void watchEndRequests(QApplication& application) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw IException("the window system cannot watch for SIGTERM and SIGINT");
    }
    signalPipeWrite = pipeEnds[1];
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [readEnd = pipeEnds[0]] {
        char bytes[16];
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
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
    system.application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (system.application == nullptr) {
        requireDisplay();
        // The program takes no arguments, so Qt gets none of the real ones either.
        static int argc = 1;
        static char name[] = "tallix";
        static char* argv[] = {name, nullptr};
        system.application = new QApplication(argc, argv);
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

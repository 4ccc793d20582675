#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImageReader>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/current_application.h"
#include "kit/handler.h"
#include "kit/window.h"
#include "qt/application_start.h"
#include "qt/dialog_template.h"
#include "qt/frame_widget.h"
#include "qt/pictures.h"
#include "qt/window_data.h"
#include "tests/support/qt_event_loop.h"

namespace tallix::test {

// The kit's tests start the window system as the program does, under its name and icon and with
// its sentences; the kit names no program itself.
inline const bool identityTold = [] {
    IProgramIdentity identity;
    identity.name = "tallix";
    identity.iconId = 1;
    identity.noDisplay = "Tallix needs a graphical display and found none";
    identity.unreachableDisplay = "Tallix cannot show its window: it could not reach %1.";
    ICurrentApplication::current().setIdentity(identity);
    return true;
}();

inline QWidget* widgetOf(const IWindow& window) {
    return window.data().widget;
}

template <class Widget>
Widget* controlOf(const IWindow& frame, unsigned long id) {
    return widgetOf(frame)->findChild<Widget*>(QString::number(id));
}

// Readable forms of a template's fields, for comparisons that name what differs.
inline std::string readable(const QString& text) {
    return text.toStdString();
}

inline std::vector<std::string> readable(const QStringList& texts) {
    std::vector<std::string> out;
    for (const QString& text : texts) {
        out.push_back(text.toStdString());
    }
    return out;
}

inline std::string readable(const std::optional<QColor>& colour) {
    return !colour ? "none"
                   : colour->name(QColor::HexArgb).toStdString() + " model " +
                         std::to_string(colour->spec());
}

inline std::vector<std::pair<int, std::string>> readable(const std::vector<MenuItem>& items) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [command, text] : items) {
        out.emplace_back(static_cast<int>(command), text.toStdString());
    }
    return out;
}

// Compares two windows of a template field by field. The bindings name every field, so that a
// field added to ControlTemplate stops this from compiling until it is compared too.
inline void expectSameWindow(const ControlTemplate& expected, const ControlTemplate& actual) {
    const auto& [id, controlClass, text, style, frameFlags, x, y, width, height, foreground,
                 background, fontPoints, fontFace, fontBold, fontItalic, textLimit, name,
                 description, menu, announcement, menuAnnouncement, role] = expected;
    SCOPED_TRACE("window " + std::to_string(id));
    EXPECT_EQ(actual.id, id);
    EXPECT_EQ(actual.controlClass, controlClass);
    EXPECT_EQ(readable(actual.text), readable(text));
    EXPECT_EQ(readable(actual.style), readable(style));
    EXPECT_EQ(readable(actual.frameFlags), readable(frameFlags));
    EXPECT_EQ(actual.x, x);
    EXPECT_EQ(actual.y, y);
    EXPECT_EQ(actual.width, width);
    EXPECT_EQ(actual.height, height);
    EXPECT_EQ(readable(actual.foreground), readable(foreground));
    EXPECT_EQ(readable(actual.background), readable(background));
    EXPECT_EQ(actual.fontPoints, fontPoints);
    EXPECT_EQ(readable(actual.fontFace), readable(fontFace));
    EXPECT_EQ(actual.fontBold, fontBold);
    EXPECT_EQ(actual.fontItalic, fontItalic);
    EXPECT_EQ(actual.textLimit, textLimit);
    EXPECT_EQ(readable(actual.name), readable(name));
    EXPECT_EQ(readable(actual.description), readable(description));
    EXPECT_EQ(readable(actual.menu), readable(menu));
    EXPECT_EQ(readable(actual.announcement), readable(announcement));
    EXPECT_EQ(readable(actual.menuAnnouncement), readable(menuAnnouncement));
    EXPECT_EQ(readable(actual.role), readable(role));
}

inline void expectSameTemplate(const DialogTemplate& expected, const DialogTemplate& actual) {
    expectSameWindow(expected.frame, actual.frame);
    ASSERT_EQ(actual.controls.size(), expected.controls.size());
    for (std::size_t index = 0; index < expected.controls.size(); ++index) {
        expectSameWindow(expected.controls[index], actual.controls[index]);
    }
}

// Whether Qt can draw an SVG in this process, which may run without its image plugin.
inline bool svgPluginLoaded() {
    return QImageReader::supportedImageFormats().contains("svg");
}

// What Qt's messages (and the kit's warnings) say while it lives, instead of printing it.
class MessageLog {
public:
    MessageLog() : previous_(qInstallMessageHandler(&MessageLog::record)) { lines().clear(); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;
    ~MessageLog() { qInstallMessageHandler(previous_); }

    // The messages that hold `part`.
    std::vector<std::string> containing(const std::string& part) const {
        std::vector<std::string> found;
        std::copy_if(lines().begin(), lines().end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
        return found;
    }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> said;
        return said;
    }
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) {
        lines().push_back(message.toStdString());
    }

    QtMessageHandler previous_;
};

// Every test starts with the window system up and nothing left over from the one before,
// such as the queued end of a run loop.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        startWindowSystem();
        settle();
    }
    void TearDown() override { settle(); }
};

// Writes "name:event" for every event it is offered, and answers as told.
class RecordingHandler : public IHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& log, bool answer = false)
        : name_(std::move(name)), log_(log), answer_(answer) {}

protected:
    bool dispatchHandlerEvent(IEvent& event) override {
        log_.push_back(name_ + ":" + eventName(event.eventId()));
        return answer_;
    }

private:
    static std::string eventName(unsigned long id) {
        switch (id) {
            case IEvent::command:
                return "command";
            case IEvent::close:
                return "close";
            case IEvent::timer:
                return "timer";
            case IEvent::character:
                return "key";
            default:
                return std::to_string(id);
        }
    }

    std::string name_;
    std::vector<std::string>& log_;
    bool answer_;
};

}  // namespace tallix::test

#include "kit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "kit/clipboard_handler.h"

namespace tallix {

std::string IClipboard::text() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void IClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool IClipboardHandler::copyRequested(IEvent&) {
    return false;
}

bool IClipboardHandler::pasteRequested(IEvent&) {
    return false;
}

bool IClipboardHandler::dispatchHandlerEvent(IEvent& event) {
    switch (event.eventId()) {
        case IEvent::copy:
            return copyRequested(event);
        case IEvent::paste:
            return pasteRequested(event);
        default:
            return false;
    }
}

}  // namespace tallix

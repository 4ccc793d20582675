// Event routing: handlers attached to windows, each event offered newest first, and the dispatch
// of every kind of handler to its operations.
#include <QtGlobal>
#include <algorithm>
#include <exception>

#include "kit/clipboard_handler.h"
#include "kit/command_handler.h"
#include "kit/frame_handler.h"
#include "kit/handler.h"
#include "kit/keyboard_handler.h"
#include "kit/window.h"
#include "qt/frame_widget.h"
#include "qt/window_data.h"

namespace tallix {

namespace {

template <class T>
void eraseOne(std::vector<T*>& items, T* item) {
    auto found = std::find(items.begin(), items.end(), item);
    if (found != items.end()) {
        items.erase(found);
    }
}

bool isCursorBlockKey(IKeyboardEvent::VirtualKey key) {
    switch (key) {
        case IKeyboardEvent::insert:
        case IKeyboardEvent::deleteKey:
        case IKeyboardEvent::home:
        case IKeyboardEvent::end:
        case IKeyboardEvent::pageUp:
        case IKeyboardEvent::pageDown:
        case IKeyboardEvent::left:
        case IKeyboardEvent::right:
        case IKeyboardEvent::up:
        case IKeyboardEvent::down:
            return true;
        default:
            return false;
    }
}

// Keys whose character is only a control code of their own, never something typed.
bool suppressesCharacter(IKeyboardEvent::VirtualKey key) {
    switch (key) {
        case IKeyboardEvent::esc:
        case IKeyboardEvent::tab:
        case IKeyboardEvent::backSpace:
        case IKeyboardEvent::enter:
        case IKeyboardEvent::newLine:
            return true;
        default:
            return false;
    }
}

}  // namespace

IHandler::~IHandler() {
    for (IWindow* window : windows_) {
        eraseOne(window->handlers_, this);
    }
}

IHandler& IHandler::handleEventsFor(IWindow* window) {
    if (window != nullptr &&
        std::find(windows_.begin(), windows_.end(), window) == windows_.end()) {
        window->handlers_.push_back(this);
        windows_.push_back(window);
    }
    return *this;
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window) {
    if (window != nullptr) {
        eraseOne(window->handlers_, this);
        eraseOne(windows_, window);
    }
    return *this;
}

bool IWindow::dispatchToHandlers(IEvent& event) {
    const std::vector<IHandler*> handlers = handlers_;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        // An earlier handler may have detached this one.
        if (std::find(handlers_.begin(), handlers_.end(), *handler) == handlers_.end()) {
            continue;
        }
        if ((*handler)->dispatchHandlerEvent(event)) {
            return true;
        }
    }
    return false;
}

void WindowData::route(IEvent& event) {
    // Qt calls this from its events, signals and timers, which no exception may cross: an error
    // that a handler raises is said on standard error, the event goes no further and the program
    // goes on.
    try {
        if (window == nullptr || window->dispatchToHandlers(event)) {
            return;
        }
        if (FrameWidget* topLevel = frame()) {
            topLevel->defaultHandling(event);
        }
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    }
}

bool IFrameHandler::closed(IFrameEvent&) {
    return false;
}

bool IFrameHandler::command(ICommandEvent&) {
    return false;
}

bool IFrameHandler::dispatchHandlerEvent(IEvent& event) {
    switch (event.eventId()) {
        case IEvent::close: {
            IFrameEvent frameEvent(event);
            return closed(frameEvent);
        }
        case IEvent::command: {
            ICommandEvent commandEvent(event);
            return command(commandEvent);
        }
        default:
            return false;
    }
}

bool ICommandHandler::command(ICommandEvent&) {
    return false;
}

bool ICommandHandler::dispatchHandlerEvent(IEvent& event) {
    if (event.eventId() != IEvent::command) {
        return false;
    }
    ICommandEvent commandEvent(event);
    return command(commandEvent);
}

bool IKeyboardHandler::virtualKeyPress(IKeyboardEvent&) {
    return false;
}

bool IKeyboardHandler::characterKeyPress(IKeyboardEvent&) {
    return false;
}

bool IKeyboardHandler::dispatchHandlerEvent(IEvent& event) {
    auto* key = dynamic_cast<IKeyboardEvent*>(&event);
    if (key == nullptr || key->isUpTransition()) {
        return false;
    }
    const bool keypadCharacter = key->isCharacter() && isCursorBlockKey(key->virtualKey());
    if (key->isVirtual() && !keypadCharacter && virtualKeyPress(*key)) {
        return true;
    }
    if (key->isCharacter() && !suppressesCharacter(key->virtualKey())) {
        return characterKeyPress(*key);
    }
    return false;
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

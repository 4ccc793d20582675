#include "kit/handler.h"

#include <algorithm>

#include "kit/command_handler.h"
#include "kit/frame_handler.h"
#include "kit/keyboard_handler.h"
#include "kit/window.h"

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

}  // namespace tallix

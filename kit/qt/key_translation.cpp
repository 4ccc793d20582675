// Qt's key events turned into the kit's keyboard events and clipboard requests.
#include "qt/key_translation.h"

#include <algorithm>

namespace tallix {

namespace {

using VirtualKey = IKeyboardEvent::VirtualKey;

VirtualKey virtualKeyOf(int key) {
    switch (key) {
        case Qt::Key_Backspace:
            return IKeyboardEvent::backSpace;
        case Qt::Key_Tab:
            return IKeyboardEvent::tab;
        case Qt::Key_Backtab:
            return IKeyboardEvent::backTab;
        case Qt::Key_Return:
            return IKeyboardEvent::newLine;
        case Qt::Key_Enter:
            return IKeyboardEvent::enter;
        case Qt::Key_Shift:
            return IKeyboardEvent::shift;
        case Qt::Key_Control:
            return IKeyboardEvent::ctrl;
        case Qt::Key_Alt:
            return IKeyboardEvent::alt;
        case Qt::Key_AltGr:
            return IKeyboardEvent::altGraf;
        case Qt::Key_Pause:
            return IKeyboardEvent::pause;
        case Qt::Key_CapsLock:
            return IKeyboardEvent::capsLock;
        case Qt::Key_Escape:
            return IKeyboardEvent::esc;
        case Qt::Key_Space:
            return IKeyboardEvent::space;
        case Qt::Key_PageUp:
            return IKeyboardEvent::pageUp;
        case Qt::Key_PageDown:
            return IKeyboardEvent::pageDown;
        case Qt::Key_End:
            return IKeyboardEvent::end;
        case Qt::Key_Home:
            return IKeyboardEvent::home;
        case Qt::Key_Left:
            return IKeyboardEvent::left;
        case Qt::Key_Up:
            return IKeyboardEvent::up;
        case Qt::Key_Right:
            return IKeyboardEvent::right;
        case Qt::Key_Down:
            return IKeyboardEvent::down;
        case Qt::Key_Print:
            return IKeyboardEvent::printScreen;
        case Qt::Key_Insert:
            return IKeyboardEvent::insert;
        case Qt::Key_Delete:
            return IKeyboardEvent::deleteKey;
        case Qt::Key_ScrollLock:
            return IKeyboardEvent::scrollLock;
        case Qt::Key_NumLock:
            return IKeyboardEvent::numLock;
        case Qt::Key_SysReq:
            return IKeyboardEvent::sysRq;
        case Qt::Key_Cancel:
            return IKeyboardEvent::breakKey;
        default:
            if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
                return static_cast<VirtualKey>(IKeyboardEvent::f1 + (key - Qt::Key_F1));
            }
            return IKeyboardEvent::none;
    }
}

// The cursor-block key that a digit or the point of the numeric keypad doubles as.
VirtualKey keypadCursorKey(int key) {
    switch (key) {
        case Qt::Key_0:
            return IKeyboardEvent::insert;
        case Qt::Key_1:
            return IKeyboardEvent::end;
        case Qt::Key_2:
            return IKeyboardEvent::down;
        case Qt::Key_3:
            return IKeyboardEvent::pageDown;
        case Qt::Key_4:
            return IKeyboardEvent::left;
        case Qt::Key_6:
            return IKeyboardEvent::right;
        case Qt::Key_7:
            return IKeyboardEvent::home;
        case Qt::Key_8:
            return IKeyboardEvent::up;
        case Qt::Key_9:
            return IKeyboardEvent::pageUp;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return IKeyboardEvent::deleteKey;
        default:
            return IKeyboardEvent::none;
    }
}

bool isPrintable(const QString& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

}  // namespace

KeyPress translateKey(const QKeyEvent& event) {
    KeyPress press;
    press.release = event.type() == QEvent::KeyRelease;
    const QString text = event.text();
    if (isPrintable(text)) {
        press.character = text.toStdString();
    }
    if (!press.character.empty() && event.modifiers().testFlag(Qt::KeypadModifier)) {
        press.virtualKey = keypadCursorKey(event.key());
        // The keypad's decimal key types a comma on comma layouts (German, Polish, Brazilian and
        // others); on the calculator it is the decimal point all the same.
        if (press.character == ",") {
            press.character = ".";
        }
    } else {
        press.virtualKey = virtualKeyOf(event.key());
    }
    return press;
}

std::optional<IEvent::Id> clipboardRequest(const QKeyEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return std::nullopt;
    }
    // The Insert of the numeric keypad counts as Insert.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = modifiers == Qt::ControlModifier;
    switch (event.key()) {
        case Qt::Key_C:
            return ctrl ? std::optional(IEvent::copy) : std::nullopt;
        case Qt::Key_V:
            return ctrl ? std::optional(IEvent::paste) : std::nullopt;
        case Qt::Key_Insert:
            if (ctrl) {
                return IEvent::copy;
            }
            return modifiers == Qt::ShiftModifier ? std::optional(IEvent::paste) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace tallix

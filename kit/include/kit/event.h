// An event on its way through a window's handlers, and its command and frame forms.
#pragma once

namespace tallix {

class IWindow;

// One event on its way through a window's handlers. The identifiers are the window system's
// message numbers; the parameters carry what the message carries.
class IEvent {
public:
    enum Id : unsigned long {
        command = 0x0020,    // parameter1: the control identifier in its low 16 bits
        timer = 0x0024,      // parameter1: the timer identifier
        close = 0x0029,      // a close request on a frame window
        character = 0x007A,  // a key press or release; the event is an IKeyboardEvent
        // The kit's own: the user asks to copy or to paste, by the keyboard (parameter1 0) or
        // by the menu of a control (parameter1: its identifier).
        copy = 0x1001,
        paste = 0x1002
    };

    IEvent(IWindow* window, unsigned long eventId, unsigned long parameter1 = 0,
           unsigned long parameter2 = 0)
        : window_(window), eventId_(eventId), parameter1_(parameter1), parameter2_(parameter2) {}
    virtual ~IEvent() = default;

    IWindow* window() const { return window_; }
    unsigned long eventId() const { return eventId_; }
    unsigned long parameter1() const { return parameter1_; }
    unsigned long parameter2() const { return parameter2_; }

private:
    IWindow* window_;
    unsigned long eventId_;
    unsigned long parameter1_;
    unsigned long parameter2_;
};

class ICommandEvent : public IEvent {
public:
    explicit ICommandEvent(const IEvent& event) : IEvent(event) {}
    unsigned long commandId() const { return parameter1() & 0xFFFFu; }
};

class IFrameEvent : public IEvent {
public:
    explicit IFrameEvent(const IEvent& event) : IEvent(event) {}
};

}  // namespace tallix

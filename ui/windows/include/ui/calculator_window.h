// The calculator window: the engine's state shown on the template's keypad and lines.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/calculator.h"
#include "kit/clipboard_handler.h"
#include "kit/command_handler.h"
#include "kit/entry_field.h"
#include "kit/frame_handler.h"
#include "kit/frame_window.h"
#include "kit/graphic_push_button.h"
#include "kit/keyboard_handler.h"
#include "kit/push_button.h"

namespace tallix {

// The calculator as the user sees it: the window of template 256 with the display line, the
// keypad and the memory line. It owns the calculator state, shows the engine's texts, and is
// the handler of its own events: keypad commands, key presses, the close request, and copy and
// paste.
class CalculatorWindow : public IFrameWindow,
                         public IFrameHandler,
                         public IKeyboardHandler,
                         public ICommandHandler,
                         public IClipboardHandler,
                         public CalculatorOutput {
public:
    static constexpr std::size_t textKeyCount = 18;
    static constexpr std::size_t graphicKeyCount = 11;

    // Builds the window from its template, shows zero in both lines and shows it with the
    // keyboard focus.
    CalculatorWindow();

    // A keypad command: true for the keys 1000 to 1029 (each runs its engine operation once),
    // false, with no effect, for any other identifier and for 1001, the display line.
    bool handleCommand(unsigned long identifier);
    // Key presses that reach the window; both answer true for every key, meaningful or not.
    bool handleVirtualKey(IKeyboardEvent& keyPress);
    bool handleCharacterKey(IKeyboardEvent& keyPress);

    const CalculatorState& state() const { return calculatorState; }

    void showDisplayLine(const std::string& text) override;
    void showMemoryLine(const std::string& text) override;

protected:
    // The first close request opens the farewell window and lets the frame go; later ones are
    // consumed.
    bool closed(IFrameEvent& event) override;
    // Serves the command hooks of both the frame handler and the command handler; the frame
    // handler is asked first, so a key press runs its operation once.
    bool command(ICommandEvent& event) override;
    bool virtualKeyPress(IKeyboardEvent& event) override;
    bool characterKeyPress(IKeyboardEvent& event) override;
    // Copies the value of the display line, or of the memory line when its menu asks.
    bool copyRequested(IEvent& event) override;
    // Types the clipboard's text as the keyboard would, if it is a calculation; else nothing.
    bool pasteRequested(IEvent& event) override;

private:
    std::array<IPushButton*, textKeyCount> textKeys;
    IEntryField* displayLine;
    std::array<IGraphicPushButton*, graphicKeyCount> graphicKeys;
    IEntryField* memoryLine;
    CalculatorState calculatorState;
};

}  // namespace tallix

// The calculator window: the engine's state shown on the template's keypad and lines.
#include "ui/calculator_window.h"

#include "kit/clipboard.h"
#include "kit/current_application.h"
#include "kit/event.h"
#include "kit/resource_id.h"
#include "kit/resource_library.h"
#include "ui/clipboard_text.h"
#include "ui/command_dispatch.h"
#include "ui/farewell_window.h"
#include "ui/graphic_keys.h"
#include "ui/key_dispatch.h"
#include "ui/paste.h"

namespace tallix {

// The key dispatch, plain C++, keeps its own copy of the codes it acts on.
static_assert(virtual_key::backSpace == IKeyboardEvent::backSpace);
static_assert(virtual_key::deleteKey == IKeyboardEvent::deleteKey);
static_assert(virtual_key::keypadEnter == IKeyboardEvent::enter);

namespace {

constexpr unsigned long kTemplate = 256;
constexpr unsigned long kDisplayLine = 1001;
constexpr unsigned long kMemoryLine = 1030;

// The keys with a caption, in field order.
constexpr auto kTextKeys =
    std::to_array<unsigned long>({1000, 1002, 1004, 1005, 1006, 1007, 1008, 1009, 1011, 1012, 1013,
                                  1016, 1017, 1018, 1021, 1022, 1023, 1026});
static_assert(kTextKeys.size() == CalculatorWindow::textKeyCount);

static_assert(kGraphicKeys.size() == CalculatorWindow::graphicKeyCount);

}  // namespace

CalculatorWindow::CalculatorWindow()
    : IFrameWindow(IResourceId(kTemplate)), calculatorState(*this) {
    // The handler attached last sees an event first: keys, then the frame, then commands; copy
    // and paste concern none of these.
    IClipboardHandler::handleEventsFor(this);
    ICommandHandler::handleEventsFor(this);
    IFrameHandler::handleEventsFor(this);
    IKeyboardHandler::handleEventsFor(this);

    for (std::size_t key = 0; key < kTextKeys.size(); ++key) {
        textKeys[key] = new IPushButton(kTextKeys[key], this);
    }
    displayLine = new IEntryField(kDisplayLine, this);
    for (std::size_t key = 0; key < kGraphicKeys.size(); ++key) {
        graphicKeys[key] = new IGraphicPushButton(kGraphicKeys[key].control, this);
    }
    memoryLine = new IEntryField(kMemoryLine, this);

    const IResourceLibrary& resources = ICurrentApplication::current().userResourceLibrary();
    for (std::size_t key = 0; key < kGraphicKeys.size(); ++key) {
        graphicKeys[key]->setGraphic(resources.loadIcon(kGraphicKeys[key].icon, true));
    }

    calculatorState.clearAll();
    calculatorState.memoryValue = 0.0;
    calculatorState.farewellPending = 1;
    calculatorState.refreshDisplay();
    calculatorState.refreshMemory();

    // A screen reader follows the display while the window has the focus.
    displayLine->reportFocus();
    setFocus();
    show();
}

bool CalculatorWindow::handleCommand(unsigned long identifier) {
    return runCommand(calculatorState, identifier);
}

bool CalculatorWindow::handleVirtualKey(IKeyboardEvent& keyPress) {
    return runVirtualKey(calculatorState, keyPress.virtualKey());
}

bool CalculatorWindow::handleCharacterKey(IKeyboardEvent& keyPress) {
    return runCharacterKey(calculatorState, keyPress.mixedCharacter());
}

void CalculatorWindow::showDisplayLine(const std::string& text) {
    displayLine->setText(text);
}

void CalculatorWindow::showMemoryLine(const std::string& text) {
    memoryLine->setText(text);
}

bool CalculatorWindow::closed(IFrameEvent&) {
    if (calculatorState.farewellPending != 1) {
        return true;
    }
    calculatorState.farewellPending = 0;
    // Never deleted: the kit destroys its frame when it closes, and the object stays until the
    // process ends.
    new FarewellWindow;
    return false;
}

bool CalculatorWindow::command(ICommandEvent& event) {
    return handleCommand(event.commandId());
}

bool CalculatorWindow::virtualKeyPress(IKeyboardEvent& event) {
    return handleVirtualKey(event);
}

bool CalculatorWindow::characterKeyPress(IKeyboardEvent& event) {
    return handleCharacterKey(event);
}

bool CalculatorWindow::copyRequested(IEvent& event) {
    // What the line shows, as the user sees it: a message is kept nowhere else.
    const IEntryField* line = event.parameter1() == kMemoryLine ? memoryLine : displayLine;
    IClipboard::setText(copyForm(line->text()));
    return true;
}

bool CalculatorWindow::pasteRequested(IEvent&) {
    paste(calculatorState, IClipboard::text());
    return true;
}

}  // namespace tallix

// The handler of command events, which push buttons send.
#pragma once

#include "kit/handler.h"

namespace tallix {

// Command events, sent by push buttons with their control identifier.
class ICommandHandler : public IHandler {
protected:
    virtual bool command(ICommandEvent& event);

    bool dispatchHandlerEvent(IEvent& event) override;
};

}  // namespace tallix

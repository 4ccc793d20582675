// The program's own resources: its icons.
#pragma once

#include "kit/pointer_handle.h"

namespace tallix {

// The program's own resources: the icons bound into the executable.
class IResourceLibrary {
public:
    // Raises IException naming the identifier when there is no such icon. With keepInCache the
    // icon is kept in the kit's shared cache, counted by reference: later loads of the same
    // identifier share it for as long as a handle to it is held. An icon that is there is drawn
    // for any screen, from the nearest picture drawn ahead where nothing else can draw it.
    IPointerHandle loadIcon(unsigned long iconId, bool keepInCache = true) const;
};

}  // namespace tallix

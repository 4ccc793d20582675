// The register of unowned top-level windows; the run loop ends when the last one goes.
#pragma once

namespace tallix {

class FrameWidget;

void addTopLevel(const FrameWidget* frame);
// When the last one goes, the run loop is asked to end.
void removeTopLevel(const FrameWidget* frame);

}  // namespace tallix

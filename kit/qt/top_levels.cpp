// The register of unowned top-level windows; the run loop ends when the last one goes.
#include "qt/top_levels.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace tallix {

namespace {

std::vector<const FrameWidget*>& topLevels() {
    static std::vector<const FrameWidget*> frames;
    return frames;
}

}  // namespace

void addTopLevel(const FrameWidget* frame) {
    topLevels().push_back(frame);
}

void removeTopLevel(const FrameWidget* frame) {
    auto& frames = topLevels();
    auto found = std::find(frames.begin(), frames.end(), frame);
    if (found == frames.end()) {
        return;
    }
    frames.erase(found);
    if (frames.empty()) {
        // Queued like the quit message, so the loop ends after the current event, and a loop
        // that has not started yet ends as soon as it does.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
}

}  // namespace tallix

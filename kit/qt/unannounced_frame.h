// The frame a window manager draws round a window without announcing it, read from the X tree,
// and whether the window manager moves a window it has mapped.
#pragma once

#include <QMargins>
#include <QWindow>
#include <optional>

namespace tallix {

// The frame that an X window manager has put around the window without announcing it
// (_NET_FRAME_EXTENTS), so that Qt knows nothing of it: how far the window lies inside its
// top-level ancestor in the window tree, in the window's pixels; none without a window manager.
// Nothing where the platform is not X11, where the window manager announced its frame, or where
// the tree cannot be read.
std::optional<QMargins> unannouncedFrame(QWindow& window);

// Whether the X window manager moves a window it has mapped when its client asks. One that offers
// clients no way to move their windows (no _NET_MOVERESIZE_WINDOW among what it supports, as
// weston's Xwayland) keeps a mapped window where it was mapped, its decorations announced or not.
// True where the platform is not X11 and where no window manager says what it supports.
bool windowManagerMovesMappedWindows();

}  // namespace tallix

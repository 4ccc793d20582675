// The frame a window manager draws round a window without announcing it, read from the X tree,
// and whether the window manager moves a window it has mapped.
#include "qt/unannounced_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace tallix {

namespace {

// xcb's replies are the caller's to free.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
Owned<Reply> own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

}  // namespace

std::optional<QMargins> unannouncedFrame(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const auto client = static_cast<xcb_window_t>(window.winId());
    // A window manager that announces its frame is Qt's to follow.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (extents != XCB_ATOM_NONE) {
        const auto announced = own(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, client, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr));
        if (announced == nullptr || announced->type != XCB_ATOM_NONE) {
            return std::nullopt;
        }
    }
    xcb_window_t top = client;
    for (;;) {
        const auto tree =
            own(xcb_query_tree_reply(connection, xcb_query_tree(connection, top), nullptr));
        if (tree == nullptr) {
            return std::nullopt;
        }
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            break;
        }
        top = tree->parent;
    }
    if (top == client) {
        return QMargins();
    }
    const auto offset = own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, client, top, 0, 0), nullptr));
    const auto outer =
        own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, top), nullptr));
    const auto inner =
        own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, client), nullptr));
    if (offset == nullptr || outer == nullptr || inner == nullptr) {
        return std::nullopt;
    }
    const int left = offset->dst_x;
    const int top_ = offset->dst_y;
    const QMargins pixels(left, top_, outer->width - left - inner->width,
                          outer->height - top_ - inner->height);
    const qreal ratio = window.devicePixelRatio();
    return QMargins(qRound(pixels.left() / ratio), qRound(pixels.top() / ratio),
                    qRound(pixels.right() / ratio), qRound(pixels.bottom() / ratio));
}

bool windowManagerMovesMappedWindows() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return true;
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t moveResize = atom(connection, "_NET_MOVERESIZE_WINDOW");
    if (supported == XCB_ATOM_NONE || moveResize == XCB_ATOM_NONE) {
        return true;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Far more atoms than any window manager lists.
    const auto list = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (list == nullptr || list->type == XCB_ATOM_NONE) {
        return true;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int{sizeof(xcb_atom_t)};
    return std::find(atoms, atoms + count, moveResize) != atoms + count;
}

}  // namespace tallix

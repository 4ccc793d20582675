#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tallix need,
# and only those that are missing. Needs root or sudo when something is missing.
set -euo pipefail

packages=(
    cmake g++ ninja-build pkgconf
    qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev
    # Qt's translation tools: lupdate, lrelease and their CMake functions
    qt6-tools-dev qt6-l10n-tools
    fonts-dejavu-core
    xvfb xauth xdotool x11-utils libx11-dev libxcb1-dev libxtst-dev python3 imagemagick locales
    # keyboard layouts for the whole-program tests (setxkbmap)
    x11-xkb-utils
    # real desktops for the whole-program tests: window managers and what pagers and display
    # settings ask of them, a Wayland compositor with its Xwayland and Qt's Wayland plugin,
    # dark themes, the accessibility bus, the clipboard
    openbox mutter kwin-x11 wmctrl x11-xserver-utils
    weston xwayland qt6-wayland qt6-gtk-platformtheme qt6ct gnome-themes-extra
    at-spi2-core python3-pyatspi dbus-x11 xclip
    # the screen reader that the speech tests listen to
    orca speech-dispatcher
    # the engine's fuzzer
    clang libclang-rt-14-dev libfuzzer-14-dev
    # packaging and its checks
    dpkg-dev fakeroot file lintian desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "These Debian packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "Run this script as root, or install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

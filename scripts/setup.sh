#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tallix need, and only those
# that are missing. Knows Debian 12, 13 and unstable; where their package names differ it asks
# the release what it has rather than keeping a list for each. Needs root or sudo when
# something is missing.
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
    # the engine's fuzzer: clang, with the libFuzzer of its version (added below)
    clang
    # packaging and its checks
    dpkg-dev fakeroot file lintian desktop-file-utils appstream
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
available() { apt-cache show --no-all-versions "$1" >/dev/null 2>&1; }

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    sudo=(false)
fi

# shellcheck source=/dev/null
. /etc/os-release
if [ "${ID:-}" != debian ] || { [ -n "${VERSION_ID:-}" ] && [ "${VERSION_ID%%.*}" -lt 12 ]; }; then
    echo "This set-up knows Debian 12, 13 and unstable, not ${PRETTY_NAME:-this system}:" \
        "install what these Debian packages hold, then build with scripts/build.sh:" \
        "${packages[*]} libfuzzer-dev libclang-rt-dev qt6-svg-plugins." >&2
    exit 1
fi

# The names below are asked of the release's package lists; a fresh system has none yet.
if ! available cmake; then
    if [ "${sudo[0]:-}" = false ]; then
        echo "This system has no package lists yet; run this script as root to read them." >&2
        exit 1
    fi
    "${sudo[@]}" apt-get update -q
fi

# Qt's SVG image plugin has a package of its own since Debian 13; before, libqt6svg6 held it.
if available qt6-svg-plugins; then
    packages+=(qt6-svg-plugins)
fi

# libFuzzer and clang's sanitizer runtimes of the version that the release's clang is.
clang_version=$(apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1)
if [ -z "$clang_version" ] || ! available "libfuzzer-$clang_version-dev"; then
    echo "This release's clang has no libFuzzer package (libfuzzer-${clang_version:-N}-dev)." >&2
    exit 1
fi
packages+=("libclang-rt-$clang_version-dev" "libfuzzer-$clang_version-dev")

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "${sudo[0]:-}" = false ]; then
    echo "These Debian packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "Run this script as root, or install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

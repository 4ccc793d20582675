#!/usr/bin/env bash
# Makes the Debian package and checks it the way a user's machine meets it: its control fields
# and contents, lintian's verdict (any error fails), then installs it with apt-get, starts the
# installed tallix from PATH on a virtual screen, and removes the package again, also when a
# check fails. Installs on this machine, so it needs root (or sudo); CI runs it once, after
# the tests. A tallix installed before is removed first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
here="$root/tests/package"
build=${TALLIX_BUILD_DIR:-$root/build}

fail() {
    echo "check_package: $*" >&2
    exit 1
}

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    fail "installing the package needs root or sudo"
fi
# Another apt-get may hold the lock for a while; wait for it rather than fail.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)

deb=$("$root/scripts/package.sh")
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache_value CMAKE_PROJECT_VERSION)
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "tallix_${version}_${arch}.deb" ] || fail "unexpected package name $deb"
echo "== $deb"

echo "== control fields"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tallix ] || fail "Package is not tallix"
[ "$(field Version)" = "$version" ] || fail "Version is not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is not $arch"
for name in Maintainer Section Priority Homepage Installed-Size; do
    [ -n "$(field "$name")" ] || fail "no $name field"
done
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "Maintainer has no name and address"
# The libraries the program links, found by dpkg-shlibdeps, with their least versions.
# Debian 13 renamed Qt's core library package for its 64-bit time (libqt6core6t64).
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    [[ $(field Depends) =~ (^|, )"$library"(t64)?(\ \(>= [^\)]+\))?(,|$) ]] ||
        fail "Depends does not name $library: $(field Depends)"
done
# The SVG image plugin, which Qt loads where no picture was drawn ahead for the screen's scale,
# named by the package that holds it here: libqt6svg6 on Debian 12, qt6-svg-plugins on 13.
svg_plugin=$(dpkg-query -S '*/qt6/plugins/imageformats/libqsvg.so' | head -n 1 | cut -d: -f1)
[[ $(field Depends) =~ (^|, )"$svg_plugin"(,|$) ]] ||
    fail "Depends does not name $svg_plugin, which holds the SVG image plugin: $(field Depends)"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"

echo "== contents"
dpkg-deb -c "$deb"
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
diff -u "$here/installed_files.txt" <(echo "$contents") || fail "the package holds other files"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
file "$unpacked/usr/bin/tallix" | grep -q ', stripped' || fail "the program is not stripped"

echo "== lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

echo "== install"
# A tallix left installed by an earlier run, in whatever state, would be kept or get in the way.
if dpkg-query -W tallix >/dev/null 2>&1; then
    echo "removing the tallix that was there before"
    "${apt[@]}" purge tallix
fi
remove_package() {
    "${apt[@]}" remove tallix || true
    rm -rf "$unpacked"
}
trap remove_package EXIT
"${apt[@]}" install "$deb"

echo "== run"
TALLIX_SEND_CLOSE="$build/tests/e2e/tallix_send_close" \
    python3 -B "$here/test_installed.py" -v

echo "== remove"
trap 'rm -rf "$unpacked"' EXIT
"${apt[@]}" remove tallix
status=$(dpkg-query -W -f='${db:Status-Status}' tallix 2>/dev/null || true)
case $status in
    "" | not-installed) ;;
    *) fail "tallix is still known to dpkg as $status" ;;
esac
while read -r path; do
    [ ! -e "/$path" ] || fail "/$path is left behind"
done <"$here/installed_files.txt"
[ ! -e /usr/share/doc/tallix ] || fail "/usr/share/doc/tallix is left behind"
echo "check_package: $(basename "$deb") passed"

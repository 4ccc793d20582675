#!/usr/bin/env bash
# Runs Tallix's test command, or any other, on another Debian release: in a system of that
# release made once by debootstrap from Debian's archive, into which the working tree (what git
# tracks, changes included) is copied afresh each time.
#
#   scripts/test-on.sh trixie                         # the whole suite on Debian 13
#   scripts/test-on.sh sid ./tests/package/check_package.sh
#   scripts/test-on.sh trixie bash                    # a shell there
#
# The systems live in TALLIX_CHROOTS (default /var/tmp/tallix-chroots), one folder a release,
# kept between runs so that a second run skips what is already installed and rebuilds only what
# changed (the build folder inside is /tallix-build); runs in one system take turns. Needs root:
# debootstrap, chroot and mount do.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 RELEASE [COMMAND...]" >&2; exit 2; }
release=$1
shift
[ $# -ge 1 ] || set -- ./scripts/test.sh
[ "$(id -u)" -eq 0 ] || { echo "$0 needs root (debootstrap, chroot and mount)." >&2; exit 1; }
[[ $release =~ ^[a-z]+$ ]] || { echo "$0: $release is not a release's code name" >&2; exit 2; }
chroots=${TALLIX_CHROOTS:-/var/tmp/tallix-chroots}
system=$chroots/$release
mirror=${TALLIX_MIRROR:-http://deb.debian.org/debian}

if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap
fi

# One run at a time in a system: a run's end unmounts what the other would still use.
mkdir -p "$chroots"
exec 9>"$system.lock"
flock 9

mounted() { grep -c " $system/" /proc/mounts || true; }

# Processes left running inside (a display server, a bus) keep the mounts busy.
stop_inside() {
    local process
    for process in /proc/[0-9]*; do
        if [ "$(readlink "$process/root" 2>/dev/null)" = "$system" ]; then
            kill -KILL "${process#/proc/}" 2>/dev/null || true
        fi
    done
}

unmount_all() {
    stop_inside
    local point
    for point in dev/shm dev/pts dev sys proc; do
        if mountpoint -q "$system/$point"; then
            umount -R "$system/$point" 2>/dev/null || umount -R -l "$system/$point"
        fi
    done
    if [ "$(mounted)" -ne 0 ]; then
        echo "$0: still mounted under $system:" >&2
        grep " $system/" /proc/mounts >&2
        return 1
    fi
}

if [ ! -x "$system/usr/bin/apt-get" ] || [ ! -e "$system/.tallix-ready" ]; then
    if [ "$(mounted)" -ne 0 ]; then
        echo "$0: $system has mounts inside; run $0 $release true to clear them first" >&2
        exit 1
    fi
    # Never empty a folder with anything mounted inside: the host's /dev would go with it.
    rm -rf --one-file-system "$system"
    echo "== debootstrap $release into $system"
    debootstrap --variant=minbase "$release" "$system" "$mirror"
    # What a fresh system of the release has: its updates and security archives where it has
    # them. The mirror's unstable is a snapshot past its Valid-Until.
    {
        echo "deb $mirror $release main"
        case $release in
        sid | unstable | experimental) ;;
        *)
            echo "deb $mirror $release-updates main"
            echo "deb ${mirror%/debian}/debian-security $release-security main"
            ;;
        esac
    } >"$system/etc/apt/sources.list"
    echo 'Acquire::Check-Valid-Until "false";' >"$system/etc/apt/apt.conf.d/99tallix-snapshot"
    touch "$system/.tallix-ready"
fi

trap unmount_all EXIT
for point in proc sys dev; do
    mountpoint -q "$system/$point" && continue
    mount --rbind "/$point" "$system/$point"
    mount --make-rslave "$system/$point"
done
cp -L /etc/resolv.conf "$system/etc/resolv.conf"

# The tree as git sees it, uncommitted changes included, and nothing that git ignores.
rm -rf --one-file-system "$system/tallix"
mkdir "$system/tallix"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && xargs -0 -r tar --no-recursion -cf - --ignore-failed-read 2>/dev/null) |
    tar -xf - -C "$system/tallix"

echo "== on $release: $*"
status=0
chroot "$system" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TALLIX_BUILD_DIR=/tallix-build ${TALLIX_BUILD_TYPE:+TALLIX_BUILD_TYPE=$TALLIX_BUILD_TYPE} \
    /bin/bash -c 'cd /tallix && exec "$@"' bash "$@" || status=$?
exit $status

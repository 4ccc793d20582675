#!/usr/bin/env bash
# Installs what is missing, builds Tallix without the sanitizers and makes its Debian package,
# tallix_<version>_<architecture>.deb, in the build folder (TALLIX_BUILD_DIR, default build/).
# Prints the package's path; further arguments go to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TALLIX_BUILD_DIR:-$root/build}
"$root/scripts/setup.sh" >&2
"$root/scripts/build.sh" -DTALLIX_SANITIZE=OFF "$@" >&2
cd "$build"
# A package made earlier with the same name would otherwise be mistaken for this one.
rm -f tallix_*.deb
cpack -G DEB >&2
package=$(ls "$build"/tallix_*.deb)
echo "$package"

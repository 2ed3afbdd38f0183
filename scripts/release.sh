#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Makes the release files from the committed source, into build/dist/:
#
#     vandrel_<version>_amd64.deb             the Debian package
#     vandrel-<version>-win64.zip             the Windows program folder
#     vandrel-<version>-win64-setup.exe       its installer
#     vandrel-<version>-win64.msi             its MSI package, for company IT
#     vandrel-<version>-web.html              the web page, one file
#     SHA256SUMS                              their checksums, as sha256sum -c reads them
#     SHA256SUMS.asc                          its OpenPGP signature, when the release is signed
#
# Given keys (scripts/sign.sh names the variables), the Windows files are signed and so is
# SHA256SUMS; each signature is also written to build/signatures/, to be published beside the
# release. Given such a folder instead (VANDREL_SIGNATURES), its signatures are attached to what
# this source builds, which gives the signed release byte for byte without any key. Keys that
# cannot sign stop the release before it is built, and a release stopped half way is not left in
# build/dist/.
#
# The same commit gives the same bytes, wherever and whenever it is built: every time stamp is
# the commit's time (SOURCE_DATE_EPOCH), and neither the folder, the umask, the time zone nor the
# locale reaches the files. Refuses a tree with changes that are not committed.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "$(git status --porcelain)" ]; then
    echo "release: the tree has changes that are not committed; a release must match a commit." >&2
    echo "release: commit or stash them first:" >&2
    git status --short >&2
    exit 1
fi
bash scripts/setup.sh test

SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C.UTF-8
umask 022
# Made in folders of their own, which take their names only once the release is whole.
final=build/dist signatures=build/signatures
dist="$final.partial"
rm -rf "$final" "$signatures" "$dist" "$signatures.partial"
trap 'rm -rf "$dist" "$signatures.partial"' EXIT
signing="$(bash scripts/sign.sh mode)"
bash scripts/sign.sh check
case "$signing" in
none)
    echo "release: unsigned: no keys (VANDREL_SIGN_*, VANDREL_OPENPGP_KEY) and no published signatures (VANDREL_SIGNATURES)"
    how=""
    ;;
keys)
    export VANDREL_SIGNATURES_OUT="$PWD/$signatures.partial"
    how=", signed; the signatures to publish beside it in $signatures"
    ;;
attach) how=", with the signatures of $VANDREL_SIGNATURES attached" ;;
esac
mkdir -p "$dist"

# The Debian package, from a build folder of its own, configured without the tests.
build=build/release-dist
cmake --preset dist >/dev/null
cmake --build --preset dist >/dev/null
rm -f "$build"/vandrel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
cp "$build"/vandrel_*.deb "$dist/"

VANDREL_REPORT='' bash scripts/windows.sh --release >/dev/null
cp build/windows-release/vandrel-*-win64.zip build/windows-release/vandrel-*-win64-setup.exe \
    build/windows-release/vandrel-*-win64.msi "$dist/"

bash scripts/web.sh web-release >/dev/null
cp build/web-release/vandrel-*-web.html "$dist/"

# shellcheck disable=SC2094 # find leaves SHA256SUMS out of what it sums
(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
bash scripts/sign.sh sums "$dist/SHA256SUMS"
[ "$signing" != keys ] || mv "$signatures.partial" "$signatures"
mv "$dist" "$final"
echo "release: $(git rev-parse --short HEAD) ($(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M UTC')) in $final$how:"
cat "$final/SHA256SUMS"

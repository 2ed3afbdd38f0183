#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Checks the signed release in two clones of one commit, each of which has made the unsigned
# release already (reproducible.sh), with throw-away keys (scripts/signing_keys.sh):
#
#     release_signing.sh FIRST SECOND
#
# - keys that cannot sign stop the release with the reason, and leave nothing in build/dist;
# - FIRST signs: osslsigncode verify accepts every signed Windows file and gpgv the signature of
#   SHA256SUMS, and both reject the same file with one byte changed;
# - SECOND attaches FIRST's published signatures, with no key, and gets the same release byte for
#   byte; a signature missing there stops the release half way, and nothing is left in build/dist.
set -euo pipefail
cd "$(dirname "$0")/../.."
first="$(realpath "$1")" second="$(realpath "$2")"
keys="$(realpath -m build/signing-keys/release)"
bash scripts/signing_keys.sh "$keys"
trap 'bash scripts/signing_keys.sh --forget "$keys"' EXIT
mapfile -t with_keys <"$keys/keys.env"
scratch="$keys/scratch"
mkdir -p "$scratch"

fail() {
    echo "signed release: $*" >&2
    exit 1
}

# refused CLONE WHAT MESSAGE VARIABLE=VALUE... — the release stops with MESSAGE, leaving no release.
refused() {
    local clone="$1" what="$2" message="$3" log="$scratch/refused.log"
    shift 3
    if (cd "$clone" && env "$@" bash scripts/release.sh) >"$log" 2>&1; then
        fail "a release $what was made"
    fi
    grep -qF "$message" "$log" || { cat "$log" >&2; fail "a release $what stopped, but not on \"$message\""; }
    { [ ! -e "$clone/build/dist" ] && [ ! -e "$clone/build/dist.partial" ]; } || fail "a release $what left a release in build/dist"
    echo "signed release: refused, $what: $(grep -F "$message" "$log"); nothing in build/dist"
}
refused "$first" "with a wrong password" "does not open with the password given" "${with_keys[@]}" VANDREL_SIGN_PASSWORD=wrong
refused "$first" "with a missing key file" "cannot be read" "${with_keys[@]}" VANDREL_SIGN_PKCS12="$keys/missing.p12"
refused "$first" "with an expired certificate" "expired on" "${with_keys[@]}" VANDREL_SIGN_PKCS12="$keys/expired.p12"
refused "$first" "with a certificate not for code signing" "is not for code signing" "${with_keys[@]}" \
    VANDREL_SIGN_PKCS12="$keys/server.p12"

(cd "$first" && env "${with_keys[@]}" bash scripts/release.sh) >&2
dist="$first/build/dist"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "the signed release does not match its SHA256SUMS"

# changed FILE — a copy with one byte in its middle changed.
changed() {
    local copy
    copy="$scratch/changed-$(basename "$1")"
    cp "$1" "$copy"
    python3 - "$copy" <<'EOF'
import sys
with open(sys.argv[1], 'r+b') as f:
    middle = f.seek(0, 2) // 2
    f.seek(middle)
    byte = f.read(1)[0]
    f.seek(middle)
    f.write(bytes([byte ^ 0x01]))
EOF
    echo "$copy"
}

unzip -p "$dist"/vandrel-*-win64.zip '*/vandrel.exe' >"$scratch/vandrel.exe"
for file in "$scratch/vandrel.exe" "$dist"/vandrel-*-win64-setup.exe "$dist"/vandrel-*-win64.msi; do
    name="$(basename "$file")"
    osslsigncode verify -CAfile "$keys/ca.pem" -in "$file" >"$scratch/verify.log" 2>&1 \
        || { cat "$scratch/verify.log" >&2; fail "osslsigncode verify rejects $name"; }
    signed_at="$(sed -n 's/^[[:space:]]*Signing time: //p' "$scratch/verify.log" | head -1)"
    { [ -n "$signed_at" ] && [ "$(date -u -d "$signed_at" +%s)" = "$(git -C "$first" log -1 --format=%ct)" ]; } \
        || fail "$name was signed at \"$signed_at\", not at the commit's time"
    echo "signed release: osslsigncode verify $name: $(grep -c '^Signature verification: ok' "$scratch/verify.log")" \
        "signature ok, signed by $(sed -n 's/^[[:space:]]*Subject: //p' "$scratch/verify.log" | head -1)" \
        "at $signed_at, the commit's time"
    if osslsigncode verify -CAfile "$keys/ca.pem" -in "$(changed "$file")" >"$scratch/verify.log" 2>&1; then
        fail "osslsigncode verify accepts $name with one byte changed"
    fi
    echo "signed release: osslsigncode verify $name with one byte changed: rejected ($(grep -m 1 -i 'mismatch\|failed' "$scratch/verify.log"))"
done

gpgv --keyring "$keys/openpgp.pgp" "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" 2>"$scratch/gpgv.log" \
    || { cat "$scratch/gpgv.log" >&2; fail "gpgv rejects SHA256SUMS.asc"; }
echo "signed release: gpgv SHA256SUMS.asc: $(grep -m 1 'Good signature' "$scratch/gpgv.log")"
awk 'NR == 1 { $0 = (substr($0, 1, 1) == "0" ? "1" : "0") substr($0, 2) } 1' "$dist/SHA256SUMS" >"$scratch/SHA256SUMS"
if gpgv --keyring "$keys/openpgp.pgp" "$dist/SHA256SUMS.asc" "$scratch/SHA256SUMS" 2>"$scratch/gpgv.log"; then
    fail "gpgv accepts SHA256SUMS.asc over SHA256SUMS with one sum changed"
fi
echo "signed release: gpgv SHA256SUMS.asc over SHA256SUMS with one sum changed: rejected ($(grep -m 1 'BAD signature' "$scratch/gpgv.log"))"

# The published signatures, attached in the second clone: the same release, without a key.
published="$first/build/signatures"
echo "signed release: signatures published: $(find "$published" -mindepth 1 -maxdepth 1 -printf '%P\n' | LC_ALL=C sort | paste -sd ' ')"
cp -r "$published" "$scratch/incomplete"
rm "$scratch/incomplete"/*.msi.pem
refused "$second" "with the MSI's signature missing" "no published signature" \
    VANDREL_SIGNATURES="$scratch/incomplete" VANDREL_SIGNATURES_CA="$keys/ca.pem"
(cd "$second" && VANDREL_SIGNATURES="$published" VANDREL_SIGNATURES_CA="$keys/ca.pem" bash scripts/release.sh) >&2
for file in "$dist"/*; do
    cmp "$file" "$second/build/dist/$(basename "$file")" || fail "$(basename "$file") differs when rebuilt with the signatures attached"
done
[ "$(ls "$dist")" = "$(ls "$second/build/dist")" ] || fail "the rebuild with the signatures attached has other files"
sed 's/^/signed release and its rebuild with the signatures attached, the same: /' "$dist/SHA256SUMS"
echo "signed release and its rebuild with the signatures attached, the same: SHA256SUMS.asc"

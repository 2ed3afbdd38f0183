#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The calculation on another processor: calc/ and its tests built for aarch64 or 32-bit x86 with
# Debian's cross compilers (the workflow preset of that name), the tests run under qemu-user; then
# the generated inputs must give the same output file there as the native build's.
#
#     cross.sh aarch64|i686 NATIVE-OUTPUT
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/harness.sh
arch="$1" reference="$2"
build="build/cross-$arch"

bash tests/harness/workflow.sh "$arch"
# calc_tests runs as one test under the emulator; its own summary counts the cases.
cases="$(sed -n 's/.*\[  PASSED  \] \([0-9]*\) tests.*/\1/p' "$build/Testing/Temporary/LastTest.log")"
[ -n "$cases" ] || { echo "$arch: calc_tests printed no count of its cases" >&2; exit 1; }
report "$arch: calc_tests $cases cases passed"

emulator=qemu-aarch64
[ "$arch" = i686 ] && emulator=qemu-i386
output="$build/same_digits.txt"
"$emulator" -L "/usr/$arch-linux-gnu" "$build/tests/same_digits" "$output"
if ! cmp -s "$reference" "$output"; then
    diff "$reference" "$output" | head -n 20
    echo "$arch: $(diff "$reference" "$output" | grep -c '^<') of $(wc -l <"$reference") cases differ from x86-64" >&2
    exit 1
fi
report "$arch: all $(wc -l <"$output") generated cases give the same output as x86-64"

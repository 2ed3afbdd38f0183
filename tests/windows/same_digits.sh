#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The generated inputs give the same output file under Wine as the native build's (NATIVE-OUTPUT).
#
#     same_digits.sh NATIVE-OUTPUT
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
linux="$1"
cmake/wine-run.sh "$build/same_digits.exe" "$scratch/windows.txt"
if ! cmp -s "$linux" "$scratch/windows.txt"; then
    diff "$linux" "$scratch/windows.txt" | head -n 20
    fail "$(diff "$linux" "$scratch/windows.txt" | grep -c '^<') of $(wc -l <"$linux") cases differ from Linux x86-64"
fi
report "windows: all $(wc -l <"$scratch/windows.txt") generated cases give the same output as Linux x86-64"

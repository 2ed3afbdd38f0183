#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The Windows build's own tests under Wine (its test preset, mingw), side by side, each in a
# throw-away prefix of its own (cmake/wine-run.sh): Wine processes started side by side in one
# prefix now and then lose their connection to the Wine server.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
log="$build/ctest.log"
if ! ctest --preset mingw -j "$(nproc)" -V >"$log" 2>&1; then
    grep -v '^[0-9]*: PASS ' "$log" | tail -n 80
    fail "tests failed under Wine (log: $log)"
fi
# output_of TEST — what a test printed, from CTest's log, where each line starts with its number.
output_of() {
    local number
    number="$(sed -n "s|^\([0-9]*\): Test command: .*/$1\.exe\".*|\1|p" "$log")"
    sed -n "s/^$number: //p" "$log"
}
report "windows: $(grep 'tests passed' "$log")"
report "windows: calc_tests $(output_of calc_tests | sed -n 's/^\[  PASSED  \] \([0-9]*\) tests.*/\1/p') cases passed, fuzz_corpus_replay $(output_of fuzz_corpus_replay | grep -o '[0-9]* inputs replayed'), form1_test $(output_of form1_test | sed -n 's/^# pass //p') passed, monkey_test $(output_of monkey_test | sed -n 's/^# pass //p') passed"

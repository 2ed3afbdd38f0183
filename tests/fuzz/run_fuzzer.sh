#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# One whole run of a fuzzer, its output kept in a log beside it: the number of inputs it ran, or
# where its crashing input is.
#
#     run_fuzzer.sh FUZZER SECONDS [libFuzzer options and corpus folders...]
#
# New inputs go to the first folder given; the others are read.
set -euo pipefail
fuzzer="$1" seconds="$2"
shift 2
log="$fuzzer.log"
if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$fuzzer-" -print_final_stats=1 "$@" >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "fuzz: $(basename "$fuzzer") FAILED (the crashing input is saved as $fuzzer-crash-*;" \
        "once fixed, add it to tests/fuzz/corpus under a name of its own)" >&2
    exit 1
fi
echo "$(basename "$fuzzer"): $(awk '/^stat::number_of_executed_units/ { print $2 }' "$log") runs in $seconds s, no failure"

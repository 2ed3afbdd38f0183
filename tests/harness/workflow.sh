#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Another build of the project, by its workflow preset: configured, built, its tests run. Reports
# its tests' summary, how many were skipped (each says why in the output above) and what the
# fuzzers report of their runs.
#
#     workflow.sh PRESET
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/harness.sh
preset="$1"
log="build/$preset-workflow.log"

status=0
cmake --workflow --preset "$preset" >"$log" 2>&1 || status=$?
cat "$log"
[ "$status" = 0 ] || exit "$status"
line="$preset: $(grep 'tests passed' "$log")"
skipped="$(grep -c '\*\*\*Skipped' "$log")" || true # none: grep prints 0 and fails
[ "$skipped" = 0 ] || line+=", $skipped skipped, each saying why"
report "$line"
sed -n 's/^[0-9]*: \(fuzz_[a-z]*: .* runs in .*\)/\1/p' "$log" | report

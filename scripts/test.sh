#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Installs what is missing, then runs every check: the workflow preset ci, which builds the GCC
# release (build/release) and runs its tests, among which are all the other checks (see
# tests/harness/CMakeLists.txt). Arguments go to ctest instead, after the same build:
#
#     bash scripts/test.sh                                   everything
#     bash scripts/test.sh -N                                the list
#     bash scripts/test.sh -L windows --repeat until-fail:5  the Windows checks, five times
#
# When the run ends, each check's figures (test counts, what it measured) are shown under its name.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/harness.sh
bash scripts/setup.sh test
start=$SECONDS

# Twice as many tests at a time as processors: a check that builds claims half of them, and the
# checks that wait on a browser or on Wine run beside it.
CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$((2 * $(nproc)))}"
export CTEST_PARALLEL_LEVEL
reports=build/release/reports
rm -rf "$reports"
mkdir -p "$reports"
status=0
if [ $# -eq 0 ]; then
    cmake --workflow --preset ci || status=$?
else
    : >build/ci-build.log
    quietly build/ci-build.log "build:" cmake --preset gcc-release
    quietly build/ci-build.log "build:" cmake --build --preset gcc-release
    ctest --preset ci "$@" || status=$?
fi

# In the order the checks ended.
find "$reports" -name '*.txt' -printf '%T@ %p\n' | sort -n | cut -d ' ' -f 2- | while read -r report; do
    echo "== $(basename "$report" .txt)"
    sed 's/^/   /' "$report"
done
echo "== $([ "$status" = 0 ] && echo passed || echo FAILED) in $(clock $((SECONDS - start)))"
exit "$status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The web page: built with emscripten (scripts/web.sh); its script and style checked against the
# browsers it supports (.browserslistrc); then driven in Debian's Chromium (also as a bare
# interpreter), Firefox ESR and WebKitGTK, and in Chromium 85 and 109 from npm, against what the
# native build (default build/release) writes for the generated cases. Its benchmark is
# scripts/web_bench.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
native="${1:-build/release}"
source scripts/progress.sh
source scripts/web_setup.sh

web_setup
cmake --build "$native" --target same_digits >/dev/null
"$native/tests/same_digits" "$native/same_digits.txt"

# What no browser here can show: features the oldest supported browsers lack.
bin=tests/web/node_modules/.bin
"$bin/eslint" --no-eslintrc --resolve-plugins-relative-to tests/web -c tests/web/compat.eslintrc.json web/page.js
"$bin/stylelint" --config tests/web/compat.stylelintrc.json web/page.css
echo "web: page.js (eslint-plugin-compat) and page.css (stylelint-no-unsupported-browser-features) use nothing that" \
    "$(grep -v '^#' .browserslistrc | grep . | paste -sd, - | sed 's/,/, /g') lack"

# WebKit's MiniBrowser needs a display.
source scripts/virtual_display.sh
start_virtual_display 1280x1024
trap 'kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true' EXIT

export VANDREL_SAME_DIGITS="$native/same_digits.txt"
# The engines in four runs side by side, so that the two cores stay busy while one run waits on its
# browser, and until the last ends: Debian's Chromium, with the checks made in it alone; jitless
# Chromium and Chromium 85; Firefox and WebKit; Chromium 109, the shortest. Each run's report is
# shown whole once all have ended. A browser that stops answering fails the stage within these
# limits, long before CI's own.
# shellcheck disable=SC2054 # a comma joins the engines of one run
groups=(chromium chromium-jitless,chromium-85 firefox,webkit chromium-109)
rm -f build/web/tests-*.tap # a report of an earlier grouping is no report of this run
pids=()
for group in "${groups[@]}"; do
    VANDREL_ENGINES="$group" timeout --kill-after=30 20m node --test --test-reporter=tap tests/web/page_test.mjs \
        >"build/web/tests-$group.tap" 2>&1 &
    pids+=($!)
done
failed=()
for index in "${!groups[@]}"; do
    wait "${pids[index]}" || failed+=("${groups[index]}")
done
passed=0 failures=0
for group in "${groups[@]}"; do
    tap="build/web/tests-$group.tap"
    cat "$tap"
    pass="$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$tap")" fail="$(sed -n 's/^# fail \([0-9]*\)$/\1/p' "$tap")"
    if [ -z "$pass" ] || [ -z "$fail" ]; then
        echo "web: the run of $group ended without its counts" >&2
        exit 1
    fi
    passed=$((passed + pass)) failures=$((failures + fail))
done
echo "web: $passed tests passed, $failures failed, in ${#groups[@]} runs side by side"
[ ${#failed[@]} -eq 0 ] || { echo "web: the run of ${failed[*]} failed" >&2; exit 1; }

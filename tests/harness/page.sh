#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The web page's checks (the page itself built by scripts/web.sh, at VANDREL_WEB_PAGE):
#
#     page.sh npm              tests/web's node modules as package-lock.json pins them:
#                              puppeteer-core of three ages, the two npm Chromiums, axe-core and
#                              the checkers; no browser is downloaded
#     page.sh compat           page.js and page.css use nothing the oldest supported browsers
#                              (.browserslistrc) lack: what no browser here can show
#     page.sh engine ENGINE    tests/web/page_test.mjs in one engine (Debian's chromium, which
#                              includes the checks made in it alone, chromium-jitless,
#                              chromium-85, chromium-109, firefox, webkit) against the native
#                              output VANDREL_SAME_DIGITS
#     page.sh bench            the page's start and a press of 计算 in each engine, beside a
#                              static page of the same form (medians of 20): reported, never
#                              enforced
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/harness.sh
export VANDREL_BROWSERS=build/browsers
bin=tests/web/node_modules/.bin

case "$1" in
npm)
    # Installed again only when the lock has changed since the last whole install: npm ci would
    # remove and rewrite node_modules each time.
    installed=tests/web/node_modules/.installed-package-lock.json
    if ! cmp -s tests/web/package-lock.json "$installed"; then
        rm -f "$installed"
        (cd tests/web && once_more "npm ci" npm ci --no-audit --no-fund --loglevel=error)
        cp tests/web/package-lock.json "$installed"
    fi
    ;;
compat)
    "$bin/eslint" --no-eslintrc --resolve-plugins-relative-to tests/web -c tests/web/compat.eslintrc.json web/page.js
    "$bin/stylelint" --config tests/web/compat.stylelintrc.json web/page.css
    browsers="$(grep -v '^#' .browserslistrc | grep . | paste -sd, - | sed 's/,/, /g')"
    report "web: page.js (eslint-plugin-compat) and page.css (stylelint-no-unsupported-browser-features) use nothing that $browsers lack"
    ;;
engine)
    if [ "$2" = webkit ]; then
        # WebKit's MiniBrowser needs a display.
        source scripts/harness.sh
        start_virtual_display 1280x1024
        trap 'kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true' EXIT
    fi
    tap="build/web/tests-$2.tap"
    status=0
    VANDREL_ENGINES="$2" node --test --test-reporter=tap tests/web/page_test.mjs >"$tap" 2>&1 || status=$?
    cat "$tap"
    grep -E '^(# )?(web|harness): ' "$tap" | sed 's/^# //' | report >/dev/null
    exit "$status"
    ;;
bench)
    node bench/web_bench.mjs 20 | tee /dev/stderr | grep -E '^(web page|harness): ' | report >/dev/null
    ;;
*)
    echo "usage: $0 npm|compat|engine ENGINE|bench" >&2
    exit 2
    ;;
esac

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Sourced by the page's tests and its benchmark, after progress.sh: builds the page
# (scripts/web.sh), sets VANDREL_WEB_PAGE and VANDREL_BROWSERS for the browser harness, and
# installs tests/web's node modules: puppeteer-core of three ages, the two npm Chromiums, axe-core
# and the checkers, as package-lock.json pins them; no browser is downloaded. They are installed
# again only when the lock has changed since the last whole install (npm ci would remove and
# rewrite node_modules each time).
web_setup() {
    bash scripts/web.sh build/web >/dev/null
    VANDREL_WEB_PAGE="$(ls build/web/vandrel-*-web.html)"
    export VANDREL_WEB_PAGE VANDREL_BROWSERS=build/browsers
    local installed=tests/web/node_modules/.installed-package-lock.json
    if ! cmp -s tests/web/package-lock.json "$installed"; then
        rm -f "$installed"
        (cd tests/web && once_more "npm ci" npm ci --no-audit --no-fund --loglevel=error >/dev/null)
        cp tests/web/package-lock.json "$installed"
    fi
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Builds the web page with Debian's emscripten, by the configure preset given (web, the default,
# or web-release): build/<preset>/vandrel-<version>-web.html, one file with everything inline.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-web}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ls "build/$preset"/vandrel-*-web.html

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The web page's benchmark (bench/web_bench.mjs, medians of 20): its size, and in each browser
# engine puppeteer drives its start and a press of 计算, beside a static page of the same form.
# Reported, never enforced. A stage of its own, run while nothing else is, so that its figures are
# the page's and not those of whatever else keeps the machine busy.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/progress.sh
source scripts/web_setup.sh
web_setup
timeout --kill-after=30 5m node bench/web_bench.mjs 20

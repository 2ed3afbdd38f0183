#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The tree's linters, one a run:
#
#     lint.sh format      the code as .clang-format lays it out
#     lint.sh shellcheck  every shell script as shellcheck would have it
#     lint.sh licences    every file with its copyright and licence (reuse)
#     lint.sh tidy        clang-tidy over calc/, form/, ui/, app/ (the Clang build's compile
#                         commands) and the page's engine (with emscripten's own flags)
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/harness.sh

case "$1" in
format)
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    report "clang-format $(clang-format --version | grep -o '[0-9][0-9.]*' | head -n 1): $(git ls-files -- '*.cpp' '*.h' | wc -l) files as .clang-format lays them out"
    ;;
shellcheck)
    git ls-files -z -- '*.sh' | xargs -0 shellcheck -x
    report "shellcheck $(shellcheck --version | sed -n 's/^version: //p'): $(git ls-files -- '*.sh' | wc -l) scripts clean"
    ;;
licences)
    reuse lint | tee /dev/stderr | grep -E '^\* Files with (copyright|license) information' | report
    ;;
tidy)
    mapfile -t files < <(git ls-files -- 'calc/*.cpp' 'form/*.cpp' 'ui/*.cpp' 'app/*.cpp' ':!app/msi_product_name.cpp')
    [ ${#files[@]} -gt 0 ] || { echo "lint: no files to check" >&2; exit 1; }
    # shellcheck disable=SC2016 # expanded by the shell xargs starts
    printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$(nproc)" sh -c 'echo "clang-tidy $0" && clang-tidy -p build/clang --quiet "$0"'
    # The engine is compiled by em++ alone: clang-tidy gets its flags but the code generator's (-mllvm).
    read -ra flags <<<"$(em++ --cflags | sed 's/-mllvm [^ ]*//g')"
    clang-tidy --quiet web/engine.cpp -- "${flags[@]}" -I. -std=c++20 -fexceptions
    report "clang-tidy $(clang-tidy --version | grep -o 'version [0-9.]*' | cut -d ' ' -f 2): $((${#files[@]} + 1)) files, those of calc/, form/, ui/, app/ and web/engine.cpp, no finding"
    ;;
*)
    echo "usage: $0 format|shellcheck|licences|tidy" >&2
    exit 2
    ;;
esac

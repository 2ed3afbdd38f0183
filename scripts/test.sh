#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Installs what is missing, then checks everything, one numbered stage at a time. Each stage's
# output goes to build/logs/; the terminal shows one line per stage with the time it took, a line
# of progress every half minute, and the end of the log if a stage fails.
# shellcheck disable=SC2154 # notes is set for each stage, named and statuses inside its trap
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/progress.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
export jobs
# What a stage adds to the file $notes (build/logs/STAGE.notes) is shown under its summary line:
# test counts, measured figures.

# The code as .clang-format lays it out; every shell script as shellcheck would have it; every file
# of the tree with its copyright and licence.
check_format_and_licences() {
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
    git ls-files -z -- '*.sh' | xargs -0 shellcheck -x
    echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p'): $(git ls-files -- '*.sh' | wc -l) scripts clean" >>"$notes"
    reuse lint | tee -a /dev/stderr | grep -E '^\* Files with (copyright|license) information' >>"$notes"
}

build_folder() {
    local dir="$1"
    shift
    cmake -S . -B "$dir" -G Ninja -DBUILD_TESTING=ON "$@"
    cmake --build "$dir" -j "$jobs"
}
build_and_test() {
    build_folder "$@"
    run_tests "$1"
}

# A build folder's suite: its summary line, and how many tests were skipped, go under the stage's
# line; a failing test fails the stage, whose log then ends with the names of the failed tests.
run_tests() {
    ctest --test-dir "$1" -j "$jobs" --output-on-failure --timeout 600 | tee -a /dev/stderr \
        | awk '/tests passed/ { print } /\*\*\*Skipped/ { ++skipped } END { if (skipped) print skipped " skipped, each saying why in the log" }' >>"$notes"
}

# The release build; alone, for a chosen stage that needs it, without the GCC stage's suite.
release_build() {
    build_folder build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
}
release_build_and_tests() {
    release_build
    run_tests build/release
    # Reported, never enforced: the figure depends on the machine as much as on the program.
    build/release/bench/click_to_result >>"$notes"
}

# The calculation built for aarch64 and 32-bit x86, its tests under qemu-user, the same digits.
other_processors() {
    bash scripts/cross_arch.sh build/release | tee -a /dev/stderr >>"$notes"
}

# The web page's script and style against .browserslistrc, then the page in six browser engines:
# the native digits, typed cases, cut results, layout, requests, axe-core.
web_page_tests() {
    bash scripts/web_test.sh build/release | tee -a /dev/stderr | grep -E '^(# )?(web|harness): ' \
        | sed 's/^# //' >>"$notes"
}

# The page's benchmark, while nothing else runs: its size, and its start and 计算 in five engines
# beside a static page of the same form.
web_page_benchmark() {
    bash scripts/web_bench.sh | tee -a /dev/stderr | grep -E '^(web page|harness): ' >>"$notes"
}

# The Windows zip, installer and MSI, signed with throw-away keys, and under Wine the tests, the
# same digits, the installers.
windows_build_and_tests() {
    local keys=build/signing-keys/windows with_keys
    # The keys' gpg-agent goes with the stage, however it ends.
    # shellcheck disable=SC2064 # the folder as it is now
    trap "bash scripts/signing_keys.sh --forget '$keys'" EXIT
    bash scripts/signing_keys.sh "$keys"
    mapfile -t with_keys <"$keys/keys.env"
    env "${with_keys[@]}" bash scripts/windows.sh | tee -a /dev/stderr | grep '^windows: ' >>"$notes"
    env "${with_keys[@]}" bash scripts/windows_test.sh build/release | tee -a /dev/stderr >>"$notes"
}

# The release made twice from the same source, in two folders at different depths, with a
# different umask, time zone and locale: every file must come out byte for byte the same. Then
# signed in the first and rebuilt in the second with its signatures attached (the same again).
# The source is the working tree as it stands, as a commit of its own when it has changes.
release_twice() {
    local source="HEAD" index
    if [ -n "$(git status --porcelain)" ]; then
        index="$(mktemp)"
        cp "$(git rev-parse --git-path index)" "$index"
        GIT_INDEX_FILE="$index" git add -A
        source="$(GIT_INDEX_FILE="$index" git write-tree | xargs git -c user.name=test -c user.email=test@invalid \
            commit-tree -p HEAD -m "the working tree, for the reproducibility check")"
        rm -f "$index"
    fi
    local first=build/reproducible/first second=build/reproducible/second/copy
    rm -rf "$first" "$second" # what a stopped run left, registered or not: prune forgets it
    git worktree prune
    git worktree add --detach "$first" "$source" >/dev/null
    git worktree add --detach "$second" "$source" >/dev/null
    (cd "$first" && umask 022 && TZ=UTC LC_ALL=C.UTF-8 bash scripts/release.sh) >&2
    (cd "$second" && umask 077 && TZ=Asia/Shanghai LANG=zh_CN.UTF-8 bash scripts/release.sh) >&2
    if ! cmp -s "$first/build/dist/SHA256SUMS" "$second/build/dist/SHA256SUMS"; then
        diff "$first/build/dist/SHA256SUMS" "$second/build/dist/SHA256SUMS" >&2 || true
        echo "the two builds differ; diffoscope $first/build/dist/<file> $second/build/dist/<file> tells where" >&2
        return 1
    fi
    sed 's/^/same in both builds: /' "$first/build/dist/SHA256SUMS" >>"$notes"
    bash scripts/release_signing_test.sh "$first" "$second" | tee -a /dev/stderr >>"$notes"
    git worktree remove --force "$first"
    git worktree remove --force "$second"
}

run_clang_tidy() {
    # shellcheck disable=SC2016 # expanded by the shell xargs starts
    git ls-files -z -- 'calc/*.cpp' 'form/*.cpp' 'ui/*.cpp' 'app/*.cpp' ':!app/msi_product_name.cpp' \
        | xargs -0 -n 1 -P "$jobs" sh -c 'echo "clang-tidy $0" && clang-tidy -p build/clang --quiet "$0"'
}

# Every stage runs in a fresh shell that stops at its first failing command and names it. Called
# from `if`, a function would run with `set -e` switched off (bash ignores it in anything called from
# a condition), and a stage would report only its last command's status.
in_stage() {
    set -Eeuo pipefail
    # The first failure only: the trap fires again in each function the failure returns through.
    # Of a pipeline, bash names only the last command; the statuses show which one failed.
    trap 'status=$? statuses="${PIPESTATUS[*]}"
        what="\"$BASH_COMMAND\" failed"
        [ "$statuses" = "${statuses% *}" ] || what="the pipeline ending in $what (statuses: $statuses)"
        [ -n "${named:-}" ] || echo "stage: $what with status $status" >&2
        named=1' ERR
    "$@"
}
# run_stage LOG LABEL COMMAND... — a stage that hangs is stopped after 40 minutes (status 124), so
# that the run ends with the stage named, inside CI's 90 minutes; the longest takes about 16.
run_stage() {
    local log="$1" label="$2"
    shift 2
    quietly "$log" "$label" timeout --kill-after=30 40m bash -c 'in_stage "$@"' stage "$@"
}

# The runner checks itself: a stage whose first command fails and whose last succeeds, and a stage
# whose tests fail, must both fail.
first_command_fails() {
    false
    true
}
a_test_fails() {
    local dir=build/logs/failing-suite
    mkdir -p "$dir"
    echo 'add_test(fails false)' >"$dir/CTestTestfile.cmake"
    run_tests "$dir"
    true
}
# check_runner — each failing stage must fail, for its own reason: the log names the failure.
check_runner() {
    local check log=build/logs/runner-check.log
    for check in 'first_command_fails:stage: "false" failed' "a_test_fails:tests failed out of 1"; do
        : >"$log"
        if notes=/dev/null run_stage "$log" "runner check" "${check%%:*}" 2>/dev/null; then
            echo "the stage runner reported the failing stage ${check%%:*} as passed" >&2
            return 1
        fi
        grep -qF "${check#*:}" "$log" || { echo "${check%%:*} failed, but not on \"${check#*:}\":" >&2; cat "$log" >&2; return 1; }
        echo "runner check: ${check%%:*} fails as it must" >&2
    done
}

# One stage a line: its name, title, then the command. A stage that needs the release build
# (build/release) names it after its command with "needs release", so that run alone it has one;
# one that runs beside another says "beside" and the other's name.
stages=(
    "packages :: packages :: bash scripts/setup.sh test"
    "runner :: stage runner :: check_runner"
    "format :: format, shellcheck and licence check :: check_format_and_licences"
    "gcc :: GCC release build and tests :: release_build_and_tests"
    "package :: Debian package :: bash scripts/check_package.sh build/release :: needs release"
    "cross :: aarch64 and 32-bit x86 builds and tests :: other_processors :: needs release"
    "web :: web page in six browser engines :: web_page_tests :: needs release :: beside windows"
    "windows :: Windows build, installer and tests under Wine :: windows_build_and_tests :: needs release"
    "webbench :: web page benchmark :: web_page_benchmark"
    "release :: release built twice, byte for byte; signed, and rebuilt with its signatures :: release_twice"
    "clang :: Clang build and tests :: build_and_test build/clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++"
    "tidy :: clang-tidy :: run_clang_tidy"
    "sanitize :: sanitizer build and tests :: build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ -DVANDREL_SANITIZE=ON"
    "fuzz :: fuzzing :: bash scripts/fuzz.sh 30"
)
field() {
    local rest="$1" i
    for ((i = 0; i < $2; ++i)); do rest="${rest#* :: }"; done
    echo "${rest%% :: *}"
}
usage() {
    echo "usage: $0 [--list] [--repeat N] [STAGE...]   (no stage: every stage, in order)" >&2
    exit 2
}

repeat=1
chosen=()
while [ $# -gt 0 ]; do
    case "$1" in
    --list)
        for stage in "${stages[@]}"; do printf '%-10s %s\n' "$(field "$stage" 0)" "$(field "$stage" 1)"; done
        exit 0
        ;;
    --repeat)
        [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || usage
        repeat="$2"
        shift 2
        ;;
    -*) usage ;;
    *)
        known=""
        for stage in "${stages[@]}"; do [ "$(field "$stage" 0)" = "$1" ] && known=1; done
        [ -n "$known" ] || { echo "test.sh: no stage \"$1\"; bash $0 --list names them" >&2; exit 2; }
        chosen+=("$1")
        shift
        ;;
    esac
done

# What runs: every stage, or the packages, the release build if a chosen stage needs it and is
# not itself that build, then the chosen stages in the table's order.
selected=()
for stage in "${stages[@]}"; do
    name="$(field "$stage" 0)"
    if [ ${#chosen[@]} -eq 0 ] || [ "$name" = packages ] || [[ " ${chosen[*]} " == *" $name "* ]]; then
        selected+=("$stage")
    elif [ "$name" = gcc ]; then
        for other in "${stages[@]}"; do
            [[ " ${chosen[*]} " == *" $(field "$other" 0) "* && "$other" == *" :: needs release" ]] \
                && selected+=("gcc :: release build :: release_build") && break
        done
    fi
done

# shellcheck disable=SC2046 # function names are single words
export -f $(compgen -A function)
mkdir -p build/logs
# run_selected INDEX — one selected stage: its output goes to its log, its figures to its notes;
# prints its line and notes, or that it failed, and returns its status.
run_selected() {
    local number=$(($1 + 1)) total=${#selected[@]} name title command log start=$SECONDS
    name="$(field "${selected[$1]}" 0)"
    title="$(field "${selected[$1]}" 1)"
    command="$(field "${selected[$1]}" 2)"
    log="build/logs/$name.log"
    : >"$log"
    : >"build/logs/$name.notes"
    # shellcheck disable=SC2086 # the command is words, split on purpose
    if ! notes="build/logs/$name.notes" run_stage "$log" "[$number/$total]" $command; then
        echo "!! [$number/$total] $title failed after $(clock $((SECONDS - start))) (log: $log)" >&2
        return 1
    fi
    echo "== [$number/$total] $title ($(clock $((SECONDS - start))))"
    sed 's/^/   /' "build/logs/$name.notes"
}
# run_all — each selected stage once, stopping at the first that fails. A stage marked "beside
# NAME" runs side by side with that stage when it comes next, both to their end: the web page's
# browsers keep the cores busy while the Windows stage waits on Wine.
run_all() {
    local index=0 pid status partner
    while [ "$index" -lt ${#selected[@]} ]; do
        partner="$(sed -n 's/.* :: beside \([a-z]*\).*/\1/p' <<<"${selected[index]}")"
        if [ -n "$partner" ] && [ "$(field "${selected[index + 1]:-}" 0)" = "$partner" ]; then
            run_selected "$index" &
            pid=$!
            status=0
            run_selected $((index + 1)) || status=1
            wait "$pid" || status=1
            [ "$status" = 0 ] || return 1
            index=$((index + 2))
        else
            run_selected "$index" || return 1
            index=$((index + 1))
        fi
    done
}
passed=0
for ((round = 1; round <= repeat; ++round)); do
    [ "$repeat" -eq 1 ] || echo "== round $round of $repeat"
    round_start=$SECONDS
    if run_all; then
        passed=$((passed + 1))
        echo "== all ${#selected[@]} stages passed in $(clock $((SECONDS - round_start)))"
    fi
done
if [ "$repeat" -gt 1 ]; then
    echo "== $passed of $repeat passed: ${chosen[*]:-every stage}, in $(clock "$SECONDS")"
fi
[ "$passed" -eq "$repeat" ]

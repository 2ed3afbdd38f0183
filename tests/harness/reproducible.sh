#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The release made twice from the same source, side by side in two folders at different depths,
# with a different umask, time zone and locale: every file must come out byte for byte the same.
# Then signed in the first and made again in the second with its signatures attached (the same
# again, release_signing.sh). The source is the working tree as it stands, as a commit of its own when it
# has changes. Each folder keeps its build folders from one run to the next.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/harness.sh

source="$(git rev-parse HEAD)"
if [ -n "$(git status --porcelain)" ]; then
    index="$(mktemp)"
    cp "$(git rev-parse --git-path index)" "$index"
    GIT_INDEX_FILE="$index" git add -A
    source="$(GIT_INDEX_FILE="$index" git write-tree | xargs git -c user.name=test -c user.email=test@invalid \
        commit-tree -p HEAD -m "the working tree, for the reproducibility check")"
    rm -f "$index"
fi
first=build/reproducible/first second=build/reproducible/second/copy
for clone in "$first" "$second"; do
    if git -C "$clone" rev-parse --show-toplevel 2>/dev/null | grep -qxF "$(realpath "$clone")"; then
        git -C "$clone" checkout -q --detach "$source"
        git -C "$clone" clean -qfdx -e build
    else
        rm -rf "$clone" # what a stopped run left, registered or not: prune forgets it
        git worktree prune
        git worktree add --detach "$clone" "$source" >/dev/null
    fi
done
# Side by side, each into a log shown once both have ended.
(cd "$first" && umask 022 && TZ=UTC LC_ALL=C.UTF-8 bash scripts/release.sh) >"$first.log" 2>&1 &
pid=$!
status=0
(cd "$second" && umask 077 && TZ=Asia/Shanghai LANG=zh_CN.UTF-8 bash scripts/release.sh) >"$second.log" 2>&1 || status=$?
wait "$pid" || status=$?
cat "$first.log" "$second.log"
[ "$status" = 0 ] || exit "$status"
if ! cmp -s "$first/build/dist/SHA256SUMS" "$second/build/dist/SHA256SUMS"; then
    diff "$first/build/dist/SHA256SUMS" "$second/build/dist/SHA256SUMS" || true
    echo "the two builds differ; diffoscope $first/build/dist/<file> $second/build/dist/<file> tells where" >&2
    exit 1
fi
sed 's/^/same in both builds: /' "$first/build/dist/SHA256SUMS" | report
bash tests/harness/release_signing.sh "$first" "$second" | report

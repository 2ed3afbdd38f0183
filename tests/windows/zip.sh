#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The zip holds the folder the installer installs. Every DLL a file of it imports is in the folder
# or is part of Windows: Wine has its own copy of each, and names of API sets (api-ms-win-...)
# Windows resolves itself. Every DLL in the folder but the platform plugin, which Qt loads by
# name, is imported by another file. Every licence file that THIRD-PARTY.txt names is there, and
# every DLL is named in it.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
unzip -q "$out/$name.zip" -d "$scratch/zip"
unzipped="$scratch/zip/$name"
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
imported="$scratch/imported"
: >"$imported"
# Lists read into variables first: a failing command inside `< <(...)` would go unnoticed.
binaries="$(cd "$unzipped" && find . \( -iname '*.exe' -o -iname '*.dll' \) -printf '%P\n')"
dlls="$(cd "$unzipped" && find . -maxdepth 1 -iname '*.dll' -printf '%P\n')"
while read -r file; do
    x86_64-w64-mingw32-objdump -p "$unzipped/$file" | sed -n 's/^\tDLL Name: //p' | while read -r dll; do
        echo "$dll" >>"$imported"
        [[ "${dll,,}" == api-ms-win-* ]] || [ -n "$(find "$unzipped" "$system_dlls" -maxdepth 1 -iname "$dll" -print -quit)" ] \
            || fail "$file needs $dll, which is neither in the folder nor part of Windows"
    done
done <<<"$binaries"
while read -r dll; do
    grep -qixF "$dll" "$imported" || fail "$dll is in the folder but nothing imports it"
done <<<"$dlls"
[ "$(cd "$unzipped" && find platforms -type f)" = platforms/qwindows.dll ] \
    || fail "platforms/ must hold qwindows.dll alone"
licences="$(grep -o 'licenses/[A-Za-z0-9.-]*\.txt' "$unzipped/THIRD-PARTY.txt" | sort -u)" \
    || fail "THIRD-PARTY.txt names no licence file"
mapfile -t notices <<<"$licences"
notices=(LICENSE.txt THIRD-PARTY.txt "${notices[@]}")
[ ${#notices[@]} -ge 8 ] || fail "THIRD-PARTY.txt names only ${notices[*]}"
for notice in "${notices[@]}"; do
    [ -s "$unzipped/$notice" ] || fail "the program folder lacks $notice"
done
while read -r dll; do
    grep -qF "$dll" "$unzipped/THIRD-PARTY.txt" || fail "THIRD-PARTY.txt does not name $dll"
done <<<"$(cd "$unzipped" && find . -iname '*.dll' -printf '%P\n')"
cmp -s "$unzipped/calculation-basis.md" docs/计算依据.md || fail "the program folder's calculation-basis.md is not docs/计算依据.md"
report "windows: $name.zip: $(find "$unzipped" -type f | wc -l) files, each DLL imported, every import present," \
    "the licence texts of ${#notices[@]} notices, every DLL named in THIRD-PARTY.txt, calculation-basis.md"

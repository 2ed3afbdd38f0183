# shellcheck shell=bash disable=SC2034 # the names are read by the checks that source this file
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Sourced by the checks of the Windows build (scripts/windows.sh) under Wine: what the program's
# files are called, and for the installer's cases a fresh prefix on a virtual display, its
# installers, and what the prefix holds of the program after each step. A build signed with keys
# (scripts/sign.sh) is checked signed, against VANDREL_SIGNATURES_CA, the root of the keys'
# certificate.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/harness.sh
out=build/windows
build="$out/build"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
name="vandrel-$version-win64"
folder="$out/stage/$name"
setup="$(realpath "$out/$name-setup.exe")"
msi="$(realpath "$out/$name.msi")"
# The next patch version, whose folder differs by one file (next.sh): the old version's file must go.
next_version="$(echo "$version" | awk -F. '{ printf "%d.%d.%d", $1, $2, $3 + 1 }')"
next="$(realpath -m "$out/next")"
next_stage="$next/$name"
next_setup="$next/vandrel-$next_version-win64-setup.exe"
next_msi="$next/vandrel-$next_version-win64.msi"
signing="$(bash scripts/sign.sh mode)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "windows: $*" >&2
    exit 1
}

# check_signed FILE... — in a signed build, each file's signature chains to the keys' root.
check_signed() {
    [ "$signing" = keys ] || return 0
    local file label verified=()
    for file; do
        osslsigncode verify -CAfile "$VANDREL_SIGNATURES_CA" -in "$file" >"$scratch/verify.txt" 2>&1 \
            || { cat "$scratch/verify.txt" >&2; fail "$file bears no signature of the build's certificate"; }
        label="$(basename "$file")"
        [[ -n "${WINEPREFIX:-}" && "$file" == "$WINEPREFIX"/* ]] && label+=" as installed"
        verified+=("$label")
    done
    report "windows: signed: osslsigncode verify, against the test root, accepts $(printf '%s, ' "${verified[@]}" | sed 's/, $//')"
}

# install_prefix — a fresh prefix on a virtual display, stopped with the check, and where the
# installers put the program, its shortcuts and its Add/Remove Programs entry.
install_prefix() {
    start_virtual_display 640x520
    new_wine_prefix "$scratch/prefix"
    trap 'wine_stop; kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true; rm -rf "$scratch"' EXIT
    drive="$WINEPREFIX/drive_c"
    user_dir="$drive/users/$(id -un)"
    user_folder="$user_dir/AppData/Local/Programs/Vandrel"
    machine_folder="$drive/Program Files/Vandrel"
    shortcuts=("$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vandrel设计.lnk"
        "$user_dir/Desktop/Vandrel设计.lnk"
        "$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vandrel设计.lnk"
        "$drive/users/Public/Desktop/Vandrel设计.lnk")
}

# run_installer PROGRAM ARGUMENT... — runs an installer or uninstaller; prints its exit status.
run_installer() {
    local status=0
    wine_alone "$@" >/dev/null 2>&1 || status=$?
    echo "$status"
}

# read_registry — the Add/Remove Programs entries once every program of the prefix has ended
# (scripts/harness.sh's registry_key): HKCU_ENTRY and HKLM_ENTRY, one "name"="value" a line, and
# MSI_ENTRIES, the entries Windows Installer made, one line a product named Vandrel设计 with its
# key and version, publisher and icon.
read_registry() {
    local key='Software\Microsoft\Windows\CurrentVersion\Uninstall' all
    HKCU_ENTRY="$(registry_key user "$key\\Vandrel" | sed -n '/^"/p')"
    HKLM_ENTRY="$(registry_key system "$key\\Vandrel" | sed -n '/^"/p')"
    all="$(registry_key system "$key")"
    MSI_ENTRIES="$(awk '
        /^\[/ { key = $0 }
        /^"DisplayName"="Vandrel设计"$/ && key ~ /\\{[0-9A-F-]+\}\]$/ { named[key] = 1 }
        /^"(DisplayVersion|Publisher|DisplayIcon)"=/ { values[key] = values[key] " " $0 }
        END { for (k in named) print k values[k] }' <<<"$all")"
}
# grep -q reads no further than its match: fed by a pipe under pipefail, the writer's broken
# pipe would count as a failure. Its input comes from a string instead, here and in the checks.

# report_left STEP — reports what the prefix holds of the program now, as read_registry last read
# it: folders, shortcuts, entries.
report_left() {
    local what=() shortcut
    [ -e "$user_folder" ] && what+=("user folder: $(find "$user_folder" -type f | wc -l) files")
    [ -e "$machine_folder" ] && what+=("Program Files folder: $(find "$machine_folder" -type f | wc -l) files")
    for shortcut in "${shortcuts[@]}"; do
        [ -e "$shortcut" ] && what+=("${shortcut#"$drive/"}")
    done
    [ -n "$MSI_ENTRIES" ] && what+=("MSI entries: $(grep -o '"DisplayVersion"="[^"]*"' <<<"$MSI_ENTRIES" | paste -sd ' ')")
    [ -n "$HKCU_ENTRY" ] && what+=("HKCU entry $(sed -n 's/^"DisplayVersion"="\(.*\)"$/\1/p' <<<"$HKCU_ENTRY")")
    [ -n "$HKLM_ENTRY" ] && what+=("HKLM entry $(sed -n 's/^"DisplayVersion"="\(.*\)"$/\1/p' <<<"$HKLM_ENTRY")")
    local IFS=';' line
    line="windows: after $1: ${what[*]:-nothing}"
    report "${line//;/; }"
}

# installed_files FOLDER STAGE — the folder holds exactly the stage's files (and, from the setup,
# its uninstaller).
installed_files() {
    diff <(cd "$2" && find . -type f | LC_ALL=C sort) <(cd "$1" && find . -type f ! -name uninstall.exe | LC_ALL=C sort) \
        || fail "$1 holds other files than $2"
}

# installed_as FOLDER ROOT VERSION STAGE — the setup installed the stage's files and the
# uninstaller, and the root's entry, as read_registry last read it, names that version and folder.
installed_as() {
    installed_files "$1" "$4"
    [ -f "$1/uninstall.exe" ] || fail "no uninstaller in $1"
    local windows_folder entry="${2}_ENTRY" value
    windows_folder="$(windows_path "$1")"
    for value in '"DisplayName"="Vandrel设计"' "\"DisplayVersion\"=\"$3\"" '"Publisher"="Vandrel"' \
        "\"DisplayIcon\"=\"${windows_folder//\\/\\\\}\\\\vandrel.exe,0\"" \
        "\"UninstallString\"=\"\\\"${windows_folder//\\/\\\\}\\\\uninstall.exe\\\"\""; do
        grep -qxF "$value" <<<"${!entry}" || fail "the $2 entry lacks $value; it holds: ${!entry:-nothing}"
    done
}

# nothing_left STEP — no folder, shortcut or entry of the program is left.
nothing_left() {
    local shortcut
    [ ! -e "$user_folder" ] || fail "$1 left $user_folder"
    [ ! -e "$machine_folder" ] || fail "$1 left $machine_folder"
    for shortcut in "${shortcuts[@]}"; do
        [ ! -e "$shortcut" ] || fail "$1 left $shortcut"
    done
    [ -z "$HKCU_ENTRY$HKLM_ENTRY" ] || fail "$1 left an Add/Remove Programs entry"
}

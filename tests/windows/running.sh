#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The installed program's window calculates the defaults as the native build does (DEFAULT-RESULTS,
# the program tests/same_digits/default_results), each result box read through the clipboard;
# while it runs, neither an upgrade nor the uninstaller touches its files.
#
#     running.sh DEFAULT-RESULTS
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
expected="$scratch/expected.txt"
"$1" >"$expected"
[ -s "$expected" ] || fail "no default results from $1"
install_prefix
[ "$(run_installer "$setup" /S)" = 0 ] || fail "the silent install for the current user failed"
start_program windows "$(windows_path "$user_folder/vandrel.exe")"
click_control "$PROGRAM_WINDOW" Command1
: >"$scratch/window.txt"
while IFS='=' read -r box _; do
    text="$(box_text "$PROGRAM_WINDOW" "$box")"
    echo "$box=$text" >>"$scratch/window.txt"
done <"$expected"
diff "$expected" "$scratch/window.txt" || fail "the installed program's window shows other results than the native calculation"
report "windows: the installed window \"Vandrel设计\" shows $(cut -d= -f2 "$scratch/window.txt" | xargs) after 计算, as on Linux"

before="$(cd "$user_folder" && find . -type f -exec sha256sum {} + | LC_ALL=C sort)"
[ "$(run_installer "$next_setup" /S)" = 3 ] || fail "an upgrade did not stop, with status 3, while the program ran"
# An uninstaller runs a copy of itself from the temporary folder and returns at once; with _?=
# it runs where it is and returns its own status.
[ "$(run_installer "$(windows_path "$user_folder/uninstall.exe")" /S "_?=$(windows_path "$user_folder")")" = 3 ] \
    || fail "the uninstaller did not stop, with status 3, while the program ran"
[ "$(cd "$user_folder" && find . -type f -exec sha256sum {} + | LC_ALL=C sort)" = "$before" ] \
    || fail "a refused upgrade or uninstall changed the program folder"
# The registry is read once the program is closed: the Wine server saves it when nothing runs.
click_control "$PROGRAM_WINDOW" Command2
read_registry
installed_as "$user_folder" HKCU "$version" "$folder"
report_left "an upgrade and an uninstall refused while the program ran"

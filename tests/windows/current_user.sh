#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The setup for the current user, silently: its folder, shortcuts and entry, nothing under Program
# Files or HKLM; its uninstaller leaves nothing.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
install_prefix
[ "$(run_installer "$setup" /S)" = 0 ] || fail "the silent install for the current user failed"
read_registry
installed_as "$user_folder" HKCU "$version" "$folder"
{ [ -z "$HKLM_ENTRY" ] && [ ! -e "$machine_folder" ]; } || fail "the install for the current user wrote under Program Files or HKLM"
{ [ -f "${shortcuts[0]}" ] && [ -f "${shortcuts[1]}" ]; } || fail "no Start-menu or desktop shortcut for the current user"
grep -qi 'Programs\\vandrel\\vandrel.exe' <<<"$(strings -el "${shortcuts[0]}")" || fail "the shortcut does not start vandrel.exe"
report_left "a silent install"
check_signed "$user_folder/vandrel.exe" "$user_folder/uninstall.exe"
[ "$(run_installer "$(windows_path "$user_folder/uninstall.exe")" /S)" = 0 ] || fail "the uninstaller failed"
read_registry
nothing_left "the uninstaller"
report_left "uninstalling it"

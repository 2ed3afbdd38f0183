#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The next version's setup over this one: one entry, one shortcut of each kind, only its files;
# the same version again repairs a damaged installation; its uninstaller leaves nothing.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
install_prefix
[ "$(run_installer "$setup" /S)" = 0 ] || fail "the silent install for the current user failed"
[ "$(run_installer "$next_setup" /S)" = 0 ] || fail "the upgrade failed"
read_registry
installed_as "$user_folder" HKCU "$next_version" "$next_stage"
check_signed "$user_folder/uninstall.exe"
{ [ ! -e "$user_folder.old" ] && [ ! -e "$user_folder.new" ]; } || fail "the upgrade left a folder beside the program folder"
report_left "an upgrade to $next_version"
rm "$user_folder/Qt6Core.dll"
[ "$(run_installer "$next_setup" /S)" = 0 ] || fail "installing the same version again failed"
read_registry
installed_as "$user_folder" HKCU "$next_version" "$next_stage"
report_left "the same version installed again over a missing DLL"
[ "$(run_installer "$(windows_path "$user_folder/uninstall.exe")" /S)" = 0 ] || fail "the uninstaller failed"
read_registry
nothing_left "the uninstaller of the upgraded program"
report_left "uninstalling it"

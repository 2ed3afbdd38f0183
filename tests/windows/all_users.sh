#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The setup for every user, silently, without the desktop shortcut: Program Files and HKLM,
# nothing for the current user; its uninstaller leaves nothing.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
install_prefix
[ "$(run_installer "$setup" /S /AllUsers /NoDesktopShortcut)" = 0 ] || fail "the silent install for every user failed"
read_registry
installed_as "$machine_folder" HKLM "$version" "$folder"
{ [ -z "$HKCU_ENTRY" ] && [ ! -e "$user_folder" ]; } || fail "the install for every user wrote for the current user"
{ [ -f "${shortcuts[2]}" ] && [ ! -e "${shortcuts[3]}" ]; } || fail "the install for every user has the wrong shortcuts"
report_left "a silent install for every user without the desktop shortcut"
[ "$(run_installer 'C:\Program Files\Vandrel\uninstall.exe' /S)" = 0 ] || fail "the uninstaller failed"
read_registry
nothing_left "the uninstaller for every user"
report_left "uninstalling it"

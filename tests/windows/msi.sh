#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The MSI, silently: per machine, then replaced by the next version's, then removed.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
install_prefix
msi_path="$(windows_path "$msi")"
[ "$(run_installer msiexec /i "$msi_path" /qn)" = 0 ] || fail "msiexec /i failed"
read_registry
installed_files "$machine_folder" "$folder"
# Windows puts a per-machine package's shortcut in the common Start menu; Wine's Windows Installer
# puts it in the installing user's.
msi_shortcuts=("$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Vandrel设计.lnk"
    "$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vandrel设计.lnk")
[ -f "${msi_shortcuts[0]}" ] || [ -f "${msi_shortcuts[1]}" ] || fail "the MSI made no Start-menu shortcut"
[ "$(grep -c . <<<"$MSI_ENTRIES")" = 1 ] || fail "the MSI made these Add/Remove Programs entries: ${MSI_ENTRIES:-none}"
for value in "\"DisplayVersion\"=\"$version\"" '"Publisher"="Vandrel"'; do
    grep -qF "$value" <<<"$MSI_ENTRIES" || fail "the MSI's Add/Remove Programs entry lacks $value"
done
# Windows shows the entry's icon from ARPPRODUCTICON (Wine's entry has no DisplayIcon).
grep -q '^ARPPRODUCTICON	vandrel.ico' <<<"$(msiinfo export "$out/$name.msi" Property)" || fail "the MSI names no icon for its entry"
report_left "msiexec /i $name.msi /qn"
[ "$(run_installer msiexec /i "$(windows_path "$next_msi")" /qn)" = 0 ] || fail "the next version's MSI failed"
read_registry
installed_files "$machine_folder" "$next_stage"
{ [ "$(grep -c . <<<"$MSI_ENTRIES")" = 1 ] && grep -qF "\"DisplayVersion\"=\"$next_version\"" <<<"$MSI_ENTRIES"; } \
    || fail "after the major upgrade: $MSI_ENTRIES"
report_left "the $next_version MSI over it"
[ "$(run_installer msiexec /x "$(windows_path "$next_msi")" /qn)" = 0 ] || fail "msiexec /x failed"
read_registry
{ [ ! -e "$machine_folder" ] && [ ! -e "${msi_shortcuts[0]}" ] && [ ! -e "${msi_shortcuts[1]}" ] \
    && [ -z "$MSI_ENTRIES" ]; } || { report_left "msiexec /x"; fail "msiexec /x left what is listed above"; }
report_left "msiexec /x"

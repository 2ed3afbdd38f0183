#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The next patch version's setup and MSI, for the upgrade cases: the build's folder with one file
# renamed, so that an upgrade must remove the old version's file. Signed alike when the build is.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "$0")/lib.sh"
[ "$signing" != attach ] || fail "the Windows build is checked unsigned or signed with keys, not with published signatures"
rm -rf "$next"
mkdir -p "$next"
cp -r "$folder" "$next_stage"
mv "$next_stage/licenses/GPL-3.0.txt" "$next_stage/licenses/GPL-3.0-only.txt"
sed -e "s|$(realpath "$folder")|$next_stage|; s|\([/\\]\)GPL-3\.0\.txt|\1GPL-3.0-only.txt|" "$out/files.nsh" >"$next/files.nsh"
uninstaller=()
[ "$signing" = none ] || uninstaller=(-DSIGN_UNINSTALLER="bash '$PWD/scripts/sign.sh'")
makensis -V2 -INPUTCHARSET UTF8 "${uninstaller[@]}" -DVERSION="$next_version" -DFILES="$next/files.nsh" \
    -DOUTFILE="$next_setup" "$build/app/vandrel.nsi" >/dev/null
bash scripts/msi.sh "$next_version" "$next_stage" "$build/app/icons/vandrel.ico" \
    "$build/msi_product_name.exe" "$next_msi"
if [ "$signing" = keys ]; then
    bash scripts/sign.sh "$next_setup" "$(basename "$next_setup")"
    bash scripts/sign.sh "$next_msi" "$(basename "$next_msi")"
fi
check_signed "$setup" "$msi" "$next_setup" "$next_msi"

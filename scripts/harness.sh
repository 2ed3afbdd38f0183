# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# The harness's steps, sourced by the set-up, run and test scripts: long commands quietly, with a
# line of progress; a check's figures reported; the real window on a virtual display (Xvfb), its
# controls clicked and its boxes read through the clipboard; Windows programs in a fresh Wine
# prefix, and its registry read. A step of the harness that fails for reasons outside this project
# (a package mirror, the npm registry, Xvfb, Wine, the clipboard) is tried once more, and failing
# twice is named as the harness's failure: "harness: ... failed twice; this is no verdict on the
# program". An assertion about the program is never tried twice.

# report [WORD...] — what a check counted or measured (a line of the words given, or its input):
# printed, and added to the file VANDREL_REPORT that CTest names for each check, which
# scripts/test.sh shows under the check's name when the run ends.
# shellcheck disable=SC2120 # called without words, it reports its input
report() {
    if [ $# -gt 0 ]; then printf '%s\n' "$*"; else cat; fi | tee -a "${VANDREL_REPORT:-/dev/null}"
}

# clock SECONDS — prints m:ss.
clock() {
    printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

# once_more WHAT COMMAND... — a step of the harness that can fail for reasons outside this project
# (a package mirror, the npm registry, Wine): run again once if it fails, and said so; failing
# twice, said to be the harness's failure, with the command's status.
once_more() {
    local what="$1" status=0
    shift
    "$@" && return 0
    echo "harness: $what failed; trying once more" >&2
    "$@" || status=$?
    [ "$status" = 0 ] || echo "harness: $what failed twice; this is no verdict on the program" >&2
    return "$status"
}

# quietly LOG LABEL COMMAND... — runs COMMAND with its output added to LOG. While it runs, prints
# "LABEL m:ss <last line of the log>" every 30 seconds; if it fails, prints where the log is and
# its last 60 lines, and returns the command's status.
quietly() {
    local log="$1" label="$2"
    shift 2
    mkdir -p "$(dirname "$log")"
    "$@" >>"$log" 2>&1 &
    local pid=$! start=$SECONDS next=$((SECONDS + 30))
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$SECONDS" -ge "$next" ]; then
            local last
            last="$(tail -n 1 "$log" | tr -d '\r' | cut -c 1-100)"
            printf '   %s %s  %s\n' "$label" "$(clock $((SECONDS - start)))" "$last"
            next=$((next + 30))
        fi
        sleep 1
    done
    local status=0
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        printf '%s failed (status %d); the end of %s:\n' "$label" "$status" "$log" >&2
        tail -n 60 "$log" >&2
    fi
    return "$status"
}

# build_release TARGET... — installs what is missing and builds the targets in build/release, as
# the test command configures it (preset gcc-release).
build_release() {
    bash scripts/setup.sh test
    cmake --preset gcc-release >/dev/null
    cmake --build --preset gcc-release --target "$@" >/dev/null
}

# start_virtual_display WIDTHxHEIGHT — the caller stops it with: kill "$VIRTUAL_DISPLAY_PID".
# Xvfb picks a free display number itself and writes it to -displayfd once it takes clients;
# -noreset keeps it from resetting, and refusing clients for that moment, when the last one leaves.
start_xvfb() {
    local ready _
    ready="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$ready" >/dev/null 2>&1 &
    VIRTUAL_DISPLAY_PID=$!
    for _ in $(seq 100); do
        DISPLAY=":$(head -n 1 "$ready")"
        [ "$DISPLAY" = : ] || { rm -f "$ready" && export DISPLAY && return 0; }
        sleep 0.1
    done
    kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
    rm -f "$ready"
    return 1
}
start_virtual_display() {
    once_more "starting Xvfb" start_xvfb "$1"
}

# find_window TITLE — waits up to a minute, on a busy machine, for a visible window of that title
# and prints its id.
find_window() {
    local window _
    for _ in $(seq 600); do
        window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        [ -z "$window" ] || { echo "$window" && return 0; }
        sleep 0.1
    done
    echo "the window \"$1\" did not appear" >&2
    return 1
}

# click_control WINDOW NAME [SCALE] — clicks the middle of a control of the calculator's window,
# where the table of controls puts it: build/release/tests/control_centre gives it in pixels (the
# caller builds that target with build_release). With no window manager the client area sits at
# the window's top-left corner; the place is scaled by SCALE (QT_SCALE_FACTOR, or dpi / 96).
click_control() {
    local centre x y scale="${3:-1}"
    centre="$(build/release/tests/control_centre "$2")" || return 1
    read -r x y <<<"$centre"
    x="$(awk -v v="$x" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')"
    y="$(awk -v v="$y" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }')"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}

# box_text WINDOW BOX — prints the text of a box of the calculator's window: all of it selected
# and copied. A marker goes into the clipboard first, so that a copy that has not arrived yet is
# not taken for the text; one that never arrives is the harness's failure. Called as
# text="$(box_text ...)", so that the failure stops the caller.
copy_box() {
    local _
    printf 'none' | xclip -selection clipboard
    click_control "$1" "$2"
    xdotool key ctrl+a ctrl+c
    for _ in $(seq 200); do
        text="$(xclip -o -selection clipboard)" || return 1
        [ "$text" != none ] && return 0
        sleep 0.1
    done
    return 1
}
box_text() {
    local text
    once_more "copying $2 to the clipboard" copy_box "$1" "$2" || exit 1
    echo "$text"
}

# Windows programs run through cmake/wine-run.sh --alone, so that an installed program finds
# nothing outside its own folder.
wine_alone() {
    cmake/wine-run.sh --alone "$@"
}

# Waits until every program of the prefix has ended, such as the copy of itself that an NSIS
# uninstaller starts from the temporary folder and leaves running after it returns.
wine_wait() {
    if ! timeout 120 /usr/lib/wine/wineserver -w; then
        echo "Wine programs still running after two minutes" >&2
        return 1
    fi
}

# Ends every program of the prefix.
wine_stop() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    wine_wait
}

# boot_prefix FOLDER — Wine's own set-up of the prefix; its log shown and Wine stopped if it fails.
boot_prefix() {
    wine_alone wineboot --init >"$1.log" 2>&1 && return 0
    cat "$1.log" >&2
    wine_stop
    return 1
}

# new_wine_prefix FOLDER — a fresh prefix, its Windows folder under drive_c; exports WINEPREFIX.
# Wine has no 宋体 (SimSun) or 黑体 (SimHei): the faces the Linux build uses are installed as
# Windows installs a font, into the Fonts folder and the registry's list of font files, and stand
# in under the Windows names, in this test prefix only. The list of files is what Qt's FreeType
# engine reads to find a face's file (scripts/windows_screenshot.sh).
new_wine_prefix() {
    rm -rf "$1"
    mkdir -p "$1"
    WINEPREFIX="$(realpath "$1")"
    export WINEPREFIX
    once_more "wineboot --init in $1" boot_prefix "$1"
    # Wine links the user's Desktop, Documents and the like to the Unix home: folders of their own
    # keep what the installer writes there inside the prefix.
    local link
    for link in "$WINEPREFIX/drive_c/users/$(id -un)"/*; do
        if [ -L "$link" ]; then
            rm "$link"
            mkdir "$link"
        fi
    done
    cp /usr/share/fonts/truetype/arphic/uming.ttc /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
        "$WINEPREFIX/drive_c/windows/Fonts/"
    local reg="$WINEPREFIX/drive_c/faces.reg"
    # regedit reads UTF-16 with a byte-order mark.
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
        '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]' \
        '"AR PL UMing CN (TrueType)"="uming.ttc"' '"宋体 & SimSun (TrueType)"="uming.ttc"' \
        '"WenQuanYi Micro Hei (TrueType)"="wqy-microhei.ttc"' '"黑体 & SimHei (TrueType)"="wqy-microhei.ttc"' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"SimSun"="AR PL UMing CN"' '"宋体"="AR PL UMing CN"' \
        '"SimHei"="WenQuanYi Micro Hei"' '"黑体"="WenQuanYi Micro Hei"' \
        | iconv -f UTF-8 -t UTF-16 >"$reg"
    wine_alone regedit /S 'C:\faces.reg'
    wine_wait
}

# windows_path PATH — a Unix path as the Windows program sees it: inside the prefix's drive_c on
# drive C:, anything else on drive Z:, the Unix root. Worked out here rather than asked of
# winepath, a Wine process whose failure would read as an empty path.
windows_path() {
    local path drive_c
    path="$(realpath -m "$1")"
    drive_c="$(realpath -m "$WINEPREFIX/drive_c")"
    if [[ "$path" == "$drive_c"/* ]]; then
        path="C:${path#"$drive_c"}"
    else
        path="Z:$path"
    fi
    echo "${path//\//\\}"
}

# start_program PLATFORM PROGRAM — starts an installed program (a Windows path) with the Qt
# platform given (such as "windows") and sets PROGRAM_WINDOW to its window.
start_program() {
    QT_QPA_PLATFORM="$1" wine_alone "$2" >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # read by the scripts that source this file
    PROGRAM_WINDOW="$(find_window 'Vandrel设计')"
}

# registry_key user|system KEY — the key and its subkeys as the prefix's registry file holds it,
# read once every program of the prefix has ended and the Wine server has saved it on its way out.
# A read that fails stops the check as the harness's failure; it never passes for an absent key.
registry_key() {
    wine_wait || { echo "harness: programs of the Wine prefix still running two minutes on" >&2; exit 1; }
    python3 scripts/wine_registry.py "$WINEPREFIX/$1.reg" "$2" \
        || { echo "harness: reading $1.reg failed; this is no verdict on the program" >&2; exit 1; }
}

# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Vandrel developers
# SPDX-License-Identifier: MIT

# Sourced by scripts that need the real window on screen without a display: builds the release
# window, starts Xvfb on a free display number with DISPLAY pointing at it, finds the window and
# clicks its controls.

# build_release TARGET... — installs what is missing and builds the targets in build/release,
# configured as the test command configures it: a different compiler would make CMake wipe the
# folder's cache.
build_release() {
    bash scripts/setup.sh test
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DBUILD_TESTING=ON >/dev/null
    cmake --build build/release --target "$@" -j "$(nproc)" >/dev/null
}

# start_virtual_display WIDTHxHEIGHT — the caller stops it with: kill "$VIRTUAL_DISPLAY_PID".
# Xvfb picks a free display number itself and writes it to -displayfd once it takes clients;
# -noreset keeps it from resetting, and refusing clients for that moment, when the last one leaves.
# Xvfb is the harness's, not the program's: one that does not start is tried once more.
start_virtual_display() {
    local ready try
    ready="$(mktemp)"
    for try in 1 2; do
        Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$ready" >/dev/null 2>&1 &
        VIRTUAL_DISPLAY_PID=$!
        for _ in $(seq 100); do
            if [ -s "$ready" ]; then
                DISPLAY=":$(head -n 1 "$ready")"
                export DISPLAY
                rm -f "$ready"
                return 0
            fi
            sleep 0.1
        done
        kill "$VIRTUAL_DISPLAY_PID" 2>/dev/null || true
        [ "$try" = 2 ] || echo "harness: Xvfb did not start in ten seconds; trying once more" >&2
    done
    rm -f "$ready"
    echo "harness: Xvfb did not start twice; this is no verdict on the program" >&2
    return 1
}

# find_window TITLE — waits up to a minute, on a busy machine, for a visible window of that title
# and prints its id.
find_window() {
    local window
    for _ in $(seq 600); do
        window="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)"
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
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

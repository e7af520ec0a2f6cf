#!/usr/bin/env bash
# Runs qt_on_screen on a virtual display with a window manager, at each screen size a candidate may have:
# every window, with the frame and title bar the window manager gives it, and every control it shows must lie
# on the work area. Skipped (status 77) where there is no Xvfb or openbox.
#
#     on_screen.sh <qt_on_screen> <data root> [<screenshot folder>] [WIDTHxHEIGHT ...]
#
# The display number is the first free one from 90 up, clear of the displays people work on.
set -u

program=$1
data_root=$2
shots=${3:-}
shift $(($# < 3 ? $# : 3))
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(800x600 1024x768 1366x768 1920x1080)

for tool in Xvfb openbox; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
# shellcheck source=../../scripts/x_display.sh
. "$(dirname "$0")/../../scripts/x_display.sh"
trap 'stop_display; rm -rf "$work"' EXIT

status=0
for size in "${sizes[@]}"; do
    echo "== $size"
    if ! start_display "$size"; then
        echo "no display could be started for $size"
        status=1
        continue
    fi
    # A laptop's screen, with a task bar.
    panel=0
    [ "$size" = 1366x768 ] && panel=32
    if ! start_window_manager "$panel"; then
        echo "openbox did not start on $display"
        status=1
        stop_display
        continue
    fi
    if ! DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" "$data_root" ${shots:+"$shots"}; then
        echo "windows run off the $size screen"
        status=1
    fi
    stop_display
done
exit $status

# A virtual X display with a window manager, for the programs that must meet the windows as a candidate does.
# Sourced, not run: it defines start_display SIZE, start_window_manager PANEL_HEIGHT and stop_display, which
# set and clear `display`, `xvfb_pid` and `wm_pid`. start_window_manager writes its configuration into the
# folder `$work`, which the caller makes and removes.
xvfb_pid=
wm_pid=
stop_display() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    wm_pid=
    xvfb_pid=
}

# Starts Xvfb of the size given on the first free display from 90 up and sets `display`.
start_display() {
    local size=$1 number
    for number in $(seq 90 189); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
        Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 300); do
            [ -e "/tmp/.X11-unix/X$number" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$xvfb_pid" 2>/dev/null && [ -e "/tmp/.X11-unix/X$number" ]; then
            display=":$number"
            return 0
        fi
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    return 1
}

# Starts openbox and waits until it has taken the screen (it names itself on the root window). With a panel
# height, openbox keeps that many pixels at the bottom of the screen free, as for a task bar: the work area is
# then smaller than the screen.
start_window_manager() {
    local panel=$1 config=()
    if [ "$panel" -gt 0 ]; then
        cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
        config=(--config-file "$work/rc.xml")
    fi
    DISPLAY=$display openbox --sm-disable "${config[@]}" >/dev/null 2>&1 &
    wm_pid=$!
    # Up to thirty seconds: a busy machine (a build beside the tests) starts it slowly. A display whose socket
    # is there before it takes connections makes openbox give up at once: it is then started again.
    for _ in $(seq 300); do
        if ! kill -0 "$wm_pid" 2>/dev/null; then
            DISPLAY=$display openbox --sm-disable "${config[@]}" >/dev/null 2>&1 &
            wm_pid=$!
        fi
        if command -v xprop >/dev/null; then
            DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        fi
        sleep 0.1
    done
    command -v xprop >/dev/null  # without xprop the thirty seconds were the wait; with it they were too few
    return $(($? == 0 ? 1 : 0))
}

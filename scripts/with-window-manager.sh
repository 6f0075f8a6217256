#!/bin/sh
# Runs a command on the X display it is given (xvfb-run's) with a window manager up, as a
# teacher's desktop has one: starts openbox, waits until it manages the screen, runs the
# command with Qt on that display (QT_QPA_PLATFORM=xcb) and no D-Bus session, and stops the
# window manager. The command's exit status is the script's.
#
# Usage: xvfb-run -a scripts/with-window-manager.sh COMMAND [ARGUMENT...]
set -u

fail() {
    echo "with-window-manager: $*" >&2
    exit 2
}

[ $# -ge 1 ] || fail "usage: with-window-manager.sh COMMAND [ARGUMENT...]"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run it under xvfb-run -a"
for tool in openbox wmctrl; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh installs it"
done

# No session manager to register with; the window manager's messages go to its own log.
log=$(mktemp)
openbox --sm-disable >"$log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -f "$log"' EXIT

# Up once it names itself the screen's window manager (_NET_SUPPORTING_WM_CHECK): windows
# mapped from then on are managed. It takes a few tens of milliseconds; 10 s at most.
tries=0
until wmctrl -m >/dev/null 2>&1; do
    kill -0 "$wm" 2>/dev/null || { cat "$log" >&2; fail "openbox ended as it started"; }
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "openbox did not take the screen within 10 s"
    sleep 0.05
done

# No D-Bus session, as offscreen: left unnamed, libdbus would try to start one for the X
# display, and where it cannot (no dbus-launch) LeakSanitizer reports what it read meanwhile.
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$@"
status=$?
exit "$status"

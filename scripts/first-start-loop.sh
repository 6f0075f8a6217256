#!/bin/bash
# Starts the program again and again as a teacher's first start: a fresh home folder each
# time, the dialogs over the main window answered with Escape and the program closed from
# File > Exit (or with SIGTERM where the keys did not reach it) once the welcome page shows,
# keeping every run's stderr. A run that ends otherwise than with exit 0 is reported and its
# home folder and stderr are kept; the others are removed. A run whose welcome page has not
# shown after 60 s counts as "hang" and keeps a picture of the screen (screen.xwd).
# Sanitizer builds run as they are (ASAN_OPTIONS, TSAN_OPTIONS pass through): a report
# makes the exit code other than 0, so the run is kept.
#
# Usage: scripts/first-start-loop.sh [options] PROGRAM
#   -n COUNT     runs (default 100)
#   -j JOBS      runs at once, each on an X server of its own (default 1)
#   -o DIR       where the logs go (default a new folder under /tmp)
#   -c CPUS      run the program pinned to these CPUs (taskset -c, e.g. 0)
#   -N NICE      run the program at this niceness
#   -b BUSY      keep BUSY busy loops running meanwhile (load on the CPUs used)
#   -x           offscreen instead of a virtual X server: nothing can be clicked there,
#                so each run is ended with SIGTERM after 8 s (exit 143 counts as clean)
#   -d           give each run a D-Bus session of its own (dbus-run-session)
# Needs Xvfb, xdotool, xwininfo and xwd (not with -x). Prints a tally of the exit codes and of
# how the clean runs ended (File > Exit or SIGTERM); exits 1 when any run was not clean.
set -u

count=100 jobs=1 out= cpus= niceness= busy=0 offscreen=0 dbus=0
while getopts "n:j:o:c:N:b:xd" opt; do
    case $opt in
    n) count=$OPTARG ;;
    j) jobs=$OPTARG ;;
    o) out=$OPTARG ;;
    c) cpus=$OPTARG ;;
    N) niceness=$OPTARG ;;
    b) busy=$OPTARG ;;
    x) offscreen=1 ;;
    d) dbus=1 ;;
    *) sed -n '2,24p' "$0"; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || { sed -n '2,24p' "$0"; exit 2; }
program=$(readlink -f "$1")
[ -x "$program" ] || { echo "not a program: $1" >&2; exit 2; }
out=${out:-$(mktemp -d /tmp/first-start.XXXXXX)}
mkdir -p "$out"

busyPids=()
servers=()
cleanup() {
    for pid in "${busyPids[@]}" "${servers[@]}"; do kill "$pid" 2>/dev/null; done
}
trap cleanup EXIT
for ((i = 0; i < busy; i++)); do
    if [ -n "$cpus" ]; then taskset -c "$cpus" sh -c 'while :; do :; done' & else sh -c 'while :; do :; done' & fi
    busyPids+=($!)
done

# The command line that starts the program with the chosen placement and priority.
launcher=()
[ -n "$cpus" ] && launcher+=(taskset -c "$cpus")
[ -n "$niceness" ] && launcher+=(nice -n "$niceness")
[ "$dbus" = 1 ] && launcher+=(dbus-run-session --)

# Waits up to $2 seconds for a visible window whose name matches $1; prints its id.
find_window() {
    local deadline=$((SECONDS + $2)) id
    while [ $SECONDS -lt $deadline ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

# The program's windows on the screen, widest first, one "WIDTH ID" a line (search by name
# misses windows not painted yet, and the main window's title has a dash that search
# patterns cannot match portably).
shown_windows() {
    local id info
    for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) ".*/\1/p'); do
        info=$(xwininfo -id "$id" 2>/dev/null)
        grep -q IsViewable <<<"$info" || continue
        echo "$(sed -n 's/^ *Width: //p' <<<"$info") $id"
    done | awk '$1 > 10' | sort -rn
}

# One first start on display $1, logs under $2; prints the exit code (or "hang").
one_run() {
    local display=$1 dir=$2 pid rc main dialog
    mkdir -p "$dir/home"
    chmod 700 "$dir/home"
    local env=(HOME="$dir/home" XDG_RUNTIME_DIR="$dir/home" XDG_CONFIG_HOME="$dir/home/.config"
        XDG_DATA_HOME="$dir/home/.local/share" XDG_CACHE_HOME="$dir/home/.cache" XDG_STATE_HOME="$dir/home/.local/state")
    if [ "$offscreen" = 1 ]; then
        env "${env[@]}" QT_QPA_PLATFORM=offscreen "${launcher[@]}" "$program" >"$dir/stdout" 2>"$dir/stderr" &
        pid=$!
        (sleep 8; kill -TERM "$pid" 2>/dev/null) &
        wait "$pid"; rc=$?
        [ "$rc" = 143 ] && rc=0 && touch "$dir/terminated"
        echo "$rc"; return
    fi
    env "${env[@]}" DISPLAY="$display" "${launcher[@]}" "$program" >"$dir/stdout" 2>"$dir/stderr" &
    pid=$!
    export DISPLAY=$display
    # Start-up is through once the welcome page shows. Then every dialog over the main
    # window gets Escape (the first key may only close the splash) and, with none left,
    # File > Exit; a program still running after that is ended with SIGTERM.
    if ! find_window '^Welcome' 60 >/dev/null; then
        if kill -0 "$pid" 2>/dev/null; then
            xwd -root -display "$display" -out "$dir/screen.xwd" 2>/dev/null
            kill -KILL "$pid"; wait "$pid"; echo hang; return
        fi
        wait "$pid"; echo $?; return
    fi
    main=$(shown_windows | head -1 | cut -d" " -f2)
    for _ in $(seq 1 12); do
        kill -0 "$pid" 2>/dev/null || break
        dialog=$(shown_windows | cut -d" " -f2 | grep -v -x "$main" | tail -1)
        if [ -n "$dialog" ]; then
            xdotool windowfocus "$dialog" key Escape 2>/dev/null
        else
            xdotool windowfocus "$main" key alt+f 2>/dev/null
            sleep 0.3
            xdotool key x 2>/dev/null
        fi
        sleep 0.4
    done
    for _ in $(seq 1 8); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
    kill -TERM "$pid" 2>/dev/null && touch "$dir/terminated"
    wait "$pid"; rc=$?
    [ -e "$dir/terminated" ] && [ "$rc" = 143 ] && rc=0
    echo "$rc"
}

worker() {
    local slot=$1 run rc dir number
    # The server takes a free display number and writes it once it accepts connections; it
    # does not reset when a run's program leaves, or the next run may find it resetting.
    number=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    local server=$!
    for _ in $(seq 1 100); do [ -s "$number" ] && break; sleep 0.1; done
    local display=":$(head -1 "$number")"
    rm -f "$number"
    for ((run = slot; run < count; run += jobs)); do
        dir="$out/run-$run"
        rc=$(one_run "$display" "$dir")
        echo "$rc" >"$dir/rc"
        # How each clean run ended: File > Exit, or SIGTERM where the keys did not reach it.
        if [ -e "$dir/terminated" ]; then echo sigterm; else echo exit; fi >>"$out/ended-by"
        if [ "$rc" = 0 ]; then rm -rf "$dir"; else echo "run $run: $rc (kept in $dir)"; fi
    done
    kill "$server" 2>/dev/null
}

workers=()
for ((slot = 0; slot < jobs; slot++)); do
    worker "$slot" &
    workers+=($!)
done
wait "${workers[@]}"
kills=$(find "$out" -name rc | wc -l)
echo "$count runs, $kills not clean; logs in $out"
find "$out" -name rc -exec cat {} + | sort | uniq -c
echo "ended by:"; sort "$out/ended-by" | uniq -c
[ "$kills" = 0 ]

#!/bin/bash
# Starts the program again and again as a teacher's first start: a fresh home folder each
# time, the dialogs over the main window answered with Escape and the program closed from
# File > Exit (or with SIGTERM where the keys did not reach it) once the welcome page shows,
# keeping every run's stderr. A run that ends otherwise than with exit 0 is reported and its
# home folder, stderr and core dump are kept (the program runs in the run's folder: start the
# loop with ulimit -c unlimited and a core_pattern naming a file in the working folder); the
# others are removed. A run whose welcome page has not shown after 60 s counts as "hang" and
# keeps a picture of the screen (screen.xwd).
# Sanitizer builds run as they are (ASAN_OPTIONS, TSAN_OPTIONS pass through): a report
# makes the exit code other than 0, so the run is kept.
# Each of the options from -e on changes one thing about the start, to look for a start-up
# that fails only then.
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
#   -T SECONDS   with -x: how long each run lives before SIGTERM (default 8)
#   -e VAR=VALUE put this in the program's environment (repeatable), e.g. LANG=tr_TR.UTF-8,
#                CUPS_SERVER=/nonexistent/cups.sock, FONTCONFIG_FILE=an empty config,
#                DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent (a bus named but absent)
#   -u LIMITS    start the program under these shell limits, e.g. "-n 64" or "-v 1500000"
#   -H ro|SIZE   the home folder read-only (a read-only bind mount), or on a tmpfs of SIZE
#                (e.g. 16k) that the first start fills; needs unshare -m (root or user
#                namespaces). The folder is not kept: the mount goes with the program.
#   -r missing|ro  XDG_RUNTIME_DIR names a folder that does not exist, or one mounted read-only
#   -t           twin start: a second program on the same home and display, started right
#                after the first; its exit code is the run's when the first ended cleanly
#   -s SIG@MS    send signal SIG (e.g. HUP, PIPE) to the program MS ms after it starts; a run
#                ended by that signal counts as clean
#   -g WxHxD     the virtual screen's size and depth (default 1280x1024x24), e.g. 1024x768x16
#   -f           a fresh X server for each run, the program started the moment the server
#                accepts connections (as xvfb-run starts it) instead of on a server that has
#                been up since the loop began
#   -k MS        press Shift every MS ms from the start until the welcome page shows: keys
#                reaching the splash and the windows while they are made (not with -x)
#   -B DIR       keep a real build running meanwhile: DIR is a configured Ninja build folder,
#                cleaned and built again and again on every CPU at niceness 19 without the
#                compiler cache (compilers and linkers taking memory and disk, not busy loops)
# Needs Xvfb, xdotool, xwininfo and xwd (not with -x). Prints a tally of the exit codes and of
# how the clean runs ended (File > Exit, SIGTERM or the signal sent); exits 1 when any run was
# not clean.
#
# Run so far without an abort, each a first start with a fresh home: over 1,700 under Xvfb
# alone and two at once, with and without a D-Bus session, offscreen, pinned to one CPU,
# niced beside busy loops, under ThreadSanitizer, and with the X server killed during
# start-up (exits 1). Then, niced and offscreen (-x -T 15): 24 each with LANG=C,
# tr_TR.UTF-8, tr_TR.ISO-8859-9 and de_DE.UTF-8 (-e LOCPATH=a folder made with localedef),
# CUPS_SERVER at a dead socket, no fonts (FONTCONFIG_FILE naming a config without any), the
# home read-only, the home on a 16k tmpfs, XDG_RUNTIME_DIR missing and read-only, and twin
# starts; 12 each with SIGHUP and SIGPIPE 2.5 s in (each run ended by the signal), 32 file
# descriptors, and a session bus named but absent; 8 each with 450 and 350 MB of address
# space. Under Xvfb: 12 starts of the AddressSanitizer and UndefinedBehaviorSanitizer build,
# and 4 twin starts. Then on a 1024x768 screen, niced: 24 at depth 16 (-g 1024x768x16), 24
# at depth 24 and 40 at depth 16 (two at once) with a fresh server for each run (-f), and
# two at once beside a real build on every CPU (-B): 30 at depth 16 and 30 with a fresh
# server each. Under memcheck (one start at a time, outside this script, with
# QT_ENABLE_REGEXP_JIT=0: else it reports the compiled patterns' reads past a text's end):
# 2 offscreen and 3 under xvfb-run at 1024x768 at depths 16 and 24, none with an error in
# the program's own code.
# Then on 4ff92ef, the build the one abort was seen on (before the start-up mends since),
# 900 starts, two at once, niced, with core dumps on: 240 on the default screen and 100 with
# a fresh server each (-f); at 1024x768, 150 each at depths 24 and 16 with a fresh server
# each and 100 at depth 24 on one server; with Shift pressed until the welcome page shows,
# 60 at 1024x768x24 with a fresh server each every 250 ms (-k 250) and 100 on the default
# screen every 100 ms; and of its AddressSanitizer and UndefinedBehaviorSanitizer build
# (clang), 30 at 1024x768x24 with a fresh server each and 60 on the default screen. On
# 2ce013b, the build after it: 100 at 1024x768x24 with a fresh server each. None aborted,
# none failed otherwise.
set -u

# The header above, as the usage text.
usage() {
    sed -n '2,/^set -u$/{/^set -u$/d;p}' "$0"
    exit 2
}

count=100 jobs=1 out= cpus= niceness= busy=0 offscreen=0 dbus=0 lifetime=8 limits= home= runtime= twin=0 signal=
geometry=1280x1024x24 fresh=0 build= keys=
extra=()
while getopts "n:j:o:c:N:b:xdT:e:u:H:r:ts:g:fB:k:" opt; do
    case $opt in
    n) count=$OPTARG ;;
    j) jobs=$OPTARG ;;
    o) out=$OPTARG ;;
    c) cpus=$OPTARG ;;
    N) niceness=$OPTARG ;;
    b) busy=$OPTARG ;;
    x) offscreen=1 ;;
    d) dbus=1 ;;
    T) lifetime=$OPTARG ;;
    e) extra+=("$OPTARG") ;;
    u) limits=$OPTARG ;;
    H) home=$OPTARG ;;
    r) runtime=$OPTARG ;;
    t) twin=1 ;;
    s) signal=$OPTARG ;;
    g) geometry=$OPTARG ;;
    f) fresh=1 ;;
    B) build=$OPTARG ;;
    k) keys=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || usage
case $runtime in ""|missing|ro) ;; *) echo "-r takes missing or ro" >&2; exit 2 ;; esac
if [ "$twin" = 1 ] && { [ -n "$home" ] || [ "$runtime" = ro ]; }; then
    echo "-t cannot go with -H or -r ro: each program would mount a folder of its own" >&2
    exit 2
fi
case $signal in ""|*@[0-9]*) ;; *) echo "-s takes SIG@MS, e.g. HUP@300" >&2; exit 2 ;; esac
[[ $geometry =~ ^[0-9]+x[0-9]+x[0-9]+$ ]] || { echo "-g takes WxHxD, e.g. 1024x768x16" >&2; exit 2; }
[ -z "$keys" ] || [[ $keys =~ ^[0-9]+$ ]] || { echo "-k takes milliseconds, e.g. 300" >&2; exit 2; }
[ -z "$build" ] || [ -f "$build/build.ninja" ] || { echo "-B needs a configured Ninja build folder" >&2; exit 2; }
program=$(readlink -f "$1")
[ -x "$program" ] || { echo "not a program: $1" >&2; exit 2; }
out=${out:-$(mktemp -d /tmp/first-start.XXXXXX)}
mkdir -p "$out"

busyPids=()
cleanup() {
    # The build runs in a process group of its own, ended whole with its compilers.
    for pid in "${busyPids[@]}"; do kill -- "-$pid" 2>/dev/null || kill "$pid" 2>/dev/null; done
}
trap cleanup EXIT
if [ -n "$build" ]; then
    setsid bash -c 'while :; do ninja -C "$1" -t clean >/dev/null; CCACHE_DISABLE=1 nice -n 19 ninja -C "$1" -j "$(nproc)" >/dev/null 2>&1; done' build "$build" &
    busyPids+=($!)
fi
for ((i = 0; i < busy; i++)); do
    if [ -n "$cpus" ]; then taskset -c "$cpus" sh -c 'while :; do :; done' & else sh -c 'while :; do :; done' & fi
    busyPids+=($!)
done

# The command line that starts the program with the chosen placement and priority.
launcher=()
[ -n "$cpus" ] && launcher+=(taskset -c "$cpus")
[ -n "$niceness" ] && launcher+=(nice -n "$niceness")
[ "$dbus" = 1 ] && launcher+=(dbus-run-session --)
# The signal of -s acts as it does in a terminal session, also where this loop was started
# with it ignored (nohup ignores SIGHUP for every program it starts).
[ -n "$signal" ] && launcher=(env --default-signal="${signal%@*}" "${launcher[@]}")

# The mounts and limits of one run, set up in a mount namespace of the program's own just
# before it starts: $1 the home folder, $2 the runtime folder, then the command.
prepare_and_exec() {
    local homeDir=$1 runtimeDir=$2
    shift 2
    case $home in
    "") ;;
    ro) mount --bind "$homeDir" "$homeDir" && mount -o remount,bind,ro "$homeDir" || exit 120 ;;
    *) mount -t tmpfs -o "size=$home,mode=700" tmpfs "$homeDir" || exit 120 ;;
    esac
    if [ "$runtime" = ro ]; then
        mount --bind "$runtimeDir" "$runtimeDir" && mount -o remount,bind,ro "$runtimeDir" || exit 120
    fi
    if [ -n "$limits" ]; then
        # shellcheck disable=SC2086 # the limits are options of ulimit
        ulimit $limits || exit 120
    fi
    exec "$@"
}
export -f prepare_and_exec
export home runtime limits

# Starts the program in the background with the run's environment ($1 the run's folder,
# $2 the name its logs take, then more environment); prints nothing, sets $started.
start_program() {
    local dir=$1 name=$2
    shift 2
    local runtimeDir="$dir/home"
    case $runtime in
    missing) runtimeDir="$dir/no-such-folder" ;;
    ro) runtimeDir="$dir/runtime"; mkdir -p "$runtimeDir"; chmod 700 "$runtimeDir" ;;
    esac
    local env=(HOME="$dir/home" XDG_RUNTIME_DIR="$runtimeDir" XDG_CONFIG_HOME="$dir/home/.config"
        XDG_DATA_HOME="$dir/home/.local/share" XDG_CACHE_HOME="$dir/home/.cache" XDG_STATE_HOME="$dir/home/.local/state")
    local wrap=()
    if [ -n "$home" ] || [ "$runtime" = ro ]; then
        wrap=(unshare -m --propagation private bash -c 'prepare_and_exec "$@"' prepare "$dir/home" "$runtimeDir")
    elif [ -n "$limits" ]; then
        wrap=(bash -c 'prepare_and_exec "$@"' prepare "$dir/home" "$runtimeDir")
    fi
    # The program starts in the run's folder, where a core dump (ulimit -c and a relative
    # core_pattern) lands and is kept with the run.
    (cd "$dir" && exec env "${env[@]}" "$@" "${extra[@]}" "${launcher[@]}" "${wrap[@]}" "$program" >"$dir/$name.stdout" 2>"$dir/$name.stderr") &
    started=$!
    if [ -n "$signal" ]; then
        (sleep "$(awk "BEGIN { print ${signal#*@} / 1000 }")"; kill -"${signal%@*}" "$started" 2>/dev/null) &
    fi
}

# The exit code $1 of a run's program as the tally counts it: 0 when it ended by the signal
# the run sent it, which is noted in the run's folder $2.
program_rc() {
    local rc=$1
    if [ -n "$signal" ] && [ "$rc" -gt 128 ] && [ "$(kill -l "$rc")" = "${signal%@*}" ]; then
        touch "$2/signalled"
        echo 0
    else
        echo "$rc"
    fi
}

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
    local display=$1 dir=$2 pid twinPid= rc main dialog presser= shown
    mkdir -p "$dir/home"
    chmod 700 "$dir/home"
    if [ "$offscreen" = 1 ]; then
        start_program "$dir" program QT_QPA_PLATFORM=offscreen
        pid=$started
        [ "$twin" = 1 ] && start_program "$dir" twin QT_QPA_PLATFORM=offscreen && twinPid=$started
        (sleep "$lifetime"; kill -TERM "$pid" $twinPid 2>/dev/null) &
        wait "$pid"; rc=$(program_rc $? "$dir")
        [ "$rc" = 143 ] && rc=0 && touch "$dir/terminated"
        finish_twin "$rc"; return
    fi
    start_program "$dir" program DISPLAY="$display"
    pid=$started
    [ "$twin" = 1 ] && start_program "$dir" twin DISPLAY="$display" && twinPid=$started
    export DISPLAY=$display
    # Start-up is through once the welcome page shows. Then every dialog over the main
    # window gets Escape (the first key may only close the splash) and, with none left,
    # File > Exit; a program still running after that is ended with SIGTERM.
    if [ -n "$keys" ]; then
        (while kill -0 "$pid" 2>/dev/null; do xdotool key shift; sleep "$(awk "BEGIN { print $keys / 1000 }")"; done) >/dev/null 2>&1 &
        presser=$!
    fi
    find_window '^Welcome' 60 >/dev/null
    shown=$?
    [ -n "$presser" ] && kill "$presser" 2>/dev/null
    if [ "$shown" != 0 ]; then
        if kill -0 "$pid" 2>/dev/null; then
            xwd -root -display "$display" -out "$dir/screen.xwd" 2>/dev/null
            kill -KILL "$pid" $twinPid; wait "$pid"; echo hang; return
        fi
        wait "$pid"; rc=$(program_rc $? "$dir")
        [ -n "$twinPid" ] && kill -TERM "$twinPid" 2>/dev/null && touch "$dir/terminated"
        finish_twin "$rc"; return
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
    kill -TERM "$pid" $twinPid 2>/dev/null && touch "$dir/terminated"
    wait "$pid"; rc=$(program_rc $? "$dir")
    [ -e "$dir/terminated" ] && [ "$rc" = 143 ] && rc=0
    finish_twin "$rc"
}

# Prints the run's exit code: the first program's $1, or when that is 0 the twin's.
finish_twin() {
    local rc=$1 twinRc
    if [ -z "$twinPid" ] || [ "$rc" != 0 ]; then
        [ -n "$twinPid" ] && kill -KILL "$twinPid" 2>/dev/null && wait "$twinPid"
        echo "$rc"
        return
    fi
    kill -TERM "$twinPid" 2>/dev/null
    wait "$twinPid"; twinRc=$(program_rc $? "$dir")
    [ "$twinRc" = 143 ] && twinRc=0
    echo "$twinRc"
}

# Starts a virtual X server that takes a free display number; sets $display and $server
# once it accepts connections. It does not reset when a run's program leaves, or the next
# run may find it resetting.
start_server() {
    local number
    number=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 "$geometry" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 1 100); do [ -s "$number" ] && break; sleep 0.1; done
    display=":$(head -1 "$number")"
    rm -f "$number"
}

worker() {
    local slot=$1 run rc dir display= server=
    [ "$offscreen" = 1 ] || [ "$fresh" = 1 ] || start_server
    for ((run = slot; run < count; run += jobs)); do
        dir="$out/run-$run"
        [ "$offscreen" = 0 ] && [ "$fresh" = 1 ] && start_server
        rc=$(one_run "$display" "$dir")
        [ "$offscreen" = 0 ] && [ "$fresh" = 1 ] && kill "$server" 2>/dev/null && wait "$server"
        echo "$rc" >"$dir/rc"
        # How each clean run ended: File > Exit, SIGTERM where the keys did not reach it, or
        # the signal the run sent.
        if [ -e "$dir/signalled" ]; then echo "SIG${signal%@*}"; elif [ -e "$dir/terminated" ]; then echo sigterm; else echo exit; fi >>"$out/ended-by"
        if [ "$rc" = 0 ]; then rm -rf "$dir"; else echo "run $run: $rc (kept in $dir)"; fi
    done
    [ "$offscreen" = 1 ] || [ "$fresh" = 1 ] || kill "$server" 2>/dev/null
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

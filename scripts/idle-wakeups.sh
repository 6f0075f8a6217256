#!/usr/bin/env bash
# How often the program wakes while it waits for the teacher: starts it offscreen as a first
# start (a fresh home folder, the welcome page up over no class) or with a class file, and
# counts the main thread's returns from poll between 6 s and 16 s after the start, under
# strace (Debian's `strace`). A program that only waits prints 0.0.
#
# Usage: scripts/idle-wakeups.sh PROGRAM [CLASS-FILE]
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM [CLASS-FILE]" >&2
  exit 2
fi
program=$1
shift
home=$(mktemp -d)
trace=$(mktemp)
trap 'rm -rf "$home" "$trace"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen timeout 17 strace -f -ttt -e trace=poll,ppoll -o "$trace" "$program" "$@" >/dev/null 2>&1 || true
awk 'NR == 1 { main = $1; start = $2 }
     $1 == main && $2 - start >= 6 && $2 - start < 16 && /= [0-9]/ { n++ }
     END { printf "%.1f wake-ups a second (main thread, 10 s)\n", n / 10 }' "$trace"

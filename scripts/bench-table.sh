#!/usr/bin/env bash
# Prints the measurements of a teacher's biggest class (1,000 students x 500 assignments)
# as one table: the benchmarks of the hot paths and the programs end to end. Not part of
# CI. Run it on a quiet machine after a RelWithDebInfo build:
#   scripts/bench-table.sh [BUILD_DIR]
# Offscreen unless QT_QPA_PLATFORM says otherwise; on a virtual display:
#   xvfb-run -a env QT_QPA_PLATFORM=xcb scripts/bench-table.sh [BUILD_DIR]
set -euo pipefail
build="${1:-build}"
cmake --build "$build" --target marklow_bench marklow_ui_bench marklow_generate_class marklow-tool marklow-print marklow >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The median real time of a benchmark in milliseconds, and a counter of it when named; of
# one run alone with repetitions=1.
bench() { # PROGRAM FILTER [COUNTER]
  "$build/bench/$1" --benchmark_filter="^$2\$" --benchmark_repetitions="${repetitions:-5}" --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
runs = json.load(sys.stdin)["benchmarks"]
row = ([b for b in runs if b.get("aggregate_name") == "median"] or runs)[0]
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]
counter = sys.argv[1] if len(sys.argv) > 1 else ""
time = row["real_time"] * scale
print(f"{row[counter] / 1048576:.0f} MiB" if counter else f"{time:.1f} ms")
' "${3:-}"
}

# The median wall time in seconds of five runs of a command, and its largest peak resident
# memory: one run alone is at the mercy of whatever else the machine does at that moment.
timed() {
  for _ in 1 2 3 4 5; do
    /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -n 1
  done | sort -n | awk '{ wall[NR] = $1; if ($2 > peak) peak = $2 } END { printf "%s s, %.0f MiB peak", wall[3], peak / 1024 }'
}

# The resident memory of the program once it has opened the class and settled, offscreen.
# The program shows its splash first and waits there about two seconds with a steady
# memory, so a steady reading alone may come before the class is read; and the program's
# count of bytes read shows the file read, not the cells made from it. So:
# first the splash's steady memory, then memory grown past it by the size of the class
# file (its cells alone take twice that), then the reading that has not changed for a
# second.
resident() {
  "$build/src/app/marklow" "$1" >/dev/null 2>&1 &
  local pid=$! size last=0 now=0 steady=0 splash=0
  size=$(($(stat -c %s "$1") / 1024))
  for _ in $(seq 1 300); do
    sleep 0.2
    [ -d "/proc/$pid" ] || break
    now=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    if [ "$now" -gt 0 ] && [ "$now" -eq "$last" ]; then steady=$((steady + 1)); else steady=0; fi
    last=$now
    if [ "$splash" -eq 0 ]; then
      [ "$steady" -ge 3 ] && splash=$now && steady=0
      continue
    fi
    [ "$now" -ge $((splash + size)) ] || { steady=0; continue; }
    [ "$steady" -ge 5 ] && break
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  if [ "$steady" -ge 5 ]; then echo "$((now / 1024)) MiB resident"; else echo "the class did not open"; fi
}

# The median real time (or a counter) of a benchmark that measures what a program does the
# first time (its first File Open, its first report tab), five programs one after the other:
# only a program's first time meets fresh memory, fonts, glyphs and the printer's page.
first_time() { # FILTER [COUNTER]
  for _ in 1 2 3 4 5; do
    if [ -n "${2:-}" ]; then first_counter "$1" "$2"; else repetitions=1 bench marklow_ui_bench "$1"; fi
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f ms", t[3] }'
}

# A counter in milliseconds of one run of a benchmark of the first time, alone in its process.
first_counter() { # FILTER COUNTER
  "$build/bench/marklow_ui_bench" --benchmark_filter="^$1\$" --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
print("%.1f" % json.load(sys.stdin)["benchmarks"][0][sys.argv[1]])' "$2"
}

# The wall time of one run of a command and the CPU time (user and system) of its process,
# in seconds: a run against a server is at the mercy of the server as well.
wall_and_cpu() {
  /usr/bin/time -f "%e %U %S" "$@" 2>&1 >/dev/null | tail -n 1 |
    awk '{ printf "%.2f s (its CPU %.2f s)", $1, $2 + $3 }'
}

# Starts a test server of the repository in the background; its process in $server and the
# port it printed ("PORT n") in $port.
start_server() { # COMMAND...
  "$@" >"$work/server.out" 2>"$work/server.err" &
  server=$!
  port=""
  for _ in $(seq 1 100); do
    port=$(awk '/^PORT/ { print $2 }' "$work/server.out")
    [ -n "$port" ] && return 0
    sleep 0.1
  done
  echo "the test server did not start: $(cat "$work/server.err")" >&2
  return 1
}

tests="$(cd "$(dirname "$0")/../tests" && pwd)"
export MARKLOW_NO_KEYRING=1

# E-Mail Student Reports of the whole class with the real pages, end to end: the tool signs
# in (AUTH LOGIN) after STARTTLS to the recording test server on loopback, which keeps
# every message.
mail_reports() { # CLASS
  start_server /usr/bin/python3 "$tests/net/smtp_server.py" --record "$work/smtp.jsonl" --tls starttls \
    --cert "$tests/data/net/server.pem" --key "$tests/data/net/server.key" || return
  mkdir -p "$HOME/.config/QuorvelSoftware"
  printf '[Settings]\nName=Ms Teacher\nAddress=teacher@school.test\nHost=localhost\nPort=%s\nUsername=teacher\nAuthenticate=2\nSSL=0\nMime=1\n' \
    "$port" >"$HOME/.config/QuorvelSoftware/G.conf"
  echo s3cret >"$work/mail-password"
  wall_and_cpu "$build/src/tools/marklow-tool" email-reports student "$1" --password-file "$work/mail-password" \
    --ca "$tests/data/net/ca.pem"
  kill "$server"; wait "$server" 2>/dev/null || true
}

# Web/EMail's enrolment of the class and Upload Student Reports with the real pages, end to
# end, over HTTPS to the repository's web service on loopback.
web_reports() { # CLASS
  mkdir -p "$work/web"
  start_server /usr/bin/python3 "$tests/net/web_service.py" --folder "$work/web" \
    --cert "$tests/data/net/server.pem" --key "$tests/data/net/server.key" || return
  cp "$1" "$work/web/class.mkb"
  echo 'Pa55 word' >"$work/web-password"
  local account=(--email ms.ames@school.example --password-file "$work/web-password"
    --address "https://127.0.0.1:$port/members/processor.ashx" --ca "$tests/data/net/ca.pem")
  printf '%s / %s' "$(wall_and_cpu "$build/src/tools/marklow-tool" web enrol "$work/web/class.mkb" "${account[@]}" --sign-up --term 'Term 1')" \
    "$(wall_and_cpu "$build/src/tools/marklow-tool" web upload student "$work/web/class.mkb" "${account[@]}")"
  kill "$server"; wait "$server" 2>/dev/null || true
}

class="$work/class.mkb"
year="$work/year.mkb"
"$build/bench/marklow_generate_class" 1000 500 "$class"
"$build/bench/marklow_generate_class" 1000 500 "$year" 180

printf '| Work | Measured |\n|---|---|\n'
printf '| open / save (benchmark) | %s / %s |\n' "$(bench marklow_bench 'BM_OpenClass/1000/500')" \
  "$(bench marklow_bench 'BM_SaveClass/1000/500')"
printf '| File Open to the window painted / File Save, in the program (benchmark) | %s / %s |\n' \
  "$(bench marklow_ui_bench 'BM_FileOpen/1000/500')" "$(bench marklow_ui_bench 'BM_FileSave/1000/500')"
# The longest wait of the event loop while a class window works idle after File Open, in
# the program's CPU time and on the wall, and the median step (five opens of one program).
idle_steps() {
  "$build/bench/marklow_ui_bench" --benchmark_filter='^BM_LongestIdleStepAfterOpen/1000/500' --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
row = json.load(sys.stdin)["benchmarks"][0]
cpu, wall, step = row["longest_cpu_ms"], row["longest_wall_ms"], row["median_step_cpu_ms"]
print(f"{cpu:.1f} ms CPU ({wall:.1f} ms on the wall), a step {step:.1f} ms")'
}
printf '| the longest wait of a key while the window works idle after File Open, five opens (benchmark) | %s |\n' "$(idle_steps)"
printf '| the first File Open of a program, to the window painted (benchmark) | %s |\n' "$(first_time 'BM_FirstFileOpen/1000/500/iterations:1')"
# What a cancelled File Open leaves in the program's resident memory, each case alone in a
# fresh program.
printf '| resident memory grown by a cancelled File Open of a program that opened the class last time, no class / the class open (benchmark) | %s / %s MiB |\n' \
  "$(first_counter 'BM_MemoryAfterCancelledOpen/1000/500/0/iterations:1' grown_mib)" \
  "$(first_counter 'BM_MemoryAfterCancelledOpen/1000/500/1/iterations:1' grown_mib)"
# The program's own event loop after a program's first File Open: the longest hold between
# two events in the second after the window's paint, and the longest wait of a Down key
# pressed every 7 ms meanwhile (five programs, the median).
after_first_open="$(first_time 'BM_LongestHoldAfterFirstOpen/1000/500/iterations:1/manual_time') / $(first_time 'BM_DownKeyWaitAfterFirstOpen/1000/500/iterations:1/manual_time')"
printf '| the longest hold of the event loop after the first File Open / a Down key'"'"'s longest wait (benchmark) | %s |\n' "$after_first_open"
printf '| heap held by the open class (benchmark) | %s |\n' "$(bench marklow_bench 'BM_OpenClass/1000/500' heap_bytes)"
printf '| `marklow-tool resave` end to end | %s |\n' "$(timed "$build/src/tools/marklow-tool" resave "$class" "$work/out.mkb")"
printf '| the program with the class open | %s |\n' "$(resident "$class")"
printf '| full calculation, weighted | %s |\n' "$(bench marklow_bench 'BM_CalculateGrades/1000/500/1/0')"
printf '| switch to the Grade Summary tab and back | %s |\n' "$(bench marklow_ui_bench 'BM_SwitchToGradeSummary/1000/500')"
printf '| switch between two category tabs and back | %s |\n' "$(bench marklow_ui_bench 'BM_SwitchCategoryTabs/1000/500')"
printf '| print the whole gradebook to PDF | %s |\n' "$(timed "$build/src/tools/ui/marklow-print" gradebook "$class" "$work/gradebook.pdf")"
printf '| open a class with a school year of attendance (benchmark) | %s |\n' "$(bench marklow_bench 'BM_OpenSchoolYear/1000/500')"
printf '| Student Report of every student, 4 subjects x 5 weighted categories x 10 assignments, 1,000 / 2,000 students (benchmark) | %s / %s |\n' \
  "$(bench marklow_ui_bench 'BM_PrintStudentReportsWeighted/1000/0')" "$(bench marklow_ui_bench 'BM_PrintStudentReportsWeighted/2000/0')"
# A whole-class print lays each report out as the printer takes it: its peak memory is the
# class's and the pages in flight, whatever the number of students.
for students in 500 2000; do "$build/bench/marklow_generate_class" "$students" 50 "$work/class$students.mkb"; done
printf '| `marklow-print student --students all`, 500 / 2,000 students x 50 assignments | %s / %s |\n' \
  "$(timed "$build/src/tools/ui/marklow-print" student "$work/class500.mkb" "$work/class500.pdf" --students all)" \
  "$(timed "$build/src/tools/ui/marklow-print" student "$work/class2000.mkb" "$work/class2000.pdf" --students all)"
printf '| edit a score / a maximum and calculate (benchmark) | %s / %s |\n' "$(bench marklow_bench 'BM_EditAndCalculate/1000/500/0')" \
  "$(bench marklow_bench 'BM_EditAndCalculate/1000/500/1')"
printf '| `marklow-tool email-reports student` of the 1,000 students, STARTTLS + AUTH to `tests/net/smtp_server.py` on loopback | %s |\n' \
  "$(mail_reports "$class")"
printf '| `marklow-tool web enrol` / `web upload student` of the 1,000 students, HTTPS to `tests/net/web_service.py` on loopback | %s |\n' \
  "$(web_reports "$class")"
report_tabs() { # LABEL NAME-BEFORE-TAB NAME-AFTER-TAB [MEASURE]
  tabs=""
  for tab in 0 1 2 3 4; do tabs="$tabs${tabs:+ / }$("${4:-bench}" marklow_ui_bench "$2/$tab$3")"; done
  printf '| switch to Report Card #1 / Student Report / Subject Report / Proficiency / Deficiency, %s | %s |\n' "$1" "$tabs"
}
# The first time of a fresh program, as first_time measures it.
fresh_program() { # PROGRAM FILTER
  first_time "$2"
}
report_tabs 'first time' BM_SwitchToReportTab/1000/500 /iterations:10
report_tabs 'first time after the open, nothing calculated but while idle' BM_FirstSwitchToReportTabAfterOpen/1000/500 /iterations:10
report_tabs 'first time in a fresh program, after its first open' BM_FirstSwitchInFreshProgram/1000/500 /iterations:1 fresh_program
# The tab clicked right after the first open's paint, before the window's work ahead is done:
# from the click to the report painted, and the longest hold of the loop meanwhile, beside
# the longest hold after the first open with nobody clicking.
report_tabs 'first time in a fresh program, clicked right after its first open'"'"'s paint' \
  BM_FirstSwitchRightAfterPaint/1000/500 /iterations:1/manual_time fresh_program
hold_right_after_paint() { # PROGRAM FILTER
  first_time "$2" longest_hold_ms
}
report_tabs 'the longest hold of the loop meanwhile' BM_FirstSwitchRightAfterPaint/1000/500 /iterations:1/manual_time \
  hold_right_after_paint
printf '| the longest hold of the event loop after the first File Open, nobody clicking / a Down key'"'"'s longest wait | %s |\n' "$after_first_open"
report_tabs 'again, unchanged' BM_SwitchToKeptReportTab/1000/500 ''
report_tabs 'again, after a score edit' BM_SwitchToReportTabAfterEdit/1000/500 ''

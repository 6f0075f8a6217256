#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Marklow.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Another package manager (a background update, a software centre) holds these locks while
# it works; apt-get would fail at once. The packages wait for it, for up to LOCK_WAIT seconds.
LOCK_WAIT=900
LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The process that holds one of the locks, read from the kernel's list of file locks; nothing
# when none is held.
lock_holder() {
  local lock dev id pid
  for lock in "${LOCKS[@]}"; do
    [ -e "$lock" ] || continue
    dev=$(stat -c %d "$lock")
    id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$(stat -c %i "$lock")")
    pid=$(awk -v id="$id" '$2 != "->" && $6 == id { print $5; exit }' /proc/locks)
    if [ -n "$pid" ]; then
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo unknown))"
      return
    fi
  done
}

wait_for_package_manager() {
  local holder waited=0
  while holder=$(lock_holder) && [ -n "$holder" ]; do
    if [ "$waited" -ge "$LOCK_WAIT" ]; then
      echo "install-deps: another package manager, process $holder, still holds the package lock after ${LOCK_WAIT} s; try again when it has finished." >&2
      exit 1
    fi
    if [ "$waited" -eq 0 ]; then
      echo "install-deps: waiting for another package manager, process $holder, to finish (up to ${LOCK_WAIT} s)..." >&2
    fi
    sleep 5
    waited=$((waited + 5))
  done
}

# apt-get itself also waits for the dpkg lock, for a package manager that starts in between.
APT_GET=(apt-get -o "DPkg::Lock::Timeout=$LOCK_WAIT")

wait_for_package_manager
$SUDO "${APT_GET[@]}" update -qq
wait_for_package_manager
# The last line is for the GUI tests that need a real X server with a window manager (what
# it sends: its close, focus, pop-up menus): a virtual X server (xvfb-run, which needs
# xauth), openbox as a light window manager, and wmctrl to ask it for a window's close.
$SUDO "${APT_GET[@]}" install -y -qq --no-install-recommends \
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config mold \
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev \
  libssl-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libcurl4-openssl-dev qtkeychain-qt6-dev openssl python3 \
  fonts-liberation fonts-dejavu-core adwaita-icon-theme \
  poppler-utils python3-aiosmtpd \
  xvfb xauth openbox wmctrl >/dev/null

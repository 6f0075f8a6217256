#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Marklow.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ clang libclang-rt-14-dev cmake ninja-build pkg-config mold \
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev \
  libssl-dev libgtest-dev libgmock-dev libbenchmark-dev \
  libcurl4-openssl-dev qtkeychain-qt6-dev openssl python3 \
  fonts-liberation fonts-dejavu-core adwaita-icon-theme \
  poppler-utils python3-aiosmtpd >/dev/null

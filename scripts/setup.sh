#!/usr/bin/env bash
# Installs the Debian packages the project needs, then configures and builds it.
# Idempotent and non-interactive; run as root (or with sudo available).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

packages=(
  qtbase5-dev libqt5svg5-dev libqt5opengl5-dev libvtk9-dev libvtk9-qt-dev
  libcgal-dev libgmp-dev libmpfr-dev libdxflib-dev libglew-dev
  xvfb xauth mesa-utils libgl1-mesa-dri ccache xdotool imagemagick libxcb1-dev
  cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  liblapack-dev libopenblas-dev libsuitesparse-dev zlib1g-dev
  clang libclang-rt-14-dev
  # The independent DXF reader the export tests check the files with.
  python3-ezdxf
  # Qt's own Turkish texts: its standard buttons and file dialogs.
  qttranslations5-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "setup.sh: installing ${missing[*]}"
  # apt-get update only warns when a source cannot be fetched; make it fail.
  if ! $sudo apt-get update -o APT::Update::Error-Mode=any; then
    echo "setup.sh: the package registry cannot be reached (apt-get update failed);" \
      "these packages are missing: ${missing[*]}" >&2
    exit 1
  fi
  if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "setup.sh: apt-get could not install ${missing[*]}" >&2
    exit 1
  fi
fi

# ccache hits across clones: paths are taken relative to the repository.
export CCACHE_BASEDIR="$root"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"

# Last, the program on the caller's desktop. Without a display there is
# nothing to show it on: say how to start it instead.
program=build/src/app/zelvorkantra
if [ -x "$program" ] && [ "${ZK_NO_START:-0}" != 1 ] && [ -z "${CI:-}" ]; then
  if [ -n "${DISPLAY:-}" ]; then
    log=build/zelvorkantra.log
    echo "setup.sh: starting $program (its output goes to $log)"
    nohup "$program" >"$log" 2>&1 </dev/null &
  else
    echo "setup.sh: built; not started, as there is no X display here (DISPLAY is not set)."
    echo "  Start it from a terminal of your desktop (or over ssh -X) with: $program"
  fi
fi

#!/usr/bin/env bash
# Installs what building and running Count Along needs on Debian, quietly,
# and only what is missing. `tools/setup.sh packaging` adds what making and
# checking the Debian package needs, `tools/setup.sh format` the format check,
# `tools/setup.sh sanitizers` the clang sanitizer build, `tools/setup.sh bench` the virtual
# display the benchmarks' window figures use; any of them may be given.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev
  libgtest-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk fonts-comfortaa fonts-dejavu-core
  sox libsox-fmt-all
)
for extra in "$@"; do
  case "$extra" in
    packaging)
      # dpkg-shlibdeps (with file) finds the package's library dependencies; the validators check
      # its desktop entry and metainfo.
      packages+=(dpkg-dev file desktop-file-utils appstream)
      ;;
    format)
      packages+=(clang-format)
      ;;
    bench)
      # A virtual display for the figures taken in a window.
      packages+=(xvfb xauth)
      ;;
    sanitizers)
      # The sanitizer runtimes are only recommended by clang, and recommendations are not installed.
      packages+=(clang libclang-rt-dev)
      ;;
    *)
      echo "usage: $0 [packaging] [format] [sanitizers] [bench]" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

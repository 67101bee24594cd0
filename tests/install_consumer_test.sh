#!/usr/bin/env bash
# Installs the build into a scratch prefix, then builds and runs examples/consumer against the
# installed CMake package and the pkg-config file.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S "$source_dir/examples/consumer" -B "$work/consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
[ "$("$work/consumer/consumer")" = "80x50" ]

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
g++ -std=c++20 "$source_dir/examples/consumer/main.cpp" -o "$work/by-pkg-config" \
  $(pkg-config --cflags --libs pcscreen)
[ "$("$work/by-pkg-config")" = "80x50" ]
[ -x "$work/prefix/bin/pcscreen" ]

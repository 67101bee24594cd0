#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds examples/dos_hello against the installed
# real-mode kit, with host flags that must not reach it; prints the path of HELLO.COM.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$3

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
cmake -S "$source_dir/examples/dos_hello" -B "$work/hello" -G Ninja \
  -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_FLAGS="-fsanitize=address --coverage" >/dev/null
cmake --build "$work/hello" >/dev/null
echo "$work/hello/HELLO.COM"

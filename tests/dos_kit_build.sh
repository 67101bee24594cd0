#!/usr/bin/env bash
# Installs the build into a scratch prefix and builds examples/dos_hello, examples/contacts,
# tests/dos_calls and tests/dos_leaving against the installed real-mode kit, with host flags that
# must not reach it. Both sanitizers: the contacts book's host program links the installed
# library, which the sanitizer build instruments with both.
set -euo pipefail
build_dir=$1
source_dir=$2
work=$3

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
for program in examples/dos_hello examples/contacts tests/dos_calls tests/dos_leaving; do
  cmake -S "$source_dir/$program" -B "$work/$(basename "$program")" -G Ninja \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined --coverage" >/dev/null
  cmake --build "$work/$(basename "$program")" >/dev/null
done

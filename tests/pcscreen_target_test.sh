#!/usr/bin/env bash
# The demo's build command, `cmake --build build --target pcscreen`, builds the command and what
# it links, and nothing of the tests or the benchmarks.
set -euo pipefail
build_dir=$1
inputs=$(ninja -C "$build_dir" -t inputs pcscreen)
[ -n "$inputs" ] || { echo "ninja lists no inputs for pcscreen" >&2; exit 1; }
if strays=$(grep -E '(^|/)(tests|bench)/|gtest|benchmark' <<<"$inputs"); then
  echo "the pcscreen target pulls in:" >&2
  echo "$strays" >&2
  exit 1
fi

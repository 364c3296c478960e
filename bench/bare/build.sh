#!/usr/bin/env bash
# Builds the bare Qt window of this folder into /tmp on first use (again when main.cpp is newer)
# and prints its path; the start-up benchmarks measure Orbisco against it.
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
b=/tmp/orbisco-bench-bare.$(printf %s "$here" | cksum | cut -d" " -f1) # one build a checkout
if [[ ! -x $b/bare || $b/bare -ot $here/main.cpp ]]; then
  cmake -S "$here" -B "$b" -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build "$b" -j2 >/dev/null ||
    { echo "the bare window did not build" >&2; exit 1; }
fi
echo "$b/bare"

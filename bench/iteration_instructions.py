#!/usr/bin/env python3
"""Instructions one iteration of a window benchmark runs, counted by callgrind, which do not drift
as times do. The benchmark runs twice under callgrind, briefly and for longer; the difference of
what its function ran, over the difference of its iterations (its calls to processEvents, one an
iteration), leaves out the window's opening.

    bench/iteration_instructions.py build/test/bench/window_bench keystrokeChangingTheCountry [2]

The last argument is the screen's scale (QT_SCALE_FACTOR). Runs on Qt's offscreen platform, seen
from Berlin.
"""
import os
import re
import subprocess
import sys
import tempfile


def measure(binary, name, scale, seconds, work):
    out = os.path.join(work, f"callgrind.{seconds}")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=scale,
               TZ="Europe/Berlin")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", binary,
                    f"--benchmark_filter=^{name}$", f"--benchmark_min_time={seconds}"],
                   env=env, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    tree = subprocess.run(["callgrind_annotate", "--auto=no", "--tree=calling", "--inclusive=yes",
                           out], cwd=work, capture_output=True, text=True, check=True).stdout
    function = name.split("/")[0] + "(benchmark::State&)"
    lines = tree.split("\n")
    best = None
    for i, line in enumerate(lines):
        if "*  " not in line or function not in line:
            continue
        total = int(line.split()[0].replace(",", ""))
        iterations = 0
        for callee in lines[i + 1:]:
            if not callee.strip():
                break
            if "QCoreApplication::processEvents" in callee:
                iterations += int(re.search(r"\(([0-9,]+)x\)", callee).group(1).replace(",", ""))
        if iterations and (best is None or total > best[0]):
            best = (total, iterations)
    if best is None:
        sys.exit(f"{name}: no iterations found in callgrind's count")
    return best


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    binary = os.path.realpath(sys.argv[1])
    name = sys.argv[2]
    scale = sys.argv[3] if len(sys.argv) > 3 else "1"
    with tempfile.TemporaryDirectory() as work:
        short_total, short_iterations = measure(binary, name, scale, "0.01", work)
        long_total, long_iterations = measure(binary, name, scale, "1", work)
    iterations = long_iterations - short_iterations
    if iterations <= 0:
        sys.exit(f"{name}: as many iterations in the longer run as in the brief one")
    print(f"{name} {scale}x: {(long_total - short_total) // iterations} instructions per "
          f"iteration ({iterations} iterations)")


if __name__ == "__main__":
    main()

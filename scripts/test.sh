#!/usr/bin/env bash
# Installs the Debian packages that building and testing need (if missing; as root with apt-get),
# then checks everything, stopping at the first failure:
#   1. the sources are formatted as .clang-format says;
#   2. a gcc build, warnings as errors, and every test with CTest: the core, the window (Qt's
#      offscreen platform), a 10,000-action soak, end to end in Xvfb with xdotool, extreme command
#      lines, the core under valgrind, and the .deb package;
#   3. a clang build with AddressSanitizer and UndefinedBehaviorSanitizer, every test again, and
#      each libFuzzer target for a bounded number of inputs;
#   4. clang-tidy over the program's sources, warnings as errors (each source compiled on its own).
# At the end, or at a failure, it says how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=2

# Each stage's name and seconds, said at the end whatever the outcome.
stage_times=()
stage_name=""
stage_start=$SECONDS
stage() {
    if [ -n "$stage_name" ]; then
        stage_times+=("$(printf '  %-36s %5d s' "$stage_name" $((SECONDS - stage_start)))")
    fi
    stage_name=$1
    stage_start=$SECONDS
    if [ -n "$stage_name" ]; then
        echo "== $stage_name"
    fi
}
report_times() {
    stage ""
    echo "Time taken:"
    printf '%s\n' "${stage_times[@]}"
    printf '  %-36s %5d s\n' "all" "$SECONDS"
}
trap report_times EXIT

stage "Installing what is missing"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# The holidays' generator needs Node.js and npm: Debian's, unless the machine has them already
# (from another source, whose nodejs brings its own npm).
command -v node >/dev/null && command -v npm >/dev/null || ensure_packages nodejs npm
export DBUS_SESSION_BUS_ADDRESS=disabled: # the tests need no session bus; start none

stage "1. Formatting"
mapfile -t sources < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
clang-format --dry-run --Werror "${sources[@]}"

stage "2. gcc build (build/test)"
# No benchmarks: no stage runs them (README.md says how to build them). Both builds compile a few
# sources as one (a unity build): the Qt and GoogleTest headers they share are read once for them
# all, which takes a third off each build.
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBISCO_WERROR=ON \
    -DORBISCO_BENCHMARKS=OFF -DCMAKE_UNITY_BUILD=ON
cmake --build build/test -j$jobs

stage "2. gcc build's tests"
ctest --test-dir build/test --output-on-failure -j$jobs

stage "3. clang build with sanitizers"
# Optimised as the sanitizers' authors advise (-O1), with line tables only for their reports: some
# third less to compile than -O2 with whole debug information, and every check the same.
sanitized=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
    -DORBISCO_WERROR=ON -DORBISCO_SANITIZE=ON -DORBISCO_FUZZ=ON)
CC=clang CXX=clang++ cmake -S . -B build/sanitize "${sanitized[@]}" -DCMAKE_UNITY_BUILD=ON
cmake --build build/sanitize -j$jobs
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp"

stage "3. its tests"
ctest --test-dir build/sanitize --output-on-failure -j$jobs -LE fuzz

stage "3. fuzzing"
ctest --test-dir build/sanitize --output-on-failure -j$jobs -L fuzz

stage "4. clang-tidy"
# Every check of .clang-tidy over the program's sources, in two passes. Most checks match what is
# declared and done, and walk all of every header a source includes (Qt's above all): they go over
# the sanitizer build's combined sources, where each walk of the headers serves eight files. The
# static analyzer follows the paths of the main file's functions only, and the check of includes
# would fault the combined sources' includes of .cpp files: they go a file at a time, from a
# configuration of the same build that lists each source on its own (but the generated tables of
# numbers and texts, *_data.cpp, which have no paths to follow and include no sources). That pass
# also finds a source that compiles only combined with others (an include it lacks).
CC=clang CXX=clang++ cmake -S . -B build/tidy "${sanitized[@]}" -DBUILD_TESTING=OFF >/dev/null
per_file='-*,clang-analyzer-*,bugprone-suspicious-include'
combined='-clang-analyzer-*,-bugprone-suspicious-include'
enabled() {
    clang-tidy -p build/tidy --list-checks --checks="$1" src/main.cpp | sed -n 's/^ \{4\}//p' | sort
}
[ "$(sort <(enabled "$per_file") <(enabled "$combined"))" = "$(enabled '')" ] ||
    { echo "The two passes of clang-tidy do not make exactly the checks of .clang-tidy" >&2; exit 1; }
{
    find build/sanitize/src -path '*/Unity/*.cxx' ! -path '*/pack_image.dir/*' \
        -printf "build/sanitize $combined %p\n"
    find src -name '*.cpp' ! -name '*_data.cpp' -printf "build/tidy $per_file %p\n"
} | xargs -L 1 -P $jobs sh -c 'clang-tidy --quiet -p "$0" --checks="$1" "$2"'
stage ""
echo "All checks passed."

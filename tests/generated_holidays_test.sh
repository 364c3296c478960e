#!/usr/bin/env bash
# The committed public holidays (src/holidays/holidays_data.cpp) are what tools/make-holidays.sh
# makes of the pinned date-holidays data set: made anew into a folder of its own and compared byte
# for byte, so that a table truncated or edited by hand is caught. Skipped, saying why, where
# Node.js and npm are missing or the npm registry cannot be reached.
# Usage: generated_holidays_test.sh path/to/source
set -euo pipefail
source=$1
for tool in node npm; do
    command -v "$tool" >/dev/null || { echo "Skipped: the generator needs $tool (apt-get install nodejs npm)"; exit 0; }
done
npm view --silent date-holidays@3.39.2 version >/dev/null 2>&1 ||
    { echo "Skipped: the npm registry cannot be reached for date-holidays"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$source/tools/make-holidays.sh" "$work"
cmp "$work/holidays_data.cpp" "$source/src/holidays/holidays_data.cpp" || {
    echo "FAIL: src/holidays/holidays_data.cpp is not what tools/make-holidays.sh makes" >&2
    exit 1
}
echo "generated holidays: as their generator makes them"

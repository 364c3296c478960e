#!/usr/bin/env bash
# Makes src/holidays/holidays_data.cpp, the public holidays of each country from 2020 to 2040,
# from the date-holidays data set in the npm registry: the version tools/holidays/package.json
# pins, and everything it depends on as tools/holidays/package-lock.json has it, installed with
# npm ci into a temporary folder and read by tools/holidays/make-holidays.mjs with Node.js
# (Debian's nodejs and npm). The data set is under CC-BY-SA-4.0, its code under ISC
# (dist/copyright). Its output is committed; building Orbisco never needs what this needs.
# Running it twice gives the same bytes. An output folder may be given (the tests use one).
#
# To take a newer version: set it in tools/holidays/package.json, run
#   (cd tools/holidays && npm install --package-lock-only)
# to pin what it depends on, run this, read the generated file's changes (new, moved and dropped
# holidays, names), and run the tests; then name the version in dist/copyright.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../src/holidays}
for tool in node npm; do
    command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install nodejs npm" >&2; exit 1; }
done
version=$(sed -n 's/.*"date-holidays": *"\([0-9.]*\)".*/\1/p' "$here/holidays/package.json")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/holidays/package.json" "$here/holidays/package-lock.json" "$here/holidays/make-holidays.mjs" \
    "$work/"
(cd "$work" && npm ci --no-audit --no-fund --silent --ignore-scripts >/dev/null)
mkdir -p "$out"
# The package's module build: its CommonJS build fails on China's lunar holidays in 3.39.2.
(cd "$work" && TZ=UTC node make-holidays.mjs "$version") >"$work/holidays_data.cpp"
mv "$work/holidays_data.cpp" "$out/holidays_data.cpp"

#!/usr/bin/env bash
# Counts the instructions a window program runs from exec until it has settled, as on a desktop:
# in an X server of its own (Xvfb, 1280 x 1024, 24 bits) with a window manager (openbox) that
# activates the program's window, the fontconfig cache current, the program under callgrind for
# some seconds and then SIGTERM. It starts early in a minute, so that no minute's tick of the
# program's clock falls inside the seconds. Prints the total; with a third argument, also the
# functions that cost the most, inclusive.
#   bench/settled_instructions.sh PROGRAM [SECONDS] [TOP]
set -euo pipefail
program=$(realpath "$1")
seconds=${2:-6}
top=${3:-0}
command -v openbox >/dev/null || { echo "settled_instructions.sh needs openbox" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fc-cache >/dev/null 2>&1 || true

cat >"$work/session" <<EOF
#!/usr/bin/env bash
openbox --sm-disable >/dev/null 2>&1 &
wm=\$!
# The window manager owns the screen before the program starts.
for _ in \$(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
# Early in a minute: the program's start and its seconds inside one minute.
while [ \$((10#\$(date +%S))) -gt $((50 - seconds)) ]; do sleep 0.2; done
timeout -s TERM "$seconds" valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
    "$program" >/dev/null 2>&1 || true
kill \$wm 2>/dev/null || true
EOF
chmod +x "$work/session"
(cd "$work" && xvfb-run -a -s '-screen 0 1280x1024x24' "$work/session") || true
total=$(callgrind_annotate "$work/cg.out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
printf '%s %s\n' "$(basename "$program")" "$total"
if [ "$top" -gt 0 ]; then
    callgrind_annotate --inclusive=yes "$work/cg.out" 2>/dev/null | sed -n '/^ *Ir/,$p' | head -n $((top + 2))
fi

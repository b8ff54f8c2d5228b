#!/bin/bash
# What the game costs a player who leaves the home screen open: CPU time of the game's process
# (all its threads) over 20 s at the home screen, in a real window (Xvfb when there is no display).
#   bench/home_idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-20}
game="$build/src/app/voyage"
[ -x "$game" ] || { echo "no game at $game: build first" >&2; exit 1; }
work=$(mktemp -d)
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "no DISPLAY and no Xvfb: skipped"; exit 0; }
  Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:97
  sleep 1
fi
"$game" --data-dir "$work/data" --accept-terms >/dev/null 2>&1 &
game_pid=$!
for _ in $(seq 300); do  # up to 30 s for the start-up to reach the home screen
  grep -q "InitLoadPage fade hide end" "$work/data/voyage.log" 2>/dev/null && break
  sleep 0.1
done
grep -q "InitLoadPage fade hide end" "$work/data/voyage.log" || { echo "the home screen never came" >&2; exit 1; }
sleep 2  # let the home screen's own entrance settle
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }  # user + system, all threads
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
build_type=$(grep -m1 '^CMAKE_BUILD_TYPE:' "$build/CMakeCache.txt" | cut -d= -f2)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" -v b="${build_type:-?}" \
  'BEGIN { printf "home screen left open: %.2f %% of one core over %d s (goal ≤ 0.5 %%; build %s)\n", 100 * t / hz / s, s, b }'

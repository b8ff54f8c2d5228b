#!/usr/bin/env bash
# A voyage code played by the careful policy in the game (--code, autoplay) ends as the simulator
# says it ends: the game's debug log and voyage_sim --code print the same "voyage end" line. A code
# typed wrong is one line and exit 1.
set -u
app=$1
sim=$2
work=$3
code=92N4PE9SUR
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

"$sim" --code "$code" -p careful > "$work/sim.out" || fail "voyage_sim --code exited $?"
expected=$(grep '^voyage end ' "$work/sim.out") || fail "the simulator printed no end: $(tail -3 "$work/sim.out")"
grep -q "^voyage code $code$" "$work/sim.out" || fail "the simulator did not name the code"
"$app" --headless --frames 120000 --accept-terms --autoplay careful --code "$code" --data-dir "$work/game" \
  > "$work/game.out" 2>&1 || fail "the game exited $?: $(tail -3 "$work/game.out")"
grep -q "voyage code $code" "$work/game/voyage.log" || fail "the game's log does not name the code"
first=$(grep -o 'voyage end .*' "$work/game/voyage.log" | head -1)
[ "$first" = "$expected" ] || fail "the game's voyage ended as '$first', the simulator's as '$expected'"

"$app" --headless --frames 5 --code 92N4PE9SUQ > "$work/typo.out" 2>&1
[ $? -eq 1 ] || fail "a mistyped code did not exit with code 1"
[ "$(wc -l < "$work/typo.out")" -eq 1 ] || fail "a mistyped code is not one line: $(cat "$work/typo.out")"
echo "voyage code: ok"

#!/usr/bin/env bash
# The game binary from the player's side: a headless run saves its store, an offscreen run writes a
# picture, and a damaged store stops the game with a message naming the file, leaving it untouched.
set -u
app=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

"$app" --headless --frames 30 --data-dir "$work/ok" > "$work/headless.out" 2>&1 || fail "headless run exited $?"
[ -f "$work/ok/prefs.db" ] || fail "headless run left no prefs store"

"$app" --screenshot "$work/shot.png" --frames 5 --data-dir "$work/ok" > "$work/shot.out" 2>&1 || fail "screenshot run exited $?"
head -c 8 "$work/shot.png" | od -An -c | grep -q 'P   N   G' || fail "screenshot is not a PNG"

mkdir -p "$work/bad"
printf 'not a database, but the player%ss file' "'" > "$work/bad/prefs.db"
before=$(sha256sum < "$work/bad/prefs.db")
"$app" --headless --frames 5 --data-dir "$work/bad" > "$work/bad.out" 2>&1
code=$?
[ "$code" -ne 0 ] || fail "a damaged store was accepted"
grep -q "$work/bad/prefs.db" "$work/bad.out" || fail "the message does not name the file: $(cat "$work/bad.out")"
[ "$(sha256sum < "$work/bad/prefs.db")" = "$before" ] || fail "the damaged store was changed"
echo "app command line: ok"

#!/usr/bin/env bash
# The game binary from the player's side: a headless run saves its store, an offscreen run writes a
# picture, a damaged store stops the game with a message naming the file, leaving it untouched, and
# a data bundle that cannot be read stops it with a message naming the file or table, writing nothing.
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
# No bundle at all, then a bundle whose traits table is not JSON.
"$app" --headless --frames 5 --assets "$work/nowhere" --data-dir "$work/nodata" > "$work/nodata.out" 2>&1
[ $? -eq 6 ] || fail "a missing bundle did not exit with code 6"
grep -q "$work/nowhere/data.assetbundle" "$work/nodata.out" || fail "the message does not name the bundle: $(cat "$work/nodata.out")"
[ ! -e "$work/nodata" ] || fail "a missing bundle still wrote the saves folder"

mkdir -p "$work/broken/tables" "$work/broken/assets"
assets=$(cd "$(dirname "$app")/../../streaming" && pwd)
( cd "$work/broken/tables" && cmake -E tar xf "$assets/data.assetbundle" && printf '{ "Character_Trait": [' > Character_Trait &&
  cmake -E tar cf "$work/broken/assets/data.assetbundle" --format=zip * ) || fail "could not build a broken bundle"
"$app" --headless --frames 5 --assets "$work/broken/assets" --data-dir "$work/brokendata" > "$work/broken.out" 2>&1
[ $? -eq 6 ] || fail "a broken table did not exit with code 6"
grep -q "Character_Trait" "$work/broken.out" || fail "the message does not name the table: $(cat "$work/broken.out")"
[ ! -e "$work/brokendata" ] || fail "a broken table still wrote the saves folder"
echo "app command line: ok"

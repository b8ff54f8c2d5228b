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
# The terminal stays quiet: one line of ours; the debug log is in the saves' folder, three runs kept.
[ "$(wc -l < "$work/headless.out")" -eq 1 ] || fail "the terminal got more than one line: $(cat "$work/headless.out")"
[ -s "$work/ok/voyage.log" ] || fail "headless run left no log file"
for run in 1 2 3; do "$app" --headless --frames 5 --data-dir "$work/ok" > /dev/null 2>&1 || fail "run $run exited $?"; done
[ -f "$work/ok/voyage.2.log" ] && [ ! -e "$work/ok/voyage.3.log" ] || fail "the logs of the last three runs are not the ones kept: $(ls "$work/ok")"
"$app" --headless --frames 5 --verbose --data-dir "$work/ok" > "$work/verbose.out" 2>&1 || fail "verbose run exited $?"
[ "$(wc -l < "$work/verbose.out")" -gt 1 ] || fail "--verbose showed no debug-log line"
# Command-line errors are one readable line; --version answers.
"$app" --frames 0 > "$work/usage.out" 2>&1
[ $? -eq 1 ] || fail "--frames 0 did not exit with code 1"
[ "$(wc -l < "$work/usage.out")" -eq 1 ] && [ "$(wc -c < "$work/usage.out")" -lt 120 ] || fail "the usage error is not one short line: $(cat "$work/usage.out")"
"$app" --version | grep -Eq '^[0-9]+\.[0-9]+' || fail "--version printed no version"

# What the start-up benchmark times by: the first frame is told once; an autoplay run tells the days.
"$app" --offscreen --frames 5 --mark-first-frame --data-dir "$work/ok" > "$work/mark.out" 2>&1 || fail "marked run exited $?"
[ "$(grep -c '^first frame$' "$work/mark.out")" -eq 1 ] || fail "the first frame was not told once: $(cat "$work/mark.out")"
# ... and the home screen's taking taps once, after it (the terms accepted, the logos played through).
"$app" --offscreen --frames 300 --accept-terms --mark-first-frame --data-dir "$work/marked" > "$work/marked.out" 2>&1 ||
  fail "marked launch exited $?"
[ "$(grep -E '^(first frame|interactive)$' "$work/marked.out" | tr '\n' ' ')" = "first frame interactive " ] ||
  fail "first frame, then interactive, were not told once each: $(cat "$work/marked.out")"
"$app" --headless --frames 6000 --accept-terms --autoplay --seed 3 --data-dir "$work/auto" > "$work/auto.out" 2>&1 || fail "autoplay exited $?"
grep -Eq '^Autoplay sailed [1-9][0-9]* days?$' "$work/auto.out" || fail "autoplay did not tell the days sailed: $(cat "$work/auto.out")"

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
# The start-up: a first launch waits on the terms page unless told to accept, a later one does not
# ask again, and a broken data bundle stops the game with a message and its own exit code.
"$app" --headless --frames 600 --data-dir "$work/first" > "$work/first.out" 2>&1 || fail "first launch exited $?"
grep -q "Start-up has not finished" "$work/first.out" || fail "the terms were accepted without anyone pressing accept"
"$app" --headless --frames 600 --data-dir "$work/first" --accept-terms > "$work/accept.out" 2>&1 || fail "accepting exited $?"
grep -q "Start-up finished" "$work/accept.out" || fail "accepting did not reach the home screen: $(cat "$work/accept.out")"
"$app" --headless --frames 600 --data-dir "$work/first" > "$work/second.out" 2>&1 || fail "second launch exited $?"
grep -q "Start-up finished" "$work/second.out" || fail "the second launch asked again: $(cat "$work/second.out")"
"$app" --headless --frames 600 --data-dir "$work/first" --network none > "$work/offline.out" 2>&1
grep -q "Start-up has not finished" "$work/offline.out" || fail "an offline start-up went past the network check"

mkdir -p "$work/assets" && echo "not a bundle" > "$work/assets/data.assetbundle"
"$app" --headless --frames 300 --data-dir "$work/broken" --assets "$work/assets" --accept-terms > "$work/broken.out" 2>&1
code=$?
[ "$code" -eq 6 ] || fail "a broken data bundle exited $code, not 6"
grep -q "$work/assets/data.assetbundle" "$work/broken.out" || fail "the message does not name the bundle: $(cat "$work/broken.out")"

"$app" --help > "$work/help.out" 2>&1 || fail "--help exited $?"
for option in --headless --accept-terms --data-dir --language --network --assets; do
  grep -q -- "$option" "$work/help.out" || fail "--help does not list $option"
done

# No bundle at all, then a bundle whose traits table is not JSON: both name what is wrong.
"$app" --headless --frames 300 --accept-terms --assets "$work/nowhere" --data-dir "$work/nodata" > "$work/nodata.out" 2>&1
[ $? -eq 6 ] || fail "a missing bundle did not exit with code 6"
grep -q "$work/nowhere/data.assetbundle" "$work/nodata.out" || fail "the message does not name the bundle: $(cat "$work/nodata.out")"

mkdir -p "$work/broken/tables" "$work/broken/assets"
assets=$(cd "$(dirname "$app")/../../streaming" && pwd)
( cd "$work/broken/tables" && cmake -E tar xf "$assets/data.assetbundle" && printf '{ "Character_Trait": [' > Character_Trait &&
  cmake -E tar cf "$work/broken/assets/data.assetbundle" --format=zip * ) || fail "could not build a broken bundle"
"$app" --headless --frames 300 --accept-terms --assets "$work/broken/assets" --data-dir "$work/brokendata" > "$work/broken.out" 2>&1
[ $? -eq 6 ] || fail "a broken table did not exit with code 6"
grep -q "Character_Trait" "$work/broken.out" || fail "the message does not name the table: $(cat "$work/broken.out")"
# A number written as text in a table is a data failure naming table, row and column.
mkdir -p "$work/texty/tables" "$work/texty/assets"
( cd "$work/texty/tables" && cmake -E tar xf "$assets/data.assetbundle" &&
  sed -i '0,/"val_1": \([0-9]\+\)/s//"val_1": "\1"/' Constants_Values &&
  cmake -E tar cf "$work/texty/assets/data.assetbundle" --format=zip * ) || fail "could not build a bundle with a text number"
"$app" --headless --frames 300 --accept-terms --assets "$work/texty/assets" --data-dir "$work/textydata" > "$work/texty.out" 2>&1
[ $? -eq 6 ] || fail "a number written as text did not exit with code 6: $(cat "$work/texty.out")"
grep -q 'Constants_Values row [0-9]* "val_1"' "$work/texty.out" || fail "the message does not name table, row and column: $(cat "$work/texty.out")"
echo "app command line: ok"

#!/usr/bin/env bash
# The game binary against what a careless player or a hostile tester does to its data folder: two
# copies at once, links, a stray journal, folder names SQLite would read as URIs, a bad command
# line, another program holding the store's lock, a small disk, a memory limit. Each ends in a
# clear message and its own exit code, and no byte of the player's files changes.
#   save_guards_test.sh <voyage binary> <work folder> <store_tool> [san]
set -u
app=$1
work=$2
tool=$3
san=${4:-}
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
crashed() { [ "$1" -ge 128 ] || grep -qE 'AddressSanitizer|runtime error|terminate called' "$2"; }
store_digest() { for f in prefs.db prefs.db-wal prefs.db-shm; do [ -e "$1/$f" ] && sha256sum < "$1/$f" || echo none; done; }
run() { "$app" --headless --frames "${FRAMES:-5}" "$@"; }

run --data-dir "$work/seed" > /dev/null 2>&1 || fail "first run exited $?"

# Two copies on one folder: the second says so on one line, exits 7 and changes nothing; a window
# shows it (the offscreen picture); once the first is killed the next launch plays.
"$app" --headless --frames 100000000 --accept-terms --autoplay --data-dir "$work/two" > "$work/first.out" 2>&1 &
first=$!
# The log comes after the lock and the store: once it has a line, the folder is the first copy's.
# However long a loaded machine takes to get there.
for _ in $(seq 1200); do [ -s "$work/two/voyage.log" ] && break; sleep 0.05; done
[ -s "$work/two/voyage.log" ] || fail "the first copy wrote no log in 60 s: $(cat "$work/first.out")"
logs=$(ls "$work/two")
run --data-dir "$work/two" > "$work/second.out" 2>&1
code=$?
[ $code -eq 7 ] || fail "a second copy exited $code, not 7: $(cat "$work/second.out")"
[ "$(wc -l < "$work/second.out")" -eq 1 ] && grep -q "already open" "$work/second.out" ||
  fail "the second copy did not say it in one line: $(cat "$work/second.out")"
[ "$(ls "$work/two")" = "$logs" ] || fail "the second copy touched the folder: $(ls "$work/two")"
"$app" --screenshot "$work/already-open.png" --frames 5 --data-dir "$work/two" > "$work/shot.out" 2>&1
[ $? -eq 7 ] && [ -s "$work/already-open.png" ] || fail "the second copy's window: $(cat "$work/shot.out")"
kill -KILL $first
wait $first 2>/dev/null
run --data-dir "$work/two" > "$work/after.out" 2>&1 || fail "a killed copy blocked the next launch: $(cat "$work/after.out")"

# Links: never followed, whether they lead to a file or nowhere; nothing appears outside.
mkdir -p "$work/outside"
for file in prefs.db prefs.db-wal prefs.db-shm voyage.lock; do
  rm -rf "$work/link" && cp -r "$work/seed" "$work/link" && rm -f "$work/link/prefs.db-wal" "$work/link/prefs.db-shm"
  [ "$file" = prefs.db ] && rm -f "$work/link/prefs.db"
  ln -sf "$work/outside/$file" "$work/link/$file"
  run --data-dir "$work/link" > "$work/link.out" 2>&1
  code=$?
  crashed $code "$work/link.out" && fail "a linked $file crashed the game: $(cat "$work/link.out")"
  [ $code -eq 2 ] && grep -q "symbolic link" "$work/link.out" || fail "a linked $file exited $code: $(cat "$work/link.out")"
  [ -z "$(ls -A "$work/outside")" ] || fail "a linked $file made a file outside the folder: $(ls "$work/outside")"
done
rm -rf "$work/link" && cp -r "$work/seed" "$work/link" && ln -sf "$work/outside/log" "$work/link/voyage.log"
run --data-dir "$work/link" > "$work/link.out" 2>&1 || fail "a linked log stopped the game: $(cat "$work/link.out")"
[ -z "$(ls -A "$work/outside")" ] || fail "the log was written through a link"

# A stray journal: another store's, left by a kill. Refused by name; the three files as they were.
"$app" --headless --frames 100000000 --accept-terms --autoplay --data-dir "$work/other" > /dev/null 2>&1 &
other=$!
cp -r "$work/seed" "$work/stray"
# The journal as a kill would leave it: taken while it holds commits (it is emptied as it grows).
for _ in $(seq 2000); do
  cp "$work/other/prefs.db-wal" "$work/other/prefs.db-shm" "$work/stray/" 2>/dev/null &&
    [ "$(stat -c %s "$work/stray/prefs.db-wal")" -gt 8192 ] && break
  sleep 0.01
done
kill -KILL $other
wait $other 2>/dev/null
[ -s "$work/stray/prefs.db-wal" ] || fail "the other store left no journal to test with"
before=$(store_digest "$work/stray")
run --data-dir "$work/stray" > "$work/stray.out" 2>&1
code=$?
[ $code -eq 2 ] || fail "a stray journal exited $code: $(cat "$work/stray.out")"
grep -q "$work/stray/prefs.db-wal" "$work/stray.out" || fail "the message does not name the journal: $(cat "$work/stray.out")"
[ "$(store_digest "$work/stray")" = "$before" ] || fail "the store or its journal was changed"

# Folder names are paths, never SQLite URIs; an empty or over-long one and a bad seed are
# command-line errors that create nothing.
mkdir -p "$work/cwd"
for name in 'file:target' 'file:x?mode=memory&a='; do
  (cd "$work/cwd" && run --data-dir "$name" > /dev/null 2>&1) || fail "--data-dir '$name' exited $?"
  [ -s "$work/cwd/$name/prefs.db" ] || fail "--data-dir '$name' did not save into that folder: $(ls -R "$work/cwd")"
done
[ ! -e "$work/cwd/target" ] || fail "'file:target' was read as a URI"
long_name=$(printf 'n%.0s' $(seq 300))
long_path=$work/deep$(printf '/%0200d' $(seq 25))
for args in "--data-dir=" "--data-dir $work/$long_name" "--data-dir $long_path" "--seed -1" "--seed 1e23" "--seed x"; do
  # shellcheck disable=SC2086
  (cd "$work/cwd" && run $args > "$work/usage.out" 2>&1)
  code=$?
  [ $code -eq 1 ] && [ "$(wc -l < "$work/usage.out")" -eq 1 ] || fail "'$args' exited $code: $(cat "$work/usage.out")"
done
[ ! -e "$work/$long_name" ] && [ ! -e "$work/deep" ] || fail "an over-long path was created"

# Another program holds the store's write lock: play goes on without waiting for it, says so
# once, and commits once the lock is free. The lock is held until the game has met it (a loaded
# machine may take longer than any fixed hold to reach its first commit), then let go.
cp -r "$work/seed" "$work/locked"
"$tool" hold "$work/locked/prefs.db" 100 > "$work/holder.out" &
holding=$!
for _ in $(seq 1200); do grep -q held "$work/holder.out" && break; sleep 0.05; done
grep -q held "$work/holder.out" || fail "the lock holder never held the lock: $(cat "$work/holder.out")"
timeout 100 "$app" --headless --frames 100000 --accept-terms --autoplay --data-dir "$work/locked" > "$work/locked.out" 2>&1 &
game=$!
for _ in $(seq 1200); do grep -q "locked" "$work/locked/voyage.log" 2>/dev/null && break; sleep 0.05; done
kill $holding 2>/dev/null
wait $holding 2>/dev/null
wait $game
code=$?
[ $code -eq 0 ] || fail "play under another program's lock exited $code (124: it waited): $(cat "$work/locked.out")"
grep -q "locked" "$work/locked/voyage.log" || fail "the lock was not reported"
grep -q "saved again" "$work/locked/voyage.log" || fail "play did not commit once the lock was free: $(cat "$work/locked/voyage.log")"

# A start-up that fails on its data writes nothing, even a save it cannot read (another build's).
cp -r "$work/seed" "$work/nodata"
"$tool" set "$work/nodata/prefs.db" Playing "written by another build" || fail "could not write the hostile save"
before=$(store_digest "$work/nodata")
"$app" --headless --frames 300 --accept-terms --assets "$work/nowhere" --data-dir "$work/nodata" > "$work/nodata.out" 2>&1
[ $? -eq 6 ] || fail "a missing bundle did not exit 6: $(cat "$work/nodata.out")"
[ "$(store_digest "$work/nodata")" = "$before" ] || fail "the saves were written before the data had loaded"

# A memory limit: one line and exit 8 wherever the allocation fails (the C libraries' failures,
# zlib's inflater and SQLite, too), never an abort, a data failure or a failure reported as
# success. The limits just above what the program needs to load meet the failure in start-up's
# every step; the higher ones in play.
if [ -z "$san" ]; then
  for limit in $(seq 34400 200 36200) 39200 43200; do
    (ulimit -v $limit && "$app" --headless --frames 600 --accept-terms --autoplay --data-dir "$work/mem" > "$work/mem.out" 2>&1)
    code=$?
    [ $code -eq 0 ] || [ $code -eq 8 ] || fail "under ulimit -v $limit the game exited $code: $(cat "$work/mem.out")"
    [ $code -eq 0 ] || grep -q "out of memory" "$work/mem.out" || fail "no clear line: $(cat "$work/mem.out")"
    [ $code -eq 8 ] || grep -q "Start-up finished" "$work/mem.out" || fail "exit 0 without the start-up: $(cat "$work/mem.out")"
  done
fi

# A small disk: the store stays a few kilobytes and its journal keeps its room, so play keeps saving
# on a 2 MB tmpfs that its own log fills, and the game opens there again.
small_disk() {
  local dir=$1
  mount -t tmpfs -o size=2m tmpfs "$dir" || return 77
  "$app" --headless --frames 1000000000 --accept-terms --autoplay --data-dir "$dir" > "$work/small.out" 2>&1 &
  local pid=$!
  # Its log soon fills the rest of the disk; the store keeps saving in the room it has.
  sleep 4
  kill -0 $pid 2>/dev/null || { wait $pid; echo "play on a small disk exited $?: $(cat "$work/small.out")"; return 1; }
  # A commit that failed is tried again every frame: a loaded machine may need longer than the
  # four seconds to get there.
  for _ in $(seq 600); do
    grep -q "cannot be written" "$dir/voyage.log" && ! grep -q "saved again" "$dir/voyage.log" || break
    sleep 0.1
  done
  kill -KILL $pid
  wait $pid 2>/dev/null
  if grep -q "cannot be written" "$dir/voyage.log"; then
    grep -q "saved again" "$dir/voyage.log" || { echo "the store did not save again after the disk had room" >&2; return 1; }
  fi
  [ "$(stat -c %s "$dir/prefs.db")" -lt 262144 ] && [ "$(stat -c %s "$dir/prefs.db-wal")" -lt 1048576 ] ||
    { echo "the store grew: $(ls -l "$dir")"; return 1; }
  # It opens again; on a disk still full its last changes may stay unsaved, which it says.
  "$app" --headless --frames 600 --data-dir "$dir" > "$work/small-after.out" 2>&1 ||
    grep -q "Start-up finished" "$work/small-after.out" ||
    { echo "the store did not open again: $(cat "$work/small-after.out")"; return 1; }
  return 0
}
mkdir -p "$work/small"
export -f small_disk
export app work
if [ "$(id -u)" -eq 0 ]; then ns=(unshare -m); else ns=(unshare -rm); fi
"${ns[@]}" bash -c 'small_disk "$0"' "$work/small" 2> "$work/small.err"
code=$?
if [ $code -eq 77 ] || grep -q "unshare failed\|Operation not permitted" "$work/small.err"; then
  echo "small disk: skipped (no tmpfs can be mounted here)"
elif [ $code -ne 0 ]; then
  fail "small disk: $(cat "$work/small.err")"
fi
echo "save guards: ok"

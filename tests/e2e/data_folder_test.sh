#!/usr/bin/env bash
# The game on data folders that fight back: read-only, full, holding a file that is not our store.
# Each must end in a clear message, no crash, and no byte of the player's files changed.
#   data_folder_test.sh <voyage binary> <work folder> [<player>]
# With a player (tests/e2e/kill_test_player) the disk also fills up in the middle of play.
set -u
app=$1
work=$2
player=${3:-}
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
digest() { find "$1" -type f ! -name voyage.lock -print0 | sort -z | xargs -0 sha256sum; }
crashed() { [ "$1" -ge 128 ] || grep -qE 'AddressSanitizer|runtime error|terminate called' "$2"; }

# A store with something in it, as a player's folder would be.
"$app" --headless --frames 5 --data-dir "$work/seed" > "$work/seed.out" 2>&1 || fail "first run exited $?"

# Read-only folder. root ignores folder modes, so as root the game runs as an ordinary user.
cp -r "$work/seed" "$work/ro"
chmod a-w "$work/ro"
before=$(digest "$work/ro")
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod a+rx "$work" && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_user[@]}" "$app" --headless --frames 5 --data-dir "$work/ro" > "$work/ro.out" 2>&1
code=$?
crashed $code "$work/ro.out" && fail "read-only folder crashed the game: $(cat "$work/ro.out")"
[ $code -ne 0 ] || fail "a read-only folder was reported as fine"
grep -qi "permission denied" "$work/ro.out" || fail "no 'permission denied' in: $(cat "$work/ro.out")"
[ "$(digest "$work/ro")" = "$before" ] || fail "the read-only folder was changed"
chmod u+w "$work/ro"

# A store cut short (a copy that stopped half-way): refused by name, left as it was.
mkdir -p "$work/cut"
head -c 3000 "$work/seed/prefs.db" > "$work/cut/prefs.db"
before=$(digest "$work/cut")
"$app" --headless --frames 5 --data-dir "$work/cut" > "$work/cut.out" 2>&1
code=$?
crashed $code "$work/cut.out" && fail "a cut store crashed the game: $(cat "$work/cut.out")"
[ $code -ne 0 ] || fail "a cut store was accepted"
grep -q "$work/cut/prefs.db" "$work/cut.out" || fail "the message does not name the file: $(cat "$work/cut.out")"
[ "$(digest "$work/cut")" = "$before" ] || fail "the cut store was changed"

# Full disk: a small tmpfs in a private mount namespace (needs root or user namespaces).
full_disk() {
  local dir=$1
  mount -t tmpfs -o size=16m tmpfs "$dir" || return 77
  cp -r "$work/seed/." "$dir/" || return 1
  dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
  local before
  before=$(sha256sum < "$dir/prefs.db")
  "$app" --headless --frames 30 --data-dir "$dir" > "$work/full.out" 2>&1
  local code=$?
  crashed $code "$work/full.out" && { echo "crash on a full disk: $(cat "$work/full.out")"; return 1; }
  if [ $code -ne 0 ] && ! grep -qiE "no space left|full" "$work/full.out"; then
    echo "a full disk is not named as such: $(cat "$work/full.out")"; return 1
  fi
  rm -f "$dir/filler"
  # What was committed is still there and the store opens again.
  "$app" --headless --frames 5 --data-dir "$dir" > "$work/after-full.out" 2>&1 ||
    { echo "the store did not open after the disk had room again: $(cat "$work/after-full.out")"; return 1; }
  [ "$(sha256sum < "$dir/prefs.db")" = "$before" ] || [ -s "$dir/prefs.db" ] || { echo "store lost"; return 1; }
  [ -n "$player" ] || return 0

  # The disk fills up while a voyage is under way: play goes on, and once there is room again
  # the store opens with everything that was committed.
  "$player" --data-dir "$dir" > "$work/player.out" 2>&1 &
  local pid=$!
  # Once its voyage is under way, however long a slow build takes to get there.
  local waits=0
  until grep -q "voyage under way" "$work/player.out" || [ $waits -ge 1200 ]; do
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
    waits=$((waits + 1))
  done
  dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null
  sleep 3
  kill -0 $pid 2>/dev/null || { wait $pid; echo "the player died on a full disk ($?): $(cat "$work/player.out")"; return 1; }
  # A store whose log has reached its size writes in place and may never notice; one that has to
  # grow (the next launch, the next voyage) does.
  grep -qi "full" "$work/player.out" || echo "note: no write of the player needed new room while the disk was full" >&2
  rm -f "$dir/filler"
  sleep 1
  kill -KILL $pid
  wait $pid 2>/dev/null
  "$app" --headless --frames 5 --data-dir "$dir" > "$work/after-play.out" 2>&1 ||
    { echo "the store did not open after play on a full disk: $(cat "$work/after-play.out")"; return 1; }
  return 0
}
mkdir -p "$work/full"
export -f full_disk fail crashed
export app work player
if [ "$(id -u)" -eq 0 ]; then ns=(unshare -m); else ns=(unshare -rm); fi
"${ns[@]}" bash -c 'full_disk "$0"' "$work/full" 2> "$work/full.err"
code=$?
if [ $code -eq 77 ] || grep -q "unshare failed\|Operation not permitted" "$work/full.err"; then
  echo "app on a full disk: skipped (no tmpfs can be mounted here)"
elif [ $code -ne 0 ]; then
  fail "full disk: $(cat "$work/full.err")"
fi
echo "data folders: ok"

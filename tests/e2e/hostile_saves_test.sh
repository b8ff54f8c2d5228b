#!/usr/bin/env bash
# Hostile saves on the game binary: values no play can make, written into a real data folder and
# encrypted with the build's key as the game writes them. Each launch must open and play; every
# value is put in range (and logged) or its save is kept under a backup key, never trusted as it
# stands; and a save far larger than the game writes plays as fast as the game's own. The game's
# autoplay starts a new voyage over one under way, so the voyage saves are continued by the stand-in
# player (the real game scene through the game harness, continuing when offered).
#   hostile_saves_test.sh <voyage binary> <work folder> <store_tool> <kill_test_player>
set -u
app=$1
work=$2
tool=$3
player=$4
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
crashed() { [ "$1" -ge 128 ] || grep -qE 'AddressSanitizer|runtime error|terminate called' "$2"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The seed: a voyage under way, so the voyage save is read on the next launch too.
"$app" --headless --frames 2500 --accept-terms --autoplay --data-dir "$work/seed" > "$work/seed.out" 2>&1 ||
  fail "the seed run exited $?: $(cat "$work/seed.out")"
grep -q '"GameDays"' <("$tool" open "$work/seed/prefs.db" Playing) || fail "the seed has no voyage under way"

# How a case changes its copy of the seed:
#   save <sed script>       the plain progression save "Save", edited, encrypted again;
#   playing <sed script>    the same for the voyage under way "Playing";
#   int <key> <n>, text <key> <text>   a value as it stands;
#   counters <n>            "Save" with n counters the game has no names for;
#   shown <n>               "OverShow" with n entries of no table row (about 10 bytes each).
change() {
  local db=$1/prefs.db how=$2
  shift 2
  case $how in
    save | playing)
      local key=Save
      [ "$how" = playing ] && key=Playing
      "$tool" open "$db" $key | sed -e "$1" | "$tool" seal "$db" $key ;;
    int) "$tool" int "$db" "$1" "$2" ;;
    text) "$tool" set "$db" "$1" "$2" ;;
    counters)
      "$tool" open "$db" Save | awk -v n="$1" '{
          at = index($0, "\"GetOver\":\""); if (!at) { printf "%s", $0; next }
          printf "%s", substr($0, 1, at + 10); for (i = 0; i < n; ++i) printf "99*%d#1|", i
          printf "%s", substr($0, at + 11) }' | "$tool" seal "$db" Save ;;
    shown) seq "$1" | awk '{ printf "9*%d1#", $1 }' | "$tool" set "$db" OverShow ;;
  esac
}

# What must hold after the launch, each a comma-separated check:
#   log:<text>     voyage.log says it (a value put in range, a save set aside);
#   backup:<key>   the store holds a backup key starting so;
#   points         "Save" reads, 0 <= Achievement_Points <= All_Points within the int range;
#   energy         the play energy is 0 to 5;
#   fast           the launch took no more than a few times the seed's own.
holds() {
  local dir=$1 check=$2
  case $check in
    log:*) grep -qF -- "${check#log:}" "$dir/voyage.log" || { echo "voyage.log does not say \"${check#log:}\""; return 1; } ;;
    backup:*) "$tool" keys "$dir/prefs.db" | grep -q "^${check#backup:}" || { echo "no backup ${check#backup:}*"; return 1; } ;;
    points)
      local save left all
      save=$("$tool" open "$dir/prefs.db" Save)
      left=$(grep -o '"Achievement_Points":-\?[0-9]*' <<< "$save" | cut -d: -f2)
      all=$(grep -o '"All_Points":-\?[0-9]*' <<< "$save" | cut -d: -f2)
      [ -n "$left" ] && [ -n "$all" ] && [ "$left" -ge 0 ] && [ "$left" -le "$all" ] && [ "$all" -le 2147483647 ] ||
        { echo "points out of range: $save"; return 1; } ;;
    energy)
      local energy
      energy=$("$tool" open "$dir/prefs.db" FatigueCount)
      [ "$energy" -ge 0 ] 2> /dev/null && [ "$energy" -le 5 ] || { echo "play energy $energy"; return 1; } ;;
    fast)
      [ "$took" -le $((5 * normal + 3000)) ] || { echo "took $took ms, the game's own save $normal ms"; return 1; } ;;
  esac
}

frames=30000
# Launches the game (or with "player", the stand-in player for one voyage) on a folder: $code, $took.
play() {
  local start
  start=$(now_ms)
  if [ "${2:-}" = player ]; then
    "$player" --voyages 1 --data-dir "$1" > "$1.out" 2>&1
  else
    "$app" --headless --frames $frames --accept-terms --autoplay --data-dir "$1" > "$1.out" 2>&1
  fi
  code=$?
  took=$(($(now_ms) - start))
}
cp -r "$work/seed" "$work/normal"
play "$work/normal"
[ $code -eq 0 ] || fail "the game's own save exited $code: $(cat "$work/normal.out")"
normal=$took

# label @ change @ checks
cases=(
  'points far beyond int@save s/"Achievement_Points":[0-9]*/"Achievement_Points":1e300/;s/"All_Points":[0-9]*/"All_Points":1e300/@points,log:out of range'
  'more points left than earned@save s/"Achievement_Points":[0-9]*/"Achievement_Points":1000004/;s/"All_Points":[0-9]*/"All_Points":5/@points,log:out of range'
  'negative points@save s/"Achievement_Points":[0-9]*/"Achievement_Points":-5/;s/"All_Points":[0-9]*/"All_Points":-3/@points,log:out of range'
  'points that are not a number@save s/"All_Points":[0-9]*/"All_Points":NaN/@points,backup:Save.unreadable.'
  'points written as text@save s/"All_Points":\([0-9]*\)/"All_Points":"\1"/@points,backup:Save.unreadable.'
  'a bonus far beyond its table@save s/"Every_Action":[0-9.]*/"Every_Action":1e300/@points,log:Every_Action'
  'a counter beyond int@save s/"GetOver":"/"GetOver":"7*0#1e300|/@points,log:7*0#1e300'
  'a counter below 0@save s/"GetOver":"/"GetOver":"7*0#-40|/@points,log:below 0'
  'voyage day below 1@playing s/"GameDays":[0-9]*/"GameDays":-1/@log:"GameDays" -1'
  'voyage day of a million@playing s/"GameDays":[0-9]*/"GameDays":1000000/@log:"GameDays" 1000000'
  'cards far beyond a deck@playing s/"Card_Health_Count":[0-9]*/"Card_Health_Count":1e12/@log:"Card_Health_Count"'
  'a voyage day as text@playing s/"GameDays":\([0-9]*\)/"GameDays":"\1"/@backup:Playing.unreadable.'
  'play energy of a million@int FatigueCount 1000004@energy,log:out of range'
  'play energy below 0@int FatigueCount -7@energy,log:out of range'
  'play energy as text@text FatigueCount 5@energy'
  'a counter list of 500000@counters 500000@points,backup:Save.trimmed.,fast'
  'an announced list of 10 MB@shown 1000000@backup:OverShow.trimmed.,fast'
)
for row in "${cases[@]}"; do
  IFS='@' read -r label how checks <<< "$row"
  dir=$work/case-$(tr -c 'a-z0-9\n' '-' <<< "$label")
  cp -r "$work/seed" "$dir"
  # shellcheck disable=SC2086
  read -r kind first rest <<< "$how"
  if [ "$kind" = save ] || [ "$kind" = playing ]; then
    change "$dir" "$kind" "$first${rest:+ $rest}" || fail "$label: could not write the hostile save"
  else
    # shellcheck disable=SC2086
    change "$dir" $kind $first $rest || fail "$label: could not write the hostile save"
  fi
  if [ "$kind" = playing ]; then play "$dir" player; else play "$dir"; fi
  crashed $code "$dir.out" && fail "$label: the game crashed: $(tail -5 "$dir.out")"
  [ $code -eq 0 ] || fail "$label: the game exited $code: $(tail -5 "$dir.out")"
  [ "$kind" = playing ] || grep -q "Start-up finished" "$dir.out" || fail "$label: no start-up: $(tail -5 "$dir.out")"
  IFS=',' read -r -a wanted <<< "$checks"
  for check in "${wanted[@]}"; do
    why=$(holds "$dir" "$check") || fail "$label: $why"
  done
  rm -rf "$dir"
done
echo "hostile saves: ok (${#cases[@]} cases; the game's own save played $frames frames in $normal ms)"

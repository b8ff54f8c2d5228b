#!/usr/bin/env bash
# F11 in a real window under Xvfb, without a window manager (and with openbox when it is installed):
# one press covers the whole display and
# a click on the terms page's accept button (where it is drawn at full screen) goes through; two
# presses bring the window back to its size and place, and a click where the button is drawn in the
# window goes through. A click that misses leaves the page up, so the start-up never goes on.
set -u
app=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xwininfo; do
  command -v "$tool" > /dev/null || { echo "no $tool: skipped"; exit 0; }
done

display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2> /dev/null
  kill "$xvfb" 2> /dev/null
  wait 2> /dev/null
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xwininfo -root > /dev/null 2>&1 && break; sleep 0.1; done

# The window's size and its place on the screen (a window manager's frame around it moves it).
geometry() {
  xwininfo -root -tree | grep '"voyage")' | head -1 |
    awk '{for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+/) {split($i, a, "+"); size=a[1]; abs=$(i+1)}
          print size abs}'
}
# The accept button's middle on the screen for a window of that geometry: canvas (540, 540) from the
# bottom left of the 1080 x 1920 canvas, letterboxed into the window.
accept_at() {
  echo "$1" | awk -F'[x+]' '{w=$1; h=$2; x=$3; y=$4; s=w/1080; if (h/1920 < s) s=h/1920;
    ox=(w-1080*s)/2; oy=(h-1920*s)/2; printf "%d %d\n", x+ox+540*s, y+oy+1380*s}'
}

# Launches on a first start (the terms page), presses F11 `presses` times, clicks accept.
run() {
  local name=$1 presses=$2 want=$3
  mkdir -p "$work/$name"
  "$app" --data-dir "$work/$name" --verbose > "$work/$name.log" 2>&1 &
  game=$!
  for _ in $(seq 100); do grep -q 'InfoAgree fade show end' "$work/$name.log" && break; sleep 0.1; done
  grep -q 'InfoAgree fade show end' "$work/$name.log" || fail "$name: the terms page never showed"
  local before
  before=$(geometry)
  xdotool mousemove 640 500
  for _ in $(seq "$presses"); do
    xdotool key F11
    sleep 0.5
  done
  local now
  now=$(geometry)
  case $want in
    full) [ "$now" = "1280x1024+0+0" ] || fail "$name: full screen is $now, not the display's 1280x1024+0+0" ;;
    back) [ "$now" = "$before" ] || fail "$name: the window came back as $now, not $before" ;;
  esac
  # shellcheck disable=SC2046
  xdotool mousemove $(accept_at "$now") click 1
  for _ in $(seq 50); do grep -q 'InfoAgree fade hide start' "$work/$name.log" && break; sleep 0.1; done
  grep -q 'InfoAgree fade hide start' "$work/$name.log" || fail "$name: the click on accept at $(accept_at "$now") missed"
  kill "$game" 2> /dev/null
  wait "$game" 2> /dev/null
  game=""
}

run once 1 full
run twice 2 back
if command -v openbox > /dev/null; then
  openbox > "$work/openbox.log" 2>&1 &
  wm=$!
  sleep 1
  run wm-once 1 full
  run wm-twice 2 back
  kill "$wm" 2> /dev/null
  echo "full screen: both ways, clicks land, with and without a window manager"
else
  echo "full screen: both ways, clicks land (no window manager to try with)"
fi

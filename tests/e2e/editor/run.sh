#!/usr/bin/env bash
# The editor program end to end under X: start-up, painting, a region, the palette, zoom and Quit
# through xdotool, checked at chosen pixels of screenshots that go to the review folder.
# Usage: run.sh EDITOR_PROGRAM BUILD_DIR   (DISPLAY must name a running X server)
set -euo pipefail
editor=$(readlink -f "$1")
build=$(cd "$2" && pwd)
review="$build/review"
work=$(mktemp -d "$build/editor-e2e.XXXXXX")
mkdir -p "$review" "$work/data"
find "$build/data" -maxdepth 1 -type f -exec cp {} "$work/data/" \;  # the packs, not the campaign folder
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Without a display the editor ends at once with 1 and says why.
set +e
(cd "$work" && env -u DISPLAY "$editor" >"$work/nodisplay.out" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "without a display the exit code is $status"
grep -q "Cannot open the display" "$work/nodisplay.out" || fail "no message without a display"

# Without its data start-up fails, and the exit code says so.
mkdir "$work/empty"
set +e
(cd "$work/empty" && "$editor" >"$work/nodata.out" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "without data the exit code is $status"

(cd "$work" && exec "$editor" >"$work/editor.out" 2>&1) &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Bulwark3 Editor$' >/dev/null || fail "no editor window"
# Start-up has loaded the textures once the host log says so; the main loop runs from then on.
for _ in $(seq 300); do
  grep -q "Loading textures...done!" "$work/logGame.txt" 2>/dev/null && break
  sleep 0.1
done
sleep 0.5

# The GL area lies below the 25-pixel menu bar; the tool box at the left from y = 350.
shot() { import -window root "$1"; }
pixel() {  # pixel FILE X Y -> "r g b"
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1
}
near() {  # near "r g b" R G B TOLERANCE
  local r g b
  read -r r g b <<<"$1"
  [ $((r > $2 ? r - $2 : $2 - r)) -le "$5" ] && [ $((g > $3 ? g - $3 : $3 - g)) -le "$5" ] &&
    [ $((b > $4 ? b - $4 : $4 - b)) -le "$5" ]
}
settle() { sleep 0.5; }

# Escape closes nothing.
xdotool mousemove 600 400 key Escape
settle
xdotool search --onlyvisible --name '^Bulwark3 Editor$' >/dev/null || fail "Escape closed the window"

# Paint tile (5, 3) with the picked concrete.
xdotool mousemove 352 249 click 1
settle

# Ctrl: the palette, the picked atlas cell highlighted, the hover label for the cell under the pointer.
xdotool mousemove 697 307 keydown ctrl
settle
xdotool keyup ctrl
settle
shot "$review/editor-palette.png"
read -r r g b <<<"$(pixel "$review/editor-palette.png" 35 60)"
[ "$r" -gt $((b + 80)) ] || fail "picked cell not highlighted: $r $g $b"

# Pick a class-128 object, back to the map and place it; two regions in Region mode, linked in
# Link mode; back to Placement mode.
xdotool click 1 keydown ctrl
settle
xdotool keyup ctrl mousemove 420 560 click 1
settle
xdotool mousemove 30 444 click 1
settle
xdotool mousemove 600 225 mousedown 1 mousemove 700 280 mousemove 800 345 mouseup 1
settle
xdotool mousemove 850 450 mousedown 1 mousemove 1000 600 mouseup 1
settle
xdotool mousemove 30 464 click 1
settle
xdotool mousemove 700 280 click 1 sleep 0.2 mousemove 900 520 click 1
settle
xdotool mousemove 30 425 click 1 mousemove 900 650
settle
shot "$review/editor-map.png"
read -r r g b <<<"$(pixel "$review/editor-map.png" 352 249)"
[ $((r > b ? r - b : b - r)) -lt 20 ] && [ "$r" -gt 100 ] || fail "painted tile is $r $g $b"
near "$(pixel "$review/editor-map.png" 448 260)" 153 153 153 2 ||
  near "$(pixel "$review/editor-map.png" 447 260)" 153 153 153 2 || fail "no grid line at x = 448"
near "$(pixel "$review/editor-map.png" 700 225)" 77 153 255 3 ||
  near "$(pixel "$review/editor-map.png" 700 224)" 77 153 255 3 || fail "no region outline"
convert "$review/editor-map.png" -crop 136x391+0+350 +repage "$review/editor-toolbox.png"

# Water painted by dragging, as a block and a single tile, then Compile map from the tool box.
xdotool mousemove 35 300 keydown ctrl
settle
xdotool keyup ctrl
settle
xdotool click 1 keydown ctrl
settle
# (the toolkit merges motion it has not read yet, so the drag takes its time)
xdotool keyup ctrl mousemove 500 450 mousedown 1 sleep 0.1 mousemove 560 450 sleep 0.1 mousemove 620 450 \
  sleep 0.1 mousemove 620 510 sleep 0.1 mousemove 560 510 sleep 0.1 mousemove 500 510 sleep 0.1 mouseup 1 \
  mousemove 800 650 click 1
settle
xdotool mousemove 70 516 click 1 mousemove 900 700
settle
shot "$review/editor-compiled.png"
# The grass above the block's middle column became the straight shore piece, unlike plain grass.
[ "$(pixel "$review/editor-compiled.png" 560 395)" != "$(pixel "$review/editor-compiled.png" 560 330)" ] ||
  fail "Compile map left the grass by the water plain"

# Shift zooms out: the map ends at 819 pixels.
xdotool keydown shift
settle
xdotool keyup shift
settle
shot "$review/editor-zoom.png"
near "$(pixel "$review/editor-zoom.png" 823 300)" 77 77 77 1 || fail "zoomed map wider than 819 pixels"
near "$(pixel "$review/editor-zoom.png" 815 300)" 77 77 77 3 && fail "zoomed map narrower than 815 pixels"

# Quit asks; Yes ends the program with 0.
xdotool mousemove 20 12 click 1 mousemove 40 78 click 1
timeout 120 xdotool search --sync --onlyvisible --name '^Quit\?$' >/dev/null || fail "Quit did not ask"
sleep 0.3
shot "$review/editor-quit.png"
xdotool key Return
set +e
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
wait "$pid"
status=$?
set -e
pid=
[ "$status" -eq 0 ] || fail "Quit Yes ended with $status"
grep -q "Launching BK3Editor" "$work/logGame.txt" || fail "no host log"
echo "editor e2e: 1 passed, 0 failed"

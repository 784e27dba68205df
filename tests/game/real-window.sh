#!/usr/bin/env bash
# Plays the real program in a real window: start, Play, a level, pause, resume, quit. Run under xvfb-run.
# A busy machine slows the game down, so each step is repeated until its effect shows.
set -euo pipefail
program=$1 pack=$2

data=$(mktemp -d)
screenshot=$data/Image_Save.png
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$program" --pack "$pack" --data "$data" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

# until_done WHAT CONDITION ACTION
until_done() {
    local deadline=$((SECONDS + 30))
    until "$2"; do
        ((SECONDS < deadline)) || { echo "FAILED: $1" >&2; exit 1; }
        "$3"
        sleep 0.3
    done
    echo "ok: $1"
}

has_window() { window=$(xdotool search --onlyvisible --name '^Whisker Hollow$'); }
has_paused() { [[ -s $screenshot ]]; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press_pause() { click 1220 68; }
press_resume_then_pause() { click 640 368; sleep 0.6; press_pause; }
# Play on the home screen lies where the strip has its middle card, and any tap closes the level's hint.
press_onward() { click 640 564; press_pause; }
press_escape() { xdotool key Escape; }

until_done "a window opens" has_window true
xdotool getwindowgeometry "$window" | grep -q 1280x768
xdotool windowfocus "$window"
until_done "Play and a card lead to a level, which pauses" has_paused press_onward

# Only a level that has been resumed can be paused again.
rm "$screenshot"
until_done "the level resumes" has_paused press_resume_then_pause

until_done "Escape leads out of the game" has_quit press_escape
wait "$game"
grep -q '"isObbLoaded": false' "$data/settings.json"

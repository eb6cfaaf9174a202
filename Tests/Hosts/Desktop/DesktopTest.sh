#!/usr/bin/env bash
# Plays the real desktop game in a display of its own, as a player would: through the window, the mouse and signals.
#
#   DesktopTest.sh PROGRAM clicks|lifecycle|failures CLOSE_WINDOW
#
# Every wait polls, and gives up after a while with the reason.
set -euo pipefail
set -m # so that a game started in the background still hears SIGINT

program=$(realpath "$1")
case=$2
close_window=$(realpath "$3")
work=$(mktemp -d)
screen_width=1280 screen_height=1024
xserver='' game=''

cleanup() {
    [ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true
    [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    if [ -f "$work/log" ]; then
        echo "--- the game's log:" >&2
        grep -v '^res' "$work/log" >&2 || true
    fi
    exit 1
}

# until_true SECONDS WHAT COMMAND...
until_true() {
    local seconds=$1 what=$2
    shift 2
    for ((tries = seconds * 20; tries > 0; tries--)); do
        "$@" && return 0
        sleep 0.05
    done
    fail "$what, after ${seconds} s"
}

start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xserver=$!
    exec 3>&-
    until_true 30 "the display did not start" display_answers
    export DISPLAY=":$(head -1 "$work/display")"
}

# The server writes its number once it listens; until the number is whole, it names no display that answers.
display_answers() {
    grep -q '^[0-9]' "$work/display" && DISPLAY=":$(head -1 "$work/display")" xdotool getdisplaygeometry >/dev/null 2>&1
}

# start_game [VARIABLE=VALUE...]: the game in the background, from a folder of its own, with no sound card.
start_game() {
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec env SDL_AUDIODRIVER=none LUMBERVALE_LOG=1 XDG_DATA_HOME="$work/data" "$@" \
        "$program" >"$work/log" 2>&1) &
    game=$!
    until_true 30 "no window came up" window_or_end
}

window_or_end() {
    find_window && return 0
    ! game_ended || fail "the game ended before its window came up"
    return 1
}

find_window() {
    window=$(xdotool search --onlyvisible --name . 2>/dev/null | head -1) && [ -n "$window" ]
}

logged() {
    grep -qF -- "$1" "$work/log"
}

game_ended() {
    ! kill -0 "$game" 2>/dev/null
}

# Waits for the game to end by itself, and checks how.
expect_exit() {
    until_true 20 "the game did not end" game_ended
    local status=0
    wait "$game" || status=$?
    game=''
    [ "$status" = "$1" ] || fail "the game ended with status $status, not $1"
}

window_size() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$WIDTH $HEIGHT"
}

touches() {
    grep -c '^touch -1 began' "$work/log" || true
}

# click_at X Y: clicks the design point, wherever the window shows it, and checks where the game felt it.
click_at() {
    local size pixel count line
    size=$(window_size)
    # The design area shown whole, centred, as large as fits; the game's y grows upwards.
    pixel=$(awk -v w="${size% *}" -v h="${size#* }" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 640 < h / 1136 ? w / 640 : h / 1136
        left = int((w - int(640 * s + 0.5)) / 2); bottom = int((h - int(1136 * s + 0.5)) / 2)
        printf "%d %d %f", left + x * s + 0.5, h - bottom - y * s + 0.5, 1 / s + 0.1 }')
    read -r px py tolerance <<<"$pixel"
    # A touch that falls in a scene fade is not taken, so the click is repeated until the game has one.
    count=$(touches)
    for attempt in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" "$px" "$py" click 1
        for ((tries = 40; tries > 0; tries--)); do
            [ "$(touches)" -gt "$count" ] && break 2
            sleep 0.05
        done
        [ "$attempt" -lt 6 ] || fail "a click at $px, $py in a window of $size did not reach the game"
    done
    line=$(grep '^touch -1 began' "$work/log" | tail -1)
    awk -v line="$line" -v x="$1" -v y="$2" -v tolerance="$tolerance" 'BEGIN {
        split(line, words, /[ ,]+/); dx = words[5] - x; dy = words[6] - y
        exit !(dx * dx + dy * dy <= tolerance * tolerance) }' ||
        fail "a click meant for $1, $2 in a window of $size came to the game as \"$line\""
    echo "ok: $1, $2 in a window of $size came as \"$line\""
}

# The window manager's way of saying that the window is minimised, or shown again.
set_hidden() {
    xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE "$([ "$1" = yes ] && echo _NET_WM_STATE_HIDDEN)"
}

saved_tables() {
    compgen -G "$work/data/lumbervale/*.csv" >/dev/null
}

case $case in
clicks)
    start_display
    start_game LANG=C
    [ "$(xdotool getwindowname "$window")" = Lumbervale ] || fail "the window is called \"$(xdotool getwindowname "$window")\""
    read -r width height <<<"$(window_size)"
    [ "$width" -le $screen_width ] && [ "$height" -le $screen_height ] || fail "a window of $width x $height is too large"
    until_true 20 "the game did not notice that there is no sound card" logged "Playing without sound"
    click_at 320 568
    # Wider than the game: black bars left and right.
    xdotool windowsize --sync "$window" 900 500
    click_at 100 1000
    # Taller: black bars above and below.
    xdotool windowsize --sync "$window" 320 900
    click_at 600 40
    ;;
lifecycle)
    start_display
    start_game LANG=ja_JP.UTF-8
    until_true 20 "the game did not take its language and folder from the system" \
        logged "language ja, saving in $work/data/lumbervale"
    set_hidden yes
    until_true 20 "minimising did not send the game to the background" logged "going to the background"
    until_true 20 "the game saved nothing in the background" saved_tables
    set_hidden no
    until_true 20 "restoring did not bring the game back" logged "coming to the foreground"
    kill -TERM "$game"
    expect_exit 0
    [ "$(grep -c 'going to the background' "$work/log")" = 2 ] || fail "SIGTERM did not send the game to the background"

    rm -rf "$work/data"
    start_game LANG=ko_KR.UTF-8
    until_true 20 "the game did not take its language" logged "language ko"
    kill -INT "$game"
    expect_exit 0
    logged "going to the background" && saved_tables || fail "SIGINT did not send the game to the background"

    start_game LANG=en_GB.UTF-8
    until_true 20 "the game did not take its language" logged "language en"
    "$close_window" "$window"
    expect_exit 0
    logged "going to the background" || fail "closing the window did not send the game to the background"
    ! grep -q '^error' "$work/log" || fail "the game logged errors"

    # Without the switch, a game that goes well says nothing.
    rm -rf "$work/data"
    start_game LANG=C LUMBERVALE_LOG=
    kill -TERM "$game"
    expect_exit 0
    saved_tables || fail "SIGTERM did not send the game to the background"
    [ ! -s "$work/log" ] || fail "the game logged without being asked to"
    ;;
failures)
    # Each must say what is wrong in one line, and fail.
    expect_one_line() {
        local reason=$1 status=0 output
        shift
        output=$("$@" 2>&1) || status=$?
        [ "$status" != 0 ] || fail "the game did not fail $reason"
        [ "$(wc -l <<<"$output")" = 1 ] || fail "the game said more than one line $reason: $output"
        echo "ok: $reason: $output"
    }
    expect_one_line "with no display" env -u DISPLAY -u WAYLAND_DISPLAY "$program"
    expect_one_line "with a display that is not there" env -u WAYLAND_DISPLAY DISPLAY=:$((RANDOM + 20000)) "$program"
    mkdir "$work/bare" && cp "$program" "$work/bare/"
    start_display
    expect_one_line "with no resources" "$work/bare/$(basename "$program")"
    ;;
*)
    fail "no such case: $case"
    ;;
esac

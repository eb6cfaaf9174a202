#!/usr/bin/env bash
# Plays the real desktop game in a display of its own, as a player would: through the window, the mouse and signals.
#
#   DesktopTest.sh PROGRAM clicks|lifecycle|failures|first-item CLOSE_WINDOW
#
# Every wait polls, and gives up after a while with the reason. The whiles are long, for a machine that is busy with
# other things: they only run out when something is wrong.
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
    if [ -s "$work/xvfb.log" ]; then
        echo "--- the display's log:" >&2
        cat "$work/xvfb.log" >&2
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

# A server that gives up while it starts (as one may, beside others that start at the same moment) is started again.
# It must not reset when its last client leaves: a game that connects while it resets is turned away.
start_display() {
    for attempt in 1 2 3; do
        exec 3>"$work/display"
        Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xserver=$!
        exec 3>&-
        until_true 120 "the display did not start" display_answers_or_ended
        if kill -0 "$xserver" 2>/dev/null; then
            export DISPLAY=":$(head -1 "$work/display")"
            return 0
        fi
        wait "$xserver" || true
        xserver=''
        echo "the display ended as it started, attempt $attempt: $(tail -1 "$work/xvfb.log")" >&2
    done
    fail "the display would not start"
}

display_answers_or_ended() {
    display_answers || ! kill -0 "$xserver" 2>/dev/null
}

# The server writes its number and a line's end once it listens. Until the line is whole, the number may be cut short
# and name another server's display.
display_answers() {
    grep -qx '[0-9]\+' "$work/display" && [ "$(tail -c 1 "$work/display" | od -An -c | tr -d ' ')" = '\n' ] &&
        DISPLAY=":$(head -1 "$work/display")" xdotool getdisplaygeometry >/dev/null 2>&1
}

# start_game [VARIABLE=VALUE...]: the game in the background, from a folder of its own, with no sound card.
start_game() {
    mkdir -p "$work/elsewhere"
    (cd "$work/elsewhere" && exec env SDL_AUDIODRIVER=none LUMBERVALE_LOG=1 XDG_DATA_HOME="$work/data" "$@" \
        "$program" >"$work/log" 2>&1) &
    game=$!
    until_true 120 "no window came up" window_or_end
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

logged_line() {
    grep -qxF -- "$1" "$work/log"
}

game_ended() {
    ! kill -0 "$game" 2>/dev/null
}

# Waits for the game to end by itself, and checks how.
expect_exit() {
    until_true 120 "the game did not end" game_ended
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

# window_pixel X Y: where the window shows a design point, and how far one of its pixels is in design points.
window_pixel() {
    local size
    size=$(window_size)
    # The design area shown whole, centred, as large as fits; the game's y grows upwards.
    awk -v w="${size% *}" -v h="${size#* }" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 640 < h / 1136 ? w / 640 : h / 1136
        left = int((w - int(640 * s + 0.5)) / 2); bottom = int((h - int(1136 * s + 0.5)) / 2)
        printf "%d %d %f", left + x * s + 0.5, h - bottom - y * s + 0.5, 1 / s + 0.1 }'
}

# click_until SECONDS COMMAND...: clicks where px and py say until the command holds, each time once the game has
# felt the last click. A touch that falls in a scene fade is not felt, so a click that the game does not log in a
# few seconds is repeated.
click_until() {
    local deadline=$((SECONDS + $1)) count
    shift
    while ((SECONDS < deadline)); do
        count=$(touches)
        xdotool mousemove --window "$window" "$px" "$py" click 1
        for ((tries = 60; tries > 0; tries--)); do
            [ "$(touches)" -gt "$count" ] && break
            sleep 0.05
        done
        "$@" && return 0
    done
    return 1
}

felt_since() {
    [ "$(touches)" -gt "$1" ]
}

# click_at X Y: clicks the design point, wherever the window shows it, and checks where the game felt it.
click_at() {
    local size line
    size=$(window_size)
    read -r px py tolerance <<<"$(window_pixel "$1" "$2")"
    click_until 60 felt_since "$(touches)" || fail "a click at $px, $py in a window of $size did not reach the game"
    line=$(grep '^touch -1 began' "$work/log" | tail -1)
    awk -v line="$line" -v x="$1" -v y="$2" -v tolerance="$tolerance" 'BEGIN {
        split(line, words, /[ ,]+/); dx = words[5] - x; dy = words[6] - y
        exit !(dx * dx + dy * dy <= tolerance * tolerance) }' ||
        fail "a click meant for $1, $2 in a window of $size came to the game as \"$line\""
    echo "ok: $1, $2 in a window of $size came as \"$line\""
}

# tap NAME X Y: clicks the design point until the node NAME (the end of its chain of names, "parent/name") takes a
# touch there, as a player taps again what did not answer. Whatever takes the clicks before it (a screen's blocker,
# the page of a story) is left to do what it does.
tap() {
    local name=$1 seen
    read -r px py _ <<<"$(window_pixel "$2" "$3")"
    seen=$(wc -l <"$work/log")
    click_until 180 taken_since "$seen" "$name" || fail "$name did not take a click at $2, $3"
    echo "ok: $name took a click at $2, $3"
}

# The line is written as the touch begins, before any later touch is felt.
taken_since() {
    tail -n "+$(($1 + 1))" "$work/log" | grep -qxF "touch -1 taken by $2"
}

# bar_pictures NAME: the window's pictures of the item bar's first two slots, from one frame, as NAME1.png and NAME2.png.
bar_pictures() {
    local slot left top right bottom
    import -window "$window" "$work/window.png"
    for slot in 1 2; do
        read -r left top _ <<<"$(window_pixel $((14 + 102 * (slot - 1))) $((944 + 98)))"
        read -r right bottom _ <<<"$(window_pixel $((14 + 102 * slot)) 944)"
        convert "$work/window.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$work/$1$slot.png"
    done
}

# pixels_apart A B: how many of their pixels differ more than a little.
pixels_apart() {
    compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 || true
}

# The window manager's way of saying that the window is minimised, or shown again.
set_hidden() {
    xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE "$([ "$1" = yes ] && echo _NET_WM_STATE_HIDDEN)"
}

bar_still() {
    mv "$work/empty1.png" "$work/before1.png" && mv "$work/empty2.png" "$work/before2.png"
    bar_pictures empty
    [ "$(pixels_apart "$work/before1.png" "$work/empty1.png")" -lt 100 ] &&
        [ "$(pixels_apart "$work/before2.png" "$work/empty2.png")" -lt 100 ]
}

# Until the bar is in full view, the second slot does not look as it did.
bar_shown() {
    bar_pictures held
    [ "$(pixels_apart "$work/empty2.png" "$work/held2.png")" -lt 100 ]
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
    until_true 60 "the game did not notice that there is no sound card" logged "Playing without sound"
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
    until_true 60 "the game did not take its language and folder from the system" \
        logged "language ja, saving in $work/data/lumbervale"
    set_hidden yes
    until_true 60 "minimising did not send the game to the background" logged "going to the background"
    until_true 60 "the game saved nothing in the background" saved_tables
    set_hidden no
    until_true 60 "restoring did not bring the game back" logged "coming to the foreground"
    kill -TERM "$game"
    expect_exit 0
    [ "$(grep -c 'going to the background' "$work/log")" = 2 ] || fail "SIGTERM did not send the game to the background"

    rm -rf "$work/data"
    start_game LANG=ko_KR.UTF-8
    until_true 60 "the game did not take its language" logged "language ko"
    kill -INT "$game"
    expect_exit 0
    logged "going to the background" && saved_tables || fail "SIGINT did not send the game to the background"

    start_game LANG=en_GB.UTF-8
    until_true 60 "the game did not take its language" logged "language en"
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
first-item)
    # From a first launch by the route a player takes, past the title's invitation, the opening story and the
    # tutorial, into the room and to the bank in the TV's top drawer, whose lock the pennants over the bed set.
    start_display
    start_game LANG=C
    tap frame/close 566 794
    tap TitleScene.csb/fade 320 568
    # Each tap on the story shows the whole page or turns it, until the tutorial comes over the room; the same for
    # the tutorial's pages, until the bars come in.
    tap TutorialLayer.csb/touch 512 60
    tap footer/left 100 102
    # The empty bar, once it has come to rest.
    bar_pictures empty
    until_true 60 "the bar did not come to rest" bar_still
    tap left/right 566 466
    tap front/obj 320 428
    tap front/top 320 724
    for digit in 1 1 1 2 2 2; do
        tap "front/$digit" $((116 + 136 * (digit - 1))) 529
    done
    tap front/item1 320 738
    tap itemViewLayer/close 584 834
    grep -qx '1001,1,0' "$work/data/lumbervale/Item.csv" || fail "the bank is not saved as held: $(grep ^1001 "$work/data/lumbervale/Item.csv")"
    # The bar names what it holds as it is made; this one was made empty.
    ! logged_line 1001 || fail "the empty bar named the bank"
    "$close_window" "$window"
    expect_exit 0

    start_game LANG=C
    tap TitleScene.csb/fade 320 568
    until_true 60 "the bar did not take the bank back" logged_line 1001
    # Drawn in the first slot, where the first launch showed an empty one, beside the second slot as empty as it was.
    until_true 60 "the bar did not come into view as it was" bar_shown
    apart=$(pixels_apart "$work/empty1.png" "$work/held1.png")
    [ "$apart" -gt 1000 ] || fail "the first slot looks empty: only $apart pixels differ"
    ! grep -q '^error' "$work/log" || fail "the game logged errors"
    ;;
failures)
    # Each must say what is wrong in one line, and fail.
    expect_one_line() {
        local reason=$1 status=0
        shift
        said=$("$@" 2>&1) || status=$?
        [ "$status" != 0 ] || fail "the game did not fail $reason"
        [ "$(wc -l <<<"$said")" = 1 ] || fail "the game said more than one line $reason: $said"
        echo "ok: $reason: $said"
    }
    expect_one_line "with no display" env -u DISPLAY -u WAYLAND_DISPLAY "$program"
    expect_one_line "with a display that is not there" env -u WAYLAND_DISPLAY DISPLAY=:$((RANDOM + 20000)) "$program"
    mkdir "$work/bare" && cp "$program" "$work/bare/"
    start_display
    expect_one_line "with no resources" "$work/bare/$(basename "$program")"

    # A second copy on the folder of a game that runs, here one that has saved before and sits at its title.
    folder="$work/data/lumbervale"
    start_game LANG=C
    until_true 60 "the game did not take its folder" logged "saving in $folder"
    kill -TERM "$game"
    expect_exit 0
    start_game LANG=C
    until_true 60 "the game did not take its folder" logged "saving in $folder"
    before=$(tar -C "$folder" -cf - . | md5sum)
    expect_one_line "on a folder that another copy plays on" \
        timeout 60 env SDL_AUDIODRIVER=none XDG_DATA_HOME="$work/data" "$program"
    grep -qF "$folder is in use by another copy" <<<"$said" || fail "the second copy did not name the folder: $said"
    [ "$(tar -C "$folder" -cf - . | md5sum)" = "$before" ] || fail "the second copy changed the folder"
    kill -TERM "$game"
    expect_exit 0
    ;;
*)
    fail "no such case: $case"
    ;;
esac

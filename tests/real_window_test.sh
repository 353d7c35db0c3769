#!/bin/bash
# The program on a real X screen (Xvfb, 1024×768, openbox), driven by the keyboard and the mouse as a
# pupil would: the warning stands alone before the main window; the window opens maximised with the
# focus on "Εύρεση" and, restored, stands centred on the screen; a category picked opens its first
# window and the reminder; Next and Previous open each window centred on the one it replaces, whole
# on the screen even beside a window dragged partly off it; "Εύρεση" brings a minimised window back; the program goes on after the main window
# is closed and ends when its last window closes. Every wait polls for what it needs. Screenshots
# land in the given directory.
#   real_window_test.sh <program> <screenshot directory>
set -euo pipefail

if [ -z "${BORILKAX_IN_XVFB:-}" ]; then
    export BORILKAX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

program=$1
shots=$2
mkdir -p "$shots"
rm -f "$shots"/*.png
unset QT_QPA_PLATFORM

fail() { echo "FAIL: $*" >&2; import -window root "$shots/failure.png" || true; exit 1; }

# Runs the command every 0.1 s until it succeeds, for at most 10 s.
poll() {
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
shown() { [ -n "$(visible "$1")" ]; }
absent() { [ -z "$(visible "$1")" ]; }
# Waits until a visible window's title matches the pattern; prints its id.
await() {
    poll shown "$1" || return 1
    visible "$1" | head -1
}
gone() { poll absent "$1"; }
# The number of the program's visible windows, menus and lists included.
windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
more_windows_than() { [ "$(windows)" -gt "$1" ]; }
at_most_windows() { [ "$(windows)" -le "$1" ]; }
# Waits until exactly one window matches and it is not the given one; prints its id.
replaced() {
    local old=$2 ids
    for _ in $(seq 100); do
        ids=$(visible "$1")
        if [ -n "$ids" ] && [ "$(echo "$ids" | wc -l)" -eq 1 ] && [ "$ids" != "$old" ]; then
            echo "$ids"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The client area on the screen: left top width height.
client() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
# The frame that the window manager put around it: left right top bottom, empty until it has.
extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ','; }
framed() { [ -n "$(extents "$1")" ]; }
# The frame on the screen: left top width height.
frame() {
    local x y w h l r t b
    read -r x y w h < <(client "$1")
    read -r l r t b < <(extents "$1")
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}
# Waits until the window is framed and its frame has stopped moving; prints the frame.
settled() {
    local before now
    poll framed "$1" || return 1
    before=$(frame "$1")
    for _ in $(seq 50); do
        sleep 0.1
        now=$(frame "$1")
        [ "$now" = "$before" ] && { echo "$now"; return 0; }
        before=$now
    done
    return 1
}
# Whether the centres of two rectangles "left top width height" agree within 1 px.
same_centre() {
    local ax ay aw ah bx by bw bh
    read -r ax ay aw ah <<<"$1"
    read -r bx by bw bh <<<"$2"
    local dx=$((2 * ax + aw - 2 * bx - bw)) dy=$((2 * ay + ah - 2 * by - bh))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}
on_screen() {
    local x y w h
    read -r x y w h <<<"$1"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1024 ] && [ $((y + h)) -le 768 ]
}
hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
not() { ! "$@"; }
maximised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
shot() { import -window root "$shots/$1.png"; }
# Clicks at a point of a window's client area.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

openbox >"$shots/openbox.log" 2>&1 &
wm=$!
app=
trap 'kill $wm 2>/dev/null || true; [ -z "$app" ] || kill $app 2>/dev/null || true' EXIT
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# A loaded machine may take a while to start the window manager: up to 30 s.
poll wm_ready || poll wm_ready || poll wm_ready ||
    fail "window manager not ready (openbox $(kill -0 $wm 2>/dev/null && echo running || echo gone)): $(cat "$shots/openbox.log")"

"$program" &
app=$!

title='^ΒΟΡΙΛΚΑΞ$'
main_title='^ΒΟΡΙΛΚΑΞ  \(Ζουρβέλ\)$'
series='(ΣΥΘΕΣΗΣ|ΣΥΝΘΕΣΗΣ)' # Form101's caption, and Form102 to Form110's
warning=$(await "$title") || fail "no start-up warning"
[ -z "$(visible 'Ζουρβέλ')" ] || fail "main window drawn before the warning was answered"
shot 1-warning
xdotool windowactivate --sync "$warning" key Return

main=$(await "$main_title") || fail "no main window"
poll maximised "$main" || fail "main window not maximised"
settled "$main" >/dev/null || fail "main window never framed"
shot 2-main

# Restored, its client area stands centred on the screen (the title bar's double click restores it).
read -r _ top _ _ < <(extents "$main")
xdotool mousemove 500 $((top / 2)) click --repeat 2 --delay 80 1
poll not maximised "$main" || fail "main window not restored"
restored=$(settled "$main") || fail "restored main window not settled"
same_centre "$(client "$main")" "0 0 1024 768" || fail "restored main window off centre: client $(client "$main")"
on_screen "$restored" || fail "restored main window off the screen: $restored"
shot 3-main-restored

# The program's notes, from the menu "Βοήθεια" (the second menu of the bar, about 89 px in).
before=$(windows)
click "$main" 89 8
poll more_windows_than "$before" || fail "the menu Βοήθεια did not open"
xdotool key Down Return
notes=$(await '^Πληροφορίες για το πρόγραμμα$') || fail "Form03 did not open"
settled "$notes" >/dev/null || fail "Form03 never framed"
shot 7-form03
xdotool windowactivate --sync "$notes" key alt+F4
gone '^Πληροφορίες για το πρόγραμμα$' || fail "Form03 did not close"

# "Εύρεση" has the focus: Space presses it with nothing chosen.
xdotool windowactivate --sync "$main" key space
box=$(await "$title") || fail "no message for Εύρεση with nothing chosen"
[ -z "$(visible "$series")" ] || fail "a window opened with nothing chosen"
xdotool windowactivate --sync "$box" key Return
gone "$title" || fail "message box stayed"

# Tab to the list, open it, pick the first item, Tab back to "Εύρεση" and press it.
xdotool windowactivate --sync "$main" key Tab
before=$(windows)
xdotool key alt+Down
poll more_windows_than "$before" || fail "the list did not open"
xdotool key Return
poll at_most_windows "$before" || fail "the list did not close"
xdotool key Tab space
exercise=$(await "$series") || fail "Form101 did not open"
await "$title" >/dev/null || fail "no keyboard reminder"
shot 4-first-exercise-and-reminder
xdotool key Return
gone "$title" || fail "reminder stayed"
now=$(settled "$exercise") || fail "Form101 never framed"
# The client areas are centred on each other (the main window's frame has a grip at its foot).
same_centre "$(client "$exercise")" "$(client "$main")" ||
    fail "Form101 ($(client "$exercise")) off centre on the main window ($(client "$main"))"
on_screen "$now" || fail "Form101 off the screen: $now"
shot 5-first-exercise

# Form101 to Form110 by Next, and back by Previous: each window centred on the one it replaces.
# Next stands at 2280, 3600 twips, Previous at 2280, 4200, both about 1815 by 495: their middles.
walk() {
    local button_y=$1 steps=$2 name=$3 id
    for _ in $(seq "$steps"); do
        click "$exercise" 212 "$button_y"
        id=$(replaced "$series" "$exercise") || fail "$name did not replace window $exercise"
        next=$(settled "$id") || fail "$name: the new window never framed"
        same_centre "$next" "$now" || fail "$name: new window at $next, the one it replaced at $now"
        on_screen "$next" || fail "$name: window off the screen: $next"
        exercise=$id
        now=$next
    done
}
walk 256 9 Next
shot 6-form110
walk 296 9 Previous
same_centre "$(client "$exercise")" "$(client "$main")" || fail "back at Form101, off centre on the main window"

# Dragged partly off the screen, a window's neighbour opens moved the least that keeps it whole:
# against the screen's right and bottom edges.
xdotool windowmove "$exercise" 700 400
poll sh -c "[ \"\$(xwininfo -id $exercise | awk '/Absolute upper-left X/ {print \$NF}')\" -ge 700 ]" ||
    fail "Form101 not moved"
click "$exercise" 212 256
exercise=$(replaced "$series" "$exercise") || fail "Form102 did not open from the moved Form101"
now=$(settled "$exercise") || fail "Form102 never framed"
read -r x y w h <<<"$now"
[ $((x + w)) -eq 1024 ] && [ $((y + h)) -eq 768 ] || fail "Form102 at $now, not against the screen's corner"
click "$exercise" 212 296
exercise=$(replaced "$series" "$exercise") || fail "Form101 did not open from Form102"
next=$(settled "$exercise") || fail "Form101 never framed"
# Form101 is 7 px taller than Form102: centred on it, it too is moved up to the bottom edge.
read -r x y w h <<<"$next"
on_screen "$next" && [ $((y + h)) -eq 768 ] || fail "Form101 at $next, Form102 at $now"

# A minimised window comes back whole when "Εύρεση" shows it again.
xdotool windowminimize "$exercise"
poll hidden "$exercise" || fail "Form101 not minimised"
xdotool windowactivate --sync "$main" key space # "Εύρεση" has kept the focus and the choice
await "$title" >/dev/null || fail "no keyboard reminder"
poll not hidden "$exercise" ||
    fail "Form101 stayed minimised: $(xprop -id "$exercise" _NET_WM_STATE)"
[ "$(visible "$series")" = "$exercise" ] || fail "a second Form101 opened"
xdotool key Return
gone "$title" || fail "reminder stayed"

# Closing the main window leaves the exercise window and the program running.
xdotool windowactivate --sync "$main" key alt+F4
gone "$main_title" || fail "main window did not close"
kill -0 $app 2>/dev/null || fail "program ended with an exercise window open"
shown "$series" || fail "exercise window closed with the main window"

# Closing the last window ends the program.
xdotool windowactivate --sync "$exercise" key alt+F4
stopped() { ! kill -0 $app 2>/dev/null; }
poll stopped || fail "program still running after its last window closed"
wait $app || fail "program exited with an error"
echo "real-window run passed; screenshots in $shots"

#!/bin/bash
# The program on a real X screen (Xvfb, 1024×768, openbox), driven by the keyboard as a pupil would:
# the warning stands alone before the main window; the window opens maximised with the focus on
# "Εύρεση"; a category picked opens its first window and the reminder; the program goes on after the
# main window is closed and ends when its last window closes. Screenshots land in the build tree.
#   real_window_test.sh <program> <screenshot directory>
set -euo pipefail

if [ -z "${BORILKAX_IN_XVFB:-}" ]; then
    export BORILKAX_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

program=$1
shots=$2
mkdir -p "$shots"
unset QT_QPA_PLATFORM

openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true; kill $app 2>/dev/null || true' EXIT
sleep 1

fail() { echo "FAIL: $*" >&2; import -window root "$shots/failure.png" || true; exit 1; }

# Waits until a visible window's title matches the pattern; prints its id.
await() {
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
shot() { sleep 0.5; import -window root "$shots/$1.png"; }

"$program" &
app=$!

warning=$(await '^ΒΟΡΙΛΚΑΞ$') || fail "no start-up warning"
xdotool search --onlyvisible --name 'Ζουρβέλ' >/dev/null 2>&1 && fail "main window drawn before the warning was answered"
shot 1-warning
xdotool windowactivate --sync "$warning" key Return

main=$(await '^ΒΟΡΙΛΚΑΞ  \(Ζουρβέλ\)$') || fail "no main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" -ge 1000 ] || fail "main window not maximised (width $WIDTH)"
shot 2-main

# "Εύρεση" has the focus: Space presses it with nothing chosen.
xdotool windowactivate --sync "$main" key space
box=$(await '^ΒΟΡΙΛΚΑΞ$') || fail "no message for Εύρεση with nothing chosen"
xdotool search --onlyvisible --name 'ΣΥΘΕΣΗΣ' >/dev/null 2>&1 && fail "a window opened with nothing chosen"
shot 3-choose-first
xdotool windowactivate --sync "$box" key Return
gone '^ΒΟΡΙΛΚΑΞ$' || fail "message box stayed"

# Tab to the list, open it, pick the first item, Tab back to "Εύρεση" and press it.
xdotool windowactivate --sync "$main" key Tab alt+Down
sleep 1
xdotool key Return
sleep 0.5
xdotool key Tab space
exercise=$(await 'ΣΥΘΕΣΗΣ') || fail "Form101 did not open"
await '^ΒΟΡΙΛΚΑΞ$' >/dev/null || fail "no keyboard reminder"
shot 4-first-exercise-and-reminder
xdotool key Return
gone '^ΒΟΡΙΛΚΑΞ$' || fail "reminder stayed"
shot 5-first-exercise

# Closing the main window leaves the exercise window and the program running.
xdotool windowactivate --sync "$main" key alt+F4
gone '^ΒΟΡΙΛΚΑΞ  \(Ζουρβέλ\)$' || fail "main window did not close"
sleep 0.5
kill -0 $app 2>/dev/null || fail "program ended with an exercise window open"
xdotool search --onlyvisible --name 'ΣΥΘΕΣΗΣ' >/dev/null || fail "exercise window closed with the main window"

# Closing the last window ends the program.
xdotool windowactivate --sync "$exercise" key alt+F4
for _ in $(seq 50); do
    kill -0 $app 2>/dev/null || break
    sleep 0.1
done
kill -0 $app 2>/dev/null && fail "program still running after its last window closed"
wait $app || fail "program exited with an error"
echo "real-window run passed; screenshots in $shots"

#!/usr/bin/env bash
# The programs as a user meets them: wrong input, and an installed game. Takes the build folder.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
failed=0

fail() {
    echo "FAILED: $*"
    failed=1
}

# refuses REASON INPUT COMMAND...: a non-zero exit and one line that gives the reason.
refuses() {
    local reason=$1 input=$2 said
    shift 2
    if said=$(printf '%b' "$input" | "$@" 2>&1 >/dev/null); then
        fail "$* accepted '$input'"
    elif [[ $said != *"$reason"* || $said == *$'\n'* ]]; then
        fail "$* said '$said', not '$reason'"
    fi
}

drive=$build/bin/verdona-drive
refuses "input:2: tap buriedButton: Gallery/Controls/buriedButton is covered" 'scene Gallery\ntap buriedButton' "$drive" -
refuses "disabledButton is disabled" 'scene Gallery\ntap disabledButton' "$drive" -
refuses "there is no widget nowhere" 'scene Gallery\ntap nowhere' "$drive" -
refuses "there is no verb dance" 'dance' "$drive" --headless -
refuses "--colour" '' "$drive" --colour -
refuses "--colour" '' "$build/bin/verdona" --colour

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "the installation"
for file in applications/verdona.desktop icons/hicolor/scalable/apps/verdona.svg verdona/sound/menuOpen.wav; do
    [ -s "$work/prefix/share/$file" ] || fail "$file is not installed"
done

# awaits TEXT: a minute at most for the game's log to say it.
awaits() {
    for _ in $(seq 600); do
        grep -q "$1" "$work/log" && return
        sleep 0.1
    done
}

# The installed game starts from any folder, keeps a second copy out, and saves when it is closed.
cd /
game=("$work/prefix/bin/verdona" --data "$work/data")
"${game[@]}" --debug 2>"$work/log" &
running=$!
awaits "Entered the scene Game"
refuses "verdona: " '' timeout 20 "${game[@]}"
sleep 1
kill -TERM $running
wait $running || fail "the game did not close in good order: $(tail -n 5 "$work/log")"
echo 'stored PlayerSave/PlayerLevel 1' | "$drive" --headless --data "$work/data" - || fail "closing did not save"

# The installed game plays on a server too, with the client it loads only for that.
"$work/prefix/bin/verdona-server" --data "$work/server" --listen 127.0.0.1:0 >"$work/server.log" 2>&1 &
server=$!
awaits_server() {
    for _ in $(seq 100); do
        grep -q "Listening on" "$work/server.log" && return
        sleep 0.1
    done
}
awaits_server
url=$(sed -n 's/^Listening on //p' "$work/server.log")
"$work/prefix/bin/verdona" --debug --server "$url" --data "$work/remote" 2>"$work/log" &
running=$!
awaits "The main screen is ready"
grep -q "The main screen is ready" "$work/log" || fail "the game did not start on a server: $(tail -n 5 "$work/log")"
kill -TERM $running
wait $running || fail "the game on a server did not close in good order: $(tail -n 5 "$work/log")"
kill -TERM $server
wait $server

# A kill soon after the signal to close still finds the closing save written: the game reacts at once,
# not at its next save. Half a second leaves room for a synced write on a loaded machine.
played() { echo 'stored PlayerSave/ActiveTimePlayed' | "$drive" --headless --data "$work/data" - | tail -n 1; }
for try in 1 2 3; do
    before=$(played)
    "${game[@]}" --debug 2>"$work/log" &
    running=$!
    awaits "The main screen is ready"
    sleep 1
    kill -TERM $running
    sleep 0.5
    kill -KILL $running 2>/dev/null
    wait $running
    after=$(played)
    awk -v a="$after" -v b="$before" 'BEGIN { exit !(a > b) }' ||
        fail "try $try: the closing save was lost to a kill 0.5 s after the signal ($before, then $after)"
done

exit $failed

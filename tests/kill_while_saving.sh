#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves, again and again on one data folder. Each start must
# find at least the money of the save that was whole on the disk just before the kill, and no file may have been set
# aside as damaged. Some of the kills must be seen to land in the middle of a write (a new copy left behind), or the
# test has not tested anything.
#   kill_while_saving.sh PLAYTEST [TRIALS]
set -euo pipefail
playtest=$(readlink -f "$1")
trials=${2:-50}
work=$(mktemp -d)
game=
trap '[[ -n $game ]] && kill -9 "$game" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/data
started=$SECONDS

# The money of the save on the disk. The file is only ever replaced whole, so this is a completed save.
saved_money() {
    local money
    money=$(sed -n 's/.*"v1_3_MoneyPlayerInfo": "{\\"\$content\\":\([0-9]*\),.*/\1/p' "$data/preferences.json" \
        2>/dev/null || true)
    echo "${money:-0}"
}

# Checks the start, says so, then earns and saves in every frame until it is killed.
play_script() {
    echo "expect money >= $1"
    echo "state money"
    for _ in $(seq 3000); do printf 'give money 1000\nwait 0.02\n'; done
}

fail() {
    echo "kill_while_saving: trial $trial: $1" >&2
    cat "$work/out" >&2
    exit 1
}

last=0
midwrite=0
for ((trial = 1; trial <= trials; ++trial)); do
    play_script "$last" > "$work/script"
    : > "$work/out"
    env -u DISPLAY "$playtest" --scene Menu --data "$data" "$work/script" > "$work/out" 2>&1 &
    game=$!
    until grep -q '^[0-9]' "$work/out"; do
        kill -0 "$game" 2> /dev/null || fail "the game did not start with at least $last money"
        sleep 0.01
    done
    touch "$work/started"
    sleep "0.$((RANDOM % 5))$((RANDOM % 10))"
    last=$(saved_money)
    kill -9 "$game" 2> /dev/null || fail "the game ended before it was killed"
    wait "$game" 2> /dev/null || true
    game=
    [[ -z $(find "$data" -name '*.tmp' -newer "$work/started") ]] || midwrite=$((midwrite + 1))
    damaged=$(find "$data" -name '*.damaged*')
    [[ -z $damaged ]] || fail "a file was set aside as damaged: $damaged"
    if grep -q 'damaged' "$work/out"; then fail "the game found a damaged file"; fi
done
((midwrite > 0)) || { echo "kill_while_saving: no kill landed while the game was writing" >&2; exit 1; }
printf 'expect money >= %s\n' "$last" > "$work/script"
"$playtest" --scene Menu --data "$data" "$work/script" > "$work/out" 2>&1 || fail "the last start lost progress"
echo "$trials kills in $((SECONDS - started)) s, $midwrite of them in the middle of a write; the last save held $last money"

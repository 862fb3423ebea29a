#!/usr/bin/env bash
# Plays at random in the city on each seed, reading the object count, the assets and the memory in use at even
# points. Fails on a crash, a failed callback, a hang, a hero out of the world, a pause with nothing to press, or a
# count that is still rising over the second half of the run.
# Usage: tools/soak.sh [BUILD_FOLDER [MINUTES [SEED...]]]  (by default build, 30 minutes, seeds 1 to 10)
set -uo pipefail
playtest=${1:-$(dirname "$0")/../build}/playtest
minutes=${2:-30}
seeds=("${@:3}")
((${#seeds[@]})) || seeds=({1..10})
readonly kReadings=6 kCounts=3 kLeeway=1.1
readonly kNames=(objects assets residentMiB)
seconds_between=$((minutes * 60 / kReadings))

# rises VALUE...: does the last reading stand above the first of the second half, give or take the leeway? Pools fill
# early in a run, and leave the scene when the hero goes to the menu; a leak goes on growing.
rises() {
    awk -v leeway=$kLeeway 'BEGIN { exit !(ARGV[ARGC - 1] > ARGV[int((ARGC - 1) / 2) + 1] * leeway) }' "$@"
}

soak_seed() {
    local seed=$1 output status
    output=$({
        echo enter-city
        for ((i = 0; i < kReadings; ++i)); do
            echo "monkey $seconds_between"
            printf 'state %s\n' "${kNames[@]}"
        done
    } | timeout $((minutes * 60 + 600)) "$playtest" --seed "$seed" - 2>&1)
    status=$?
    local readings=($(grep -E '^[0-9]+$' <<<"$output"))
    local problem=$(grep -E '^playtest:' <<<"$output" | head -1)
    ((status == 124)) && problem="hung"
    ((status != 0)) && [[ -z $problem ]] && problem="ended with status $status"
    ((${#readings[@]} == kReadings * kCounts)) || problem=${problem:-"missing readings"}

    local report="seed $seed:" count i values
    for ((count = 0; count < kCounts; ++count)); do
        values=()
        for ((i = count; i < ${#readings[@]}; i += kCounts)); do values+=("${readings[i]}"); done
        report+=" ${kNames[count]} ${values[*]};"
        [[ -z $problem ]] && rises "${values[@]}" && problem="${kNames[count]} keep rising"
    done
    echo "$report ${problem:-ok}"
    [[ -z $problem ]]
}

status=0
for seed in "${seeds[@]}"; do soak_seed "$seed" || status=1; done
exit $status

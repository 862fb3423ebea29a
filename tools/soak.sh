#!/usr/bin/env bash
# Plays at random in the city on each seed, for so many simulated minutes, reading the object count, the assets and the
# memory in use at even points. Fails on a crash, a failed callback, a hang, a hero out of the world, a game that stands
# still with nothing to press, or a count whose last reading stands well above all earlier ones. The heap's bytes in
# use are judged; the resident size, which also holds the pages that the allocator keeps, is only reported.
# Usage: tools/soak.sh [BUILD_FOLDER [MINUTES [SEED...]]]  (by default build, 30 minutes, seeds 1 to 10)
set -uo pipefail
playtest=${1:-$(dirname "$0")/../build}/playtest
minutes=${2:-30}
seeds=("${@:3}")
((${#seeds[@]})) || seeds=({1..10})
readonly kReadings=6 kCounts=4 kJudged=3 kLeeway=1.05
readonly kNames=(objects assets heapKiB residentMiB)
seconds_between=$((minutes * 60 / kReadings))

# rises VALUE...: does the last reading stand above every earlier one, give or take the leeway? Pools fill early in a
# run and again after a trip to the menu, which empties them, but then stay below their old peak; a leak goes on
# setting new ones.
rises() {
    awk -v leeway=$kLeeway 'BEGIN {
        for (i = 1; i < ARGC - 1; ++i) if (ARGV[i] + 0 > peak) peak = ARGV[i] + 0
        exit !(ARGV[ARGC - 1] > peak * leeway)
    }' "$@"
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
        ((count < kJudged)) && [[ -z $problem ]] && rises "${values[@]}" && problem="${kNames[count]} keep rising"
    done
    echo "$report ${problem:-ok}"
    [[ -z $problem ]]
}

status=0
for seed in "${seeds[@]}"; do soak_seed "$seed" || status=1; done
exit $status

#!/usr/bin/env bash
# Plays at random for thirty simulated minutes on each of ten seeds, printing the object count every ten.
# Usage: tools/soak.sh [BUILD_FOLDER]
set -uo pipefail
playtest=${1:-$(dirname "$0")/../build}/playtest
status=0
for seed in {1..10}; do
    echo -n "seed $seed: "
    { echo enter-city; printf 'monkey 600\nstate objects\n%.0s' 1 2 3; } |
        "$playtest" --seed "$seed" - 2>&1 | grep -E '^([0-9]+$|playtest:)' | xargs -d '\n' || status=1
done
exit $status

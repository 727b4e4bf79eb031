#!/usr/bin/env bash
# Screenshots of an army of level-1 ninjas fighting the first stage's wave: 12 (the starting limit)
# and 20 (the highest limit). Usage: docs/crowd/shoot.sh [path/to/kunai] [output folder]
set -euo pipefail
kunai=${1:-build/kunai}
out=${2:-docs/crowd}
for count in 12 20; do
    script=$(mktemp)
    {
        echo "wait 5"
        echo "key D"
        if [ "$count" -gt 12 ]; then
            echo "tap ninjaAddBtn/ninjaMaxCountAddButton"
            for _ in $(seq 8); do echo "tap Popup_NinjaMaxCountAdd/upgradeButton"; done
        fi
        # Seven taps fill the hire gauge once; the first ninja of the game is announced.
        for _ in $(seq $((7 * count + 7))); do echo "tap hireButton"; done
        echo "wait 4"
    } >"$script"
    data=$(mktemp -d)
    "$kunai" --dev --data-dir "$data" --script "$script" --screenshot "$out/crowd-$count.png" >/dev/null
    rm -rf "$data" "$script"
done

#!/usr/bin/env bash
# A careless player, seeded: random taps, fingers held over the open list popups while the army
# fights and saves refresh them, drags on the field, trips to the background. It plays at least the
# given game minutes through the console of the game binary and fails when the game does not end
# cleanly (under the sanitizers any touch of freed memory ends it).
#
#   careless_play.sh KUNAI_BINARY SEED MINUTES
set -euo pipefail

binary=$1
seed=$2
minutes=$3
RANDOM=$seed

data_dir=$(mktemp -d)
script=$(mktemp)
output=$(mktemp)
trap 'rm -rf "$data_dir" "$script" "$output"' EXIT

# Canvas points (720 x 1280) of the controls a finger goes for.
hud_buttons=("68 1188" "172 1188" "360 1140" "658 348" "658 454" "658 560")
relic_rows=("360 595" "360 735" "360 875" "360 1015")
upgrade_rows=("560 270" "565 435" "565 595" "565 755" "565 915")
shop_rows=("565 280" "565 450")
map_rows=("360 250" "540 250" "360 442" "540 442" "360 634" "540 634")
closes=("636 144" "636 164" "636 124")
answers=("210 785" "550 785" "210 805" "210 845" "550 845" "210 865" "360 825" "360 885" "210 855" "550 855")
keys_dev=(D G R)

pick() {
    local -n list=$1
    echo "${list[RANDOM % ${#list[@]}]}"
}

# Holds a finger on a point for a while, wanders a little and lets go.
hold() {
    local x y
    read -r x y <<<"$1"
    echo "press $x $y"
    echo "frames $((60 + RANDOM % 600))"
    echo "move $((x + RANDOM % 9 - 4)) $((y + RANDOM % 9 - 4))"
    echo "frames $((RANDOM % 30))"
    echo "release $((x + RANDOM % 9 - 4)) $((y + RANDOM % 9 - 4))"
}

# Opens a list popup from its HUD button and holds a row while the game goes on under the finger
# (kills, saves, relic pieces from the debug key), then closes it.
list_popup() {
    local opener=$1 rows=$2 x y
    read -r x y <<<"$opener"
    echo "press $x $y"
    echo "release $x $y"
    echo "frames 20"
    read -r x y <<<"$(pick "$rows")"
    echo "press $x $y"
    echo "frames $((RANDOM % 300))"
    ((RANDOM % 2 == 0)) && echo "key R"
    echo "frames $((RANDOM % 300))"
    echo "move $((x + RANDOM % 9 - 4)) $((y + RANDOM % 9 - 4))"
    echo "release $((x + RANDOM % 9 - 4)) $((y + RANDOM % 9 - 4))"
    echo "frames $((RANDOM % 60))"
    read -r x y <<<"$(pick closes)"
    echo "press $x $y"
    echo "release $x $y"
}

field_drag() {
    local x1=$((100 + RANDOM % 520)) y1=$((300 + RANDOM % 650))
    local x2=$((100 + RANDOM % 520)) y2=$((300 + RANDOM % 650))
    echo "press $x1 $y1"
    echo "frames $((RANDOM % 40))"
    echo "move $(((x1 + x2) / 2)) $(((y1 + y2) / 2))"
    echo "move $x2 $y2"
    echo "frames $((RANDOM % 20))"
    echo "release $x2 $y2"
}

{
    echo "wait 5"
    for _ in 1 2 3; do echo "key R"; done
    echo "key G"
    echo "key D"
    frames=0
    while ((frames < minutes * 3600)); do
        case $((RANDOM % 14)) in
            0 | 1) list_popup "172 1188" relic_rows ;;
            2) list_popup "68 1188" upgrade_rows ;;
            3) list_popup "658 348" shop_rows ;;
            4) list_popup "658 454" map_rows ;;
            5) for _ in 1 2 3 4; do echo "press 360 1140"; echo "release 360 1140"; done ;;
            6) field_drag ;;
            7) hold "$(pick hud_buttons)" ;;
            8) echo "pause $((1 + RANDOM % 120))" ;;
            9) echo "key $(pick keys_dev)" ;;
            10 | 11)
                # An answer button of whichever notice may be open.
                read -r x y <<<"$(pick answers)"
                echo "press $x $y"
                echo "release $x $y"
                ;;
            *)
                # A tap anywhere: popup answers, boxes, the side buttons.
                x=$((RANDOM % 720)) y=$((RANDOM % 1280))
                echo "press $x $y"
                echo "release $x $y"
                ;;
        esac
        step=$((600 + RANDOM % 1800))
        echo "frames $step"
        frames=$((frames + step))
    done
    echo "state"
    echo "quit"
} >"$script"

# The final state line, cut short for the log; the whole output is read, so nothing in the pipe
# stops early.
"$binary" --headless --dev --seed "$seed" --data-dir "$data_dir" --script "$script" >"$output"
tail -n 1 "$output" | cut -c 1-400
echo "careless play: seed $seed, $minutes game minutes, clean"

#!/bin/bash
# Shoots the pictures of one state: shoot.sh KUNAI SAVES OUTDIR STATE
# STATE names scripts/STATE.txt; its "#!" lines say which save it starts from ("#! save NAME", else a
# fresh one), extra options ("#! options ..."), the sizes ("#! sizes ...", else 540x960) and the
# game seconds after the script ("#! after S"). Writes OUTDIR/STATE.LANG.WxH.png for English and
# Korean at each size, on a fixed clock and seed, so that the same build draws the same pictures.
set -eu
kunai=$1
saves=$2
out=$3
state=$4
script="$(cd "$(dirname "$0")" && pwd)/scripts/$state.txt"
[[ -f $script ]] || { echo "no script $script" >&2; exit 2; }

setting() { sed -n "s/^#! $1 //p" "$script" | head -n 1; }
save=$(setting save)
options=$(setting options)
sizes=$(setting sizes)
after=$(setting after)
sizes=${sizes:-540x960}
mkdir -p "$out"
for lang in en ko; do
    for size in $sizes; do
        picture="$state.$lang.$size"
        data="$out/$picture.save"
        rm -rf "$data"
        if [[ -n $save ]]; then
            cp -r "$saves/$save" "$data"
        fi
        # shellcheck disable=SC2086
        env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "$kunai" --fixed-clock --seed 1 --lang "$lang" \
            --size "$size" --data-dir "$data" --script "$script" --after "${after:-0}" $options \
            --screenshot "$out/$picture.png" > "$out/$picture.log" 2>&1 || {
            echo "$picture: the game failed; see $out/$picture.log" >&2
            exit 1
        }
        rm -rf "$data"
    done
done

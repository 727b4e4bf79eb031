#!/bin/bash
# Plays the saves the picture scripts start from: make_saves.sh KUNAI OUTDIR
# Each line of saves.txt becomes OUTDIR/NAME, a save folder played by the autoplay.
set -eu
kunai=$1
out=$2
here=$(dirname "$0")
mkdir -p "$out"
while read -r name options; do
    [[ -z $name || $name == \#* ]] && continue
    rm -rf "${out:?}/$name"
    # shellcheck disable=SC2086
    "$kunai" $options --data-dir "$out/$name" > "$out/$name.log" 2>&1 || {
        echo "the autoplay of save $name failed; see $out/$name.log" >&2
        exit 1
    }
    rm -f "$out/$name/save.lock"
done < "$here/saves.txt"

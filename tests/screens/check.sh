#!/bin/bash
# Shoots the pictures of one state and compares each with its reference:
# check.sh KUNAI KUNAI_PICTURES SAVES OUTDIR STATE
# A picture that differs leaves OUTDIR/NAME.diff.png beside OUTDIR/NAME.png; scripts/screens makes new
# references when a change of look is meant.
set -eu
kunai=$1
pictures=$2
saves=$3
out=$4
state=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -f "$out/$state".*.diff.png
"$here/shoot.sh" "$kunai" "$saves" "$out" "$state"
failed=0
for shot in "$out/$state".*.png; do
    [[ $shot == *.diff.png ]] && continue
    name=$(basename "$shot" .png)
    reference="$here/reference/$name.png"
    if [[ ! -f $reference ]]; then
        echo "$name has no reference picture $reference (scripts/screens makes it)"
        failed=1
    elif ! "$pictures" compare "$reference" "$shot" "$out/$name.diff.png"; then
        failed=1
    fi
done
exit $failed

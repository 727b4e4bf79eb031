#!/usr/bin/env bash
# The first stages of the balance page, played again: the active autoplay on two seeds must clear each
# of the first N stages within a share of the time the page states (docs/balance/first-stages.csv,
# the median over its seeds), at least one boss must escape on the way, and the tables must load clean.
#
#   first_stages.sh KUNAI EXPECTED_CSV SEEDS STAGES TOLERANCE
set -euo pipefail
kunai=$1
expected=$2
seeds=$3
stages=$4
tolerance=$5

"$kunai" --check-data >/dev/null || { echo "kunai --check-data reports problems"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The longest stated time with half the tolerance on top is as far as a run needs to play.
seconds=$(awk -F, -v n="$stages" -v t="$tolerance" 'NR > 1 && $1 == n { printf "%d", $2 * 60 * (1 + t) + 60 }' "$expected")
[ -n "$seconds" ] || { echo "$expected states no time for stage $stages"; exit 1; }

failed=0
escapes=0
for seed in $seeds; do
  "$kunai" --autoplay active --seed "$seed" --seconds "$seconds" --report "$work/$seed.csv" >"$work/$seed.log" 2>&1 ||
    { echo "seed $seed: the autoplay failed"; cat "$work/$seed.log"; exit 1; }
  # First clear of each stage in game minutes, and the escapes before stage N was cleared.
  awk -F, -v n="$stages" '
    NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
    $col["event"] == "clear" && !($col["note"] in seen) { seen[$col["note"]] = 1; print "clear", $col["note"], $col["seconds"] / 60 }
    $col["event"] == "escape" && !done { print "escape", $col["note"], $col["seconds"] / 60 }
    $col["event"] == "clear" && $col["note"] == n { done = 1 }
  ' "$work/$seed.csv" >"$work/$seed.events"
  escapes=$((escapes + $(grep -c '^escape' "$work/$seed.events" || true)))
  if ! awk -v n="$stages" -v t="$tolerance" -v seed="$seed" '
      FNR == NR { if (FNR > 1) { split($0, f, ","); want[f[1]] = f[2] } next }
      $1 == "clear" { got[$2] = $3 }
      END {
        bad = 0
        for (s = 1; s <= n; s++) {
          if (!(s in got)) { printf "seed %s: stage %d not cleared (the page states %.1f min)\n", seed, s, want[s]; bad = 1; continue }
          low = want[s] * (1 - t); high = want[s] * (1 + t)
          if (got[s] < low || got[s] > high) {
            printf "seed %s: stage %d cleared at %.1f min, the page states %.1f (%.1f to %.1f)\n", seed, s, got[s], want[s], low, high
            bad = 1
          }
        }
        exit bad
      }' "$expected" "$work/$seed.events"; then
    failed=1
  fi
done
if [ "$escapes" -lt 1 ]; then
  echo "no boss escaped in the first $stages stages on seeds $seeds"
  failed=1
fi
[ "$failed" = 0 ] && echo "seeds $seeds: the first $stages stages cleared within ${tolerance} of the page's times, $escapes boss escapes"
exit "$failed"

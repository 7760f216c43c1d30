#!/usr/bin/env bash
# Long runs of the seeded monkey, by hand: many seeds of many events each,
# several at a time, with each seed's progress and speed as it goes, then
# every broken invariant with its replay command, and the totals.
#
#   tools/monkey-long-run.sh [FIRST-LAST] [EVENTS-PER-SEED] [JOBS]
#
# The defaults play seeds 1-40 of 1000000 events each, 4 at a time: 40
# million events. Build the monkey first (Release):
#   cmake -S . -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build -j4 --target monkey
# or, under the sanitizers, build build-sanitized as run-tests does and set
# MONKEY=build-sanitized/tests/monkey.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seeds=${1:-1-40}
events=${2:-1000000}
jobs=${3:-4}
monkey=${MONKEY:-$here/build/tests/monkey}  # MONKEY names another build, e.g. the sanitized one
if [[ ! -x "$monkey" ]]; then
  echo "no $monkey: build the monkey target first" >&2
  exit 2
fi
first=${seeds%-*}
last=${seeds#*-}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

play_seed() {
  "$monkey" --seed "$1" --events "$events" --progress $((events / 4 > 0 ? events / 4 : 1)) |
    tee "$logs/$1.log" | grep --line-buffered ' events/s$' || true
}
export -f play_seed
export monkey events logs

start=$(date +%s.%N)
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'play_seed {}'
seconds=$(awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.1f", end - start }')

broken=0
for seed in $(seq "$first" "$last"); do
  if grep -q ' broken$' "$logs/$seed.log"; then
    broken=$((broken + 1))
    sed -n '/^seed .*, event .* broken$/,/^  replay: /p' "$logs/$seed.log"
  fi
done
total=$(cat "$logs"/*.log | awk '/^monkey: / { sum += $2 } END { print sum + 0 }')
rate=$(awk -v total="$total" -v seconds="$seconds" 'BEGIN { printf "%d", (seconds > 0 ? total / seconds : 0) }')
# What play reached, summed over the seeds: their lines share one layout.
cat "$logs"/*.log | awk '/^games / {
    for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+[,;]?$/) { sum[i] += $i; tail[i] = $i; sub(/^[0-9]+/, "", tail[i]) } else word[i] = $i
    fields = NF
  }
  END { line = ""; for (i = 1; i <= fields; ++i) line = line (i > 1 ? " " : "") (i in sum ? sum[i] tail[i] : word[i]); print line }'
echo "monkey long run: $total events over seeds $seeds in $seconds s, $rate events/s with $jobs at a time;" \
  "$broken seeds broke an invariant"
[[ $broken -eq 0 ]]

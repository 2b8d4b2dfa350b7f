#!/usr/bin/env bash
# Times the backup of the large brokerage with its proof (vendral_backupbench: mariadb-backup's copy,
# its preparation, the read-only scratch server's rows and checksums of every table) beside a plain
# `cp -a` of the server's whole data folder onto the same disk, alternately, and prints a Markdown table.
#
#   bash bench/backupbench/backup-bench.sh [RUNS]        (default 3 runs of each)
#
# The server is only read. VENDRAL_BENCH_SETTINGS names its vendral.ini (default the shared bench
# server's, /work/benchdb/vendral.ini), VENDRAL_BENCH_DATABASE the database (default vendral_bench);
# copies go under VENDRAL_BACKUP_BENCH_DIR (default /work/tmp-backup-bench, on the same disk) and are
# removed after each run. Each time includes a `sync`, so that both have written their data out: the
# copy's is counted once mariadb-backup has finished, before the proof starts.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

settings="${VENDRAL_BENCH_SETTINGS:-/work/benchdb/vendral.ini}"
database="${VENDRAL_BENCH_DATABASE:-vendral_bench}"
work="${VENDRAL_BACKUP_BENCH_DIR:-/work/tmp-backup-bench}"
runs="${1:-3}"
datadir="$(sed -n 's/^server_data_dir=//p' "$settings")"
[ -d "$datadir" ] || { echo "no data folder in $settings" >&2; exit 2; }

ensure_packages
BENCH_BUILD="$ROOT/build-bench"
say "building vendral_backupbench in $BENCH_BUILD (Release)"
cmake -S "$ROOT" -B "$BENCH_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BENCH_BUILD" -j "${VENDRAL_JOBS:-2}" --target vendral_backupbench >/dev/null

size=$(du -sb "$datadir" | cut -f1)
free=$(df -B1 --output=avail "$(dirname "$work")" | tail -1)
if [ "$free" -lt $((size * 2)) ]; then
  echo "not enough space for the copies: the data folder holds $size bytes, $free are free" >&2; exit 1
fi
mkdir -p "$work"
trap 'rm -rf "$work/cp" "$work/backup"' EXIT

now() { date +%s.%N; }
secs() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

rows=()
for run in $(seq 1 "$runs"); do
  say "run $run: cp -a of $datadir"
  rm -rf "$work/cp"
  t0=$(now); cp -a "$datadir" "$work/cp"; sync; t1=$(now)
  copied=$(du -sb "$work/cp" | cut -f1)
  rm -rf "$work/cp"; sync
  cpTime=$(secs "$t0" "$t1")

  say "run $run: backup with its proof of $database"
  rm -rf "$work/backup"
  t0=$(now)
  line=$("$BENCH_BUILD/bench/vendral_backupbench" --settings "$settings" --database "$database" --root "$work/backup" --keep)
  sync; t1=$(now)
  bkBytes=$(du -sb "$work/backup" | cut -f1)
  rm -rf "$work/backup"; sync
  IFS=$'\t' read -r copyMs prepareMs proofMs filesMs totalMs bytes tables nrows <<< "$line"
  backup=$(awk -v c="$copyMs" -v p="$prepareMs" 'BEGIN { printf "%.1f", (c + p) / 1000 }')
  proof=$(awk -v p="$proofMs" 'BEGIN { printf "%.1f", p / 1000 }')
  total=$(secs "$t0" "$t1")
  rows+=("| $run | $cpTime s ($((copied / 1048576)) MiB) | $backup s ($((bkBytes / 1048576)) MiB; copy $(awk -v c="$copyMs" 'BEGIN{printf "%.1f", c/1000}') s + prepare $(awk -v p="$prepareMs" 'BEGIN{printf "%.1f", p/1000}') s) | $(awk -v b="$backup" -v c="$cpTime" 'BEGIN { printf "%.2f", b / c }') | $proof s ($tables tables, $nrows rows) | $(awk -v p="$proof" -v c="$cpTime" 'BEGIN { printf "%.2f", p / c }') | $total s | $(awk -v t="$total" -v c="$cpTime" 'BEGIN { printf "%.2f", t / c }') |")
done

echo
echo "| run | cp -a of the data folder | backup (mariadb-backup) | backup / cp | proof (scratch server, checksums) | proof / cp | backup + proof, with sync | total / cp |"
echo "|---|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"

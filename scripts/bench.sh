#!/usr/bin/env bash
# Benchmarks of the database statements and of the program against a large generated brokerage.
#
#   bash scripts/bench.sh            default size: 1,000,000 clients and policies, 6,000,000 instalments
#                                    (database vendral_bench; generating it takes several minutes, once)
#   bash scripts/bench.sh --small    quick size, scale 0.01 (database vendral_bench_small; under a minute
#                                    once the programs are built)
#
# Steps: installs what is missing (libbenchmark-dev, xvfb and libxcb1-dev included), builds the benchmark
# programs and the program itself in their own Release build folder build-bench/, starts the private
# database server (scripts/db.sh start), generates the brokerage unless the database already holds data
# of the same seed, size and generator (vendral_generate --reuse; a marker table records them), then
#   1. vendral_dbbench times the statements against the database alone;
#   2. vendral_appbench times the program: search as you type in every registry list, scrolling the whole
#      client list (memory), opening every window, the login command, large reports to PDF, and the start
#      until the login dialog (the built program under Xvfb, timed by vendral_startwatch); each figure
#      beside the same statements run alone, with the ratio;
# and prints both Markdown reports, also kept in build-bench/bench-<database>.md and
# build-bench/appbench-<database>.md.
#
# Further arguments go to vendral_dbbench, e.g. --reps 50 or --benchmark_filter='Client by CPF'.
# VENDRAL_BENCH_SEED changes the seed (default 1); VENDRAL_APPBENCH_ARGS adds arguments to
# vendral_appbench (e.g. "--reps 10" or "--only search,scroll"); VENDRAL_BENCH_ONLY=db or =app runs one
# of the two.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

scale=1.0
database=vendral_bench
appArgs=()
if [ "${1:-}" = "--small" ]; then
  scale=0.01
  database=vendral_bench_small
  # Few repetitions and smaller reports, so that the whole run stays under a minute.
  appArgs=(--reps 3 --report-reps 1 --report-employees 2000 --report-clients 5000 --start-runs 3)
  shift
fi
seed="${VENDRAL_BENCH_SEED:-1}"
only="${VENDRAL_BENCH_ONLY:-}"

ensure_packages libbenchmark-dev xvfb libxcb1-dev qt6-qpa-plugins

BENCH_BUILD="$ROOT/build-bench"
say "building the benchmark programs in $BENCH_BUILD (Release)"
cmake -S "$ROOT" -B "$BENCH_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BENCH_BUILD" -j "${VENDRAL_JOBS:-2}" \
  --target vendral_generate vendral_dbbench vendral_appbench vendral_startwatch vendral_reportbench vendral

# The server's settings (vendral.ini) are written beside the benchmark programs' build.
VENDRAL_BUILD_DIR="$BENCH_BUILD" bash "$ROOT/scripts/db.sh" start

say "generating database $database (scale $scale, seed $seed) unless it is up to date"
"$BENCH_BUILD/bench/vendral_generate" --reuse --scale "$scale" --seed "$seed" --database "$database" \
  --settings "$BENCH_BUILD/vendral.ini"

if [ "$only" != app ]; then
  say "timing the statements alone"
  report="$BENCH_BUILD/bench-$database.md"
  "$BENCH_BUILD/bench/vendral_dbbench" --database "$database" --settings "$BENCH_BUILD/vendral.ini" "$@" | tee "$report"
  say "report kept in $report"
fi

if [ "$only" != db ]; then
  say "timing the program"
  report="$BENCH_BUILD/appbench-$database.md"
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen "$BENCH_BUILD/bench/vendral_appbench" --database "$database" \
    --settings "$BENCH_BUILD/vendral.ini" --vendral "$BENCH_BUILD/vendral" "${appArgs[@]}" \
    ${VENDRAL_APPBENCH_ARGS:-} 2> >(grep -v "propagateSizeHints" >&2) | tee "$report"
  say "report kept in $report"
fi

#!/usr/bin/env bash
# Benchmarks of the database statements against a large generated brokerage.
#
#   bash scripts/bench.sh            default size: 1,000,000 clients and policies, 6,000,000 instalments
#                                    (database vendral_bench; generating it takes several minutes, once)
#   bash scripts/bench.sh --small    quick size, scale 0.01 (database vendral_bench_small; under a minute
#                                    once the programs are built)
#
# Steps: installs what is missing (libbenchmark-dev included), builds the two benchmark programs in their
# own Release build folder build-bench/, starts the private database server (scripts/db.sh start),
# generates the brokerage unless the database already holds data of the same seed, size and generator
# (vendral_generate --reuse; a marker table records them), then times the statements with
# vendral_dbbench and prints its Markdown table, also kept in build-bench/bench-<database>.md.
#
# Further arguments go to vendral_dbbench, e.g. --reps 50 or --benchmark_filter='Client by CPF'.
# VENDRAL_BENCH_SEED changes the seed (default 1).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

scale=1.0
database=vendral_bench
if [ "${1:-}" = "--small" ]; then
  scale=0.01
  database=vendral_bench_small
  shift
fi
seed="${VENDRAL_BENCH_SEED:-1}"

ensure_packages libbenchmark-dev

BENCH_BUILD="$ROOT/build-bench"
say "building the benchmark programs in $BENCH_BUILD (Release)"
cmake -S "$ROOT" -B "$BENCH_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BENCH_BUILD" -j "${VENDRAL_JOBS:-2}" --target vendral_generate vendral_dbbench

# The server's settings (vendral.ini) are written beside the benchmark programs' build.
VENDRAL_BUILD_DIR="$BENCH_BUILD" bash "$ROOT/scripts/db.sh" start

say "generating database $database (scale $scale, seed $seed) unless it is up to date"
"$BENCH_BUILD/bench/vendral_generate" --reuse --scale "$scale" --seed "$seed" --database "$database" \
  --settings "$BENCH_BUILD/vendral.ini"

say "timing the statements"
report="$BENCH_BUILD/bench-$database.md"
"$BENCH_BUILD/bench/vendral_dbbench" --database "$database" --settings "$BENCH_BUILD/vendral.ini" "$@" | tee "$report"
say "report kept in $report"

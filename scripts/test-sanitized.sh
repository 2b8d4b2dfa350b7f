#!/usr/bin/env bash
# Builds test programs again with AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow
# included) in build-sanitize/, and runs them against the private database server. Any finding in our code
# fails its test. .ci/run calls it after scripts/test.sh.
#
#   bash scripts/test-sanitized.sh                       the folders of VENDRAL_SANITIZE_FOLDERS
#   VENDRAL_SANITIZE_FOLDERS=all bash scripts/test-sanitized.sh      every test program
#   VENDRAL_SANITIZE_FOLDERS="platform receipts" bash scripts/test-sanitized.sh -R tst_extenso
#
# The folders are those of tests/ (platform, forms, receipts, reports, registries, policies, shell,
# utilities, setup). By default: the layers every window stands on and the code that reads, converts and
# lays out bytes and amounts (platform, forms, receipts, reports); the whole library is built sanitized
# either way, and the other folders drive the same code through windows at several times the cost
# (bench/RESULTS.md, "Sanitized tests", has the figures).
#
# Lean on purpose (-O1, no debug information): the reports still name the functions. Qt and the other
# system libraries are not instrumented; leaks are checked at each program's exit (scripts/sanitizer/
# lsan.supp holds the suppressions, none so far). Further arguments go to ctest.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages

SAN_BUILD="${VENDRAL_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
SAN_FLAGS="-O1 -g0 -fno-omit-frame-pointer -fsanitize=address,undefined -fsanitize=float-cast-overflow -fno-sanitize-recover=all"
FOLDERS="${VENDRAL_SANITIZE_FOLDERS:-platform forms receipts reports}"
if [ "$FOLDERS" = all ]; then
  FOLDERS="$(cd "$ROOT/tests" && ls -d */ | tr -d / | grep -v '^support$' | tr '\n' ' ')"
fi
targets=() labels=()
for f in $FOLDERS; do
  [ -d "$ROOT/tests/$f" ] || { say "no test folder tests/$f"; exit 2; }
  targets+=("vendral_tests_$f")
  labels+=("$f")
done
label_regex="^($(IFS='|'; echo "${labels[*]}"))\$"

started=$(date +%s)
say "building the sanitized tests of: $FOLDERS in $SAN_BUILD"
cmake -S "$ROOT" -B "$SAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
  -DCMAKE_CXX_FLAGS_SANITIZE="$SAN_FLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" >/dev/null
cmake --build "$SAN_BUILD" -j "${VENDRAL_JOBS:-2}" --target "${targets[@]}"
built=$(date +%s)

was_running=0
VENDRAL_BUILD_DIR="$SAN_BUILD" bash "$ROOT/scripts/db.sh" status >/dev/null 2>&1 && was_running=1
# The program's settings are written beside these test programs too.
VENDRAL_BUILD_DIR="$SAN_BUILD" bash "$ROOT/scripts/db.sh" start

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=0:strict_string_checks=0"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$ROOT/scripts/sanitizer/ubsan.supp"
status=0
(cd "$SAN_BUILD" && ctest --output-on-failure -j "${VENDRAL_TEST_JOBS:-2}" -L "$label_regex" "$@") || status=$?
[ "$was_running" -eq 1 ] || VENDRAL_BUILD_DIR="$SAN_BUILD" bash "$ROOT/scripts/db.sh" stop
say "sanitized build $((built - started)) s, tests $(( $(date +%s) - built )) s"
exit $status

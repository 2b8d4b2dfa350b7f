#!/usr/bin/env bash
# Installs what is missing, builds, starts the private database server, runs every test and stops the
# server again (when this script started it).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build
was_running=0
bash "$ROOT/scripts/db.sh" status >/dev/null 2>&1 && was_running=1
bash "$ROOT/scripts/db.sh" start
status=0
(cd "$BUILD_DIR" && ctest --output-on-failure -j "${VENDRAL_TEST_JOBS:-2}" "$@") || status=$?
[ "$was_running" -eq 1 ] || bash "$ROOT/scripts/db.sh" stop
exit $status

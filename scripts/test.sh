#!/usr/bin/env bash
# Installs what is missing, builds, starts the private database server, checks the Debian package
# (scripts/package.sh), runs every test and stops the server again (when this script started it).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages
build
was_running=0
bash "$ROOT/scripts/db.sh" status >/dev/null 2>&1 && was_running=1
bash "$ROOT/scripts/db.sh" start
status=0
# The Debian package: made, installed, checked against the private server and removed again (whole runs
# only; VENDRAL_PACKAGE_CHECK=0 leaves it out).
if [ $# -eq 0 ] && [ "${VENDRAL_PACKAGE_CHECK:-1}" != 0 ]; then bash "$ROOT/scripts/package.sh" || status=1; fi
(cd "$BUILD_DIR" && ctest --output-on-failure -j "${VENDRAL_TEST_JOBS:-2}" "$@") || status=$?
[ "$was_running" -eq 1 ] || bash "$ROOT/scripts/db.sh" stop
exit $status
